/*
 * Forwards each operation by name to the native extension through the base class. Requests use
 * call and return nothing, while the session id, user id and foreground state are read with ask,
 * which answers in text. No result is cached here, so each getter asks again.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vendor/VendorSDK.h"

namespace game {

// The 91 store SDK's Android wrapper. Reports: a code and an integer level as text.
class Nd91AndroidSDK : public VendorSDK {
public:
    static constexpr const char* kExtensionId = "vendor.nd91.android";
    explicit Nd91AndroidSDK(rt::NativeExtensions& e) : VendorSDK(e, kExtensionId) {}

    void init91SDK(std::int32_t appId, const std::string& appKey, std::int32_t versionCheck) {
        call("init91SDK", {appId, appKey, versionCheck});
    }
    void ndToolBarShow(std::int32_t position) { call("ndToolBarShow", {position}); }
    void ndSetRestartWhenSwitchAccount(bool on) { call("ndSetRestartWhenSwitchAccount", {on}); }
    void ndLogin() { call("ndLogin"); }
    std::string ndGetSessionId() const { return ask("ndGetSessionId"); }
    std::string ndGetLoginUin() const { return ask("ndGetLoginUin"); }
    // listPrice, price and count are neighbouring integers sent by position, so a swapped pair
    // compiles unnoticed.
    void ndUniPay(const std::string& orderId, const std::string& productId, const std::string& productName,
                  std::int32_t listPrice, std::int32_t price, std::int32_t count, const std::string& description) {
        call("ndUniPay", {orderId, productId, productName, listPrice, price, count, description});
    }
    // Just the exact text "true" counts as foreground; "True", "1" or an empty answer gives false.
    bool ndCheckAppOnForeground() const { return ask("ndCheckAppOnForeground") == "true"; }
    void ndPause() { call("ndPause"); }
    void ndExit() { call("ndExit"); }
};

}  // namespace game
