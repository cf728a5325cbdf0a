// The channel SDK start per platform and system, the back key, the quit question and the
// throttle states, over the recording phone.
#include <gtest/gtest.h>

#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/share/ChannelSdks.h"
#include "game/share/InitSDK.h"
#include "runtime/context/Injector.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/RecordingPhone.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

// The same platform name is run under several of these version texts, since the system decides the
// calls as much as the channel does: "c91" makes vendor.nd91.android calls under kAnd and
// vendor.nd91.ios calls under kIos, and "zur" makes none at all under kIos or kDesktop.
constexpr const char* kAnd = "AND 4,4,0,0";
constexpr const char* kIos = "IOS 7,0,0,0";
constexpr const char* kDesktop = "LNX 1,0,0,0";

// The values differ from one another so that an argument in an expected call points back to one
// field. In the vendor.uc initSDK call 21 is ucCpId and 22 is ucGameId, and "nd-ios-key" in the
// iOS NdInitSDK call proves that the iOS key was taken and not "nd-key".
ChannelSettings settings() {
    ChannelSettings s;
    s.harvellAppId = "HAPP000001";
    s.nd91AppId = 11;
    s.nd91AppKey = "nd-key";
    s.nd91IosAppKey = "nd-ios-key";
    s.ucCpId = 21;
    s.ucGameId = 22;
    s.xiaomiAppId = "xm-id";
    s.xiaomiAppKey = "xm-key";
    s.oppoAppKey = "op-key";
    s.oppoAppSecret = "op-secret";
    s.downjoyMerchantId = "m1";
    s.downjoyAppId = "a1";
    s.downjoyAppKey = "dj-key";
    s.ppAppId = 31;
    s.ppAppKey = "pp-key";
    return s;
}

// Members stand in order of dependence and are destroyed in reverse: sdk goes first, then the
// stage, store and ChannelSdks it was built with, and the phone and loop last. Keep that order
// when adding a member.
class StartUp : public ::testing::Test {
protected:
    // The version text is static state of Mobile and outlives the fixture, so it is put back here
    // for whatever test runs next in the same process.
    ~StartUp() override { Mobile::setVersionText(Mobile::desktopVersionText()); }

    // Sets the system text before InitSDK is constructed, then builds a fresh ChannelSdks and
    // InitSDK for it. The returned reference is good until the next make() or sdk.reset().
    InitSDK& make(const std::string& platform, const char* system) {
        Mobile::setVersionText(system);
        // Bridges are made once per run: each case is a run of its own.
        sdk.reset();
        // The assignment destroys the former ChannelSdks, and the InitSDK that was handed it must
        // be gone by then, hence the reset first.
        sdks = std::make_unique<ChannelSdks>(phone.services);
        sdk = std::make_unique<InitSDK>(*sdks, settings(), &store, stage, platform, [this] { ++readies; });
        return *sdk;
    }
    // Every native call so far as "extension: call".
    Strings calls() const {
        Strings out;
        for (const auto& c : phone.extensions.calls()) out.push_back(c.extension + ": " + c.text());
        return out;
    }
    // Reports and alert answers take effect over several loop turns. An exit, for instance, is
    // asked for in the turn of its report and carried out in a later one, so a single turn would
    // not be enough.
    void settle() {
        for (int i = 0; i < 3; ++i) loop.turn();
    }
    // Returns whether a listener prevented the default, which is how a test tells a key the app
    // kept for itself from one it left alone.
    bool key(std::int32_t code) {
        rt::KeyDownEvent e;
        e.keyCode = code;
        phone.device.keyDown.dispatch(e);
        return e.defaultPrevented;
    }

    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::RecordingPhone phone{loop, rt::SystemIdentity{kAnd, "Android test phone"}};
    std::unique_ptr<ChannelSdks> sdks = std::make_unique<ChannelSdks>(phone.services);
    testsupport::ScopedTempDir dir;
    rt::KeyValueStore store{dir.path(), "config"};
    rt::Stage stage{720, 1280};
    std::unique_ptr<InitSDK> sdk;
    // Raised by the ready callback that make() passes in. It runs on across make() calls, so a
    // test with several cases must set it to 0 itself.
    int readies = 0;
};

}  // namespace

