/*
 * Drives a store login in two stages: the platform's SDK authenticates the player, then its
 * credentials go to the account server, whose reply stores the account id and opens the server
 * choice. execute picks the Android or iOS branch, and each SDK listener there ends in
 * sendLoginToAccount, whose reply reaches resFuc. Listeners capture the command itself, so the run
 * is kept alive until resFuc finds none of them standing. One-shot listeners live in `once_`,
 * lasting ones in `kept_`; the lasting ones also react to a logout.
 */
#include "game/command/game/LoginFromPlatformCommand.h"

#include <algorithm>

#include "game/command/network/InitPlayerDataSignal.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SessionUi.h"
#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/RequestUi.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/share/ChannelSdks.h"
#include "game/share/InitSDK.h"
#include "game/share/Qudao.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/Nd91AndroidSDK.h"
#include "game/share/vendor/Nd91IosSDK.h"
#include "game/share/vendor/PPSDK.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"
#include "game/skill/AutoFight.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
using SdkLogin = AccountClientAndAccountLogin_Client2AccountSDKLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;

// The n-th part of a level split at ";"; empty when the level has fewer parts.
std::string part(const std::string& level, std::size_t n) {
    // With "a;b;c", part 1 starts at 2 and ends before the ";" at 3, giving "b". For the last part
    // find returns npos, and substr cuts the huge length down to the end of the text, giving "c".
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        start = level.find(';', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return level.substr(start, level.find(';', start) - start);
}

}  // namespace

LoginFromPlatformCommand::LoginFromPlatformCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "LoginFromPlatformCommand"),
      in_(injector),
      sdks_(injector.getInstance<ChannelSdks>()),
      userData_(injector.getInstance<UserData>()),
      ui_(injector.getInstance<SessionUi>()),
      toasts_(injector.getInstance<RequestUi>()),
      settings_(ChannelSettings::read(injector.getInstance<ConfigState>().store)) {}

// Callers pass an empty connection first and assign the real one afterwards, so the listener can
// capture a reference to its own connection before it exists. Each sits in its own heap object,
// because a growing vector would otherwise move it and leave that reference dangling.
rt::Connection& LoginFromPlatformCommand::once(rt::Connection c) {
    once_.push_back(std::make_unique<rt::Connection>(std::move(c)));
    return *once_.back();
}

// The platform name is read once per run; the branches, the account request and logout all compare
// or send this copy. keepAlive must come before any SDK call, as the listeners use `this` after
// execute has returned.
void LoginFromPlatformCommand::execute(bool isNew) {
    platform_ = Config::usePlatformName();
    keepAlive();
    if (Mobile::isAndroid())
        AndSdk();
    else if (Mobile::isIOS())
        IosSdk(isNew);
}

