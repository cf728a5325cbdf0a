// Exploration runs (34_3): each takes one of the player's tries and pays the coins and
// experience of one idle fight of the player's map. Every third run meets an encounter of
// the Descovery table (in turn) and every fourth pays double. The tries left are pushed
// before the reply, since the client reads them on the reply to go on or stop.
#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Descovery.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using Run = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
using RunResult = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
constexpr std::int32_t kEncounterEvery = 3, kDoubleEvery = 4;
}  // namespace

void installDescoveryArea(DevServer& server) {
    server.on<Run>([&server](DevServer::Exchange& ex, const Run&) {
        const auto none = std::int32_t(0);
        if (!ex.player || ex.player->avatar.dwDescoverySurplus <= 0) {
            ex.reply(*RunResult::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_DESCOVERY_MISS_COUNT), none, none,
                                      none, none));
            return;
        }
        auto& a = ex.player->avatar;
        ex.pushAvatar(SAvatarInfoToClient::ID_dwDescoverySurplus, --a.dwDescoverySurplus);
        const auto drops = mapDrops(server.tables(), a.dwMapID, 1);
        grant(server.tables(), ex, drops);
        ex.save();
        const std::int32_t run = ++ex.player->descoveryRuns;
        const std::int32_t special = run % kDoubleEvery == 0 ? 2 : 1;
        if (special > 1) grant(server.tables(), ex, drops);
        ex.save();
        std::int32_t money = 0, exp = 0;
        for (const auto& d : drops) {
            if (d.dwItemID == kCoins) money += d.dwItemCnt * special;
            if (d.dwItemID == kExperience) exp += d.dwItemCnt * special;
        }
        std::int32_t event = 0;
        const auto* rows = server.tables().getTargetArr<Descovery>();
        if (rows && !rows->empty() && run % kEncounterEvery == 0)
            event = (*rows)[std::size_t(run / kEncounterEvery - 1) % rows->size()].ID();
        ex.reply(*RunResult::SNew(ex.account, std::int32_t(0), money, exp, event, special));
    });
}

}  // namespace devserver
