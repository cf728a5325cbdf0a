/*
 * Links the boss screen to the server and to the idle fight. Setting a boss, a boss-over push or a
 * hit that leaves no HP asks for the state, and the reply is copied into the view's fields before
 * the view redraws from them. Hits of the shown boss update the same fields without a request.
 * Button names arrive through one signal and are sorted out in onButton. The fight and the pushed
 * signals are optional: what the injector lacks is left unconnected.
 */
#include "game/ui/Screen/WorldBossScreen/WorldBossScreenMediator.h"

#include "game/command/system/BossInfoChangeSignal.h"
#include "game/command/system/BossOverSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/Button.h"

namespace game {

namespace {
using BossInfo = GatewayClienAndGameBattle_Clien2GameBossInfo;
using BossInfoReply = GatewayClienAndGameBattle_Game2ClienBossInfo;
using Cheer = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
using CheerReply = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;
constexpr const char* kNotOpen = "boss战尚未开启!";
constexpr const char* kCheered = "鼓舞成功";
}  // namespace

AutoFight* WorldBossScreenMediator::fight() const { return injector_.tryGetInstance<AutoFight>(); }

void WorldBossScreenMediator::subscribe() {
    on(view().changeBossSignal, [this] { askState(); });
    on(view().btnSignal, &WorldBossScreenMediator::onButton);
    // The cooldown goes into the view before setTimer, which takes no argument and reads it from
    // there.
    if (auto* f = fight())
        on(f->setBossCD, [this](std::int32_t cd) {
            view().dwHitCD = cd;
            view().setTimer();
        });
    if (auto* s = injector_.tryGetInstance<BossInfoChangeSignal>()) on(*s, &WorldBossScreenMediator::onHit);
    if (auto* s = injector_.tryGetInstance<BossOverSignal>()) on(*s, [this] { askState(); });
    // Redraws for the morale bonus, which the view reads from the user data rather than from a
    // reply.
    if (auto* s = injector_.tryGetInstance<UpdateDataSignal>()) on(*s, [this] { view().updateBossInfo(); });
}

void WorldBossScreenMediator::askState() {
    // Opened by name without a boss: there is no boss to ask about.
    if (WorldBossScreen::operationId(view().bossID()) == 0) return;
    request<BossInfoReply>(Session::Gateway, BossInfo::SNew(userData->accountID, view().bossID()), Wait::Modal,
                           &WorldBossScreenMediator::onState);
}

// The fields come first, then the two view calls that read them. updateBossInfo draws HP, level,
// damage and rank, while setTimer uses the two cooldowns.
void WorldBossScreenMediator::onState(const BossInfoReply& r) {
    auto& v = view();
    v.dwCurHP = r.dwCurBossHP;
    v.dwMaxHP = r.dwMaxBossHP;
    v.dwOpenCD = r.dwOpenCD;
    v.dwHitCD = r.dwHitCD;
    v.dwBossLev = r.dwCurLevel;
    v.dwDamageBoss = r.dwHurt;
    v.dwBatNum = r.dwRank;
    v.updateBossInfo();
    v.setTimer();
}

void WorldBossScreenMediator::onButton(const std::string& name) {
    auto& v = view();
    const std::string title = WorldBossScreen::bossName(v.bossID());
    if (name == "btn_zhandou") {
        // isOpen is kept by the view's own countdown, so this refusal needs no request.
        if (!v.isOpen) {
            uiManager.ShowMessage(kNotOpen, UIManager::BASEMESSAGE);
            return;
        }
        // Set along with disabling the button, because changeState enables the button again from
        // this flag at the next state change.
        userData->_haveAttBoss = true;
        if (auto* b = v.fightButton()) b->setEnabled(false);
        if (auto* f = fight()) f->startBoss(v._bossOver);
    } else if (name == "btn_guwu") {
        request<CheerReply>(Session::Gateway, Cheer::SNew(userData->accountID, std::int32_t(0)), Wait::Modal,
                            [this](const CheerReply& r) {
                                // A zero result is the success; other codes go to IsRightResCode,
                                // whose answer isn't needed here.
                                if (r.dwResult == 0) uiManager.ShowMessage(kCheered, UIManager::BASEMESSAGE);
                                else IsRightResCode(r.dwResult);
                            });
    } else if (name == "btn_now") {
        // The pop-up is a cached instance, so max HP and title are given anew at each opening. The
        // function holds a raw pointer, so it does not own the pop-up it is handed to; the title
        // is copied in as it was at the tap.
        auto pop = uiManager.ShowPopScreen<NowDamageScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        pop->MaxHP = v.dwMaxHP;
        pop->setInitFunction([p = pop.get(), title] { p->setTitle(title); });
    } else if (name == "btn_old") {
        auto pop = uiManager.ShowPopScreen<KillInfoScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        pop->setInitFunction([p = pop.get(), title, id = v.bossID()] {
            p->setTitle(title);
            p->setBossID(id);
        });
    } else if (name == WorldBossScreen::kBossOver) {
        if (auto* f = fight()) f->stopBoss();
    }
}

void WorldBossScreenMediator::onHit(const GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss& m) {
    auto& v = view();
    // A push about another boss would overwrite the shown boss's HP and rank, so it is dropped
    // before anything is written.
    if (m.dwBossID != v.bossID()) return;
    v.dwCurHP = m.dwBossCurHP;
    // A hit of 1200 by a player called Ann floats as "Ann: -1200".
    v.showHit(m.szHitPlayerName + ": -" + std::to_string(m.dwHitPlayerHurHP));
    v.dwDamageBoss = m.dwSelfHurHP;
    v.dwBatNum = m.dwSelfRank;
    v.updateBossInfo();
    // The push carries no cooldowns or level to the view, so after a kill they come from a fresh
    // state reply.
    if (v.dwCurHP <= 0) askState();
}

}  // namespace game
