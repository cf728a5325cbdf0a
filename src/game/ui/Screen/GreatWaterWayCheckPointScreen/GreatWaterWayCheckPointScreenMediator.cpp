/*
 * Runs a voyage stage between the player's data, the gateway and the screen. On init it offers any
 * pending card reward, then computes the stage's routes and hands them to the view; without route
 * maps it shows no rows. The view's signals and those of the two cached pop screens come back here
 * and become a reset, a battle start, a card draw or a cheer. Requests wait modally, and their
 * replies are checked for success before any state or screen changes. The card flag links a reward
 * shown after the last stage to the all-clear dialog that follows its closing.
 */
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreenMediator.h"

#include "game/command/game/EnterGreatWayBattleSignal.h"
#include <utility>

#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Map.h"
#include "game/model/game/EnemyHero.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/GreatWaterWayGuWuScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreenMediator.h"
#include "game/ui/base/IBaseDialog.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Reset = GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel;
using ResetDone = GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel;
using Draw = GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward;
using Drawn = GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward;
using Cheer = GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute;
using Cheered = GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute;
// The route's enemies valued in their slots at the player's level; ids without a Hero row
// add nothing.
std::int32_t enemyPower(const CsvManager& csv, const Map& map, std::int32_t level) {
    std::int64_t sum = 0;
    std::int32_t slot = 0;
    // The slot advances for each id, found or not: if the second of three ids has no Hero row, the
    // third is still valued in slot 2.
    for (std::string_view id : IntegrateManager::splitCells(map.CheckpointNpc(), "$"))
        if (auto enemy = enemyHero(csv, CsvValue::toInt32(id), level, slot++)) sum += enemy->FightValue();
    return std::int32_t(sum);
}
}  // namespace

void GreatWaterWayCheckPointScreenMediator::subscribe() {
    on(view().btnSignal, &GreatWaterWayCheckPointScreenMediator::onBtn);
    on(view().routeSignal, &GreatWaterWayCheckPointScreenMediator::onRoute);
    auto card = uiManager.cachedPopScreen<GreatWaterWayCardScreen>();
    on(card->pressSignal, [this] { onDraw(); });
    on(card->closedSignal, [this] {
        // Exchanging the flag clears it as it is read, so one armed flag opens the dialog once,
        // and closing the card on a stage that has routes opens nothing.
        if (std::exchange(cardShown_, false)) allClear();
    });
    on(uiManager.cachedPopScreen<GreatWaterWayGuWuScreen>()->btnSignal, &GreatWaterWayCheckPointScreenMediator::onCheer);
}

void GreatWaterWayCheckPointScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    const auto& info = userData->klotskiInfo;
    if (!info || !assetManager) return;
    const CsvManager& csv = assetManager->csvManager();
    const auto maps = VoyageRoute::mapsOf(csv, info->dwLevel);
    // Cleared before the checks below, so a flag left from an earlier init cannot raise the
    // all-clear dialog.
    cardShown_ = false;
    if (userData->couldKlotskCard != UserData::kNoCard) {
        auto card = uiManager.ShowPopScreen<GreatWaterWayCardScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        card->setData(userData->couldKlotskCard);
        // Armed only when the stage has no route maps; the all-clear message then waits until the
        // reward card is closed.
        cardShown_ = maps.empty();
    }
    if (maps.empty()) return;
    // Without avatar data the level is 0, which makes the coin drop of every route 0.
    const std::int32_t level = userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    std::vector<VoyageRoute> routes;
    for (const Map* m : maps) routes.push_back({m, enemyPower(csv, *m, level), VoyageRoute::dropsOf(csv, *m, level)});
    view().show(info->dwLevel, GreatWaterWayScreenMediator::attemptsLeft(injector_, *userData), std::move(routes));
}

void GreatWaterWayCheckPointScreenMediator::allClear() {
    IBaseDialog* d = uiManager.ShowDialog(UIManager::PDIALOG);
    if (!d) return;
    d->headText("Marrowen通关");
    d->containText("恭喜您通关了Marrowen所有关卡关卡！");
    // The callback is bound to the mediator's life because the dialog belongs to the UI manager
    // and the handler uses this object.
    d->yesFunction(life().bind([this] { uiManager.ChangeUI<GreatWaterWayScreen>(); }, "the all-clear dialog's button"));
}

void GreatWaterWayCheckPointScreenMediator::onBtn(const std::string& name) {
    if (name != GreatWaterWayCheckPointScreen::kReset) return;
    const auto& info = userData->klotskiInfo;
    if (!info) return;
    // On the first stage there is nothing to go back to, so the player gets a message and no
    // request is sent.
    if (info->dwLevel <= 1) {
        uiManager.ShowMessage("主人，已经是第一关了。", UIManager::BASEMESSAGE);
        return;
    }
    request<ResetDone>(Session::Gateway, Reset::SNew(userData->accountID), Wait::Modal, [this](const ResetDone& reply) {
        if (!IsRightResCode(reply.dwResult)) return;
        // The change of screen comes last, as it leaves the screen this mediator serves. A refused
        // reset returns earlier and the stage stays open.
        uiManager.ChangeUI<GreatWaterWayScreen>();
    });
}

void GreatWaterWayCheckPointScreenMediator::onRoute(const Map& map) {
    const auto& info = userData->klotskiInfo;
    auto* signal = injector_.tryGetInstance<EnterGreatWayBattleSignal>();
    if (!info || !signal) return;
    // Bonuses are stored as percentages and passed on as factors: 20 becomes 1.2. Dividing by
    // 100.0 matters, since whole-number division would turn 20 into 0.
    signal->dispatch(map.MapID(), info->dwAddHP / 100.0 + 1, info->dwAddAttack / 100.0 + 1);
}

void GreatWaterWayCheckPointScreenMediator::onDraw() {
    // The pending reward's value goes with the request, so it must stay set until the reply has
    // been accepted.
    request<Drawn>(Session::Gateway, Draw::SNew(userData->accountID, userData->couldKlotskCard), Wait::Modal,
                   [this](const Drawn& reply) {
                       auto card = uiManager.cachedPopScreen<GreatWaterWayCardScreen>();
                       if (!IsRightResCode(reply.dwResult)) {
                           // No way out of a refused draw but its going: the reward stays pending.
                           card->closeLater();
                           return;
                       }
                       // Cleared only after the server accepts the draw, so a later init does not
                       // offer the same reward again, while a refused one is offered once more.
                       userData->couldKlotskCard = UserData::kNoCard;
                       card->show(reply.dwIndex);
                   });
}

void GreatWaterWayCheckPointScreenMediator::onCheer(const std::string& name) {
    const std::int32_t type = GreatWaterWayGuWuScreen::boostType(name);
    // A negative type means the button is not a boost, so no request is sent.
    if (type < 0) return;
    request<Cheered>(Session::Gateway, Cheer::SNew(userData->accountID, type), Wait::Modal, [this](const Cheered& reply) {
        // Only a refusal closes the pop screen; after a granted boost this handler leaves it open.
        if (!IsRightResCode(reply.dwResult)) uiManager.cachedPopScreen<GreatWaterWayGuWuScreen>()->close();
    });
}

}  // namespace game
