/*
 * Starts the SDK of the configured store platform and afterwards answers the device's keys and
 * throttle states for it. instance puts one object into the injector; initSdk hooks the key signal
 * and runs the Android or iOS branch for the platform name. A branch calls ready right after
 * starting its SDK, or from a listener once the SDK reports success, and ready runs the caller's
 * callback a single time. isInitSucceeded is the state they share: until it is set, the back key
 * is swallowed without effect. The listeners capture this and are kept in connections_.
 */
#include "game/share/InitSDK.h"

#include <utility>

#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/share/ChannelSdks.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/Nd91AndroidSDK.h"
#include "game/share/vendor/Nd91IosSDK.h"
#include "game/share/vendor/PPSDK.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

std::int32_t InitSDK::getID(std::string_view name) {
    // These ids are a different numbering from Qudao::getID: c360 is 2 here, while Qudao's C360 is
    // 5.
    static constexpr std::pair<std::string_view, std::int32_t> kTable[] = {
        {Harvell, 0},   {C91, 1},        {C360, 2}, {ZUR, 3},       {CXIAOMI, 4},   {COPPO, 5},
        {CDANGJOY, 6},  {CKUAIYONG, 20}, {CPP, 30}, {CCORVANE, 31}, {DODAZAVAZ, 32},
    };
    for (const auto& [n, id] : kTable)
        if (n == name) return id;
    // The fallback equals the id of harvell, so a caller cannot tell an unknown name from that
    // platform.
    return 0;
}

InitSDK* InitSDK::existing(rt::Injector& injector) { return injector.tryGetInstance<InitSDK>(); }

InitSDK& InitSDK::instance(rt::Injector& injector, rt::Stage& stage, const std::string& usePlatformName,
                           std::function<void()> initOKCallBack) {
    if (auto* made = existing(injector)) return *made;
    auto& state = injector.getInstance<ConfigState>();
    // The injector takes ownership, which is why the object is fetched back from it below.
    // ConfigState and ChannelSdks have to be available in the injector by now.
    injector.mapValue<InitSDK>(std::make_unique<InitSDK>(injector.getInstance<ChannelSdks>(),
                                                         ChannelSettings::read(state.store), state.writableStore,
                                                         stage, usePlatformName, std::move(initOKCallBack)));
    return injector.getInstance<InitSDK>();
}

InitSDK::InitSDK(ChannelSdks& sdks, ChannelSettings settings, rt::KeyValueStore* store, rt::Stage& stage_,
                 std::string name, std::function<void()> callback)
    : stage(stage_), usePlatformName(std::move(name)), initOKCallBack(std::move(callback)), sdks_(sdks),
      settings_(std::move(settings)), store_(store) {}

void InitSDK::initSdk() {
    if (store_) store_->set("initsdk", true);
    // A repeated start must not add a second key listener, or one press of the back key would be
    // handled twice.
    if (!keysHeard_) {
        keysHeard_ = true;
        connections_ += sdks_.phone().device.keyDown.add([this](rt::KeyDownEvent& e) { onKeyDown(e); });
    }
    rt::log("sdk", "start of the platform \"" + usePlatformName + "\"");
    if (Mobile::isAndroid())
        startAndroid();
    else if (Mobile::isIOS())
        startIOS();
}

// Can be reached again when an SDK repeats its ready report. The flag is set before the callback
// runs, so a report arriving during the callback does not run it a second time.
void InitSDK::ready() {
    if (isInitSucceeded) return;
    isInitSucceeded = true;
    rt::log("sdk", "platform \"" + usePlatformName + "\" ready");
    if (initOKCallBack) initOKCallBack();
}

void InitSDK::listenThrottle() {
    connections_ += sdks_.phone().device.throttle.add([this](const std::string& s) { onThrottle(s); });
}

void InitSDK::startAndroid() {
    const auto& n = usePlatformName;
    const auto& s = settings_;
    if (n == Harvell) {
        sdks_.harvell().init(s.harvellAppId);
        ready();
    } else if (n == C91) {
        auto& nd = sdks_.nd91();
        // The listener is added before init91SDK because the ready report can arrive while that
        // call is still running, as it does on the simulated phone. NdExitFunction is the answer
        // to the ndExit call made by the back key.
        connections_ += nd.reports.add([this](const std::string& code, const std::string& level) {
            if (code == "NdInitFunction" && VendorSDK::readsAs(level, 0))
                ready();
            else if (code == "NdExitFunction")
                exitApp();
        });
        nd.init91SDK(s.nd91AppId, s.nd91AppKey, 0);
        nd.ndToolBarShow(1);
        nd.ndSetRestartWhenSwitchAccount(true);
        listenThrottle();
    } else if (n == C360) {
        sdks_.vrx().qihoo360SDK->init(false);
        ready();
    } else if (n == ZUR) {
        auto& uc = sdks_.uc();
        uc.setLogLevel(2);
        uc.setOrientation(0);
        uc.setLoginUISwitch(1);
        // Connected before initSDK for the same reason as above. Code 0 of InitSDK means ready;
        // ExitSDK ends the app only with code -702, and any other exit code leaves the game
        // running.
        connections_ += uc.callbacks.add([this, &uc](const UCCallback& c) {
            if (c.type == "InitSDK" && c.code == 0) {
                ready();
            } else if (c.type == "ExitSDK" && c.code == -702) {
                // Released before the exit, since nothing after the exit can be counted on to run.
                uc.dealloc();
                exitApp();
            }
        });
        uc.initSDK(false, 2, s.ucCpId, s.ucGameId, 0, "测试服", true, false);
    } else if (n == CXIAOMI) {
        sdks_.vrx().xiaomiSDK->init(s.xiaomiAppId, s.xiaomiAppKey, "online", "custom", "vertical");
        ready();
    } else if (n == COPPO) {
        // Lets onThrottle hide and show the SDK's sprite as the app leaves and returns.
        listenThrottle();
        sdks_.vrx().oppoSDK->initSDK(s.oppoAppKey, s.oppoAppSecret, false, true);
        ready();
    } else if (n == CDANGJOY) {
        sdks_.vrx().downjoySDK->init(s.downjoyMerchantId, s.downjoyAppId, "1", s.downjoyAppKey);
        ready();
    } else {
        // No ready call here: initOKCallBack does not run and the back key stays without effect.
        rt::log("sdk", "no SDK for the platform \"" + n + "\" on this system", 5);
    }
}

