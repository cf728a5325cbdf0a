/*
 * Forwards each operation to the iOS extension under the method's own name, with the arguments in
 * declaration order. Login, logout and payment are requests without a return value; sessionId and
 * loginUin query the native side on every call and keep nothing here.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vendor/VendorSDK.h"

namespace game {

// The 91 store SDK's iOS wrapper.
class Nd91IosSDK : public VendorSDK {
public:
    static constexpr const char* kExtensionId = "vendor.nd91.ios";
    explicit Nd91IosSDK(rt::NativeExtensions& e) : VendorSDK(e, kExtensionId) {}

    void NdSetScreenOrientation(std::int32_t o) { call("NdSetScreenOrientation", {o}); }
    void NdSetAutoRotation(bool on) { call("NdSetAutoRotation", {on}); }
    void NdInitSDK(std::int32_t appId, const std::string& appKey, std::int32_t versionCheck) {
        call("NdInitSDK", {appId, appKey, versionCheck});
    }
    void NdLogin(std::int32_t flag) { call("NdLogin", {flag}); }
    std::string sessionId() const { return ask("sessionId"); }
    std::string loginUin() const { return ask("loginUin"); }
    // Takes the same seven arguments in the same order as ndUniPay in the Android wrapper, so a
    // change to one list needs checking against the other.
    void NdUniPay(const std::string& orderId, const std::string& productId, const std::string& productName,
                  std::int32_t listPrice, std::int32_t price, std::int32_t count, const std::string& description) {
        call("NdUniPay", {orderId, productId, productName, listPrice, price, count, description});
    }
    void NdLogout(std::int32_t flag) { call("NdLogout", {flag}); }
    void NdPause() { call("NdPause"); }
};

}  // namespace game
