// The payment area of the development server: every order gets an id, every payment check
// and receipt passes, and a credited order is pushed (43_7) after its check. A receipt here
// is the store transaction's own id, which the check's reply names back.
#include "devserver/PaymentArea.h"

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

void installPaymentArea(DevServer& server) {
    using namespace game;
    auto orders = std::make_shared<int>(0);
    server.addHandler([orders](DevServer::Exchange& ex, const GNetPacket& msg) {
        if (auto* o = dynamic_cast<const GatewayClienAndGamePay_Clien2GameGetPayOrderID*>(&msg)) {
            const std::string id = "dev-order-" + std::to_string(++*orders);
            rt::log("devserver", "order " + id + " for the row " + std::to_string(o->dwToolID));
            ex.reply(*GatewayClienAndGamePay_Game2ClienGetPayOrderID::SNew(ex.account, id));
            return true;
        }
        if (auto* c = dynamic_cast<const GatewayClienAndGamePay_Clien2GameCheckPayInfo*>(&msg)) {
            ex.reply(*GatewayClienAndGamePay_Game2ClienCheckPayInfo::SNew(ex.account, std::int32_t(0)));
            ex.reply(*GatewayClienAndGamePay_Game2Client_to_the_account::SNew(ex.account, c->szOrderID));
            return true;
        }
        if (auto* r = dynamic_cast<const GatewayClienAndGamePay_Clien2Game_Check_Receipt*>(&msg)) {
            ex.reply(*GatewayClienAndGamePay_Game2Client_Check_Receipt::SNew(ex.account, std::int32_t(0),
                                                                            r->szReceipt.substr(0, 32)));
            return true;
        }
        return false;
    });
}

}  // namespace devserver
