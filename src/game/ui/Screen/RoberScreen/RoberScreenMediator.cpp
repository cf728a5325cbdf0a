/*
 * Asks the server for robbery targets and carries the chosen one into battle. initSignal and
 * refreshSignal both lead to askTargets, which reads robTreasureID from the view at that moment,
 * so the id must be set before either is raised. onRob either asks for a purchase or keeps the
 * target and requests its line-up, and the reply travels with that target to EnterPvpBattleSignal.
 */
#include "game/ui/Screen/RoberScreen/RoberScreenMediator.h"

#include "game/command/game/EnterPvpBattleSignal.h"
#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/VipManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Targets = GatewayClienAndGameBattle_Clien2GameCheckBebris;
using TargetsReply = GatewayClienAndGameBattle_Game2ClienCheckBebris;
using AtkInfoAsk = GatewayClienAndGamePVP_Clien2GamePVPAtkInfo;
using AtkInfo = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
}  // namespace

void RoberScreenMediator::subscribe() {
    on(view().initSignal, [this] { askTargets(); });
    on(view().refreshSignal, [this] { askTargets(); });
    on(view().dbSignal, &RoberScreenMediator::onRob);
    if (auto* signal = injector_.tryGetInstance<UpdateDataSignal>()) on(*signal, [this] { view().update(); });
}

void RoberScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // Only the count is refreshed on a show; the target request waits for initSignal.
    view().update();
}

void RoberScreenMediator::askTargets() {
    // The result code is not looked at: the list is shown as it comes.
    request<TargetsReply>(Session::Gateway, Targets::SNew(userData->accountID, view().robTreasureID), Wait::Modal,
                          [this](const TargetsReply& reply) { view().setCollection(reply.listGrabPlayerInfoToClient); });
}

void RoberScreenMediator::onRob(const SGrabPlayerInfoToClient& row) {
    const auto* a = userData->AvatarInfo.get();
    if (!a) return;
    // Checked before anything is stored, so a press without tries leaves robbed_ and robBebrisID
    // as they were.
    if (a->dwGrabSurplus <= 0) {
        const auto* vips = injector_.tryGetInstance<VipManager>();
        const Vip* vip = vips ? vips->getVip() : nullptr;
        // With an allowance of 5, 4 purchases leave 1 and dispatch "duobao", while 5 leave 0 and
        // dispatch "noCount".
        const std::int32_t left = (vip ? vip->BuyIndiana() : 0) - a->dwBuyGrabCount;
        injector_.getInstance<BuySysSignal>().dispatch(left <= 0 ? "noCount" : "duobao");
        return;
    }
    // The reply handler runs later and reads this copy, not the row passed in.
    robbed_ = row;
    // Set in the shared user data before the request goes out, so it is in place when the reply
    // starts the battle.
    userData->robBebrisID = row.dwBebrisID;
    request<AtkInfo>(Session::Gateway, AtkInfoAsk::SNew(userData->accountID, row.llAccountID), Wait::Modal,
                     [this](const AtkInfo& reply) {
                         injector_.getInstance<EnterPvpBattleSignal>().dispatch(AutoFight::Opponent(robbed_), reply);
                     });
}

}  // namespace game