void InitSDK::startIOS() {
    const auto& n = usePlatformName;
    const auto& s = settings_;
    if (n == C91) {
        listenThrottle();
        auto& nd = sdks_.nd91Ios();
        // Connected before NdInitSDK, so that an immediate finish notification is not missed.
        connections_ += nd.reports.add([this](const std::string& code, const std::string& level) {
            if (code == "kNdCPInitDidFinishNotification" && VendorSDK::readsAs(level, 0)) ready();
        });
        nd.NdSetScreenOrientation(1);
        nd.NdSetAutoRotation(false);
        nd.NdInitSDK(s.nd91AppId, s.nd91IosAppKey, 0);
    } else if (n == CPP) {
        auto& pp = sdks_.pp();
        pp.initSDKPlatform(s.ppAppId, s.ppAppKey, 6, true, true, true, true, "关闭充值提示语", true, true, true, true);
        // The first argument the app is invoked with is passed on as a payment result; an empty
        // list is ignored. The reference to pp stays good because ChannelSdks keeps its bridges
        // for the run.
        connections_ += sdks_.phone().device.invoke.add([&pp](const std::vector<std::string>& args) {
            if (!args.empty()) pp.alixPayResult(args.front());
        });
        ready();
    } else if (n == CKUAIYONG) {
        sdks_.ky().initSdk();
        ready();
    } else if (n == CCORVANE || n == DODAZAVAZ) {
        // Both platforms use the same bridge here; they differ in how purchases are simulated, see
        // SimulatedPhone::act.
        sdks_.corvane().initSDK();
        ready();
    } else {
        rt::log("sdk", "no SDK for the platform \"" + n + "\" on this system", 5);
    }
}

void InitSDK::onKeyDown(rt::KeyDownEvent& e) {
    // Only the default action is suppressed; Escape never opens the quit question.
    if (e.keyCode == kEscapeKey) {
        e.preventDefault();
        return;
    }
    if (e.keyCode != rt::DeviceServices::kBackKey) return;
    // Suppressed even before the SDK is ready, so the system's own handling of the back key does
    // not take over during the start.
    e.preventDefault();
    if (!isInitSucceeded) return;
    // On Android c91 and on zur the SDK is asked to exit, and the app ends when its report reaches
    // the listener from startAndroid. The other platforms get the game's own question.
    if (usePlatformName == C91) {
        if (Mobile::isAndroid())
            sdks_.nd91().ndExit();
        else
            sdks_.nd91Ios().NdLogout(0);
    } else if (usePlatformName == ZUR) {
        sdks_.uc().exitSDKEx();
    } else {
        askQuit();
    }
}

void InitSDK::askQuit() {
    // The answer is the index of the pressed button as text: "0" is kQuitButton because it stands
    // first in the list. Swapping the buttons would swap the meaning.
    sdks_.phone().alerts.show(kQuitMessage, kQuitTitle, {kQuitButton, kStayButton}, [this](const std::string& index) {
        if (index != "0") return;
        // The channel's own exit or logout comes before the app's exit, while the bridge can still
        // be called.
        if (usePlatformName == CDANGJOY) sdks_.vrx().downjoySDK->exitSDK();
        if (usePlatformName == CKUAIYONG && Mobile::isIOS()) sdks_.ky().logOut();
        exitApp();
    });
}

void InitSDK::onThrottle(const std::string& state) {
    if (usePlatformName == C91) {
        if (state == "throttle") {
            if (!sdks_.nd91().ndCheckAppOnForeground()) isAppForeground = false;
        } else if (state == "resume" && !isAppForeground) {
            // Reset first, so one return to the foreground leads to one pause call; a "resume"
            // without a noted background does nothing.
            isAppForeground = true;
            if (Mobile::isAndroid())
                sdks_.nd91().ndPause();
            else
                sdks_.nd91Ios().NdPause();
        }
    } else if (usePlatformName == COPPO) {
        if (state == "throttle")
            sdks_.vrx().oppoSDK->hideSprite();
        else if (state == "resume")
            sdks_.vrx().oppoSDK->showSprite();
    }
}

void InitSDK::exitApp() { sdks_.phone().device.exit(); }

}  // namespace game
