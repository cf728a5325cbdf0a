/*
 * Keeps a page list and a caption strip over the same pages in the same order, so one index names
 * a page in both. A choice in the strip scrolls the list, and paging the list moves the strip's
 * selection; following_ marks a selection made by the code, so that it does not scroll the list in
 * turn. setCollection fills both and ends the wait for this show, after which replayGoto can run a
 * go-to that came too early. Balances and glows are read from userData anew whenever updateInfo
 * and drawRow run.
 */
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"

#include <algorithm>
#include <any>
#include <ctime>

#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Operation.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "game/utils/DeviceZone.h"
#include "game/utils/TimeLabel.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
using PagePtr = std::shared_ptr<ActiveData>;
}

ActiveScreen::ActiveScreen() : BaseScreen(NAME, NAME) {
    fixed_.push_back(ActiveData::of<AirBorneScreen>("古武器库", "img_gwqk", 0));
    fixed_.push_back(ActiveData::of<ZhaocaiScreen>("兑换金币", "img_zc", 1));
}

void ActiveScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_activeScreen", LAYOUT_ALLTOP);
    gold_ = find<rt::TextField>("label_gold");
    money_ = find<rt::TextField>("label_money");
    gift_ = find<rt::TextField>("label_gift");
    list_ = find<FendraList>("list");
    strip_ = find<FendraList>("littlelist");
    if (list_) {
        list_->drawRowsWith([this](const std::any& data, const std::string&) { return drawPage(data); });
        // One page wide: the layout's second row only gives the step between pages.
        list_->setSize(kPageWidth, list_->actualHeight());
        list_->setSnapToPages(true);
        listeners() += list_->onScroll().add([this] { followPaging(); });
    }
    if (strip_) {
        strip_->drawRowsWith([this](const std::any& data, const std::string& symbol) { return drawRow(data, symbol); },
                             FendraList::RowTap::Row);
        // An index of -1 means no row is chosen and there is no page to scroll to; a change made
        // while following_ is set came from the code, not from a tap.
        listeners() += strip_->onChange().add([this] {
            if (!following_ && strip_->selectedIndex() >= 0) scrollTo(strip_->selectedIndex(), kScrollSec);
        });
    }
    // Pages handed over before the lists existed were only stored; they reach the lists here.
    setCollection(pages_);
}

void ActiveScreen::setCollection(Pages pages) {
    pages_ = std::move(pages);
    // The page screens are made together with their records, so the hub passes on its own
    // assetManager and userData before the lists can draw them.
    for (const auto& p : pages_)
        if (p && p->screen) {
            p->screen->assetManager = assetManager;
            p->screen->userData = userData;
        }
    if (!list_ || !strip_) return;
    builtThisShow_ = true;
    std::vector<std::any> items(pages_.begin(), pages_.end());
    // Two collections over the same records: updateInfo can refresh the strip's rows without
    // touching the page list's collection.
    list_->setDataProvider(std::make_shared<rt::ListCollection>(items));
    strip_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
    following_ = true;
    strip_->setSelectedIndex(pages_.empty() ? -1 : 0);
    following_ = false;
}

void ActiveScreen::gotoScreen(const std::string& screenClass) {
    if (!builtThisShow_) pendingGoto_ = [this, screenClass] { gotoScreen(screenClass); };
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const PagePtr& p) { return p && p->screenClass == screenClass; });
    if (it != pages_.end()) scrollTo(int(it - pages_.begin()), 0);
}

void ActiveScreen::gotoScreenByOperaitonID(std::int32_t operaitonID) {
    if (!builtThisShow_) pendingGoto_ = [this, operaitonID] { gotoScreenByOperaitonID(operaitonID); };
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const PagePtr& p) {
        return p && p->operaiton && p->operaiton->ID() == operaitonID;
    });
    if (it != pages_.end()) scrollTo(int(it - pages_.begin()), 0);
}

void ActiveScreen::replayGoto() {
    // Emptied before the call, because a go-to run while builtThisShow_ is false stores itself
    // again and that copy must survive. A moved-from std::function has no specified content, hence
    // the explicit nullptr.
    auto go = std::move(pendingGoto_);
    pendingGoto_ = nullptr;
    if (go) go();
}

