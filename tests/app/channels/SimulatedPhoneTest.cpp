// The desktop client as a simulated phone against the development server: the console
// drives the store SDK stand-ins through the store login and a recharge.
#include "PhoneHarness.h"

#include "BuildPaths.h"
#include "devserver/DevServer.h"
#include "game/command/game/BuyFromPlatformCommand.h"
#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/command/game/NoticeClose.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Recharge.h"
#include "game/share/vendor/ProductStore.h"
#include "runtime/platform/GameAnalytics.h"

using namespace game;
using namespace phonetest;
using Strings = std::vector<std::string>;

namespace {

class SimulatedPhoneRun : public PhoneHarness {
protected:
    explicit SimulatedPhoneRun(std::filesystem::path appDir = {}) : PhoneHarness(std::move(appDir)) {
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        dev = std::make_unique<devserver::DevServer>(peerNet, o);
        config->set("port", std::int64_t(dev->accountPort()));
    }
    ~SimulatedPhoneRun() override {
        stop();
        dev.reset();
    }
    bool toastShown(const std::string& text) {
        return std::find(ui.toasts.begin(), ui.toasts.end(), "basemessage:" + text) != ui.toasts.end();
    }
    // The client as a simulated phone of that platform with the channel "channal_uc", its
    // network started.
    void startSimulated(const std::string& platform) {
        config->set("usePlatform", true);
        config->set("usePlatformName", platform);
        config->set("channal", std::string("channal_uc"));
        start([this](rt::Injector& in) {
            in.mapValue<RequestUi>(ui);
            in.mapValue<SessionUi>(ui);
        });
        loop.advance(3000);
    }
    // The store login by the console, then the gateway the development server hands out.
    void logInByHand() {
        ASSERT_TRUE(console.execute("/phone login success"));
        ASSERT_TRUE(until([&] { return !ui.screens.empty() && ui.screens.back() == "SelectServerScreen"; }));
        userData().IaccountID = Uint64(2, userData().accountID.low);
        service().ConnectServer("127.0.0.1", dev->gatewayPort());
        ASSERT_TRUE(until([&] { return userData().islogin; }));
    }
    std::unique_ptr<devserver::DevServer> dev;
};

// Every simulated platform's SDK start ends in its ready report: the client goes on to the
// network instead of waiting on the loading bar.
class SimulatedStart : public SimulatedPhoneRun, public ::testing::WithParamInterface<const char*> {};

// With the development tree: its recharge table and the real home screen.
class SimulatedAppStore : public SimulatedPhoneRun {
protected:
    SimulatedAppStore() : SimulatedPhoneRun(DEFAULT_APP_DIR) {}
};

}  // namespace

TEST_P(SimulatedStart, TheSdkStartIsReportedAndTheNetworkStarts) {
    startSimulated(GetParam());
    EXPECT_TRUE(until([&] { return logs.contains("sdk", std::string("platform \"") + GetParam() + "\" ready"); }));
    EXPECT_TRUE(until([&] { return service().accountSession().IsConnected(); })) << "still on the loading bar";
}

