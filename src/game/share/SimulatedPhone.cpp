/*
 * Makes a desktop run behave like a phone of one store platform. The constructor gives Mobile and
 * the phone identity the platform's system, scripts the answers the SDK bridges expect, and turns
 * the display engine's back key and activation into device signals. In builds with DEV_CONSOLE,
 * the "phone" command feeds backKey, closeAlert, onBuy or act. act finds the row for the platform
 * and action and reports it on the extension, so the game's ordinary listeners react as they would
 * to a real SDK. The destructor restores the version text and clears the simulated mark.
 */
#include "game/share/SimulatedPhone.h"

#include <cstdlib>

#include "game/ground/Mobile.h"
#include "game/share/InitSDK.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/Nd91AndroidSDK.h"
#include "game/share/vendor/PPSDK.h"
#include "game/share/vendor/ProductStore.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"

namespace game {

namespace {

// What a platform's SDK reports for one action: on which extension, the code and level, and
// the answer one of its functions then gives.
struct Script {
    std::string_view platforms;  // space-separated
    // Compared whole with the text typed after the command name, for example "login success".
    std::string_view action;
    std::string_view extension;
    std::string_view code;
    std::string_view level;
    // Empty when the game needs nothing beyond the report; act then scripts no answer.
    std::string_view function = {};
    std::string_view answer = {};
};

constexpr std::string_view kVrx = DoveskVRXHelper::kExtensionId;
constexpr std::string_view kHarvell = HarvellExtensionContext::kExtensionId;
constexpr std::string_view kNd = Nd91AndroidSDK::kExtensionId;
constexpr std::string_view kUc = UCGameSDK::kExtensionId;
constexpr std::string_view kPp = PPSDK::kExtensionId;
constexpr std::string_view kKy = KY_sdk::kExtensionId;
constexpr std::string_view kCorvane = CorvaneAPI::kExtensionId;

// act takes the first row that fits both platform and action, so a platform should appear once per
// action. Codes and levels are matched by the bridges and their listeners, so their spelling, such
// as "SUCESS", must stay. A platform without a row for an action, such as c360 for "logout", makes
// act answer false.
constexpr Script kScripts[] = {
    {"harvell", "login success", kHarvell, HarvellExtensionEvent::AUTHORATION_RECEIVED, "loginfinished",
     "HarvellGetProfile", R"({"status":"0","userId":"dev-harvell","token":"dev-token"})"},
    {"harvell", "login fail", kHarvell, HarvellExtensionEvent::AUTHORATION_RECEIVED, "loginfinished",
     "HarvellGetProfile", R"({"status":"1"})"},
    {"harvell", "pay success", kHarvell, HarvellExtensionEvent::PURCHASED_EVENT, "transationsfinished",
     "HarvellGetTransactions", R"({"status":"0"})"},
    {"harvell", "pay fail", kHarvell, HarvellExtensionEvent::PURCHASED_EVENT, "transationsfinished",
     "HarvellGetTransactions", R"({"status":"1"})"},
    {"c91", "login success", kNd, "NdLoginFunction", "0", "ndGetLoginUin", "dev-91"},
    {"c91", "login fail", kNd, "NdLoginFunction", "-12"},
    {"c91", "pay success", kNd, "NdUniPayFunction", "0"},
    {"c91", "pay fail", kNd, "NdUniPayFunction", "-1"},
    {"c360", "login success", kVrx, "LOGIN_VRX_SUCESS", "dev-session"},
    {"c360 cxiaomi cdangjoy", "login fail", kVrx, "LOGIN_VRX_FAIL", ""},
    {"c360 cxiaomi cdangjoy", "pay success", kVrx, "PAY_VRX_SUCESS", ""},
    {"c360 cxiaomi cdangjoy", "pay fail", kVrx, "PAY_VRX_FAIL", ""},
    {"cxiaomi cdangjoy", "login success", kVrx, "LOGIN_VRX_SUCESS", "dev-user;dev-session"},
    {"cxiaomi cdangjoy", "logout", kVrx, "LOGOUT_VRX_SUCESS", ""},
    {"coppo", "login success", kVrx, "LOGIN_OPPO_SUCESS", "dev-user;dev-addition"},
    {"coppo", "login fail", kVrx, "LOGIN_OPPO_FAIL", ""},
    {"coppo", "pay success", kVrx, "PAY_OPPO_SUCESS", ""},
    {"coppo", "pay fail", kVrx, "PAY_OPPO_FAIL", ""},
    {"coppo", "logout", kVrx, "LOGOUT_OPPO_SUCESS", ""},
    {"zur", "login success", kUc, "Login", R"({"code":0})", "getSid", "dev-sid"},
    {"zur", "login fail", kUc, "Login", R"({"code":-10})"},
    {"zur", "pay success", kUc, "Pay", R"({"code":0,"data":{"orderId":"uc-dev"}})"},
    {"zur", "pay fail", kUc, "Pay", R"({"code":-2})"},
    {"zur", "logout", kUc, "Logout", R"({"code":0})"},
    {"cpp", "login success", kPp, PPSDK::kLogin, "dev-session"},
    {"cpp", "login fail", kPp, PPSDK::kClosePage, "1"},
    {"cpp", "pay success", kPp, PPSDK::kPay, "0"},
    {"cpp", "pay fail", kPp, PPSDK::kPay, "1"},
    {"cpp", "logout", kPp, PPSDK::kLogOff, ""},
    {"ckuaiyong", "login success", kKy, "loginCallBack", "dev-token"},
    {"ckuaiyong", "pay success", kKy, "UPPayPluginResult", "0"},
    {"ckuaiyong", "pay fail", kKy, "UPPayPluginResult", "1"},
    {"ckuaiyong", "logout", kKy, "logOutCallBack", ""},
    {"ccorvane dodazavaz", "login success", kCorvane, CorvaneEvent::onlogin, "LOGIN_VRX_SUCESS;dev-user;dev-addition"},
    {"ccorvane dodazavaz", "login fail", kCorvane, CorvaneEvent::onlogin, "LOGIN_VRX_FAIL;;"},
    {"ccorvane", "pay success", kCorvane, CorvaneEvent::onPay, CorvaneEvent::kPaySuccess},
    {"ccorvane", "pay fail", kCorvane, CorvaneEvent::onPay, "PAY_VRX_FAIL"},
    {"ccorvane dodazavaz", "logout", kCorvane, CorvaneEvent::onlogout, ""},
};

// Matches whole words only. For "c360 cxiaomi cdangjoy" and "cxiaomi", the first round compares
// "c360" and drops five characters, and the second finds the match. A prefix such as "cx" matches
// nothing.
bool names(std::string_view list, std::string_view platform) {
    while (!list.empty()) {
        const auto sp = list.find(' ');
        if (list.substr(0, sp) == platform) return true;
        // Without a further space the word just compared was the last one; going on would add 1 to
        // npos.
        if (sp == std::string_view::npos) break;
        list.remove_prefix(sp + 1);
    }
    return false;
}

// The two lists decide which start branch of InitSDK runs. c91 has a branch on both systems but is
// simulated as Android.
constexpr const char* kAndroidPlatforms[] = {"harvell", "c91", "c360", "zur", "cxiaomi", "coppo", "cdangjoy"};
constexpr const char* kIosPlatforms[] = {"ckuaiyong", "cpp", "ccorvane", "dodazavaz"};

}  // namespace

std::string SimulatedPhone::systemOf(const std::string& platformName) {
    for (const char* p : kAndroidPlatforms)
        if (platformName == p) return "AND 1,0,0,0 simulated";
    for (const char* p : kIosPlatforms)
        if (platformName == p) return "IOS 1,0,0,0 simulated";
    // Empty marks a name that cannot be simulated, which wanted relies on.
    return {};
}

bool SimulatedPhone::wanted(const std::string& platformName) {
    // On a real phone the answer is false whatever the platform, so a device never gets simulated
    // there.
    return !Mobile::isAndroid() && !Mobile::isIOS() && !systemOf(platformName).empty();
}

// Saves the version text before replacing it, so that the destructor can put it back.
SimulatedPhone::SimulatedPhone(rt::RecordingPhone& phone, std::string platformName, rt::DisplayEngine* engine, rt::Loop& loop)
    : phone_(phone), platform_(std::move(platformName)), previousVersion_(Mobile::versionText()) {
    // Must come before the identity lines below, which read the version and the system back from
    // Mobile.
    Mobile::setVersionText(systemOf(platform_));
    Mobile::setSimulated(true);
    phone_.services.identity.version = Mobile::versionText();
    phone_.services.identity.manufacturer = Mobile::isAndroid() ? "Android (simulated)" : "";
    // Scripted answers the platforms' SDKs give at once.
    phone_.extensions.onCall(std::string(kNd), "ndGetSessionId", {std::string("dev-session"), {}});
    phone_.extensions.onCall(std::string(kNd), "ndGetLoginUin", {std::string("dev-91"), {}});
    phone_.extensions.onCall(std::string(kNd), "ndCheckAppOnForeground", {std::string("true"), {}});
    phone_.extensions.onCall(std::string(kUc), "getSid", {std::string("dev-sid"), {}});
    // The SDKs whose start waits for their ready report give it at once; the others are
    // ready when started.
    phone_.extensions.onCall(std::string(kUc), "initSDK", {std::nullopt, {{"InitSDK", R"({"code":0})"}}});
    phone_.extensions.onCall(std::string(kNd), "init91SDK", {std::nullopt, {{"NdInitFunction", "0"}}});
    // Without an engine there is no alert view and no link from the window to the device signals;
    // the scripted answers still work.
    if (engine) {
        // The view needs a stage to draw the recorded alerts on, so it is left out when the engine
        // has none.
        if (engine->stage()) alertView_ = std::make_unique<rt::AlertView>(phone_.alerts, *engine->stage(), loop);
        connections_ += engine->onBackKey().add([this] { backKey(); });
        // "throttle" and "resume" are the exact words InitSDK::onThrottle compares with.
        connections_ += engine->onDeactivate().add([this] { phone_.device.throttle.dispatch("throttle"); });
        connections_ += engine->onActivate().add([this] { phone_.device.throttle.dispatch("resume"); });
    }
    rt::log("sdk", "simulated phone: platform \"" + platform_ + "\" on " + Mobile::versionText());
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance()) {
        // Remembers that the command was added here, so the destructor removes it only in that
        // case.
        console_ = true;
        console->addCommand("phone", [this](const rt::ConsoleCall& call) {
            const std::string& what = call.rest;
            bool done = false;
            // The offsets are the prefix lengths: "alert 0" passes on "0", and "buy 12" is read
            // from the fourth character as 12. Text that is no number reads as row id 0. An unset
            // onBuy counts as not done.
            if (what.rfind("alert ", 0) == 0)
                done = closeAlert(what.substr(6));
            else if (what.rfind("buy ", 0) == 0)
                done = onBuy && onBuy(std::int32_t(std::strtol(what.c_str() + 4, nullptr, 10)));
            else if (what == "back")
                done = (backKey(), true);
            else
                done = act(what);
            if (!done)
                rt::log("console", "phone: \"" + what + "\" does nothing on the platform \"" + platform_ +
                                       "\" (login success|login fail|pay success|pay fail|logout|back|alert <index>|buy <row id>)");
        });
    }
#endif
}

