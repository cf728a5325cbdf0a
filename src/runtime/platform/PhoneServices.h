#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Signal.h"

namespace rt {

// Which system the client runs on: the runtime's version text ("AND ...", "IOS ...", or
// the desktop's own) and the device maker's text.
struct SystemIdentity {
    std::string version;
    std::string manufacturer;
};

// A key pressed on the stage; a listener may keep the system from acting on it.
struct KeyDownEvent {
    std::int32_t keyCode = 0;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// The device and app services a phone build has.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual bool connected() const = 0;
    // Asks for a new start of the app (it happens once the app has exited).
    virtual void restart() = 0;
    // Asks the app to end; it ends after the handler that asked, never inside it.
    virtual void exit() = 0;
    virtual void keepAwake(bool on) = 0;

    static constexpr std::int32_t kBackKey = 16777238;
    Signal<KeyDownEvent&> keyDown;
    // "throttle", "pause" or "resume".
    Signal<const std::string&> throttle;
    // The arguments the app was invoked with.
    Signal<const std::vector<std::string>&> invoke;
};

// A system alert with buttons; it closes on a later turn with the index of the button
// pressed as text (or an empty text when dismissed).
class NativeAlerts {
public:
    virtual ~NativeAlerts() = default;
    virtual void show(const std::string& message, const std::string& title, const std::vector<std::string>& buttons,
                      std::function<void(const std::string& index)> onClose) = 0;
    // A system progress dialog.
    virtual void showProgress(const std::string& title, const std::string& message) = 0;
    virtual void setProgress(double done, double total) = 0;
    virtual void hideProgress() = 0;
};

// Everything a phone build reaches beyond the display: what a phone build fills with the
// real bridges, the desktop with the recording stand-ins.
struct PhoneServices {
    SystemIdentity identity;
    NativeExtensions& extensions;
    DeviceServices& device;
    NativeAlerts& alerts;
};

}  // namespace rt
