#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/share/ChannelSettings.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Injector;
class KeyValueStore;
class Stage;
struct KeyDownEvent;
}  // namespace rt

namespace game {

class ChannelSdks;

// The store platforms and the start of the configured platform's SDK, once per run; the
// object then owns the back key (the channel's exit or a quit question) and passes the
// app's throttle states to the SDKs that want them.
class InitSDK {
public:
    static constexpr const char* Harvell = "harvell";
    static constexpr const char* C91 = "c91";
    static constexpr const char* C360 = "c360";
    static constexpr const char* ZUR = "zur";
    static constexpr const char* CXIAOMI = "cxiaomi";
    static constexpr const char* COPPO = "coppo";
    static constexpr const char* CDANGJOY = "cdangjoy";
    static constexpr const char* CKUAIYONG = "ckuaiyong";
    static constexpr const char* CPP = "cpp";
    static constexpr const char* CCORVANE = "ccorvane";
    static constexpr const char* DODAZAVAZ = "dodazavaz";

    static constexpr const char* kQuitMessage = "是否退出游戏？";
    static constexpr const char* kQuitTitle = "Vendaril";
    static constexpr const char* kQuitButton = "狠心的退出";
    static constexpr const char* kStayButton = "继续游戏";
    static constexpr std::int32_t kEscapeKey = 27;

    // Exact and case-sensitive; any other name gives 0.
    static std::int32_t getID(std::string_view platformName);

    // The one object of the client: the first call makes it from its arguments, every later
    // call returns it and ignores its own.
    static InitSDK& instance(rt::Injector& injector, rt::Stage& stage, const std::string& usePlatformName,
                             std::function<void()> initOKCallBack);
    // The object, when one was made.
    static InitSDK* existing(rt::Injector& injector);

    InitSDK(ChannelSdks& sdks, ChannelSettings settings, rt::KeyValueStore* store, rt::Stage& stage,
            std::string usePlatformName, std::function<void()> initOKCallBack);
    InitSDK(const InitSDK&) = delete;
    InitSDK& operator=(const InitSDK&) = delete;

    void initSdk();

    rt::Stage& stage;
    const std::string usePlatformName;
    bool isAppForeground = true;
    bool isInitSucceeded = false;
    const std::function<void()> initOKCallBack;

private:
    void startAndroid();
    void startIOS();
    void ready();
    void onKeyDown(rt::KeyDownEvent& e);
    void askQuit();
    void onThrottle(const std::string& state);
    void listenThrottle();
    void exitApp();

    ChannelSdks& sdks_;
    ChannelSettings settings_;
    rt::KeyValueStore* store_;
    rt::ConnectionBag connections_;
    bool keysHeard_ = false;
};

}  // namespace game
