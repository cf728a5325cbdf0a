/*
 * Turns typed calls into named operations on the "vendor.pp" extension through VendorSDK::call,
 * which does nothing when that extension could not be created. No method returns a result, so a
 * caller cannot tell from the call whether it worked. What the native side answers comes through
 * the inherited `reports` signal, where a listener compares the code with the event names declared
 * here.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vendor/VendorSDK.h"

namespace game {

// The PP store SDK (iOS). Reports: the event type as the code, its `typeEvent` text as the level.
class PPSDK : public VendorSDK {
public:
    static constexpr const char* kExtensionId = "vendor.pp";
    static constexpr const char* kLogin = "PPLoginEvent";
    static constexpr const char* kLogOff = "PPLogOffEvent";
    static constexpr const char* kClosePage = "PPClosePageViewEvent";
    static constexpr const char* kPay = "PPPayEvent";
    explicit PPSDK(rt::NativeExtensions& e) : VendorSDK(e, kExtensionId) {}

    void initSDKPlatform(std::int32_t appId, const std::string& appKey, std::int32_t amount, bool logData,
                         bool longConnection, bool loginAfterLogout, bool rechargeOpen, const std::string& closedText,
                         bool left, bool right, bool portrait, bool upsideDown) {
        // The values travel by position, without their names, so this order is part of the
        // agreement with the native function. Inserting or swapping one shifts what the other side
        // reads.
        call("initSDKPlatform", {appId, appKey, amount, logData, longConnection, loginAfterLogout, rechargeOpen,
                                 closedText, left, right, portrait, upsideDown});
    }
    void showLoginView() { call("showLoginView"); }
    void exchangeGoods(std::int32_t amount, const std::string& orderId, const std::string& name,
                       const std::string& roleId, std::int32_t zone) {
        call("exchangeGoods", {amount, orderId, name, roleId, zone});
    }
    void alixPayResult(const std::string& url) { call("alixPayResult", {url}); }
    void showCenter() { call("showCenter"); }
};

}  // namespace game
