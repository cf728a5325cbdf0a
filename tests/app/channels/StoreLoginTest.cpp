// Login through a store channel in the headless client: the recording phone stands in for
// the store SDKs, a scripted account server on loopback receives the SDK login.
#include "PhoneHarness.h"

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/ground/Config.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/share/InitSDK.h"

using namespace game;
using namespace logintest;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using SdkLogin = AccountClientAndAccountLogin_Client2AccountSDKLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;

using namespace phonetest;

namespace {

// Starts the client as one store platform, feeds it the report that store's SDK would send, and
// checks what follows: a login request on the wire, a toast, a restart or a reset to the login.
// Extension calls, log lines, toasts and server frames are all recorded by the harness, so a test
// first waits for the client's own login call, then scripts the SDK's answers, and only then sends
// the report. The table-driven tests start and stop the client once per row while the account
// server's record carries on, so counts are compared with that in mind.
class StoreLogin : public PhoneHarness {};

// Builds the fixed-width form of a text field: the text, then zero bytes up to the width. Text
// longer than the width would be cut to it without a terminating zero.
Bytes field(const std::string& text, std::size_t width) {
    Bytes b(text.begin(), text.end());
    b.resize(width, 0);
    return b;
}

}  // namespace

TEST_F(StoreLogin, EachPlatformsCredentialsGoIntoTheirFieldsOf1_14) {
    const struct Case {
        const char* platform;
        const char* system;
        std::string loginCall;  // extension: call, made once the network starts
        // The report's text is split differently per platform: from "u42;sessX;extra" cxiaomi
        // takes u42 as the user and sessX as the session and drops the rest, while c360 sends the
        // whole "u42;sessX" as the session and leaves the user empty.
        Report success;
        std::string session, user, addition;
        // For SDKs whose report carries only a status, the credentials come from these calls back
        // into the same extension; harvell's profile token, for instance, ends up in the addition
        // field.
        std::vector<std::pair<std::string, std::string>> answers = {};  // extension function -> text
        std::optional<Report> ready = {};
    } cases[] = {
        {"cxiaomi", kAnd, "com.dovesk.VRXManager: vrx_init(2)",
         {"com.dovesk.VRXManager", "LOGIN_VRX_SUCESS", "u42;sessX;extra"}, "sessX", "u42", ""},
        {"cdangjoy", kAnd, "com.dovesk.VRXManager: vrx_init(2)",
         {"com.dovesk.VRXManager", "LOGIN_VRX_SUCESS", "u42;sessX"}, "sessX", "u42", ""},
        {"c360", kAnd, "com.dovesk.VRXManager: vrx_init(2, false, false)",
         {"com.dovesk.VRXManager", "LOGIN_VRX_SUCESS", "u42;sessX"}, "u42;sessX", "", ""},
        {"coppo", kAnd, "com.dovesk.VRXManager: oppo_login()",
         {"com.dovesk.VRXManager", "LOGIN_OPPO_SUCESS", "u42;addY"}, "", "u42", "addY"},
        {"harvell", kAnd, "com.qorpa.harvell: HarvellLogin()",
         {"com.qorpa.harvell", "HarvellExtensionEvent.AuthorationReceived", "loginfinished"}, "", "u42", "tokZ",
         {{"HarvellGetProfile", R"({"status":"0","userId":"u42","token":"tokZ"})"}}},
        {"zur", kAnd, R"(vendor.uc: login(false, ""))", {"vendor.uc", "Login", R"({"code":0})"}, "sid9", "", "",
         {{"getSid", "sid9"}}, Report{"vendor.uc", "InitSDK", R"({"code":0})"}},
        {"c91", kAnd, "vendor.nd91.android: ndLogin()", {"vendor.nd91.android", "NdLoginFunction", "0"}, "s91", "u91",
         "", {{"ndGetSessionId", "s91"}, {"ndGetLoginUin", "u91"}},
         Report{"vendor.nd91.android", "NdInitFunction", "0"}},
        {"ccorvane", kIos, R"(com.corvane.vrx.CorvaneVRX: login(0, "", "", "", 1))",
         {"com.corvane.vrx.CorvaneVRX", "onlogin", "LOGIN_VRX_SUCESS;u42;addY;more"}, "", "u42", "addY"},
        {"ckuaiyong", kIos, "sdk.kuaiyong: showUserView()", {"sdk.kuaiyong", "loginCallBack", "tokK"}, "tokK", "", ""},
        {"cpp", kIos, "vendor.pp: showLoginView()", {"vendor.pp", "PPLoginEvent", "ppS"}, "ppS", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        startPhone(c.platform, c.system, c.ready);
        // Splits at the first ": ", so "com.dovesk.VRXManager: vrx_init(2)" gives the extension
        // name and, two characters further on, the call text "vrx_init(2)".
        const auto sep = c.loginCall.find(": ");
        const std::string ext = c.loginCall.substr(0, sep);
        ASSERT_TRUE(turnsUntil([&] { return called(ext, c.loginCall.substr(sep + 2)); }))
            << "no login call; calls: " << ::testing::PrintToString(phone().extensions.callTexts(ext)) << sdkLog();
        // The answers must be in place before the report goes out, since handling the report is
        // what makes the client ask for them.
        for (const auto& [fn, text] : c.answers) phone().extensions.onCall(c.success.extension, fn, {text, {}});
        // Earlier rows have already left their logins in the server's record, so this row's
        // request is the one at index n, and the wait below is for n + 1.
        const std::size_t n = account.count<SdkLogin>();
        account.expect<SdkLogin>().reply(LoginReply::SNew(std::int32_t(0), Uint64(1, 2)));
        phone().extensions.report(c.success.extension, c.success.code, c.success.level);
        ASSERT_TRUE(until([&] { return account.count<SdkLogin>() == n + 1; }));
        auto m = account.received<SdkLogin>(n);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->dwLoginWay, 7);
        EXPECT_EQ(m->dwPlt, InitSDK::getID(c.platform));
        EXPECT_EQ(m->szSessionID, c.session);
        EXPECT_EQ(m->szUserId, c.user);
        EXPECT_EQ(m->szAddition, c.addition);
        ASSERT_TRUE(until([&] { return !ui.screens.empty() && ui.screens.back() == "SelectServerScreen"; }));
        EXPECT_EQ(userData().accountID, Uint64(1, 2));
        EXPECT_TRUE(Config::sdkLogined());
        // The user id may be logged; the session and the addition never are.
        for (const auto& secret : {c.session, c.addition})
            for (const auto& l : logs.lines) {
                // An empty string is found at position 0 of any line, so without this guard the
                // rows with no session or no addition would fail on the first log line.
                if (!secret.empty()) {
                    EXPECT_EQ(l.text.find(secret), std::string::npos) << l.channel << ": " << l.text;
                }
            }
        stop();
        // Without this the next row would find SelectServerScreen still at the back of the list,
        // and its wait would pass before its own login was answered.
        ui.screens.clear();
    }
}

