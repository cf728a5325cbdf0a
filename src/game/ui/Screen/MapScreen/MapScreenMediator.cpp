#include "game/ui/Screen/MapScreen/MapScreenMediator.h"

#include "game/board/FightModel.h"
#include "game/command/game/EnterQiyuBattleSignal.h"
#include "game/command/game/EnterTeshuBattleSignal.h"
#include "game/command/system/BuySysSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/game/DescoveryData.h"
#include "game/model/game/StorehouseData.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/ui/base/IBaseDialog.h"
#include "runtime/context/Injector.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {
using Over = GatewayClienAndGameStorehouse_Client2GameOverStorehouse;
using Overed = GatewayClienAndGameStorehouse_Game2ClientOverStorehouse;
using Cede = GatewayClienAndGameStorehouse_Client2GameCedeStorehouse;
using Ceded = GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse;
using QyOver = GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE;
using QyOvered = GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE;
using QyDelete = GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE;
using QyDeleted = GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE;
}  // namespace

void MapScreenMediator::subscribe() {
    on(view().btnSignal, &MapScreenMediator::onBtn);
    on(view().awardSignal, [this] { onAward(); });
}

void MapScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (auto* loop = injector_.tryGetInstance<rt::Loop>()) life().setTimeout(*loop, kRedrawMs, [this] { view().update(); });
}

void MapScreenMediator::closeMap() { onClose(); }

bool MapScreenMediator::hasStamina() {
    if (userData->AvatarInfo && userData->AvatarInfo->dwPower > 0) return true;
    if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::TILI);
    return false;
}

void MapScreenMediator::onBtn(const std::string& name, std::int32_t mapId) {
    const auto& data = view().data();
    if (const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data); s && *s) {
        if (name == MapScreen::kGiveUp) return giveUpStorehouse();
        if (name != MapScreen::kFight || !hasStamina()) return;
        if (auto* model = injector_.tryGetInstance<FightModel>()) model->data = *s;
        if (auto* enter = injector_.tryGetInstance<EnterTeshuBattleSignal>()) enter->dispatch(mapId, *(*s)->_storehousePVEToClient);
    } else if (const auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data); d && *d) {
        const SDescoveryInfoToClient& rec = (*d)->sDescoveryInfoToClient;
        if (name == MapScreen::kGiveUp) {
            request<QyDeleted>(Session::Gateway, QyDelete::SNew(userData->accountID, rec.dwPos), Wait::Modal,
                               [this](const QyDeleted& reply) {
                                   if (IsRightResCode(reply.dwResult)) closeMap();
                               });
            return;
        }
        if (name != MapScreen::kFight || !hasStamina()) return;
        if (auto* model = injector_.tryGetInstance<FightModel>()) model->data = *d;
        if (auto* enter = injector_.tryGetInstance<EnterQiyuBattleSignal>()) enter->dispatch(mapId, rec);
    }
}

void MapScreenMediator::giveUpStorehouse() {
    IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG);
    if (!d) return;
    d->headText("放弃关卡");
    d->containText("选择放弃关卡会扣除一次挑战次数,确定放弃?");
    d->yesFunction(life().bind(
        [this] {
            const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&view().data());
            if (!s || !*s) return;
            request<Ceded>(Session::Gateway, Cede::SNew(userData->accountID, (*s)->_storehousePVEToClient->dwSectionID),
                           Wait::Modal, [this](const Ceded& reply) {
                               if (IsRightResCode(reply.dwResult)) closeMap();
                           });
        },
        "the give-up dialog's yes"));
}

void MapScreenMediator::onAward() {
    const auto& data = view().data();
    if (const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data); s && *s) {
        const Pve* pve = (*s)->_pve;
        if (!pve) return;
        request<Overed>(Session::Gateway, Over::SNew(userData->accountID, pve->SectionID()), Wait::Modal,
                        [this](const Overed& reply) {
                            if (IsRightResCode(reply.dwResult)) closeMap();
                        });
    } else if (const auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data); d && *d) {
        // The map closes on this reply whatever its code.
        request<QyOvered>(Session::Gateway, QyOver::SNew(userData->accountID, (*d)->sDescoveryInfoToClient.dwPos),
                          Wait::Modal, [this](const QyOvered&) { closeMap(); });
    }
}

}  // namespace game
