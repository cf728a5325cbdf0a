// The desktop client as a simulated phone against the development server: the console
// drives the store SDK stand-ins through the store login and a recharge.
#include "PhoneHarness.h"

#include "devserver/DevServer.h"
#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/model/csvData/Recharge.h"
#include "runtime/platform/GameAnalytics.h"

using namespace game;
using namespace phonetest;
using Strings = std::vector<std::string>;

namespace {

class SimulatedPhoneRun : public PhoneHarness {
protected:
    SimulatedPhoneRun() {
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
    std::unique_ptr<devserver::DevServer> dev;
};

}  // namespace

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
