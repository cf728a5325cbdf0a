// The native bridges over the recording extension stand-in: what reaches the native side,
// and what its reports become; reports come on a later loop turn.
#include <gtest/gtest.h>

#include <set>

#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/update/DoveskVRXHelper.h"
#include "game/share/vendor/ProductStore.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/RecordingPhone.h"
#include "support/LogCapture.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

// Shared ground for the bridge tests. Calls are recorded as text, which lets a test compare
// function name, arguments and order in one step, and reports wait in the loop until settle runs
// it.
class Bridges : public ::testing::Test {
protected:
    std::vector<std::string> calls(const char* extension) { return ext.callTexts(extension); }
    // Reports are delivered on a later loop turn, so a test has to call this before it looks at
    // what listeners heard. Three turns leave room for a report that needs more than one.
    void settle() {
        for (int i = 0; i < 3; ++i) loop.turn();
    }

    // Declaration order matters: the loop holds the clock and the recorder holds the loop, so each
    // must be built after the one it uses and destroyed before it.
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::RecordingExtensions ext{loop};
    testsupport::LogCapture logs;
};

}  // namespace

// The stores share a few native functions and tell their operations apart by a leading number: pay
// is 3, init 1, login 2. The expected text is therefore the contract with the native side, and a
// changed number or argument order would call something else there.
TEST_F(Bridges, StoreOperationsReachTheNativeSideWithTheirArgumentsInOrder) {
    DoveskVRXHelper vrx(ext);
    updatevrx::DoveskVRXHelper update(ext);
    EXPECT_EQ(ext.created(DoveskVRXHelper::kExtensionId), Strings{"vrxutilmanager"});
    EXPECT_EQ(ext.created(updatevrx::DoveskVRXHelper::kExtensionId), Strings{"vrxutilmanager"});

    vrx.xiaomiSDK->pay("o1", "info", 6, "100", "2", "30", "", "name", "42", "");
    vrx.xiaomiSDK->init("id", "key");
    vrx.qihoo360SDK->realNameRegister("u7");
    vrx.qihoo360SDK->login(false, false);
    vrx.oppoSDK->showSprite();
    vrx.downjoySDK->pay(6, "钻石", "a~7~1");
    ASSERT_NE(vrx.declared("muzhichuanmeiSDK"), nullptr);
    // The declared pay takes the note first and the amount second, yet the native call gets them
    // the other way round: vrx_pay(6, "note").
    EXPECT_TRUE(vrx.declared("muzhichuanmeiSDK")->invoke("pay", {std::string("note"), 6}));
    EXPECT_TRUE(vrx.declared("yayaSDK")->invoke("startFloat"));
    // True here means that the operation is known, not that a native call was made; an undeclared
    // name gives false. Neither leaves an entry in the list below.
    EXPECT_TRUE(vrx.declared("tencentSDK")->invoke("showLogin"));  // stays on this side
    EXPECT_FALSE(vrx.declared("anzhiSDK")->invoke("noSuchOperation"));
    // The init call shows arguments that the caller never gave: "online", "custom", "horizontal"
    // and "ONLINE" are filled in by the bridge. Likewise realNameRegister adds two true flags
    // before the user id.
    EXPECT_EQ(calls(DoveskVRXHelper::kExtensionId),
              (Strings{R"(vrx_init(3, "o1", "info", 6, "100", "2", "30", "", "name", "42", ""))",
                       R"(vrx_init(1, "id", "key", "online", "custom", "horizontal", "ONLINE"))",
                       R"(vrx_init(6, true, true, "u7"))", "vrx_init(2, false, false)", "oppo_showsprite()",
                       R"(vrx_init(3, 6, "钻石", "a~7~1"))", R"(vrx_pay(6, "note"))", "vrx_init(8)"}));

    update.xingeSDK->registerPush();
    update.xingeSDK->registerPush("acc");
    update.apkupdateSDK->getDeviceID();
    update.iosPushSDK->unRegisterDevice();
    update.iosPushSDK->startApp(5, "k");
    // Five operations leave six native calls, so one of them makes two. registerPush uses number 1
    // without an account and 2 with one.
    EXPECT_EQ(calls(updatevrx::DoveskVRXHelper::kExtensionId),
              (Strings{"vrx_pushService(1)", R"(vrx_pushService(2, "acc"))", "vrx_getDeviceId(0)",
                       "vrx_getDeviceId(1)", R"(vrx_deal(3, "xx"))", R"(vrx_init(5, "k", 0, "d"))"}));
}

// Stores without a class of their own are described by table rows instead. Field names are the
// lookup key, so a duplicate would hide a row, and the four stores that have real objects must
// stay out.
TEST_F(Bridges, TheDeclarationTableCarriesTheTwentyFourUnusedStoresOnce) {
    DoveskVRXHelper vrx(ext);
    std::set<std::string_view> fields;
    for (const auto& d : DeclaredInterface::table()) {
        EXPECT_TRUE(fields.insert(d.field).second) << d.field;
        EXPECT_NE(vrx.declared(d.field), nullptr) << d.field;
        // A row either names its own native function or gives a number, never both.
        for (const auto& op : d.operations)
            EXPECT_FALSE(!op.function.empty() && op.number > 0) << d.className << "." << op.name;
    }
    EXPECT_EQ(fields.size(), 24u);
    for (const char* used : {"xiaomiSDK", "oppoSDK", "downjoySDK", "qihoo360SDK"})
        EXPECT_EQ(fields.count(used), 0u) << used;
}