// Each SDK branch adds its listener before calling login, so an answer raised during that call is
// not missed. Branches using `once` stop listening after the first accepted login; those using
// `kept_` stay to follow a logout.
void LoginFromPlatformCommand::AndSdk() {
    const auto& n = platform_;
    if (n == InitSDK::Harvell) {
        auto& h = sdks_.harvell();
        auto& c = once({});
        c = h.events.add([this, &h, &c](const HarvellExtensionEvent& e) {
            if (e.type != HarvellExtensionEvent::AUTHENTICATE_LOGINFINISHED) return;
            auto p = h.getProfile();
            // A missing profile or another status returns before the disconnect, so a later finish
            // event can still log in.
            if (!p || p->status != "0") return;
            c.disconnect();
            sendLoginToAccount("", p->userId, p->token);
        });
        h.login();
    } else if (n == InitSDK::C91) {
        auto& nd = sdks_.nd91();
        auto& c = once({});
        c = nd.reports.add([this, &nd, &c](const std::string& code, const std::string& level) {
            if (code != "NdLoginFunction" || level != "0") return;
            c.disconnect();
            sendLoginToAccount(nd.ndGetSessionId(), nd.ndGetLoginUin());
        });
        nd.ndLogin();
    } else if (n == InitSDK::C360) {
        auto& c = once({});
        // This SDK delivers a single value, sent whole as the session with an empty user id.
        c = sdks_.vrx().vrx_sysc_event.add([this, &c](const VRXSyncEvent& e) {
            if (e.code != "LOGIN_VRX_SUCESS") return;
            c.disconnect();
            sendLoginToAccount(e.level, "");
        });
        sdks_.vrx().qihoo360SDK->login(false, false);
    } else if (n == InitSDK::ZUR) {
        auto& uc = sdks_.uc();
        // One listener handles both login and logout. A login with a nonzero code matches neither
        // branch and sends nothing.
        kept_ += uc.callbacks.add([this, &uc](const UCCallback& c) {
            if (c.type == "Login" && c.code == 0) {
                uc.createFloatButton();
                uc.showFloatButton(0, Config::stageH, true);
                sendLoginToAccount(uc.getSid(), "");
            } else if (c.type == "Logout") {
                logout();
            }
        });
        uc.login(false, "");
    } else if (n == InitSDK::CXIAOMI || n == InitSDK::CDANGJOY) {
        // The level holds the user id first and the session second: "7;abc" sends session "abc"
        // for user "7". A level without ";" gives an empty session.
        kept_ += sdks_.vrx().vrx_sysc_event.add([this](const VRXSyncEvent& e) {
            if (e.code == "LOGIN_VRX_SUCESS")
                sendLoginToAccount(part(e.level, 1), part(e.level, 0));
            else if (e.code == "LOGOUT_VRX_SUCESS")
                logout();
        });
        if (n == InitSDK::CXIAOMI)
            sdks_.vrx().xiaomiSDK->login();
        else
            sdks_.vrx().downjoySDK->login();
    } else if (n == InitSDK::COPPO) {
        // The same kind of level is sent differently here: "7;abc" gives user id "7" and addition
        // "abc", with the session left empty.
        kept_ += sdks_.vrx().vrx_sysc_event.add([this](const VRXSyncEvent& e) {
            if (e.code == "LOGIN_OPPO_SUCESS") {
                sdks_.vrx().oppoSDK->showSprite();
                sendLoginToAccount("", part(e.level, 0), part(e.level, 1));
            } else if (e.code == "LOGOUT_OPPO_SUCESS") {
                logout();
            }
        });
        sdks_.vrx().oppoSDK->login();
    } else {
        // No listener was added, so nothing would ever end this run; release undoes the keepAlive
        // from execute.
        rt::log("sdk", "store login: no login for the platform \"" + n + "\"", 5);
        release();
    }
}

