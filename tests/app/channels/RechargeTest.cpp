// The recharge flow in the headless client: the order and the checks at a scripted gateway on
// loopback, the store payments at the recording phone.
#include "PhoneHarness.h"

#include "game/command/game/BuyFromPlatformCommand.h"
#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/model/csvData/Recharge.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/share/InitSDK.h"
#include "runtime/platform/GameAnalytics.h"

using namespace game;
using namespace phonetest;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using OrderRequest = GatewayClienAndGamePay_Clien2GameGetPayOrderID;
using OrderReply = GatewayClienAndGamePay_Game2ClienGetPayOrderID;
using CheckRequest = GatewayClienAndGamePay_Clien2GameCheckPayInfo;
using CheckReply = GatewayClienAndGamePay_Game2ClienCheckPayInfo;
using ReceiptRequest = GatewayClienAndGamePay_Clien2Game_Check_Receipt;
using ReceiptReply = GatewayClienAndGamePay_Game2Client_Check_Receipt;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;

namespace {

// The two halves differ so that a swapped order would show in the exact-bytes test, where the 1
// goes out before the 2.
const Uint64 kAccount(1, 2);  // 0x0000000100000002
constexpr const char* kVrx = "com.dovesk.VRXManager";

// A recharge row filled by column name. The money alone varies between tests; the other columns
// come back in the expected calls, such as ID 1001 as dwToolID and Number 60 in "60钻石".
Recharge row(int money) {
    Recharge r;
    r.setText("ID", "1001");
    r.setText("Money", std::to_string(money));
    r.setText("Number", "60");
    r.setText("Description", "六十钻");
    r.setText("ProductId", "com.dev.diamond60");
    return r;
}

// Drives a recharge from the signal to the store and back. inGame() must run first, because the
// order goes over the gateway connection it opens; order() then brings a purchase to the point
// where the store was called, and the test plays the store's answer through
// phone().extensions.report().
class Recharging : public PhoneHarness {
protected:
    // A phone in the game: the account known, the player's records there, the gateway up.
    void inGame(const std::string& platform, const char* system) {
        // These three settings reappear in the expected store calls: the host in the oppo_pay
        // callback address, the game id and the key in showPayView.
        config->set("sdk_payHost", std::string("pay.test"));
        config->set("sdk_kuaiyongGameId", std::string("4321"));
        config->set("sdk_kuaiyongMd5Key", std::string("md5key"));
        // UC is ready on its start report; the others at once.
        startPhone(platform, system, Report{"vendor.uc", "InitSDK", R"({"code":0})"});
        // A failed ASSERT inside startPhone() returns from that method alone, so without this
        // check the setup would go on with a phone that never connected.
        if (HasFatalFailure()) return;
        auto& u = userData();
        u.accountID = kAccount;
        u.IaccountID = kAccount;
        // Deliberately unlike kAccount: the stores are handed "12345", while the packets carry the
        // 64-bit id, so a mix-up of the two fails a test.
        u.accountIDString = "12345";
        auto avatar = std::make_shared<SAvatarInfoToClient>();
        avatar->szPlayerName = "甲";
        // Level 12, 100 diamonds and VIP 2 are distinct so that each can be told apart in
        // vrx_init's arguments, where they stand as "100", "2", "12".
        avatar->dwPlayerLevel = 12;
        u.AvatarInfo = avatar;
        auto info = std::make_shared<SAccountInfoToClient>();
        info->dwGold = 100;
        info->dwVIPLevel = 2;
        u.AccountInfo = info;
        // Scripted before connecting, so that the login finds its answer waiting. EnterGame gets
        // no reply; its arrival is what tells the wait below that the gateway session is up.
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kAccount, std::int32_t(0), std::string("hero")));
        gateway.expect<EnterGame>();
        service().ConnectServer("127.0.0.1", gateway.port());
        ASSERT_TRUE(until([&] { return gateway.count<EnterGame>() == 1; }));
    }
    // The row goes by address, so the tests hold it in a local for the whole run. The last
    // argument is false for a purchase; the App Store test passes true with a null row to load the
    // products instead.
    void buy(const Recharge& r, std::function<void()> done = {}) {
        injector().getInstance<BuyFromPlatformSignal>().dispatch(&r, std::move(done), false);
    }
    // Orders the row and answers the order with `orderId`; true once the store was called.
    bool order(const Recharge& r, const std::string& orderId, std::function<void()> done = {}) {
        // Counted first because a test may order several times on one connection: the wait is for
        // one request more than before, not for the first.
        const auto n = gateway.count<OrderRequest>();
        gateway.expect<OrderRequest>().reply(OrderReply::SNew(kAccount, orderId));
        // With earlier calls dropped, a non-empty list below can only mean that this order reached
        // the store.
        phone().extensions.clearCalls();
        buy(r, std::move(done));
        return until([&] { return gateway.count<OrderRequest>() == n + 1; }) &&
               turnsUntil([&] { return !phone().extensions.calls().empty(); });
    }
    // Flattens each recorded call to "extension: method(arguments)", so one string comparison
    // covers the bridge, the method, and the order and quoting of the arguments.
    Strings calls() {
        Strings out;
        for (const auto& c : phone().extensions.calls()) out.push_back(c.extension + ": " + c.text());
        return out;
    }
};

}  // namespace