TEST_F(Bridges, ReportsComeLaterToTheCallbackFirstThenEveryListener) {
    DoveskVRXHelper vrx(ext);
    Strings heard;
    vrx.setCallBack([&](const std::string& code, const std::string& level) { heard.push_back("cb " + code + " " + level); });
    auto a = vrx.vrx_sysc_event.add([&](const VRXSyncEvent& e) { heard.push_back("a " + e.code); });
    auto b = vrx.vrx_sysc_event.add([&](const VRXSyncEvent& e) { heard.push_back("b " + e.code); });
    // Scripts the answer to the call: no return value and one report, which is queued when login
    // makes the call.
    ext.onCall(DoveskVRXHelper::kExtensionId, "vrx_init", {{}, {{"LOGIN_VRX_SUCESS", "u;s"}}});
    vrx.xiaomiSDK->login();
    EXPECT_TRUE(heard.empty()) << "a report never comes inside the call";
    settle();
    // The single callback hears a report before the listeners, and those follow in the order they
    // were added.
    EXPECT_EQ(heard, (Strings{"cb LOGIN_VRX_SUCESS u;s", "a LOGIN_VRX_SUCESS", "b LOGIN_VRX_SUCESS"}));
    // An unknown code is passed on like any other; a disposed bridge passes nothing.
    ext.report(DoveskVRXHelper::kExtensionId, "NO_SUCH_CODE", "");
    settle();
    EXPECT_EQ(heard.back(), "b NO_SUCH_CODE");
    heard.clear();
    // Disposal cuts both directions. The login after it is not recorded, so the number of calls
    // stays at one, and the report after it reaches nobody.
    vrx.dispose();
    vrx.xiaomiSDK->login();
    ext.report(DoveskVRXHelper::kExtensionId, "LOGIN_VRX_SUCESS", "");
    settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(calls(DoveskVRXHelper::kExtensionId).size(), 1u);
}

TEST_F(Bridges, HarvellDispatchesOnlyItsTwoCodeAndLevelPairsAndNothingOffAndroid) {
    // The version text is the same in both contexts; only the second one names Android. Off
    // Android not even the native context is created, and getProfile answers with an empty
    // optional.
    HarvellExtensionContext off(ext, rt::SystemIdentity{"AND 1", "Generic"});
    off.login();
    EXPECT_FALSE(off.getProfile().has_value());
    EXPECT_TRUE(ext.created(HarvellExtensionContext::kExtensionId).empty());

    HarvellExtensionContext h(ext, rt::SystemIdentity{"AND 1", "Android phone"});
    Strings events;
    auto c = h.events.add([&](const HarvellExtensionEvent& e) { events.push_back(e.type); });
    // Code and level must fit together. The first two rows have the levels swapped, the third has
    // a level where the code belongs, and only the last two rows become events, whose type is the
    // level text.
    const std::pair<const char*, const char*> reports[] = {
        {HarvellExtensionEvent::AUTHORATION_RECEIVED, "transationsfinished"},
        {HarvellExtensionEvent::PURCHASED_EVENT, "loginfinished"},
        {"loginfinished", "loginfinished"},
        {HarvellExtensionEvent::AUTHORATION_RECEIVED, "loginfinished"},
        {HarvellExtensionEvent::PURCHASED_EVENT, "transationsfinished"},
    };
    for (const auto& [code, level] : reports) ext.report(HarvellExtensionContext::kExtensionId, code, level);
    settle();
    EXPECT_EQ(events, (Strings{"loginfinished", "transationsfinished"}));

    // The sex field arrives as a number and is left empty, while the rest of the profile is still
    // read: a field of the wrong type does not spoil the whole answer.
    ext.onCall(HarvellExtensionContext::kExtensionId, "HarvellGetProfile",
               {std::string(R"({"status":"0","userId":"u9","token":"t","sex":1})"), {}});
    auto p = h.getProfile();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->status, "0");
    EXPECT_EQ(p->userId, "u9");
    EXPECT_EQ(p->token, "t");
    EXPECT_EQ(p->sex, "");  // not a text
    // Cut-off JSON, an array, an empty text and null are all well short of an object, so each
    // gives an empty optional and no exception.
    for (const char* bad : {"{\"status\":", "[1,2]", "", "null"}) {
        ext.onCall(HarvellExtensionContext::kExtensionId, "HarvellGetTransactions", {std::string(bad), {}});
        EXPECT_FALSE(h.getTransactions().has_value()) << bad;
    }
    EXPECT_TRUE(logs.contains("sdk", "no JSON object"));
}

