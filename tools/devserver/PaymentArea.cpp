// The payment area of the development server: every order gets an id, every payment check
// and receipt passes, and a credited order is pushed (43_7) after its check. A receipt here
// is the store transaction's own id, which the check's reply names back.
#include <memory>
#include <string>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

using namespace game;

void installPaymentArea(DevServer& server) {
    using Order = GatewayClienAndGamePay_Clien2GameGetPayOrderID;
    using Check = GatewayClienAndGamePay_Clien2GameCheckPayInfo;
    using Receipt = GatewayClienAndGamePay_Clien2Game_Check_Receipt;
    auto orders = std::make_shared<int>(0);
    server.on<Order>([orders](DevServer::Exchange& ex, const Order& o) {
        const std::string id = "dev-order-" + std::to_string(++*orders);
        rt::log("devserver", "order " + id + " for the row " + std::to_string(o.dwToolID));
        ex.reply(*GatewayClienAndGamePay_Game2ClienGetPayOrderID::SNew(ex.account, id));
    });
    server.on<Check>([](DevServer::Exchange& ex, const Check& c) {
        ex.reply(*GatewayClienAndGamePay_Game2ClienCheckPayInfo::SNew(ex.account, std::int32_t(0)));
        ex.reply(*GatewayClienAndGamePay_Game2Client_to_the_account::SNew(ex.account, c.szOrderID));
    });
    server.on<Receipt>([](DevServer::Exchange& ex, const Receipt& r) {
        ex.reply(*GatewayClienAndGamePay_Game2Client_Check_Receipt::SNew(ex.account, std::int32_t(0),
                                                                        r.szReceipt.substr(0, 32)));
    });
}

}  // namespace devserver
