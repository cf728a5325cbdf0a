/*
 * Sends strengthening requests, one for a tap or a chain of them for an automatic run. In a run
 * onAuto sends, the reply draws the gain and sets a timer, and the timer calls onAuto again. auto_
 * says whether the chain goes on, and endAuto clears it and gives the stage its touches back.
 */
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {
using Uplevel = GatewayClientAndGameEquipment_Client2GameUplevelEquipment;
using UplevelReply = GatewayClientAndGameEquipment_Game2ClientUplevelEquipment;
}  // namespace

void EquipLevelUpScreenMediator::subscribe() {
    on(view().levelupSiganl, &EquipLevelUpScreenMediator::onLevelUp);
    on(view().autoSiganl, &EquipLevelUpScreenMediator::onAuto);
}

// A run the screen's leaving cuts short sends nothing more; its timer went with life().
void EquipLevelUpScreenMediator::onLeave() { endAuto(); }

std::int32_t EquipLevelUpScreenMediator::level() const {
    const auto& e = view().equip;
    return e && e->sEquipmentInfoToClient ? e->sEquipmentInfoToClient->dwLevel : 0;
}

bool EquipLevelUpScreenMediator::belowCap() const {
    // Strictly below: with a player of level 30, a piece at 29 may rise and one at 30 may not. A
    // true result also means that the piece and userData exist, which send relies on.
    return view().equip && userData && userData->AvatarInfo && level() < userData->AvatarInfo->dwPlayerLevel;
}

void EquipLevelUpScreenMediator::onLevelUp() {
    upLevel = level();
    if (!belowCap()) {
        uiManager.ShowMessage(kCapText, UIManager::BASEMESSAGE);
        return;
    }
    send();
}

void EquipLevelUpScreenMediator::onAuto() {
    if (!belowCap()) {
        uiManager.ShowMessage(kCapText, UIManager::BASEMESSAGE);
        return;
    }
    auto_ = true;
    upLevel = level();
    // Taken only on the first step of a run; later steps find the stage already held.
    if (!blocked_ && (blocked_ = view().stage())) blocked_->setTouchable(false);
    send();
}

void EquipLevelUpScreenMediator::send() {
    const auto pos = view().equip->sEquipmentInfoToClient->dwPos;
    request<UplevelReply>(
        Session::Gateway, Uplevel::SNew(userData->accountID, pos), Wait::Modal,
        [this](const UplevelReply& reply) {
            if (!IsRightResCode(reply.dwResult)) return endAuto();
            // upLevel held the level before the request and now becomes the gain: 12 before and 14
            // now gives 2. The piece must therefore have its new level by the time this reply is
            // handled.
            upLevel = level() - upLevel;
            view().update(upLevel);
            if (!auto_) return;
            if (!belowCap()) return endAuto();
            if (auto* loop = view().loop()) life().setTimeout(*loop, kAutoPauseMs, [this] {
                // Checked again because the run may have ended during the pause.
                if (auto_) onAuto();
            });
        },
        [this](Failure) { endAuto(); });
}

// Also reached when a single strengthening fails; with no stage held it only clears the flag.
void EquipLevelUpScreenMediator::endAuto() {
    auto_ = false;
    if (blocked_) blocked_->setTouchable(true);
    blocked_ = nullptr;
}

}  // namespace game
