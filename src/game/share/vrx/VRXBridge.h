#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/share/vrx/VRXSyncEvent.h"
#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace game {

// What the two bridges of this system's own share: one extension context, an optional
// callback and the re-dispatch of every status report as "vrx_sysc_event" (the callback
// first, then the listeners in the order they were added).
class VRXBridge {
public:
    VRXBridge(rt::NativeExtensions& extensions, const std::string& extensionId, const std::string& contextType);
    virtual ~VRXBridge() = default;
    VRXBridge(const VRXBridge&) = delete;
    VRXBridge& operator=(const VRXBridge&) = delete;

    void setCallBack(std::function<void(const std::string& code, const std::string& level)> callback) {
        callBack_ = std::move(callback);
    }
    // Stops listening to the native side; the interfaces drop the context.
    virtual void dispose();

    // "vrx_sysc_event".
    rt::Signal<const VRXSyncEvent&> vrx_sysc_event;

protected:
    const std::shared_ptr<rt::ExtensionContext>& context() const { return context_; }

private:
    std::shared_ptr<rt::ExtensionContext> context_;
    std::function<void(const std::string&, const std::string&)> callBack_;
    rt::Connection status_;
};

}  // namespace game
