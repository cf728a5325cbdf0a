// Arena fight reports (36_5): a win pays like one idle fight of the player's map.
#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"

namespace devserver {

using namespace game;

void installPvpArea(DevServer& server) {
    using Atk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
    server.on<Atk>([&server](DevServer::Exchange& ex, const Atk& m) {
        const auto drops = opponentWin(server.tables(), ex, m.dwResult == 1);
        ex.reply(*GatewayClienAndGamePVP_Game2ClienPVPAtkRes::SNew(ex.account, std::int32_t(0), drops));
    });
}

}  // namespace devserver