SimulatedPhone::~SimulatedPhone() {
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance(); console && console_) console->removeCommand("phone");
#endif
    // Undoes the constructor's change to Mobile, which is global state and outlives this object.
    Mobile::setVersionText(previousVersion_);
    Mobile::setSimulated(false);
}

// Goes through the device's key signal, so a back key from the window or the console reaches
// InitSDK::onKeyDown the same way.
void SimulatedPhone::backKey() {
    rt::KeyDownEvent e;
    e.keyCode = rt::DeviceServices::kBackKey;
    phone_.device.keyDown.dispatch(e);
}

bool SimulatedPhone::act(std::string_view action) {
    // Purchases on this platform go through the product store and not its login bridge, so they
    // are handled before the table, which has only login and logout rows for it.
    if (platform_ == InitSDK::DODAZAVAZ && (action == "pay success" || action == "pay fail")) {
        // Counted up so each purchase has its own transaction id. The first one reports
        // [{"identifier":"tx-1","receipt":"tx-1"}].
        const std::string n = std::to_string(++purchases_);
        const bool ok = action == "pay success";
        phone_.extensions.report(ProductStore::kExtensionId,
                                 ok ? ProductStoreEvent::PURCHASE_SUCCESS : ProductStoreEvent::PURCHASE_FAIL,
                                 R"([{"identifier":"tx-)" + n + R"(","receipt":"tx-)" + n + R"("}])");
        return true;
    }
    for (const auto& s : kScripts) {
        if (s.action != action || !names(s.platforms, platform_)) continue;
        // Scripted before the report goes out, because a listener may call the function while it
        // handles the report, as with the harvell profile after a login.
        if (!s.function.empty())
            phone_.extensions.onCall(std::string(s.extension), std::string(s.function), {std::string(s.answer), {}});
        phone_.extensions.report(std::string(s.extension), std::string(s.code), std::string(s.level));
        return true;
    }
    // Nothing was reported; the console command then prints the list of actions.
    return false;
}

}  // namespace game
