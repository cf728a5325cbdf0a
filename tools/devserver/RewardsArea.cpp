#include "devserver/RewardsArea.h"

#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"

namespace devserver {

using CreateItem = game::GatewayClienAndGameGM_Clien2GameGMCreateItem;
using Popup = game::GatewayClienAndGameItem_Game2Clien_Popup_Window;

void installRewards(DevServer& server) {
    // The client only sends the GM family, so the shared registry leaves it out.
    server.creator().RegisterPacketClass<CreateItem>();
    server.addHandler([](DevServer::Exchange& ex, const game::GNetPacket& msg) {
        const auto* gift = dynamic_cast<const CreateItem*>(&msg);
        if (!gift) return false;
        ex.reply(*Popup::SNew(ex.account, gift->dwItemID, gift->dwItemNum));
        return true;
    });
}

}  // namespace devserver
