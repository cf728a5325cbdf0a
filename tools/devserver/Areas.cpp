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
}

}  // namespace devserver
