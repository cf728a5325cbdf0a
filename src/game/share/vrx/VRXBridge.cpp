#include "game/share/vrx/VRXBridge.h"

#include "runtime/log/Log.h"

namespace game {

VRXBridge::VRXBridge(rt::NativeExtensions& extensions, const std::string& extensionId, const std::string& contextType)
    : context_(extensions.create(extensionId, contextType)) {
    if (!context_) {
        // The calls then go nowhere and no report ever comes, as with an SDK that never answers.
        rt::log("sdk", "native extension \"" + extensionId + "\" is missing", 5);
        return;
    }
    status_ = context_->status.add([this](const std::string& code, const std::string& level) {
        if (callBack_) callBack_(code, level);
        vrx_sysc_event.dispatch(VRXSyncEvent{code, level});
    });
}

void VRXBridge::dispose() {
    status_.disconnect();
    context_.reset();
}

}  // namespace game
