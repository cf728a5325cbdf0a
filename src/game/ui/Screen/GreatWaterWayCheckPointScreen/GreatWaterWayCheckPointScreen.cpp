/*
 * Turns the table rows of a voyage stage into routes and shows them as a list. The static
 * VoyageRoute helpers pick a stage's maps, work out their drops and derive texts from the map id;
 * the mediator combines the results with enemy power and passes them to show. That call stores the
 * routes and gives the list only their indices, from which the row renderer builds each row by
 * looking the route up again. Taps leave the screen as signals, so no game state is changed here.
 */
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Map.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

namespace {
constexpr std::int32_t kCoinId = 90001;
}

// Stage 5 matches 41005, 42005 and 43005. A stage without such rows gives an empty result, which
// the mediator uses to recognise that no stage is left.
std::vector<const Map*> VoyageRoute::mapsOf(const CsvManager& csv, std::int32_t stage) {
    return csv.getAppointArrFun<Map>([stage](const Map& m) {
        const std::int32_t id = m.MapID();
        return id == 41000 + stage || id == 42000 + stage || id == 43000 + stage;
    });
}

std::vector<VoyageRoute::Drop> VoyageRoute::dropsOf(const CsvManager& csv, const Map& map, std::int32_t playerLevel) {
    const std::int64_t coins = std::int64_t(map.SilverAward()) * playerLevel;
    // Coins are appended as an ordinary entry, so one loop parses everything. "101~2$102" with an
    // award of 50 at level 10 becomes "101~2$102$90001~500": two of item 101 and an uncounted 102
    // are kept, and the coins fall outside the limit. With a single special drop the coins take
    // the second place.
    const std::string text = std::string(map.SpecialDrop()) + "$" + std::to_string(kCoinId) + "~" + std::to_string(coins);
    std::vector<Drop> drops;
    for (std::string_view entry : IntegrateManager::splitCells(text, "$")) {
        if (entry.empty()) continue;  // an empty SpecialDrop names no item
        if (drops.size() == 2) break;
        const auto tilde = entry.find('~');
        Drop d;
        // Without a tilde the search gives npos, and substr then takes the whole entry as the id.
        d.item = csv.getAppointData<Item, "ItemID">(CsvValue(CsvValue::toInt32(entry.substr(0, tilde))));
        if (tilde != std::string_view::npos) {
            d.counted = true;
            d.count = CsvValue::toInt32(entry.substr(tilde + 1));
        }
        // The drop is added even when its item is null, so it still uses up one of the two places;
        // rowSprite leaves that place unfilled.
        drops.push_back(d);
    }
    return drops;
}

std::string_view VoyageRoute::difficulty(std::int32_t mapId) {
    // The thousands digit selects the text: 42007 / 1000 is 42, and 42 % 10 is 2, the middle
    // difficulty.
    switch (mapId / 1000 % 10) {
        case 1: return "简单难度";
        case 2: return "中等难度";
        case 3: return "困难难度";
        default: return "";
    }
}

std::string_view VoyageRoute::routeLabel(std::int32_t mapId) {
    switch (mapId / 1000 % 10) {
        case 1: return "走大道";
        case 2: return "趟小道";
        case 3: return "闯险道";
        default: return "";
    }
}

GreatWaterWayCheckPointScreen::GreatWaterWayCheckPointScreen() : BaseScreen(NAME, GreatWaterWayScreen::kGroup) {
    btnSignal = creatSignal<std::string>();
    routeSignal = creatSignal<const Map&>();
}

void GreatWaterWayCheckPointScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_greatWaterWayCheckPointScreen");
    gk_ = find<rt::TextField>("lable_gk");
    count_ = find<rt::TextField>("label_count");
    cz_ = find<FendraButton>(kReset);
    list_ = find<FendraList>("list");
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string&) -> rt::DisplayObjectPtr {
            // The index is checked against the current routes because show may have replaced them
            // with a shorter list since the row data was made.
            const auto* i = std::any_cast<std::size_t>(&data);
            return i && *i < routes_.size() ? rowSprite(routes_[*i]) : nullptr;
        });
    onTap(cz_, [this] { btnSignal->dispatch(kReset); });
}

void GreatWaterWayCheckPointScreen::show(std::int32_t stage, std::int32_t attemptsLeft, std::vector<VoyageRoute> routes) {
    // Before the layout is built the call is dropped whole, routes included, so the caller has to
    // show them again later.
    if (!layout()) return;
    // The routes must be in place before the list gets its data, since the renderer reads them by
    // index.
    routes_ = std::move(routes);
    if (gk_) gk_->setText("第" + std::to_string(stage) + "关");
    if (count_) count_->setText(std::to_string(attemptsLeft));
    if (cz_) cz_->setEnabled(attemptsLeft > 0);
    if (!list_) return;
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < routes_.size(); ++i) rows.emplace_back(i);
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
}

// Needs a route with a non-null map. Layout parts that are not found are skipped one by one, so
// the rest of the row is still filled.
std::shared_ptr<KiroSprite> GreatWaterWayCheckPointScreen::rowSprite(const VoyageRoute& route) {
    auto spr = layoutSprite(kLayout, kRow);
    const Map& map = *route.map;
    if (auto* t = spr->getTextField("label_nandu")) t->setText(std::string(VoyageRoute::difficulty(map.MapID())));
    if (auto* bg = spr->getMovie("mapbg")) bg->gotoAndStop(VoyageRoute::backgroundFrame(map.MapID()));
    if (auto* t = spr->getTextField("fighter")) t->setText(std::to_string(route.power));
    for (std::size_t i = 0; i < route.drops.size(); ++i) {
        const auto& d = route.drops[i];
        // Layout names count from 1, so drop 0 fills "label1" and "dropicon1".
        const std::string n = std::to_string(i + 1);
        if (auto* label = spr->getTextField("label" + n); label && d.item)
            label->setText(std::string(d.item->Name()) + (d.counted ? "*" + std::to_string(d.count) : std::string()));
        if (auto* icon = spr->getSprite("dropicon" + n); icon && d.item) {
            icon->addChild(IntegrateManager::getEasyIcon(d.item));
            ShowTipManager::setItem(*icon, d.item);
        }
    }
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon")) icon->addChild(IntegrateManager::getIcon(&map));
    if (auto* cg = spr->getButton<FendraButton>("btn_cg")) {
        cg->setLabel(std::string(VoyageRoute::routeLabel(map.MapID())));
        // The handler captures the map pointer and not the route, because the route lives in
        // routes_, which the next show replaces.
        const Map* m = &map;
        life().hold(cg->onTriggered().add([this, m] { routeSignal->dispatch(*m); }));
    }
    return spr;
}

}  // namespace game