void ActiveScreen::scrollTo(int index, double seconds) {
    if (!list_) return;
    list_->setSelectedIndex(index);
    list_->scrollToPageIndex(index, 0, seconds);
}

void ActiveScreen::followPaging() {
    if (!strip_ || !list_ || following_) return;
    const int page = list_->horizontalPageIndex();
    following_ = true;
    // The selection is left alone when it already matches the page, but the strip is still
    // scrolled to that row.
    if (page != strip_->selectedIndex()) strip_->setSelectedIndex(page);
    strip_->scrollToDisplayIndex(page, kScrollSec);
    following_ = false;
}

void ActiveScreen::updateInfo() {
    if (!isInitialized()) return;
    auto* account = userData ? userData->AccountInfo.get() : nullptr;
    auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
    if (gold_) gold_->setText(amountText(account ? account->dwGold : 0));
    if (money_) money_->setText(amountText(avatar ? avatar->dwMoney : 0));
    if (gift_) gift_->setText(amountText(avatar ? avatar->dwPrestige : 0));
    if (auto* rows = strip_ ? strip_->dataProvider() : nullptr)
        for (int i = 0; i < rows->length(); ++i) rows->updateItemAt(i);
}

std::string ActiveScreen::amountText(std::int64_t value) {
    // Whole ten-thousands with the remainder dropped: 123456 / 10000 gives "12万", while 99999
    // stays "99999".
    if (value >= 100000) return std::to_string(value / 10000) + "万";
    return std::to_string(value);
}

bool ActiveScreen::glows(const std::string& screenClass, int hour, std::int32_t addPowerActive, std::int32_t luckyLeft) {
    // The hours cover 12:00 to 13:59 and 18:00 to 19:59; the -1 that drawRow passes for an unknown
    // hour matches none of them.
    if (screenClass == AirBorneScreen::NAME)
        return (hour == 12 || hour == 13 || hour == 18 || hour == 19) && addPowerActive == 0;
    if (screenClass == ZhaocaiScreen::NAME) return luckyLeft > 0;
    return false;
}

rt::DisplayObjectPtr ActiveScreen::drawPage(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. The items must
    // hold exactly a PagePtr, as setCollection puts them in. The screen returned is the record's
    // own, so a redraw gives the same object again.
    const auto* page = std::any_cast<PagePtr>(&data);
    return page && *page ? (*page)->screen : nullptr;
}

rt::DisplayObjectPtr ActiveScreen::drawRow(const std::any& data, const std::string& symbol) {
    const auto* found = std::any_cast<PagePtr>(&data);
    if (!found || !*found || symbol.empty()) return nullptr;
    const ActiveData& page = **found;
    auto row = layoutSprite(kLayout, symbol);
    row->setName(page.screenClass);
    if (auto* icon = row->getImageLoader<FendraImageLoader>("icon")) {
        // Icon names containing "img_" are taken from localAsset, others from assetManager;
        // without that manager the icon gets no source.
        GameAssetManager* from = page.iconName.find("img_") != std::string::npos ? localAsset : assetManager;
        if (from) icon->setSource(from->getTexture(page.iconName));
    }
    if (auto* label = row->getTextField("label")) label->setText(page.name);
    if (auto* pd = row->getChild<QorpaPDParticleSystem>("pd"); pd && pd->pd) {
        // Stopped first, so the glow is off unless glows asks for it below, whatever state the
        // layout left it in.
        pd->pd->stop(true);
        std::tm local{};
        const auto now = std::int64_t(TimeLabel::getNowTime() / 1000);
        const int hour = DeviceZone::toLocal(now, local) ? local.tm_hour : -1;
        const auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
        // Uses left are the VIP row's Lucky less those already taken: 5 - 2 = 3 glows, 5 - 5 = 0
        // does not. Without a VipManager or a row it stays 0.
        std::int32_t luckyLeft = 0;
        if (auto* ui = screens())
            if (auto* vips = ui->injector().tryGetInstance<VipManager>())
                if (const Vip* vip = vips->getVip()) luckyLeft = vip->Lucky() - (avatar ? avatar->dwAddMoneyActive : 0);
        if (glows(page.screenClass, hour, avatar ? avatar->dwAddPowerActive : 0, luckyLeft)) pd->pd->start();
    }
    return row;
}

}  // namespace game
