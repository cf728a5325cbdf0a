/*
 * Shows the level gifts with the first one set apart at the top, beside the claim button, and the
 * rest in a list below. setCollection takes the gifts in order, sets the button from the player's
 * level and fills both parts, and the list calls back into drawGift for its rows. A tap on the
 * claim button only raises xzSignal.
 */
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/csvData/Upgrade.h"
#include "game/ui/Screen/LoginAwardScreen/AwardList.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr const char* kLayout = LoginAwardScreen::kLayout;
}

LevelAwardScreen::LevelAwardScreen() : BaseScreen(NAME, LoginAwardScreen::kGroup) { xzSignal = creatSignal<>(); }

void LevelAwardScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_LevelAwardScreen", LAYOUT_ALLTOP);
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    claim_ = find<FendraButton>("one/Btn_xz");
    topList_ = find<FendraList>("one/list");
    top_ = find<rt::TextField>("one/label");
    list_ = find<FendraList>("list");
    onTap(claim_, [this] { xzSignal->dispatch(); });
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // The pointer form of any_cast gives null on another type instead of throwing; such
            // data, or a gift without its table row, draws nothing.
            const auto* gift = std::any_cast<LevelAwardData>(&data);
            return gift && gift->sig ? drawGift(*gift, symbol) : nullptr;
        });
}

void LevelAwardScreen::setCollection(std::vector<LevelAwardData> gifts, bool isNoAward, std::int32_t playerLevel) {
    if (!isInitialized()) return;
    const LevelAwardData* first = gifts.empty() || !gifts.front().sig ? nullptr : &gifts.front();
    // Set before the list gets its data, because drawGift compares each row with it. For a first
    // gift at level 20, level 19 gets kNotReached and level 20 gets kClaim, or a disabled kClaimed
    // when isNoAward is set.
    topLv_ = first ? first->sig->Lv() : 0;
    if (!first)
        AwardList::setClaim(claim_, kNotReached, false);
    else if (playerLevel >= topLv_)
        AwardList::setClaim(claim_, isNoAward ? kClaimed : kClaim, !isNoAward);
    else
        AwardList::setClaim(claim_, kNotReached, false);
    if (top_) top_->setText(first ? giftText(topLv_) : std::string());
    AwardList::fill(*this, kLayout, topList_, first ? first->items : std::vector<AwardData>{}, "*");
    std::vector<std::any> others;
    // Starts at 1 because the first gift is already shown at the top. With one gift or none the
    // list gets an empty collection, which replaces the earlier rows.
    for (std::size_t i = 1; i < gifts.size(); ++i) others.emplace_back(gifts[i]);
    if (list_) list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(others)));
}

rt::DisplayObjectPtr LevelAwardScreen::drawGift(const LevelAwardData& gift, const std::string& symbol) {
    auto row = layoutSprite(kLayout, symbol);
    if (auto* t = row->getTextField("label")) t->setText(giftText(gift.sig->Lv()));
    // The mark shows on gifts below the top one's level: with the top at 30, a row for 20 has it
    // and a row for 40 does not.
    if (auto* mark = row->getChild<rt::DisplayObject>("yilingqu")) mark->setVisible(gift.sig->Lv() < topLv_);
    AwardList::fill(*this, kLayout, row->getChild<FendraList>("list"), gift.items, "*");
    return row;
}

}  // namespace game
