#pragma once
// The client on the development tree logged in at a scripted gateway with a seeded idle
// battle; the gateway then takes whatever the battle sends.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "BuildPaths.h"
#include "app/login/LoginHarness.h"
#include "devserver/LoginSync.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/skill/AutoFight.h"
#include "game/skill/SeededFightRandom.h"

namespace battletest {

using namespace game;
using namespace logintest;
using devserver::LoginSync;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using CutBossHP = GatewayClienAndGameBattle_Clien2GameCutBossHP;
using BossCD = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
using DescoveryRun = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
using RunRes = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
using PvpAtk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
using PvpAtkRes = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;
using PvpAtkInfo = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
using Grab = GatewayClienAndGameBattle_Clien2GameGrabBebris;

inline const Uint64 kMe(0x11223344, 77);
inline const Uint64 kOpponent(5, 6);

inline SBattleDropItemToClient drop(std::int32_t id, std::int32_t count) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = count;
    return d;
}

class BattleHarness : public LoginHarness {
protected:
    BattleHarness() : LoginHarness(std::filesystem::path(DEFAULT_APP_DIR)) {}

    // Whether the screen manager's waits, toasts and warnings are the recording fake's or
    // the real ones (whose warning resets to login).
    enum class Ui { Fake, Real };
    // Logs in with a seeded battle; the gateway then takes whatever the battle sends.
    void login(LoginSync sync = LoginSync::sample(kMe, "甲"), Ui with = Ui::Fake) {
        start([this, with](rt::Injector& in) {
            if (with == Ui::Fake) {
                in.mapValue<RequestUi>(ui);
                in.mapValue<SessionUi>(ui);
            }
            in.mapSingleton<FightRandom>([](rt::Injector&) { return std::make_unique<SeededFightRandom>(7); });
        });
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == 1; }));
        // Game requests carry the account id; only the gateway login and GM commands the gateway's.
        userData().accountID = kMe;
        userData().IaccountID = Uint64(2, 99);
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kMe, std::int32_t(0), std::string("hero")));
        gateway.expect<EnterGame>().loginSync(sync);
        service().ConnectServer("127.0.0.1", gateway.port());
        ASSERT_TRUE(until([&] { return userData().islogin; }));
    }
    AutoFight& fight() { return injector().getInstance<AutoFight>(); }
    // Game time in 100 ms steps, with turns for the sockets, until `done` or `ms` have passed.
    bool play(std::int64_t ms, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (std::int64_t t = 0; t <= ms && std::chrono::steady_clock::now() < deadline; t += 100) {
            if (turnsUntil(done, 20)) return true;
            loop.advance(100);
        }
        return untilReal(done, std::chrono::seconds(2));
    }
    bool logged(int kind) {
        for (auto& l : fight().FightInfo)
            if (l.type == kind) return true;
        return false;
    }
};

}  // namespace battletest
