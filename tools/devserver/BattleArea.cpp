// The idle battle's messages: the start of each fight, the win report with its reward, the
// fast fight, plunder reports and the might check. Rewards come from the
// map's row; the player's currencies, experience and level grow by them and the client
// hears it through field pushes sent before the reply.
#include <algorithm>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using FastRun = GatewayClienAndGameBattle_Client2GameFastRun;
using FastReward = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;
using Grab = GatewayClienAndGameBattle_Clien2GameGrabBebris;
using GrabResult = GatewayClienAndGameBattle_Game2ClienGrabBebris;
using CheckMight = GatewayClienAndGameBattle_Client2GameCheckMight;
using MightResult = GatewayClienAndGameBattle_Game2ClientCheckMight;
using Drops = std::vector<SBattleDropItemToClient>;
using UpdateBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
using CreateBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris;

// Fast fights a day; the fast fight covers two hours and its price grows by 50 diamonds
// with each one bought that day.
constexpr std::int32_t kFastFightsPerDay = 10;
constexpr std::int32_t kFastFightSeconds = 7200;
constexpr std::int32_t kFastFightPriceStep = 50;

}  // namespace

void installBattleArea(DevServer& server) {
    server.on<BeginFight>([](DevServer::Exchange&, const BeginFight&) {});  // nothing to answer
    server.on<PveAward>([&server](DevServer::Exchange& ex, const PveAward& m) {
        auto drops = ex.player ? mapDrops(server.tables(), m.dwPVEMapID, 1) : Drops{};
        // An unknown map wins nothing and is refused, as the real server refuses a map the
        // player cannot be on.
        if (drops.empty()) {
            ex.reply(*PveResult::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_BATTLE_NONENTITY_MAPID), Drops{}));
            return;
        }
        grant(server.tables(), ex, drops);
        ex.save();
        ex.reply(*PveResult::SNew(ex.account, std::int32_t(0), drops));
    });
    server.on<FastRun>([&server](DevServer::Exchange& ex, const FastRun& m) {
        auto refuse = [&](std::int32_t code) {
            ex.reply(*FastReward::SNew(ex.account, code, std::int32_t(0), std::int32_t(0), Drops{}));
        };
        if (!ex.player) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        auto& a = ex.player->avatar;
        auto& gold = ex.player->accountInfo.dwGold;
        if (startDay(*ex.player, server.now())) ex.pushAvatar(SAvatarInfoToClient::ID_dwBuyFastFightCount, 0);
        if (a.dwBuyFastFightCount >= kFastFightsPerDay) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        const std::int32_t price = (a.dwBuyFastFightCount + 1) * kFastFightPriceStep;
        if (gold < price) return refuse(ErrorCode::RESULTCODE_COMMON_MISSING_GOLD);
        gold -= price;
        ex.pushAccount(SAccountInfoToClient::ID_dwGold, gold);
        ex.pushAvatar(SAvatarInfoToClient::ID_dwBuyFastFightCount, ++a.dwBuyFastFightCount);
        const std::int32_t seconds = m.dwTime > 0 ? std::min(m.dwTime, kFastFightSeconds) : kFastFightSeconds;
        const std::int32_t fights = seconds / fightSeconds(server.tables(), a.dwSectionID);
        const auto drops = mapDrops(server.tables(), a.dwMapID, fights);
        grant(server.tables(), ex, drops);
        ex.save();
        ex.reply(*FastReward::SNew(ex.account, std::int32_t(0), fights, std::int32_t(0), drops));
    });
    // A plunder takes a try; a won one takes the fragment sought, pushed before the reply.
    server.on<Grab>([&server](DevServer::Exchange& ex, const Grab& m) {
        if (!ex.player || ex.player->avatar.dwGrabSurplus <= 0) {
            ex.reply(*GrabResult::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR), Drops{}));
            return;
        }
        auto& a = ex.player->avatar;
        ex.pushAvatar(SAvatarInfoToClient::ID_dwGrabSurplus, --a.dwGrabSurplus);
        const bool won = m.dwGrabResult == 1;
        if (won && m.dwBebrisID > 0) {
            auto& frags = ex.player->fragments;
            auto f = std::find_if(frags.begin(), frags.end(), [&](const auto& b) { return b.dwBebrisID == m.dwBebrisID; });
            if (f != frags.end()) {
                ++f->dwNum;
                ex.reply(*UpdateBebris::SNew(ex.account, m.dwBebrisID, std::int32_t(SBebrisInfoToClient::ID_dwNum), f->dwNum));
            } else {
                auto made = std::make_shared<SBebrisInfoToClient>();
                made->dwBebrisID = m.dwBebrisID;
                made->dwNum = 1;
                frags.push_back(*made);
                ex.reply(*CreateBebris::SNew(ex.account, made));
            }
        }
        const auto drops = opponentWin(server.tables(), ex, won);
        ex.reply(*GrabResult::SNew(ex.account, std::int32_t(0), drops));
    });
    // Every line-up may enter here.
    server.on<CheckMight>([](DevServer::Exchange& ex, const CheckMight&) {
        ex.reply(*MightResult::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
