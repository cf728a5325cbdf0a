/*
 * Builds the shared shop layout and draws its entry rows. The list's collection holds only
 * positions, while the entries stay in entries_, and the row callback turns a position back into
 * its entry. Taps leave through buySignal and refreshSignal, so the view itself sends no request.
 */
#include "game/ui/Screen/HappyShopScreen/HappyShopView.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

HappyShopView::HappyShopView(std::string name)
    : BaseScreen(std::move(name), kGroup), data_(std::make_shared<rt::ListCollection>()) {
    buySignal = creatSignal<StrangeShop::Entry, std::int32_t>();
    refreshSignal = creatSignal<>();
}

HappyShopView::~HappyShopView() = default;

void HappyShopView::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_happyShopScreen", LAYOUT_ALLTOP);
    if (auto* close = find<FendraButton>("Btn_close")) setCloseBtn(*close);
    if (auto* refresh = find<FendraButton>("Btn_shuaxin")) onTap(refresh, [this] { refreshSignal->dispatch(); });
    tokens_ = find<rt::TextField>("label_shuaxinling");
    if (auto* time = find<rt::TextField>("label_time"))
        timeLabelCtrl = TimeLabel::add(std::static_pointer_cast<rt::TextField>(time->self()));
    list_ = find<FendraList>("list");
    if (!list_) return;
    list_->drawRowsWith([this](const std::any& d, const std::string& symbol, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        // The pointer form of any_cast gives null for another type instead of throwing. That case
        // and a position past the end of entries_ both yield no row.
        const auto* p = std::any_cast<std::size_t>(&d);
        return p && *p < entries_.size() ? drawRow(*p, symbol, taps) : nullptr;
    });
    list_->setDataProvider(data_);
}

void HappyShopView::setCollection(std::vector<StrangeShop::Entry> list, bool keepScroll) {
    if (tokens_) tokens_->setText(std::to_string(userData ? userData->findItemCount(StrangeShop::kRefreshToken) : 0));
    // Read before the items are replaced, since that may move the list and keepScroll needs the
    // old offsets.
    const float h = list_ ? list_->horizontalScrollPosition() : 0, v = list_ ? list_->verticalScrollPosition() : 0;
    // Filled before setItems(), because rows drawn from then on look their entry up here: three
    // entries give the rows 0, 1 and 2.
    entries_ = std::move(list);
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < entries_.size(); ++i) rows.emplace_back(i);
    data_->setItems(std::move(rows));
    if (keepScroll && list_) list_->scrollToPosition(h, v, 0);
}

rt::DisplayObjectPtr HappyShopView::drawRow(std::size_t position, const std::string& symbol, rt::ConnectionBag& taps) {
    auto drawn = layoutSprite(kLayout, symbol);
    // A copy, which the tap handler keeps, so a tap reports the entry this row was drawn from even
    // if entries_ has since been replaced.
    const StrangeShop::Entry e = entries_[position];
    taps.add(StrangeShop::drawRow(*drawn, e, look(), userData ? userData->tables() : nullptr, assetManager,
                                  [this, e, position] { buySignal->dispatch(e, std::int32_t(position)); }));
    return drawn;
}

}  // namespace game
