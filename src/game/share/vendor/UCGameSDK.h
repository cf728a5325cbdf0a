#pragma once
#include <cstdint>
#include <string>

#include "game/share/vendor/VendorSDK.h"

namespace game {

// One callback of the UC SDK ("EVENT_TYPE_UCGameSDKCallback"): its type, code and data
// (a JSON object text; the pay callback's holds "orderId").
struct UCCallback {
    static constexpr const char* kEventType = "EVENT_TYPE_UCGameSDKCallback";
    std::string type;
    std::int32_t code = 0;
    std::string data;
};

// The UC store SDK (Android). Its reports carry the callback type as the code and
// {"code": n, "data": {...}} as the level; one that does not read so is logged and dropped.
class UCGameSDK : public VendorSDK {
public:
    static constexpr const char* kExtensionId = "vendor.uc";
    explicit UCGameSDK(rt::NativeExtensions& e);

    void setLogLevel(std::int32_t v) { call("setLogLevel", {v}); }
    void setOrientation(std::int32_t v) { call("setOrientation", {v}); }
    void setLoginUISwitch(std::int32_t v) { call("setLoginUISwitch", {v}); }
    void initSDK(bool debug, std::int32_t logLevel, std::int32_t cpId, std::int32_t gameId, std::int32_t serverId,
                 const std::string& serverName, bool enablePayHistory, bool enableLogout) {
        call("initSDK", {debug, logLevel, cpId, gameId, serverId, serverName, enablePayHistory, enableLogout});
    }
    void login(bool enableGameAccount, const std::string& gameAccountTitle) {
        call("login", {enableGameAccount, gameAccountTitle});
    }
    std::string getSid() const { return ask("getSid"); }
    void createFloatButton() { call("createFloatButton"); }
    void showFloatButton(std::int32_t x, std::int32_t y, bool visible) { call("showFloatButton", {x, y, visible}); }
    void pay(bool customerService, std::int32_t amount, std::int32_t serverId, const std::string& roleId,
             const std::string& roleName, const std::string& grade, const std::string& callbackInfo) {
        call("pay", {customerService, amount, serverId, roleId, roleName, grade, callbackInfo});
    }
    void exitSDKEx() { call("exitSDKEx"); }
    void dealloc() { call("dealloc"); }
    void submitExtendData(const std::string& type, const std::string& json) { call("submitExtendData", {type, json}); }

    rt::Signal<const UCCallback&> callbacks;

private:
    rt::Connection reports_;
};

}  // namespace game
