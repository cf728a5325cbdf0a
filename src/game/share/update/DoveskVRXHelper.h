#pragma once
#include <memory>

#include "game/share/update/APKUpdateInterface.h"
#include "game/share/update/IosPushInterface.h"
#include "game/share/update/XingeInterface.h"
#include "game/share/vrx/VRXBridge.h"

namespace game::updatevrx {

// The update and push bridge: the extension "com.dovesk.update.VRXManager", its own
// context (nothing shared with the multi-store bridge) and three interfaces on it.
class DoveskVRXHelper : public VRXBridge {
public:
    static constexpr const char* kExtensionId = "com.dovesk.update.VRXManager";
    static constexpr const char* kContextType = "vrxutilmanager";

    explicit DoveskVRXHelper(rt::NativeExtensions& extensions)
        : VRXBridge(extensions, kExtensionId, kContextType),
          apkupdateSDK(std::make_unique<APKUpdateInterface>(context())),
          iosPushSDK(std::make_unique<IosPushInterface>(context())),
          xingeSDK(std::make_unique<XingeInterface>(context())) {}

    void dispose() override {
        VRXBridge::dispose();
        apkupdateSDK->dispose();
        iosPushSDK->dispose();
        xingeSDK->dispose();
    }

    std::unique_ptr<APKUpdateInterface> apkupdateSDK;
    std::unique_ptr<IosPushInterface> iosPushSDK;
    std::unique_ptr<XingeInterface> xingeSDK;
};

}  // namespace game::updatevrx
