// The arena (family 36): the list of opponents around the player's rank (36_1), an
// opponent's or a plunder target's line-up (36_3) and the fight reports (36_5). The
// opponents are made up from the rank: their account id carries it, so a won report
// against a better rank takes it (pushing the rank, and the best rank when it is new).
#include <algorithm>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using List = GatewayClienAndGamePVP_Clien2GamePVPList;
using ListReply = GatewayClienAndGamePVP_Game2ClienPVPList;
using AtkInfo = GatewayClienAndGamePVP_Clien2GamePVPAtkInfo;
using AtkInfoReply = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
using Atk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
using AtkRes = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;

constexpr std::int32_t kFightsPerDay = 15;
constexpr std::int32_t kAbove = 12, kBelow = 3;  // opponents listed around the player's rank

std::int32_t rankOf(const LoginSync& p) { return p.avatar.dwPVPScore > 0 ? p.avatar.dwPVPScore : kNewPlayerRank; }
}  // namespace

SOfflinePlayerInfoPvpToClient arenaOpponent(std::int32_t rank, std::int32_t level) {
    SOfflinePlayerInfoPvpToClient o;
    o.llAccountID = Uint64(kArenaAccounts, std::uint32_t(rank));
    o.szPlayerName = "擂主" + std::to_string(rank);
    o.dwLevel = std::max(1, level + (rank % 3) - 1);
    o.dwPVPScore = rank;
    o.dwFirstHeroID = kFirstHeroes[rank % 3];
    o.dwMight = std::max(500, 30000 - rank * 8);  // better ranks fight harder
    return o;
}

void installPvpArea(DevServer& server) {
    server.on<List>([](DevServer::Exchange& ex, const List&) {
        std::vector<SOfflinePlayerInfoPvpToClient> rows;
        if (!ex.player) return ex.reply(*ListReply::SNew(ex.account, std::int32_t(0), std::int32_t(0), rows));
        const std::int32_t me = rankOf(*ex.player);
        for (std::int32_t r = std::max(1, me - kAbove); r <= me + kBelow; ++r)
            if (r != me) rows.push_back(arenaOpponent(r, ex.player->avatar.dwPlayerLevel));
        ex.reply(*ListReply::SNew(ex.account, me, ex.player->avatar.dwPVPCount, rows));
    });
    // Every made-up player fights with the three first heroes, stronger the better the rank.
    server.on<AtkInfo>([](DevServer::Exchange& ex, const AtkInfo& m) {
        const std::int32_t level = std::clamp(40 - std::int32_t(m.IIAccountID.low % 40), 1, 40);
        std::vector<SHeroInfoToClient> heroes;
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            SHeroInfoToClient h;
            h.dwHeroID = kFirstHeroes[(slot + m.IIAccountID.low) % 3];
            h.dwPos = slot;
            h.dwLevel = level;
            heroes.push_back(h);
        }
        ex.reply(*AtkInfoReply::SNew(ex.account, heroes, std::vector<SEquipmentInfoToClient>{},
                                     std::vector<STreasureInfoToClient>{}));
    });
    server.on<Atk>([&server](DevServer::Exchange& ex, const Atk& m) {
        if (!ex.player || ex.player->avatar.dwPVPCount >= kFightsPerDay) {
            ex.reply(*AtkRes::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR),
                                   std::vector<SBattleDropItemToClient>{}));
            return;
        }
        auto& a = ex.player->avatar;
        ex.pushAvatar(SAvatarInfoToClient::ID_dwPVPCount, ++a.dwPVPCount);
        const bool won = m.dwResult == 1;
        const std::int32_t theirs = std::int32_t(m.IIAccountID.low);
        if (won && m.IIAccountID.high == kArenaAccounts && theirs > 0 && theirs < rankOf(*ex.player)) {
            a.dwPVPScore = theirs;
            ex.pushAvatar(SAvatarInfoToClient::ID_dwPVPScore, a.dwPVPScore);
            if (a.dwPVP_MIN_Record <= 0 || theirs < a.dwPVP_MIN_Record) {
                a.dwPVP_MIN_Record = theirs;
                ex.pushAvatar(SAvatarInfoToClient::ID_dwPVP_MIN_Record, a.dwPVP_MIN_Record);
            }
        }
        const auto drops = opponentWin(server.tables(), ex, won);
        ex.reply(*AtkRes::SNew(ex.account, std::int32_t(0), drops));
    });
}

}  // namespace devserver
