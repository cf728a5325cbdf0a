/*
 * Decides on show whether the player sees the entry screen or goes straight on to the stage
 * screen. The state is taken from userData if it is there; otherwise it is requested, stored and
 * then shown by the same showState(). The challenge button asks the server to enter, and the stage
 * screen opens after a good result.
 */
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using GetInfo = GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo;
using GotInfo = GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo;
using Enter = GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter;
using Entered = GatewayClienAndGameKlotski_Game2ClienKlotskiEnter;
}  // namespace

// Subtracts dwSurplus from the VIP row's GreatRoad(): 5 and 2 leave 3. The result can fall below
// zero, which the view treats like zero by disabling the button.
std::int32_t GreatWaterWayScreenMediator::attemptsLeft(rt::Injector& injector, const UserData& userData) {
    const auto* vips = injector.tryGetInstance<VipManager>();
    const Vip* vip = vips ? vips->getVip() : nullptr;
    const auto& info = userData.klotskiInfo;
    return (vip ? vip->GreatRoad() : 0) - (info ? info->dwSurplus : 0);
}

void GreatWaterWayScreenMediator::subscribe() { on(view().btnSignal, &GreatWaterWayScreenMediator::onBtn); }

void GreatWaterWayScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (userData->klotskiInfo) return showState();
    request<GotInfo>(Session::Gateway, GetInfo::SNew(userData->accountID), Wait::Modal, [this](const GotInfo& reply) {
        // A reply without a state stores nothing, so the next show asks again.
        if (!reply.stKlotskiInfoToClient) return;
        userData->setKlotskiInfo(reply.stKlotskiInfoToClient);
        showState();
    });
}

void GreatWaterWayScreenMediator::showState() {
    const auto& info = userData->klotskiInfo;
    if (!info) return;
    // A nonzero dwDoing leaves at once, before the view is filled.
    if (info->dwDoing != 0) {
        uiManager.ChangeUI<GreatWaterWayCheckPointScreen>();
        return;
    }
    view().show(*info, attemptsLeft(injector_, *userData));
}

void GreatWaterWayScreenMediator::onBtn(const std::string& name) {
    if (name != GreatWaterWayScreen::kChallenge) return;
    request<Entered>(Session::Gateway, Enter::SNew(userData->accountID), Wait::Modal, [this](const Entered& reply) {
        if (!IsRightResCode(reply.dwResult)) return;
        uiManager.ChangeUI<GreatWaterWayCheckPointScreen>();
    });
}

}  // namespace game
