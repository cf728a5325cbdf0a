/*
 * Ties the idle battle to the gateway for one session. execute() hooks the battle's signals before
 * starting it, then marks the player as logged in and opens the first screens. From then on a
 * fight start or an outcome becomes at most one gateway request, chosen in onAward(), and good
 * replies flow back into the same AutoFight object. The handlers capture this, so the object must
 * hold itself alive until SessionEndedSignal releases it.
 */
#include "game/command/network/PlayerLoginAllRightCommand.h"

#include <nlohmann/json.hpp>

#include "game/command/game/FirstScreens.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SessionEndedSignal.h"
#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/share/ChannelExtData.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using PvpAtk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
using PvpAtkRes = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;
using Grab = GatewayClienAndGameBattle_Clien2GameGrabBebris;
using GrabRes = GatewayClienAndGameBattle_Game2ClienGrabBebris;
using CutBossHP = GatewayClienAndGameBattle_Clien2GameCutBossHP;
using BossCD = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
using Run = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
using RunRes = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
}  // namespace

PlayerLoginAllRightCommand::PlayerLoginAllRightCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "PlayerLoginAllRightCommand"),
      fight_(injector.getInstance<AutoFight>()),
      userData_(injector.getInstance<UserData>()) {}

void PlayerLoginAllRightCommand::execute() {
    keepAlive();
    connections() += fight_.getAwardChange.add(
        [this](std::int32_t map, std::int32_t section, bool opponent, bool won, std::int32_t hit, bool boss) {
            onAward(map, section, opponent, won, hit, boss);
        });
    connections() += fight_.startFightSignal.add([this](int kind, std::int32_t section) { onStartFight(kind, section); });
    auto& in = injector();
    // The next login has a command of its own: this one's reports end with the session.
    connections() += in.getInstance<SessionEndedSignal>().add([this] { release(); });
    // Comes after the listeners are added, so a fight start or award raised from within init()
    // would already be reported.
    fight_.init(userData_, in.getInstance<GameAssetManager>().csvManager(), in.getInstance<FightDamageSignal>(),
                in.getInstance<SkillResultManager>());
    // From here a gateway loss brings up the warning that resets to login; before it,
    // StartConnectNetServiceCommand acts on a loss only while its gateway login is pending.
    userData_.islogin = true;
    if (Config::usePlatformName() == "zur" && Mobile::isAndroid())
        in.getInstance<ChannelExtData>().setExtData("loginGameRole", roleJson(userData_));
    FirstScreens::open(in);
}

// Missing parts get defaults: without AvatarInfo the name is "" and the level "0", without
// accountServer the zone is 0 and "". The level is sent as text, so level 12 becomes "12".
std::string PlayerLoginAllRightCommand::roleJson(const UserData& u) {
    const auto* avatar = u.AvatarInfo.get();
    nlohmann::json j = {
        {"roleId", u.accountIDString},
        {"roleName", avatar ? avatar->szPlayerName : std::string()},
        {"roleLevel", std::to_string(avatar ? avatar->dwPlayerLevel : 0)},
        {"zoneId", u.accountServer ? u.accountServer->serverID : 0},
        {"zoneName", u.accountServer ? u.accountServer->serverName : std::string()},
    };
    // dump() throws on text that is not valid UTF-8, so the role and zone names must be UTF-8.
    return j.dump();
}

void PlayerLoginAllRightCommand::onStartFight(int kind, std::int32_t section) {
    request(Session::Gateway, BeginFight::SNew(userData_.accountID, std::int32_t(kind), section));
}

// The order of the tests matters: boss wins over map 0, and map 0 over the opponent flag. The won
// flag travels only in the arena and plunder reports, as 1 or 0; an opponent fight of another
// _type sends nothing.
void PlayerLoginAllRightCommand::onAward(std::int32_t mapId, std::int32_t section, bool opponent, bool won,
                                         std::int32_t hit, bool boss) {
    const Uint64 me = userData_.accountID;
    if (boss) {
        // The client works out no boss damage: the server does.
        request<BossCD>(Session::Gateway, CutBossHP::SNew(me, std::int32_t(0)), Wait::Modal, [this](const BossCD& r) {
            if (IsRightResCode(r.dwResult)) fight_.setAttBossCD(r.dwNextHitTime);
        });
    } else if (mapId == 0) {
        // Both outcomes of a reply go back to the battle: a good one is handed over whole, a
        // refused one calls startQY(-1).
        request<RunRes>(Session::Gateway, Run::SNew(me), Wait::None, [this](const RunRes& r) {
            if (IsRightResCode(r.dwResult)) fight_.showAward(r);
            else fight_.startQY(-1);
        });
    } else if (!opponent) {
        request<PveResult>(Session::Gateway, PveAward::SNew(me, mapId, std::int32_t(3), section, hit), Wait::None,
                           [this](const PveResult& r) { onReward(r); });
    } else if (fight_._type == AutoFight::kArena) {
        // The signal does not carry the opponent, so _type and llAccountID are read from the
        // battle now and must still describe the fight being reported.
        request<PvpAtkRes>(Session::Gateway, PvpAtk::SNew(me, fight_.llAccountID, std::int32_t(won ? 1 : 0), hit),
                           Wait::None, [this](const PvpAtkRes& r) { onReward(r); });
    } else if (fight_._type == AutoFight::kPlunder) {
        request<GrabRes>(Session::Gateway,
                         Grab::SNew(me, fight_.llAccountID, userData_.robBebrisID, std::int32_t(won ? 1 : 0),
                                    std::int32_t(0), hit),
                         Wait::None, [this](const GrabRes& r) { onReward(r); });
    }
}

// One body serves the three reply types, which need only dwResult and listDropItem. It is defined
// here, so other source files cannot instantiate it.
template <class Reply>
void PlayerLoginAllRightCommand::onReward(const Reply& reply) {
    if (!IsRightResCode(reply.dwResult)) return;
    std::vector<AutoFight::Drop> drops;
    // Reply order is kept and repeated items stay separate: item 7 twice, with counts 2 and 1,
    // gives {7, 2, 0} and {7, 1, 0}.
    for (const auto& d : reply.listDropItem) drops.push_back({d.dwItemID, d.dwItemCnt, 0});
    // Once the next fight has begun its log has moved on: the drops would name the wrong fight.
    if (fight_.currentTimer != 0) fight_.addDropInfo("", drops);
}

}  // namespace game
