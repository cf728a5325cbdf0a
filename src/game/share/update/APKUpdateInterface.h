#pragma once
#include <string>

#include "game/share/update/UpdateNames.h"
#include "game/share/vrx/BaseInterface.h"

namespace game::updatevrx {

// Self-update, device id, local notices and the service push of the update bridge.
class APKUpdateInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void update(const std::string& url, const std::string& fileName, const std::string& titleName,
                const std::string& messageTxt, const std::string& nowVersion, const std::string& newVersion) {
        call(VRX_UPDATE, {url, fileName, titleName, messageTxt, nowVersion, newVersion});
    }
    void getDeviceID() {
        call(VRX_GETDEVICEID, {0});
        call(VRX_GETDEVICEID, {1});
    }
    void pushMessage(const std::string& title, const std::string& message, const std::string& time) {
        call(VRX_PUSHMSG, {title, message, time});
    }
    // Takes a flag first where the push interface's calls take an operation number.
    void servicePushInit(bool debug, bool isAcount, const std::string& acount = "device",
                         const std::string& key = "key", const std::string& icon = "images/icon.png") {
        call(VRX_PUSHSERVICE, {debug, isAcount, acount, key, icon});
    }
    void serviceStopPush() { call(VRX_PUSHSTOPSERVICE, {}); }
};

}  // namespace game::updatevrx
