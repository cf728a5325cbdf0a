/*
 * Sends each operation as "vrx_init" with a number from 1 to 5 in front, so the numbers must stay
 * matched to their methods.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vrx/BaseInterface.h"

namespace game {

// The Xiaomi store through the multi-store bridge: every operation is a numbered "vrx_init".
class XiaomiInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void init(const std::string& appID, const std::string& appKey, const std::string& appStyle = "online",
              const std::string& payMode = "custom", const std::string& screenMode = "horizontal",
              const std::string& debugMode = "ONLINE") {
        // init("a", "k") goes out as 1, "a", "k", "online", "custom", "horizontal", "ONLINE"; the
        // texts are passed on unchanged, letter case included.
        numbered(1, {appID, appKey, appStyle, payMode, screenMode, debugMode});
    }
    void login() { numbered(2); }
    void pay(const std::string& orderID, const std::string& userInfo, std::int32_t mount, const std::string& userrmb,
             const std::string& vip, const std::string& lv, const std::string& union_, const std::string& rolename,
             const std::string& roleid, const std::string& servername) {
        // Only `mount` is sent as a number; userrmb, vip and lv are texts that the caller converts
        // beforehand.
        numbered(3, {orderID, userInfo, mount, userrmb, vip, lv, union_, rolename, roleid, servername});
    }
    void showFloat() { numbered(4); }
    void logout() { numbered(5); }
};

}  // namespace game