TEST_F(Recharging, EachStoreGetsItsPaymentArguments) {
    inGame("zur", kAnd);
    // A price of 6 goes out as 6, 600 or "6.00" depending on the store. The rows with money 0 pin
    // the lower bound: vrx_init gets 1 for cxiaomi and oppo_pay gets 100, while cdangjoy passes
    // the 0 on.
    const struct Case {
        const char* platform;
        const char* system;
        int money;
        std::string call;
    } cases[] = {
        {"zur", kAnd, 6, R"(vendor.uc: pay(true, 6, 0, "12345", "甲", "12", "12345-7-1001"))"},
        {"cxiaomi", kAnd, 6,
         R"(com.dovesk.VRXManager: vrx_init(3, "ord", "12345~7~1001", 6, "100", "2", "12", "", "甲", "12345", ""))"},
        {"cxiaomi", kAnd, 0,
         R"(com.dovesk.VRXManager: vrx_init(3, "ord", "12345~7~1001", 1, "100", "2", "12", "", "甲", "12345", ""))"},
        {"coppo", kAnd, 6,
         R"(com.dovesk.VRXManager: oppo_pay(600, "12345~7~1001", "六十钻", "[钻石:]60", "http://pay.test:10010/Tarnwick/OPPO/Pay/PayCallbackServer.php", 1, "ord"))"},
        {"coppo", kAnd, 0,
         R"(com.dovesk.VRXManager: oppo_pay(100, "12345~7~1001", "六十钻", "[钻石:]60", "http://pay.test:10010/Tarnwick/OPPO/Pay/PayCallbackServer.php", 1, "ord"))"},
        {"cdangjoy", kAnd, 6, R"(com.dovesk.VRXManager: vrx_init(3, 6, "钻石", "12345~7~1001"))"},
        {"cdangjoy", kAnd, 0, R"(com.dovesk.VRXManager: vrx_init(3, 0, "钻石", "12345~7~1001"))"},
        // The amount stands where the bridge names the order id, the order id where it names the amount.
        {"harvell", kAnd, 6, R"(com.qorpa.harvell: HarvellPay("1001", "60钻石", "六十钻", "600", "ord", "12345"))"},
        {"c91", kAnd, 6, R"(vendor.nd91.android: ndUniPay("ord", "1001", "60钻石", 6, 6, 1, "六十钻"))"},
        {"c91", kIos, 6, R"(vendor.nd91.ios: NdUniPay("ord", "1001", "60钻石", 6, 6, 1, "六十钻"))"},
        {"ckuaiyong", kIos, 6, R"(sdk.kuaiyong: showPayView("ord", "6.00", "4321", "", "60钻石", "md5key", ""))"},
        {"cpp", kIos, 6, R"(vendor.pp: exchangeGoods(6, "ord", "60钻石", "0", 0))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.money));
        // Switches the store without a new login; the recharge goes by the platform and system set
        // at the time of the purchase.
        usePlatform(c.platform, c.system);
        const Recharge r = row(c.money);
        ASSERT_TRUE(order(r, "ord"));
        EXPECT_EQ(calls(), Strings{c.call});
        // Requests pile up over the loop, and the index is zero-based, so count - 1 is the one
        // this case sent.
        auto o = gateway.received<OrderRequest>(gateway.count<OrderRequest>() - 1);
        ASSERT_NE(o, nullptr);
        // The platform id changes with the case, whereas the pay type stays 7 and the tool id is
        // the row's ID for every store.
        EXPECT_EQ(o->dwPlt, InitSDK::getID(c.platform));
        EXPECT_EQ(o->dwPayType, 7);
        EXPECT_EQ(o->dwToolID, 1001);
    }
    // Looked up once after the loop; the text ends in "zur" and has the price 6, so it is the
    // first case's entry that is found.
    const auto& analytics = injector().getInstance<rt::GameAnalytics>().calls();
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), "onChargeRequest ord 六十钻 6 CNY 60 zur"), analytics.end());
}

