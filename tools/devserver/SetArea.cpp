// The automatic-smelting settings (47_1): kept in the player, pushed back as the two avatar
// fields the client reads them from, and acknowledged (47_2).
#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"

namespace devserver {

using namespace game;

void installSetArea(DevServer& server) {
    using SetInfo = GatewayClienAndGameSet_Client2GameSetInfo;
    server.on<SetInfo>([](DevServer::Exchange& ex, const SetInfo& m) {
        if (ex.player) {
            auto& a = ex.player->avatar;
            a.dwIsCosePointOut = m.dwCosePointOut;
            a.dwAutoSmelting = m.dwAutoSmelting;
            ex.pushAvatar(SAvatarInfoToClient::ID_dwIsCosePointOut, a.dwIsCosePointOut);
            ex.pushAvatar(SAvatarInfoToClient::ID_dwAutoSmelting, a.dwAutoSmelting);
            ex.save();
        }
        ex.reply(*GatewayClienAndGameSet_Game2ClientSetAck::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
