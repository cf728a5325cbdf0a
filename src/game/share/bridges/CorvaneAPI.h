#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace game {

// A report of the publisher SDK: its code is the type, its level the data.
struct CorvaneEvent {
    static constexpr const char* onlogin = "onlogin";
    static constexpr const char* onlogout = "onlogout";
    static constexpr const char* onPay = "onPay";
    static constexpr const char* kLoginSuccess = "LOGIN_VRX_SUCESS";
    static constexpr const char* kPaySuccess = "PAY_VRX_SUCESS";
    std::string type;
    std::string data;
};

// The bridge to the publisher SDK (iOS). Nothing but initSDK reaches the native side
// before initSDK has made its start call.
class CorvaneAPI {
public:
    static constexpr const char* kExtensionId = "com.corvane.vrx.CorvaneVRX";

    explicit CorvaneAPI(rt::NativeExtensions& extensions);

    void initSDK();
    void login(std::int32_t appId, const std::string& appKey, const std::string& umengKey,
               const std::string& talkingdataKey, std::int32_t OrientationProtrait);
    void pay();
    void setUser(std::int32_t type, const std::string& servId = {}, const std::string& servName = {},
                 const std::string& roleId = {}, const std::string& roleLv = {}, const std::string& roleName = {});
    void showUserView();
    void loout();

    bool isReg() const { return _isReg; }
    rt::Signal<const CorvaneEvent&> events;

private:
    void call(const std::string& name, rt::NativeArgs args = {});

    bool _isReg = false;
    std::shared_ptr<rt::ExtensionContext> context_;
    rt::Connection status_;
};

}  // namespace game
