// The feature areas of the development server beyond login: each adds its handlers here.
#include "devserver/BattleArea.h"
#include "devserver/DevServer.h"
#include "devserver/PaymentArea.h"
#include "devserver/RewardsArea.h"

namespace devserver {

void installGiftCodeArea(DevServer& server);
void installGuideArea(DevServer& server);

void installAreas(DevServer& server) {
    installBattleArea(server);
    installRewards(server);
    installPaymentArea(server);
    installGiftCodeArea(server);
    installGuideArea(server);
}

}  // namespace devserver