// Calls made before initSDK are dropped and not kept for later, since none of them turns up after
// the start. A second initSDK adds no second initCorvane.
TEST_F(Bridges, ThePublisherCallsNothingBeforeItsStartAndStartsOnce) {
    CorvaneAPI api(ext);
    api.login(1, "k", "u", "t", 1);
    api.pay();
    api.setUser(1, "3", "s");
    api.showUserView();
    api.loout();
    EXPECT_TRUE(calls(CorvaneAPI::kExtensionId).empty());
    api.initSDK();
    api.initSDK();
    // Texts left out of the call reach the native side as empty strings, which keeps the later
    // arguments in their places.
    api.setUser(2, {}, {}, "42", "7", "甲");
    api.showUserView();
    api.loout();
    EXPECT_EQ(calls(CorvaneAPI::kExtensionId), (Strings{"initCorvane()", R"(setUser(2, "", "", "42", "7", "甲"))",
                                                        "showMenu(1)", "showMenu(2)"}));
    Strings events;
    auto c = api.events.add([&](const CorvaneEvent& e) { events.push_back(e.type + "=" + e.data); });
    ext.report(CorvaneAPI::kExtensionId, "onPay", "PAY_VRX_SUCESS");
    settle();
    EXPECT_EQ(events, Strings{"onPay=PAY_VRX_SUCESS"});
}

// The login and pay callbacks are used up by their first report: token "t2" and the second "0" are
// lost. Logout stays in place because a player can log out more than once, and its level "g" is
// not passed on.
TEST_F(Bridges, KuaiyongCallbacksFireOnceExceptLogoutWhichAlwaysReaches) {
    KY_sdk ky(ext);
    Strings heard;
    ky.login([&](const std::string& t) { heard.push_back("login " + t); }, [&] { heard.push_back("logout"); },
             [&](const std::string& t) { heard.push_back("quick " + t); });
    ky.pay("o1", "6.00", "1234", "", "60钻石", "key", "", [&](const std::string& s) { heard.push_back("pay " + s); });
    // The last report, closePayCallback, is sent as well but must leave no trace in what was
    // heard.
    for (auto [code, level] : {std::pair{"loginCallBack", "t1"}, {"loginCallBack", "t2"}, {"UPPayPluginResult", "0"},
                               {"UPPayPluginResult", "0"}, {"logOutCallBack", "g"}, {"logOutCallBack", "g"},
                               {"quickLogCallBack", "q"}, {"closePayCallback", ""}})
        ext.report(KY_sdk::kExtensionId, code, level);
    settle();
    EXPECT_EQ(heard, (Strings{"login t1", "pay 0", "logout", "logout", "quick q"}));
    EXPECT_EQ(calls(KY_sdk::kExtensionId),
              (Strings{"showUserView()", R"(showPayView("o1", "6.00", "1234", "", "60钻石", "key", ""))"}));
}

TEST_F(Bridges, MalformedOrUnknownReportsAreLoggedAndIgnored) {
    UCGameSDK uc(ext);
    ProductStore store(ext);
    Strings heard;
    auto a = uc.callbacks.add([&](const UCCallback& c) { heard.push_back(c.type + " " + std::to_string(c.code)); });
    auto b = store.events.add([&](const ProductStoreEvent& e) {
        heard.push_back(e.type + " " + std::to_string(e.transactions.size()));
    });
    // The code has to be a number inside an object, so the text "0" is refused just like a missing
    // code. A negative number such as -2 is a valid result and passes.
    for (const char* level : {"{\"code\":", "[]", "{\"code\":\"0\"}", "", "{\"data\":{}}"})
        ext.report(UCGameSDK::kExtensionId, "Login", level);
    ext.report(UCGameSDK::kExtensionId, "Pay", R"({"code":-2,"data":{"orderId":"x"}})");
    ext.report(ProductStore::kExtensionId, "purchaseSuccess", "[{\"identifier\":");
    ext.report(ProductStore::kExtensionId, "somethingElse", "[]");
    // The element 7 is not an object and is skipped, while its neighbour is kept, so the event
    // carries one transaction instead of being dropped whole.
    ext.report(ProductStore::kExtensionId, "purchaseSuccess", R"([{"identifier":"t1","receipt":"r1"},7])");
    settle();
    EXPECT_EQ(heard, (Strings{"Pay -2", "purchaseSuccess 1"}));
    EXPECT_TRUE(logs.contains("sdk", "without a readable code"));
    EXPECT_TRUE(logs.contains("sdk", "no readable transactions"));
    EXPECT_TRUE(logs.contains("sdk", "is unknown"));
}

TEST_F(Bridges, AMissingExtensionMakesEveryCallGoNowhere) {
    // The extension has to be marked as missing before the helper is built, because the helper
    // asks for its native context in the constructor.
    ext.makeMissing(DoveskVRXHelper::kExtensionId);
    DoveskVRXHelper vrx(ext);
    vrx.xiaomiSDK->login();
    vrx.declared("anzhiSDK")->invoke("login");
    EXPECT_TRUE(ext.calls().empty());
    EXPECT_TRUE(logs.contains("sdk", "is missing"));
}
