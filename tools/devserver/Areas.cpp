/*
 * Wires the feature areas declared in Areas.h into one server by calling each install function
 * once. A new area needs its own call in this list. Handlers such as those in ActiveArea.cpp keep
 * a reference to the server, so it must outlive them.
 */
#include "devserver/Areas.h"

#include "devserver/DevServer.h"

namespace devserver {

void installAreas(DevServer& server) {
    installAccountArea(server);
    installGatewayArea(server);
    installPlayerDataArea(server);
    installBattleArea(server);
    installDescoveryArea(server);
    installPvpArea(server);
    installPlunderArea(server);
    installGiftCodeArea(server);
    installPaymentArea(server);
    installSetArea(server);
    installGmArea(server);
    installMailArea(server);
    installChatArea(server);
    installHeroGrowArea(server);
    installComposeArea(server);
    installPurchaseArea(server);
    installChapterArea(server);
    installForgeArea(server);
    installBagArea(server);
    installLineupArea(server);
    installShopArea(server);
    installActiveArea(server);
    installAwardArea(server);
    installVoyageArea(server);
    installStorehouseArea(server);
    installBossArea(server);
}

}  // namespace devserver
