#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreenMediator.h"

#include <ctime>

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/utils/DeviceZone.h"
#include "game/utils/ServerClock.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Claim = GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive;
using Claimed = GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive;
}  // namespace

void StengthAwardScreenMediator::subscribe() {
    on(view().lqSignal, [this] { claim(); });
    on(view().lq2Signal, [this] { claim(); });
}

void StengthAwardScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    refresh();
}

void StengthAwardScreenMediator::refresh() {
    const auto* clock = injector_.tryGetInstance<ServerClock>();
    std::tm tm{};
    const bool known = clock && DeviceZone::toLocal(std::int64_t(clock->getNowTime() / 1000), tm);
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    view().onshow(known ? tm.tm_hour : -1, a ? a->dwAddPowerActive : 0);
}

void StengthAwardScreenMediator::claim() {
    if (!userData) return;
    request<Claimed>(Session::Gateway, Claim::SNew(userData->accountID), Wait::Modal, [this](const Claimed& reply) {
        if (!IsRightResCode(reply.dwResult)) return;
        refresh();
        uiManager.ShowMessage("主人，成功领取了8体力，快去战斗吧！", UIManager::BASEMESSAGE);
    });
}

}  // namespace game
