// The idle battle's messages: the start of each fight, the win report with its reward, the
// fast fight and the automatic-smelting settings. Rewards come from the map's row; the
// player's coins and experience grow by them and the client hears it through field pushes.
#include "devserver/BattleArea.h"

#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using FastRun = GatewayClienAndGameBattle_Client2GameFastRun;
using FastReward = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;
using SetInfo = GatewayClienAndGameSet_Client2GameSetInfo;
using SetAck = GatewayClienAndGameSet_Game2ClientSetAck;
using AvatarField = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;

// Fast fights a day; the fast fight covers two hours.
constexpr std::int32_t kFastFightsPerDay = 10;
constexpr std::int32_t kFastFightSeconds = 7200;

void pushField(DevServer::Exchange& ex, int field, std::int32_t value) {
    ex.reply(*AvatarField::SNew(ex.account, std::int32_t(field), value));
}

// Adds the currencies of a drop list to the player and tells the client.
void grant(DevServer::Exchange& ex, const std::vector<SBattleDropItemToClient>& drops) {
    if (!ex.player) return;
    auto& a = ex.player->avatar;
    for (const auto& d : drops) {
        if (d.dwItemID == 90001) {
            a.dwMoney += d.dwItemCnt;
            pushField(ex, SAvatarInfoToClient::ID_dwMoney, a.dwMoney);
        } else if (d.dwItemID == 90005) {
            a.dwExp += d.dwItemCnt;
            pushField(ex, SAvatarInfoToClient::ID_dwExp, a.dwExp);
        }
    }
}

}  // namespace

bool handleBattle(DevServer& server, DevServer::Exchange& ex, const GNetPacket& msg) {
    if (dynamic_cast<const BeginFight*>(&msg)) return true;  // nothing to answer
    if (auto* m = dynamic_cast<const PveAward*>(&msg)) {
        const auto drops = mapDrops(server.tables(), m->dwPVEMapID, 1);
        // An unknown map wins nothing and is refused, as the real server refuses a map the
        // player cannot be on.
        const std::int32_t res = drops.empty() ? std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR) : 0;
        if (res == 0) {
            grant(ex, drops);
            ex.save();
        }
        ex.reply(*PveResult::SNew(ex.account, res, res == 0 ? drops : std::vector<SBattleDropItemToClient>{}));
        return true;
    }
    if (auto* m = dynamic_cast<const FastRun*>(&msg)) {
        std::int32_t res = 0;
        std::int32_t fights = 0;
        std::vector<SBattleDropItemToClient> drops;
        if (ex.player && ex.player->avatar.dwBuyFastFightCount >= kFastFightsPerDay) {
            res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        } else {
            const std::int32_t section = ex.player ? ex.player->avatar.dwSectionID : 0;
            const std::int32_t map = ex.player ? ex.player->avatar.dwMapID : 0;
            const std::int32_t seconds = m->dwTime > 0 ? std::min(m->dwTime, kFastFightSeconds) : kFastFightSeconds;
            fights = seconds / fightSeconds(server.tables(), section);
            drops = mapDrops(server.tables(), map, fights);
            if (ex.player) {
                grant(ex, drops);
                auto& used = ex.player->avatar.dwBuyFastFightCount;
                pushField(ex, SAvatarInfoToClient::ID_dwBuyFastFightCount, ++used);
                ex.save();
            }
        }
        ex.reply(*FastReward::SNew(ex.account, res, fights, std::int32_t(0), drops));
        return true;
    }
    if (auto* m = dynamic_cast<const SetInfo*>(&msg)) {
        if (ex.player) {
            auto& a = ex.player->avatar;
            a.dwIsCosePointOut = m->dwCosePointOut;
            a.dwAutoSmelting = m->dwAutoSmelting;
            pushField(ex, SAvatarInfoToClient::ID_dwIsCosePointOut, a.dwIsCosePointOut);
            pushField(ex, SAvatarInfoToClient::ID_dwAutoSmelting, a.dwAutoSmelting);
            ex.save();
        }
        ex.reply(*SetAck::SNew(ex.account, std::int32_t(0)));
        return true;
    }
    return false;
}

void installBattleArea(DevServer& server) {
    server.addHandler([&server](DevServer::Exchange& ex, const GNetPacket& msg) { return handleBattle(server, ex, msg); });
}

}  // namespace devserver