void LoginFromPlatformCommand::IosSdk(bool isNew) {
    const auto& n = platform_;
    if (n == InitSDK::C91) {
        auto& nd = sdks_.nd91Ios();
        auto& c = once({});
        c = nd.reports.add([this, &nd, &c](const std::string& code, const std::string& level) {
            if (code != "kNdCPLoginNotification") return;
            toasts_.showMessage(code + ">>>>" + level, "basemessage");
            c.disconnect();
            sendLoginToAccount(nd.sessionId(), nd.loginUin());
        });
        nd.NdLogin(0);
    } else if (n == InitSDK::CPP) {
        // Only a new login adds the listener and shows the login view; any other run ends here.
        if (!isNew) return release();
        auto& pp = sdks_.pp();
        // A close-page report whose text reads as 1 shows the login view again; other texts are
        // ignored.
        kept_ += pp.reports.add([this, &pp](const std::string& type, const std::string& text) {
            if (type == PPSDK::kLogin)
                sendLoginToAccount(text, "");
            else if (type == PPSDK::kClosePage && VendorSDK::readsAs(text, 1))
                pp.showLoginView();
            else if (type == PPSDK::kLogOff)
                reset();
        });
        pp.showLoginView();
    } else if (n == InitSDK::CKUAIYONG) {
        auto login = [this](const std::string& token) { sendLoginToAccount(token, ""); };
        // The SDK keeps the logout callback, which calls this run: it stays.
        kySdkHolds_ = true;
        // The login handler is passed twice, as first and third callback, so either one sends its
        // token as the session.
        sdks_.ky().login(login, [this] { reset(); }, login);
    } else if (n == InitSDK::CCORVANE || n == InitSDK::DODAZAVAZ) {
        auto& api = sdks_.corvane();
        // Listeners are added only for a new login, while the login call below is made on every
        // run. Adding them each time would send one account request per standing run for a single
        // SDK event.
        if (isNew) {
            kept_ += api.events.add([this](const CorvaneEvent& e) {
                if (e.type == CorvaneEvent::onlogin) {
                    if (part(e.data, 0) == CorvaneEvent::kLoginSuccess)
                        sendLoginToAccount("", part(e.data, 1), part(e.data, 2));
                    else
                        toasts_.showMessage(kLoginFailedText, "basemessage");
                } else if (e.type == CorvaneEvent::onlogout) {
                    reset();
                }
            });
            // The game's own logout, signalled with true, is passed on to the SDK.
            if (auto* start = in_.tryGetInstance<InitPlayerDataSignal>())
                kept_ += start->add([&api](bool loggedOut) {
                    if (loggedOut) api.loout();
                });
        }
        const auto& s = settings_;
        api.login(s.corvaneAppId, s.corvaneAppKey, s.corvaneUmengKey, s.corvaneTalkingdataKey, 1);
    } else {
        rt::log("sdk", "store login: no login for the platform \"" + n + "\"", 5);
        release();
    }
}

void LoginFromPlatformCommand::sendLoginToAccount(const std::string& session, const std::string& userId,
                                                  const std::string& addition) {
    // Set before the request goes out, so it records the SDK's login and not the account server's
    // answer.
    Config::sdkLogined() = true;
    // The user id may show; the session and the addition never do.
    rt::log("sdk", "store login of the user \"" + userId + "\" at the account server");
    auto msg = SdkLogin::SNew(Qudao::getID(Config::Channal()), InitSDK::getID(platform_), session, userId, addition);
    request<LoginReply>(Session::Account, std::move(msg), Wait::Modal, [this](const LoginReply& r) { resFuc(r); });
}

// Reached once per account reply, and several times in a run whose lasting listener reports more
// than one login.
void LoginFromPlatformCommand::resFuc(const LoginReply& reply) {
    // A run whose listeners have all acted has nothing left to wait for.
    const bool standing = kept_.size() > 0 || kySdkHolds_ || std::any_of(once_.begin(), once_.end(), [](const auto& c) {
        return c->connected();
    });
    // After a one-shot login the connection is already cut and `kept_` is empty, so the run ends.
    // A lasting listener keeps it, even when the result code below is a failure.
    if (!standing) release();
    // A failed code leaves the account id and the screen as they were.
    if (!IsRightResCode(reply.Res)) return;
    userData_.setAccountID(reply.AccountID);
    if (userData_.account) userData_.account->setAccountType("1");
    ui_.changeUI("SelectServerScreen");
}

// Takes the player back within the running app: player state first, then the screens, then any
// idle fight. The mapping is tested so that a context without AutoFight is not asked for one.
void LoginFromPlatformCommand::reset() {
    userData_.reset();
    ui_.reset();
    if (in_.hasMapping<AutoFight>()) in_.getInstance<AutoFight>().stopFight();
}

// Called from Android branches; the iOS branches that follow a logout use reset instead and keep
// the app running.
void LoginFromPlatformCommand::logout() {
    if (platform_ == InitSDK::CDANGJOY) sdks_.vrx().downjoySDK->exitSDK();
    // The restart is asked for first; the exit then comes after this handler.
    auto& device = sdks_.phone().device;
    if (Mobile::isAndroid()) device.restart();
    device.exit();
}

}  // namespace game