TEST_F(Recharging, TheOrderRequestsExactBytesAndTheUcSuccessEndsTheRun) {
    inGame("zur", kAnd);
    const Recharge r = row(6);
    ASSERT_TRUE(order(r, "ord-uc"));
    // Little-endian fields: length 0x16 = 22, which leaves out its own two bytes of the 24; family
    // 0x2B = 43 and packet 1; the account as 1 then 2; platform id 3; tool id 0x03E9 = 1001; pay
    // type 7.
    const Bytes want = {0x16, 0x00, 0x2B, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                        0x03, 0x00, 0x00, 0x00, 0xE9, 0x03, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
    // The raw frame is compared because a decoded packet would hide a wrong field order or width.
    // The loop keeps the last match.
    const testpeer::ReceivedFrame* frame = nullptr;
    for (const auto& f : gateway.received())
        if (f.family == 43 && f.packet == 1) frame = &f;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->raw, want);
    phone().extensions.report("vendor.uc", "Pay", R"({"code":0,"data":{"orderId":"uc-1"}})");
    // An absence can only be checked after giving a stray request time to arrive. Unlike the
    // cxiaomi success in the next test, UC's leads to no check at the gateway and no toast.
    settle(200);
    EXPECT_EQ(gateway.count<CheckRequest>(), 0u);
    EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(Recharging, AStoreSuccessIsCheckedOnceAndTheConfirmationToastComesBeforeTheCompletion) {
    inGame("cxiaomi", kAnd);
    const Recharge r = row(6);
    std::vector<Strings> seen;  // the toasts shown when the completion runs
    // Copies the toasts at the moment the completion runs. That one list proves both the order
    // (toast first) and, by the length of `seen`, that the completion ran once.
    ASSERT_TRUE(order(r, "ord-1", [&] { seen.push_back(ui.toasts); }));
    gateway.expect<CheckRequest>().reply(CheckReply::SNew(kAccount, std::int32_t(0)));
    // The same result twice, and a login report the recharge does not know.
    for (const char* code : {"LOGIN_VRX_SUCESS", "PAY_VRX_SUCESS", "PAY_VRX_SUCESS"})
        phone().extensions.report(kVrx, code, "");
    ASSERT_TRUE(until([&] { return !seen.empty(); }));
    // Leaves time for a second check, which the repeated success report would cause if the
    // purchase were not already settled.
    settle(200);
    EXPECT_EQ(gateway.count<CheckRequest>(), 1u);
    auto check = gateway.received<CheckRequest>();
    ASSERT_NE(check, nullptr);
    // The check carries in dwPlt the same 7 that the order carries in dwPayType.
    EXPECT_EQ(check->dwPlt, 7);
    EXPECT_EQ(check->szOrderID, "ord-1");
    EXPECT_EQ(seen, std::vector<Strings>{{"basemessage:购买成功"}});
}

TEST_F(Recharging, FailuresShowTheirToastAndCallNothing) {
    inGame("coppo", kAnd);
    const Recharge r = row(6);
    // Shared by both orders below, so the final zero covers the store's failure and the gateway's
    // refusal alike.
    int done = 0;
    ASSERT_TRUE(order(r, "ord-f", [&] { ++done; }));
    phone().extensions.report(kVrx, "PAY_OPPO_FAIL", "");
    settle(100);
    EXPECT_EQ(ui.toasts, Strings{"basemessage:购买失败"});
    EXPECT_EQ(gateway.count<CheckRequest>(), 0u);
    // A refused check shows its code's toast and no completion either.
    ui.toasts.clear();
    // A second order also shows that a failed payment does not block the next one.
    ASSERT_TRUE(order(r, "ord-g", [&] { ++done; }));
    gateway.expect<CheckRequest>().reply(CheckReply::SNew(kAccount, std::int32_t(3)));
    phone().extensions.report(kVrx, "PAY_OPPO_SUCESS", "");
    ASSERT_TRUE(until([&] { return !ui.toasts.empty(); }));
    // Only the success text is ruled out here, so the wording for code 3 can change freely.
    EXPECT_NE(ui.toasts.front(), "basemessage:购买成功");
    EXPECT_EQ(done, 0);
}

// The App Store path makes no gateway order: the products must be loaded first, the purchase goes
// straight to the store, and the receipts it reports are checked at the gateway before their
// transactions are finished.
TEST_F(Recharging, AppStoreReceiptsAreCheckedInOrderAndEachReplyFinishesTheOneItNames) {
    inGame("dodazavaz", kIos);
    const Recharge r = row(6);
    auto& signal = injector().getInstance<BuyFromPlatformSignal>();
    buy(r);
    EXPECT_EQ(ui.toasts, Strings{"basemessage:充值失败。productStore 未初始化!"});
    // A null row with the flag set buys nothing; it asks the store for its products, after which
    // the same buy() goes through.
    signal.dispatch(nullptr, {}, true);
    EXPECT_TRUE(called("store.products", "requestProductsInfo()"));
    phone().extensions.clearCalls();
    buy(r);
    EXPECT_EQ(calls(), Strings{R"(store.products: makePurchaseTransaction("com.dev.diamond60", 1))"});
    EXPECT_EQ(gateway.count<OrderRequest>(), 0u);

    phone().extensions.clearCalls();
    // The first receipt gets no answer of its own. Both replies follow the second one, with t2
    // before t1, so a client that waited for a reply before sending the next receipt would hang
    // here, and one that matched replies by position would finish t1 first.
    gateway.expect<ReceiptRequest>();
    gateway.expect<ReceiptRequest>()
        .reply(ReceiptReply::SNew(kAccount, std::int32_t(0), std::string("t2")))
        .reply(ReceiptReply::SNew(kAccount, std::int32_t(0), std::string("t1")));
    // Both transactions come in a single report, as a JSON array.
    phone().extensions.report("store.products", "purchaseSuccess",
                              R"([{"identifier":"t1","receipt":"r1"},{"identifier":"t2","receipt":"r2"}])");
    ASSERT_TRUE(until([&] { return phone().extensions.calls().size() == 2; }));
    for (std::size_t i = 0; i < 2; ++i) {
        auto m = gateway.received<ReceiptRequest>(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->szReceipt, i == 0 ? "r1" : "r2");
        EXPECT_EQ(m->dwPlt, 7);
        EXPECT_EQ(m->dwToolID, 0);
    }
    EXPECT_EQ(calls(), (Strings{R"(store.products: finishTransaction("t2"))", R"(store.products: finishTransaction("t1"))"}));
    // A cancelled purchase is finished by its own id, with nothing shown; no completion, no success toast.
    phone().extensions.clearCalls();
    ui.toasts.clear();
    phone().extensions.report("store.products", "purchaseCancel", R"([{"identifier":"t3"}])");
    settle();
    EXPECT_EQ(calls(), Strings{R"(store.products: finishTransaction("t3"))"});
    EXPECT_TRUE(ui.toasts.empty());
    // Still the two from before: the cancelled purchase sent no receipt.
    EXPECT_EQ(gateway.count<ReceiptRequest>(), 2u);
}

// The order is made, nothing is paid, and the player is told why in one line.
TEST_F(Recharging, OnTheDesktopTheOrderIsAllThereIsAndThePlayerIsToldSo) {
    inGame("zur", kAnd);
    // Changed only after inGame(), which needs a phone for the store login; from here on the
    // recharge sees a desktop.
    Mobile::setVersionText(Mobile::desktopVersionText());
    const Recharge r = row(6);
    gateway.expect<OrderRequest>().reply(OrderReply::SNew(kAccount, std::string("ord-d")));
    phone().extensions.clearCalls();
    // Taken after the login, so that the comparison below shows that the order itself added no
    // analytics entry.
    const auto before = injector().getInstance<rt::GameAnalytics>().calls().size();
    buy(r);
    ASSERT_TRUE(until([&] { return gateway.count<OrderRequest>() == 1; }));
    settle(200);
    EXPECT_TRUE(phone().extensions.calls().empty());
    EXPECT_EQ(injector().getInstance<rt::GameAnalytics>().calls().size(), before);
    // Compared with the command's own constant, so rewording the message does not break the test;
    // the exact list also rules out a second toast.
    EXPECT_EQ(ui.toasts, Strings{std::string("basemessage:") + BuyFromPlatformCommand::kDesktopText});
}
