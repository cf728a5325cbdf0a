#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace game {

// A store SDK reached through its vendor's own native wrapper: calls by operation name,
// reports as (code, level) on a later turn. The wrappers below give each SDK the
// operations the game uses.
class VendorSDK {
public:
    VendorSDK(rt::NativeExtensions& extensions, const std::string& extensionId);
    virtual ~VendorSDK() = default;
    VendorSDK(const VendorSDK&) = delete;
    VendorSDK& operator=(const VendorSDK&) = delete;

    rt::Signal<const std::string&, const std::string&> reports;

    // Whether a report's text reads as exactly this whole number ("1", not "1x" or "").
    static bool readsAs(const std::string& text, long number);

protected:
    void call(const std::string& name, rt::NativeArgs args = {}) const;
    // An operation that answers at once; empty without an answer.
    std::string ask(const std::string& name, rt::NativeArgs args = {}) const;

private:
    std::shared_ptr<rt::ExtensionContext> context_;
    rt::Connection status_;
};

}  // namespace game
