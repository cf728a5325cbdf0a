// The new-player guide on the development server: 21_6 (the step a client starts) needs no
// answer; the step is logged so a developer sees the guide go on.
#include <string>

#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

void installGuideArea(DevServer& server) {
    server.addHandler([](DevServer::Exchange&, const game::GNetPacket& msg) {
        const auto* m = dynamic_cast<const game::GatewayClienAndGameData_Clien2GameUpdateNewerGuideID*>(&msg);
        if (!m) return false;
        rt::log("devserver", "guide step " + std::to_string(m->dwNewerGuideID));
        return true;
    });
}

}  // namespace devserver