INSTANTIATE_TEST_SUITE_P(Platforms, SimulatedStart,
                         ::testing::Values("harvell", "c91", "c360", "zur", "cxiaomi", "coppo", "cdangjoy", "ckuaiyong",
                                           "cpp", "ccorvane", "dodazavaz"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SimulatedPhoneRun, TheUcChannelOnTheBuiltInPlatformWalksByHandToTheGame) {
    startSimulated("zur");
    ASSERT_NO_FATAL_FAILURE(logInByHand());
    EXPECT_TRUE(called("vendor.uc", R"(login(false, ""))"));
}

// The notice's close makes the App Store product store once the home screen is built, so a
// buy from the console reaches the receipt check (43_8) and its reply finishes the purchase.
TEST_F(SimulatedAppStore, TheNoticesStartRunMakesTheProductStoreAndABuyReachesTheReceiptCheck) {
    startSimulated("dodazavaz");
    ASSERT_TRUE(Mobile::isIOS());
    ASSERT_NO_FATAL_FAILURE(logInByHand());
    NoticeClose::close(injector());
    ASSERT_TRUE(within(3000, [&] { return !phone().extensions.callTexts(ProductStore::kExtensionId).empty(); }));
    EXPECT_EQ(phone().extensions.callTexts(ProductStore::kExtensionId).front().rfind("requestProductsInfo(", 0), 0u);

    const auto* rows = injector().getInstance<GameAssetManager>().csvManager().getTargetArr<Recharge>();
    ASSERT_TRUE(rows && !rows->empty());
    const Recharge& row = rows->front();
    ASSERT_TRUE(console.execute("/phone buy " + std::to_string(row.ID())));
    EXPECT_TRUE(called(ProductStore::kExtensionId,
                       "makePurchaseTransaction(\"" + std::string(row.ProductId()) + "\", 1)"));
    EXPECT_FALSE(toastShown(BuyFromPlatformCommand::kNoStoreText));
    console.execute("/phone pay success");
    EXPECT_TRUE(until([&] { return called(ProductStore::kExtensionId, R"(finishTransaction("tx-1"))"); }))
        << "no receipt check answered";
}

TEST_F(SimulatedPhoneRun, TheConsoleWalksTheStoreLoginAndARechargeAtTheDevelopmentServer) {
    ASSERT_FALSE(Mobile::isAndroid());
    config->set("usePlatform", true);
    config->set("usePlatformName", std::string("cxiaomi"));
    config->set("channal", std::string("channal_uc"));
    start([this](rt::Injector& in) {
        in.mapValue<RequestUi>(ui);
        in.mapValue<SessionUi>(ui);
    });
    // The client is a phone of its platform's system while it runs; the SDK started.
    EXPECT_TRUE(Mobile::isAndroid());
    EXPECT_EQ(StartLoadCommand::platformRoot(), "bin-assets/pc/");
    EXPECT_TRUE(called("com.dovesk.VRXManager", R"(vrx_init(1, "", "", "online", "custom", "vertical", "ONLINE"))"));
    loop.advance(3000);
    ASSERT_TRUE(turnsUntil([&] { return called("com.dovesk.VRXManager", "vrx_init(2)"); }));

    ASSERT_TRUE(console.execute("/phone login success"));
    ASSERT_TRUE(until([&] { return !ui.screens.empty() && ui.screens.back() == "SelectServerScreen"; }));
    EXPECT_NE(userData().accountID, Uint64());

    // The server choice's part: the gateway the development server hands out.
    userData().IaccountID = Uint64(2, userData().accountID.low);
    service().ConnectServer("127.0.0.1", dev->gatewayPort());
    ASSERT_TRUE(until([&] { return userData().islogin; }));

    Recharge r;
    for (auto [f, v] : {std::pair{"ID", "1001"}, {"Money", "6"}, {"Number", "60"}, {"Description", "六十钻"}}) r.setText(f, v);
    int done = 0;
    phone().extensions.clearCalls();
    injector().getInstance<BuyFromPlatformSignal>().dispatch(&r, [&] { ++done; }, false);
    ASSERT_TRUE(until([&] { return !phone().extensions.callTexts("com.dovesk.VRXManager").empty(); }));
    const auto pay = phone().extensions.callTexts("com.dovesk.VRXManager").front();
    EXPECT_EQ(pay.rfind(R"(vrx_init(3, "dev-order-1", ")", 0), 0u) << pay;

    console.execute("/phone pay success");
    ASSERT_TRUE(until([&] { return done == 1; }));
    EXPECT_TRUE(toastShown("购买成功"));
    // The credited order's push reaches the analytics of a phone.
    const auto& a = injector().getInstance<rt::GameAnalytics>().calls();
    ASSERT_TRUE(until([&] { return std::find(a.begin(), a.end(), "onChargeSuccess dev-order-1") != a.end(); }));

    // An action the platform has no report for does nothing; the client leaves the system as it was.
    logs.lines.clear();
    console.execute("/phone swipe left");
    EXPECT_TRUE(logs.contains("console", "does nothing"));
    stop();
    EXPECT_FALSE(Mobile::isAndroid());
    EXPECT_FALSE(Mobile::isSimulated());
    EXPECT_FALSE(console.hasCommand("phone"));
}

TEST_F(SimulatedPhoneRun, TheWindowsBackKeyAsksTheQuitQuestionAndItsExitEndsTheLoop) {
    config->set("usePlatform", true);
    config->set("usePlatformName", std::string("coppo"));
    start([this](rt::Injector& in) {
        in.mapValue<RequestUi>(ui);
        in.mapValue<SessionUi>(ui);
    });
    engine.onBackKey().dispatch();
    ASSERT_EQ(phone().alerts.open.size(), 1u);
    EXPECT_EQ(phone().alerts.shown, Strings{"Vendaril: 是否退出游戏？"});
    runFrames();
    // Drawn in the window: staying closes it, the exit button ends the run.
    settle();
    ASSERT_TRUE(tap("alert_button_1"));
    settle();
    EXPECT_TRUE(phone().alerts.open.empty());
    EXPECT_EQ(find("alert_button_0"), nullptr);
    EXPECT_FALSE(loop.quitting());
    engine.onBackKey().dispatch();
    settle();
    ASSERT_TRUE(tap("alert_button_0"));
    settle();
    EXPECT_TRUE(loop.quitting());
    // The console closes one as well.
    engine.onBackKey().dispatch();
    EXPECT_TRUE(console.execute("/phone alert 1"));
}