TEST_F(StoreLogin, TheSdkLoginsExactBytesAndItsLogLineHidesTheSessionAndAddition) {
    startPhone("zur", kAnd, Report{"vendor.uc", "InitSDK", R"({"code":0})"});
    ASSERT_TRUE(turnsUntil([&] { return called("vendor.uc", R"(login(false, ""))"); }));
    phone().extensions.onCall("vendor.uc", "getSid", {std::string("SESSION-abc"), {}});
    account.expect<SdkLogin>();
    phone().extensions.report("vendor.uc", "Login", R"({"code":0})");
    ASSERT_TRUE(until([&] { return account.count<SdkLogin>() == 1; }));
    // The frame's first two bytes are a little-endian length, 0x0261 = 609: the 607-byte body plus
    // the two bytes 1 and 14 that name the packet. The body opens with two four-byte numbers,
    // login way 7 and platform 3.
    Bytes want = {0x61, 0x02, 0x01, 0x0E, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    // Session, user and addition follow in 33, 65 and 501 bytes; with the eight bytes of numbers
    // that makes 607. Unused bytes must be zero, as the whole frame is compared.
    for (const Bytes& f : {field("SESSION-abc", 33), field("", 65), field("", 501)}) want.insert(want.end(), f.begin(), f.end());
    const auto& frame = account.received().back();
    EXPECT_EQ(frame.body.size(), 607u);
    EXPECT_EQ(frame.raw, want);
    // The floating button is up before the login goes out.
    EXPECT_TRUE(called("vendor.uc", "createFloatButton()"));
    EXPECT_TRUE(called("vendor.uc", "showFloatButton(0, 1280, true)"));
    for (const auto& l : logs.lines) EXPECT_EQ(l.text.find("SESSION-abc"), std::string::npos) << l.channel << ": " << l.text;
}

TEST_F(StoreLogin, OppoShowsItsFloatingButtonBeforeTheLoginGoesOut) {
    startPhone("coppo", kAnd);
    ASSERT_TRUE(turnsUntil([&] { return called("com.dovesk.VRXManager", "oppo_login()"); }));
    Strings seen;
    // Tags each extension call by whether the login's log line exists yet, which turns the order
    // of two separate records into text that can be compared. Comparing the full list also rules
    // out further extension calls up to that point.
    phone().extensions.observer = [&](const rt::RecordingExtensions::Call& c) {
        seen.push_back(c.text() + (logs.contains("sdk", "store login of the user") ? " after" : " before"));
    };
    account.expect<SdkLogin>();
    phone().extensions.report("com.dovesk.VRXManager", "LOGIN_OPPO_SUCESS", "u1;a1");
    ASSERT_TRUE(until([&] { return account.count<SdkLogin>() == 1; }));
    EXPECT_EQ(seen, Strings{"oppo_showsprite() before"});
    // The observer holds a reference to the local list, so it is removed before the list goes out
    // of scope and the harness shuts the client down.
    phone().extensions.observer = nullptr;
}

// The rows cover different ways to fail: an explicit failure code, a payment code where a login is
// awaited, and a harvell report that says finished while its profile has status 3 or is not valid
// JSON.
TEST_F(StoreLogin, FailedSdkLoginsSendNothingAndOnlyThePublisherSaysSo) {
    const struct Case {
        const char* platform;
        const char* system;
        Report failure;
        Strings toasts;
        std::vector<std::pair<std::string, std::string>> answers = {};
    } cases[] = {
        {"ccorvane", kIos, {"com.corvane.vrx.CorvaneVRX", "onlogin", "LOGIN_VRX_FAIL;u42;addY"}, {"basemessage:登陆失败!!!"}},
        {"cxiaomi", kAnd, {"com.dovesk.VRXManager", "PAY_VRX_SUCESS", ""}, {}},
        {"coppo", kAnd, {"com.dovesk.VRXManager", "LOGIN_OPPO_FAIL", ""}, {}},
        {"harvell", kAnd, {"com.qorpa.harvell", "HarvellExtensionEvent.AuthorationReceived", "loginfinished"}, {},
         {{"HarvellGetProfile", R"({"status":"3","userId":"u42"})"}}},
        {"harvell", kAnd, {"com.qorpa.harvell", "HarvellExtensionEvent.AuthorationReceived", "loginfinished"}, {},
         {{"HarvellGetProfile", "{broken"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        startPhone(c.platform, c.system);
        settle();
        for (const auto& [fn, text] : c.answers) phone().extensions.onCall(c.failure.extension, fn, {text, {}});
        ui.toasts.clear();
        phone().extensions.report(c.failure.extension, c.failure.code, c.failure.level);
        // Nothing can be awaited when no request is expected, so the loop gets time in which a
        // wrongly sent login would show up.
        settle(200);
        EXPECT_EQ(account.count<SdkLogin>(), 0u);
        EXPECT_EQ(ui.toasts, c.toasts);
        stop();
    }
}

TEST_F(StoreLogin, AStoreLogoutAsksForTheRestartThenExitsAfterItsHandler) {
    startPhone("cdangjoy", kAnd);
    settle();
    int exits = 0;
    phone().device.onExit = [&] { ++exits; };
    phone().extensions.clearCalls();
    phone().extensions.report("com.dovesk.VRXManager", "LOGOUT_VRX_SUCESS", "");
    // A single turn separates the two steps: restart and exit are already recorded, but the exit
    // handler has not run yet. It runs once the loop settles, so code handling the report finishes
    // first.
    loop.turn();
    EXPECT_EQ(phone().extensions.callTexts("com.dovesk.VRXManager"), Strings{"vrx_init(5)"});
    EXPECT_EQ(phone().device.calls, (Strings{"restart", "exit"}));
    EXPECT_EQ(exits, 0);
    settle();
    EXPECT_EQ(exits, 1);
}

TEST_F(StoreLogin, APublisherLogoutResetsTheGameToTheLogin) {
    startPhone("dodazavaz", kIos);
    settle();
    // The count is taken after start-up has settled, so the check sees only the reset caused by
    // the logout.
    const int resets = ui.resets;
    phone().extensions.report("com.corvane.vrx.CorvaneVRX", "onlogout", "");
    settle();
    EXPECT_EQ(ui.resets, resets + 1);
}
