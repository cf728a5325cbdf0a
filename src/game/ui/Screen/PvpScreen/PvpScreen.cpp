/*
 * Draws the arena rows and the two labels from records handed in through setCollection and from
 * the shared userData. initialize finds the controls, installs the row drawer and then replays
 * rows_, so a collection set before the layout exists is kept and shown later. Each row picks its
 * buttons by comparing its rank with MyPVPSocer, and a press leaves the screen through tzSignal.
 */
#include "game/ui/Screen/PvpScreen/PvpScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"

namespace game {

PvpScreen::PvpScreen() : BaseScreen(NAME, kAssetGroup) {
    tzSignal = creatSignal<const SOfflinePlayerInfoPvpToClient&, const std::string&>();
}

void PvpScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_pvpScreen", LAYOUT_ALLTOP);
    list_ = find<FendraList>("List_map");
    count_ = find<rt::TextField>("label_count");
    time_ = find<rt::TextField>("label_time");
    if (time_) countdown_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(time_->self()));
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // such an entry draws nothing.
            const auto* row = std::any_cast<SOfflinePlayerInfoPvpToClient>(&data);
            return row && !symbol.empty() ? rowSprite(*row, symbol) : nullptr;
        });
    update();
    // The parameter is taken by value, so this passes a copy, and moving it back into rows_ is not
    // a self-move.
    setCollection(rows_);
}

void PvpScreen::setCollection(std::vector<SOfflinePlayerInfoPvpToClient> rows) {
    rows_ = std::move(rows);
    if (!list_) return;
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::vector<std::any>(rows_.begin(), rows_.end())));
    // The last page, where the own row stands among those it may challenge.
    list_->setScrollPosition(0, list_->maxVerticalScrollPosition());
}

void PvpScreen::update() {
    if (!layout()) return;
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    const std::int32_t used = a ? a->dwPVPCount : 0;
    if (count_) count_->setText(std::to_string(ArenaChallenges::left(used)));
    if (!countdown_) return;
    // The countdown is started only when at least one fight has been used; otherwise its value is
    // set to 0.
    if (used > 0) countdown_->setZhengdian();
    else countdown_->setValue(0);
}

std::shared_ptr<KiroSprite> PvpScreen::rowSprite(const SOfflinePlayerInfoPvpToClient& row, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    const std::int32_t r = row.dwPVPScore;
    auto text = [&](const char* name, const std::string& value) {
        if (auto* t = spr->getTextField(name)) t->setText(value);
    };
    text("heroname", row.szPlayerName);
    text("herolevel", std::to_string(row.dwLevel));
    text("herofight", std::to_string(row.dwMight));
    // Ranks beyond the cap all show the cap: 12345 is drawn as 10000.
    text("heronum", r > kShownRankCap ? std::to_string(kShownRankCap) : std::to_string(r));
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon"); icon && assetManager)
        if (const Hero* hero = assetManager->csvManager().getAppointData<Hero, "HeroID">(CsvValue(row.dwFirstHeroID)))
            if (auto pic = IntegrateManager::getEasyIcon(hero)) icon->addChild(pic);
    auto* tz = spr->getButton<FendraButton>(kChallenge);
    auto* ck = spr->getButton<FendraButton>(kLook);
    auto* jian = spr->getChild<rt::DisplayObject>("i_jian");
    const std::string own = userData && userData->AvatarInfo ? userData->AvatarInfo->szPlayerName : std::string();
    // From rank 20, rank 12 is open because it lies outside the first ten, while rank 8 is 12
    // places away and closed. From rank 12, rank 8 is only 4 places away and open.
    const bool canChallenge = challengeable(MyPVPSocer, r);
    // The own row has the same rank as MyPVPSocer and so is never challengeable; the name then
    // tells it from other closed rows.
    const bool isOwn = !canChallenge && row.szPlayerName == own;
    if (tz) {
        tz->setVisible(canChallenge);
        tz->setSelected(canChallenge);
    }
    // A challengeable row shows tz and i_jian, another player's closed row shows ck and i_jian,
    // and the own row shows none of the three.
    if (ck) ck->setVisible(!canChallenge && !isOwn);
    if (jian) jian->setVisible(canChallenge || !isOwn);
    // The handlers copy the record and the button name, since a press comes long after the
    // references passed to this call are gone.
    for (auto [button, name] : {std::pair{tz, kChallenge}, std::pair{ck, kLook}})
        if (button)
            life().hold(button->onTriggered().add([this, row, name = std::string(name)] { tzSignal->dispatch(row, name); }));
    return spr;
}

}  // namespace game
