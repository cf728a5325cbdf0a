/*
 * Packs push requests into argument lists for the native side. startApp has a function of its own,
 * while the other operations share one through deal and are told apart by the number at the front
 * of the list: setTag("vip") sends {1, "vip"}.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/update/UpdateNames.h"
#include "game/share/vrx/BaseInterface.h"

namespace game::updatevrx {

// The iOS push service of the update bridge: "vrx_init" to start, numbered "vrx_deal" after.
class IosPushInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    // With the defaults, startApp(7, "k") sends {7, "k", 0, "d"}.
    void startApp(std::int32_t appID, const std::string& appKey, std::int32_t isAcount = 0,
                  const std::string& acount = "d") {
        call(VRX_INIT, {appID, appKey, isAcount, acount});
    }
    void setTag(const std::string& tag) { deal({1, tag}); }
    void delTag(const std::string& tag) { deal({2, tag}); }
    void unRegisterDevice() { deal({3, std::string("xx")}); }
    void setAccount(const std::string& account) { deal({4, account}); }
    void delLocationNotification(const std::string& userInfoKey, const std::string& userInfoValue) {
        deal({5, userInfoKey, userInfoValue});
    }
    void clearLocalNotifications() { deal({6}); }
    // Arguments travel by position after the 7. activateTime and badge are both integers, so
    // swapping them would still compile.
    void localNotification(const std::string& alertBody, std::int32_t activateTime, std::int32_t badge,
                           const std::string& alertAction, const std::string& key, const std::string& value) {
        deal({7, alertBody, activateTime, badge, alertAction, key, value});
    }

private:
    void deal(rt::NativeArgs args) { call(VRX_DEAL, std::move(args)); }
};

}  // namespace game::updatevrx
