// The new-player guide on the development server: 21_6 (the step a client starts) needs no
// answer; the step is kept as the player's guide id, so a player who logs in again goes on
// from it, and logged so a developer sees the guide go on.
#include <string>

#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

void installGuideArea(DevServer& server) {
    server.addHandler([&server](DevServer::Exchange& ex, const game::GNetPacket& msg) {
        const auto* m = dynamic_cast<const game::GatewayClienAndGameData_Clien2GameUpdateNewerGuideID*>(&msg);
        if (!m) return false;
        rt::log("devserver", "guide step " + std::to_string(m->dwNewerGuideID));
        if (auto* player = server.players().find(ex.account)) {
            player->avatar.dwNewerGuideID = m->dwNewerGuideID;
            server.players().save(ex.account);
        }
        return true;
    });
}

}  // namespace devserver
