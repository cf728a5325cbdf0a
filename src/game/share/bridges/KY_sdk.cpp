/*
 * Bridges a store SDK's login, logout and payment to callbacks supplied by the caller. login and
 * pay store their callbacks and then open the native view; later status reports reach onStatus,
 * which picks the handler by the report's code and passes the level on as its argument. Login,
 * quick login and payment callbacks are used up by one report, while the logout callback stays.
 */
#include "game/share/bridges/KY_sdk.h"

#include "runtime/log/Log.h"

namespace game {

namespace {
// Calls a kept callback once: it is forgotten before it runs, so a report that comes again
// finds nothing.
template <class Fn, class... Args>
void fireOnce(Fn& kept, Args&&... args) {
    auto fn = std::move(kept);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Doing this
    // before the call also lets the callback start another login or payment: the function stored
    // then is not wiped afterwards.
    kept = nullptr;
    if (fn) fn(std::forward<Args>(args)...);
}
}  // namespace

KY_sdk::KY_sdk(rt::NativeExtensions& extensions) : context_(extensions.create(kExtensionId, "")) {
    if (!context_) {
        rt::log("sdk", std::string("native extension \"") + kExtensionId + "\" is missing", 5);
        return;
    }
    status_ = context_->status.add([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

void KY_sdk::call(const std::string& name, rt::NativeArgs args) {
    if (context_) context_->call(name, args);
}

void KY_sdk::initSdk() {
    call("setDelegate");
    call("setLogOption", {std::string("1")});
    call("startSdk");
}

void KY_sdk::login(std::function<void(const std::string&)> onLogin, std::function<void()> onLogout,
                   std::function<void(const std::string&)> onQuickLogin) {
    // Stored before the view opens, so a report that arrives during the call already finds them. A
    // second login replaces all three, including any that never fired.
    loginCb_ = std::move(onLogin);
    logoutCb_ = std::move(onLogout);
    quickLoginCb_ = std::move(onQuickLogin);
    call("showUserView");
}

void KY_sdk::logOut() { call("userLogOut"); }

void KY_sdk::pay(const std::string& dealseq, const std::string& fee, const std::string& game,
                 const std::string& gamesvr, const std::string& subject, const std::string& md5Key,
                 const std::string& userid, std::function<void(const std::string&)> payResult) {
    payResultCb_ = std::move(payResult);
    call("showPayView", {dealseq, fee, game, gamesvr, subject, md5Key, userid});
}

void KY_sdk::KuaiyongsetUp() { call("setUpUser"); }

void KY_sdk::loginCallBack(const std::string& tokenKey) { fireOnce(loginCb_, tokenKey); }
void KY_sdk::quickLogCallBack(const std::string& tokenKey) { fireOnce(quickLoginCb_, tokenKey); }
// Not fired through fireOnce: each logout report runs the same callback until the next login
// replaces it.
void KY_sdk::logOutCallBack(const std::string&) {
    if (logoutCb_) logoutCb_();
}
void KY_sdk::UPPayPluginResult(const std::string& state) { fireOnce(payResultCb_, state); }

void KY_sdk::onStatus(const std::string& code, const std::string& level) {
    if (code == "loginCallBack")
        loginCallBack(level);
    else if (code == "quickLogCallBack")
        quickLogCallBack(level);
    else if (code == "logOutCallBack")
        logOutCallBack(level);
    else if (code == "UPPayPluginResult")
        UPPayPluginResult(level);
    else
        rt::log("sdk", "Kuaiyong report " + code + " ignored");
}

}  // namespace game