// Each row has one of three outcomes. With neither `ready` nor `never` the callback must have run
// by the time initSdk() returns; with `ready` it must wait for that report; with `never` it must
// not run at all.
TEST_F(StartUp, EachPlatformMakesItsStartCallsAndIsReadyAtOnceOrOnItsReport) {
    struct Report {
        std::string extension, code, level;
    };
    // The last three fields have defaults, so a short row such as "harvell" has no wrong reports,
    // no awaited report and `never` false, which means ready at once.
    const struct Case {
        const char* platform;
        const char* system;
        Strings calls;
        std::vector<Report> notReady = {};  // reports that must not make it ready
        std::optional<Report> ready = {};   // none: ready at once (when `never` is false)
        bool never = false;
    } cases[] = {
        {"harvell", kAnd, {R"(com.qorpa.harvell: HarvellInit("HAPP000001"))"}},
        {"c91", kAnd,
         {R"(vendor.nd91.android: init91SDK(11, "nd-key", 0))", "vendor.nd91.android: ndToolBarShow(1)",
          "vendor.nd91.android: ndSetRestartWhenSwitchAccount(true)"},
         {{"vendor.nd91.android", "NdInitFunction", "-12"}, {"vendor.nd91.android", "NdLoginFunction", "0"},
          {"vendor.nd91.android", "NdInitFunction", "0x"}},
         Report{"vendor.nd91.android", "NdInitFunction", "0"}},
        {"c360", kAnd, {"com.dovesk.VRXManager: vrx_init(1, false)"}},
        {"zur", kAnd,
         {"vendor.uc: setLogLevel(2)", "vendor.uc: setOrientation(0)", "vendor.uc: setLoginUISwitch(1)",
          R"(vendor.uc: initSDK(false, 2, 21, 22, 0, "测试服", true, false))"},
         {{"vendor.uc", "InitSDK", R"({"code":-10})"}, {"vendor.uc", "Login", R"({"code":0})"},
          {"vendor.uc", "InitSDK", "not json"}},
         Report{"vendor.uc", "InitSDK", R"({"code":0})"}},
        {"cxiaomi", kAnd,
         {R"(com.dovesk.VRXManager: vrx_init(1, "xm-id", "xm-key", "online", "custom", "vertical", "ONLINE"))"}},
        {"coppo", kAnd, {R"(com.dovesk.VRXManager: oppo_init("op-key", "op-secret", false, true))"}},
        {"cdangjoy", kAnd, {R"(com.dovesk.VRXManager: vrx_init(1, "m1", "a1", "1", "dj-key"))"}},
        {"cpp", kAnd, {}, {}, {}, true},
        {"c91", kIos,
         {"vendor.nd91.ios: NdSetScreenOrientation(1)", "vendor.nd91.ios: NdSetAutoRotation(false)",
          R"(vendor.nd91.ios: NdInitSDK(11, "nd-ios-key", 0))"},
         {{"vendor.nd91.ios", "kNdCPInitDidFinishNotification", "-1"}},
         Report{"vendor.nd91.ios", "kNdCPInitDidFinishNotification", "0"}},
        {"cpp", kIos,
         {R"(vendor.pp: initSDKPlatform(31, "pp-key", 6, true, true, true, true, "关闭充值提示语", true, true, true, true))"}},
        {"ckuaiyong", kIos, {"sdk.kuaiyong: setDelegate()", R"(sdk.kuaiyong: setLogOption("1"))", "sdk.kuaiyong: startSdk()"}},
        {"ccorvane", kIos, {"com.corvane.vrx.CorvaneVRX: initCorvane()"}},
        {"dodazavaz", kIos, {"com.corvane.vrx.CorvaneVRX: initCorvane()"}},
        {"zur", kIos, {}, {}, {}, true},
        {"zur", kDesktop, {}, {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " on " + c.system);
        // The phone and its recorded calls are shared by all rows, so the calls of the row before
        // have to be dropped here.
        phone.extensions.clearCalls();
        readies = 0;
        // Written as false first, so that the true read below can only come from this row's
        // initSdk(). The flag is expected on the `never` rows too: it says that the start was
        // tried, not that it succeeded.
        store.set("initsdk", false);
        InitSDK& s = make(c.platform, c.system);
        s.initSdk();
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(store.getBool("initsdk"), std::optional<bool>(true));
        // For "harvell" this is true and one callback is expected straight away. For "c91" a
        // report is awaited, so the count must stay 0 through initSdk() and through the wrong
        // reports as well.
        const bool atOnce = !c.ready && !c.never;
        EXPECT_EQ(readies, atOnce ? 1 : 0);
        // These are near misses: a failure code, a success under another report name, and text
        // that is no proper value. "0x" must not pass for 0, and "not json" must be survived
        // without becoming ready.
        for (const auto& r : c.notReady) phone.extensions.report(r.extension, r.code, r.level);
        settle();
        EXPECT_EQ(readies, atOnce ? 1 : 0);
        if (c.ready) {
            phone.extensions.report(c.ready->extension, c.ready->code, c.ready->level);
            // The same success is sent twice on purpose; the second one must not run the callback
            // again.
            phone.extensions.report(c.ready->extension, c.ready->code, c.ready->level);
            settle();
            EXPECT_EQ(readies, 1) << "ready once, on its report";
        }
        // Ties the public flag to the callback: it is true for the rows that became ready and
        // false for the `never` rows.
        EXPECT_EQ(s.isInitSucceeded, readies == 1);
        sdk.reset();
    }
}

// Channels with an exit or logout page of their own get the back key as a native call. The others
// get the app's quit question, and may still have a native call to make once the player chooses to
// leave.
TEST_F(StartUp, TheBackKeyLeadsToTheChannelsExitOrTheQuitQuestion) {
    const struct Case {
        const char* platform;
        const char* system;
        Strings onBack;        // native calls the back key makes
        bool asks;             // the quit question
        Strings onQuit;        // native calls of "狠心的退出" before the exit
    } cases[] = {
        {"c91", kAnd, {"vendor.nd91.android: ndExit()"}, false, {}},
        {"c91", kIos, {"vendor.nd91.ios: NdLogout(0)"}, false, {}},
        {"zur", kAnd, {"vendor.uc: exitSDKEx()"}, false, {}},
        {"cxiaomi", kAnd, {}, true, {}},
        {"cdangjoy", kAnd, {}, true, {"com.dovesk.VRXManager: vrx_init(5)"}},
        {"ckuaiyong", kIos, {}, true, {"sdk.kuaiyong: userLogOut()"}},
        {"ccorvane", kIos, {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " on " + c.system);
        InitSDK& s = make(c.platform, c.system);
        s.initSdk();
        // "c91" and "zur" would otherwise still wait for their report, and before readiness the
        // back key is swallowed without effect.
        s.isInitSucceeded = true;  // as after the ready report
        phone.extensions.clearCalls();
        phone.device.calls.clear();
        EXPECT_TRUE(key(rt::DeviceServices::kBackKey));
        EXPECT_EQ(calls(), c.onBack);
        // Has to be an ASSERT, since front() below is undefined on an empty list.
        ASSERT_EQ(phone.alerts.open.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const auto& a = phone.alerts.open.front();
            EXPECT_EQ(a.title, "Vendaril");
            EXPECT_EQ(a.message, "是否退出游戏？");
            // The order of the buttons matters because the answer comes back as an index in text:
            // "0" is the first button, which quits, and "1" is the second, which stays.
            EXPECT_EQ(a.buttons, (Strings{"狠心的退出", "继续游戏"}));
            // Staying, or dismissing, leaves the game running.
            phone.alerts.close("1");
            settle();
            key(rt::DeviceServices::kBackKey);
            phone.alerts.close("");
            settle();
            // Nothing was cleared since the first press, so this covers both closings, the one
            // with "1" and the one with no button.
            EXPECT_TRUE(phone.device.calls.empty());
            EXPECT_EQ(calls(), Strings{});
            key(rt::DeviceServices::kBackKey);
            phone.alerts.close("0");
            settle();
            // Leaving is recorded in two places: the channel's farewell among the extension calls,
            // such as vrx_init(5) for "cdangjoy", and the exit itself among the device calls.
            // Their order relative to each other is not checked here.
            EXPECT_EQ(calls(), c.onQuit);
            EXPECT_EQ(phone.device.calls, Strings{"exit"});
        }
        sdk.reset();
        // The phone lives on into the next row, where an alert left in this list would spoil the
        // count of open questions.
        phone.alerts.open.clear();
    }
}

// No success report is sent, so "zur" stays unready. Both keys are still consumed, which keeps the
// system from acting on them by itself.
TEST_F(StartUp, BeforeReadyTheBackKeyDoesNothingAndEscapeNeverDoes) {
    InitSDK& s = make("zur", kAnd);
    s.initSdk();
    phone.extensions.clearCalls();
    EXPECT_TRUE(key(rt::DeviceServices::kBackKey));
    EXPECT_TRUE(key(InitSDK::kEscapeKey));
    // A key that is neither back nor escape must keep its default action.
    EXPECT_FALSE(key(13));
    // Once ready, the back key would call exitSDKEx() on this channel. Escape must remain silent
    // even now.
    s.isInitSucceeded = true;
    EXPECT_TRUE(key(InitSDK::kEscapeKey));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(phone.alerts.open.empty());
}

// Of the two codes sent, -703 leaves the app running, while -702 releases the channel with
// dealloc() and then exits.
TEST_F(StartUp, TheChannelsOwnExitReportsEndTheAppAfterTheirHandler) {
    int exits = 0;
    // Counts exits that are really carried out, whereas phone.device.calls records the request.
    // The two are a loop turn or more apart, and the checks below rely on that gap.
    phone.device.onExit = [&] { ++exits; };
    make("zur", kAnd).initSdk();
    phone.extensions.report("vendor.uc", "ExitSDK", R"({"code":-703})");
    settle();
    EXPECT_TRUE(phone.device.calls.empty());
    phone.extensions.clearCalls();
    phone.extensions.report("vendor.uc", "ExitSDK", R"({"code":-702})");
    loop.turn();  // the report's turn: the exit is asked for, not yet done
    EXPECT_EQ(calls(), Strings{"vendor.uc: dealloc()"});
    EXPECT_EQ(phone.device.calls, Strings{"exit"});
    EXPECT_EQ(exits, 0);
    settle();
    EXPECT_EQ(exits, 1);
}

TEST_F(StartUp, ThrottleStatesReachTheTwoSdksThatWantThem) {
    InitSDK& s = make("coppo", kAnd);
    s.initSdk();
    phone.extensions.clearCalls();
    for (const char* state : {"throttle", "pause", "resume"}) phone.device.throttle.dispatch(state);
    // Three states went in and two calls came out, so one of the states passes this channel
    // without a native call.
    EXPECT_EQ(calls(), (Strings{"com.dovesk.VRXManager: oppo_hidesprite()", "com.dovesk.VRXManager: oppo_showsprite()"}));
    sdk.reset();

    InitSDK& nd = make("c91", kAnd);
    nd.initSdk();
    // Prepares the answer to ndCheckAppOnForeground as the text "false", so that the throttle
    // below is taken as the app having left the foreground.
    phone.extensions.onCall("vendor.nd91.android", "ndCheckAppOnForeground", {std::string("false"), {}});
    phone.extensions.clearCalls();
    phone.device.throttle.dispatch("throttle");
    EXPECT_FALSE(nd.isAppForeground);
    phone.device.throttle.dispatch("resume");
    // "resume" is sent twice, yet the expected list holds a single ndPause(): a repeated state
    // must not repeat the call.
    phone.device.throttle.dispatch("resume");
    EXPECT_TRUE(nd.isAppForeground);
    EXPECT_EQ(calls(), (Strings{"vendor.nd91.android: ndCheckAppOnForeground()", "vendor.nd91.android: ndPause()"}));
}

// instance() builds the object on the first call only. The name and callback of a later call are
// dropped, so "coppo" and its callback have no effect here.
TEST_F(StartUp, TheFirstInstanceStaysWithItsNameAndCallback) {
    rt::Injector in;
    ConfigState state;
    state.writableStore = &store;
    // instance() takes an injector where make() passes the store and the ChannelSdks by hand, so
    // both must be mapped before the first call.
    in.mapValue<ConfigState>(state);
    in.mapValue<ChannelSdks>(*sdks);
    Mobile::setVersionText(kAnd);
    int first = 0, second = 0;
    InitSDK& a = InitSDK::instance(in, stage, "cxiaomi", [&] { ++first; });
    InitSDK& b = InitSDK::instance(in, stage, "coppo", [&] { ++second; });
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.usePlatformName, "cxiaomi");
    // "cxiaomi" is ready at once, so a start through b runs the first callback without any report.
    b.initSdk();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}
