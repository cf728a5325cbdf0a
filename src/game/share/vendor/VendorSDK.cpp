/*
 * Creates the named extension once, passes operations to it by name and repeats its status reports
 * on `reports`; without a context, calls do nothing and questions get an empty string.
 */
#include "game/share/vendor/VendorSDK.h"

#include <charconv>

#include "runtime/log/Log.h"

namespace game {

VendorSDK::VendorSDK(rt::NativeExtensions& extensions, const std::string& extensionId)
    : context_(extensions.create(extensionId, "")) {
    if (!context_) {
        rt::log("sdk", "native extension \"" + extensionId + "\" is missing", 5);
        return;
    }
    status_ = context_->status.add(
        [this](const std::string& code, const std::string& level) { reports.dispatch(code, level); });
}

void VendorSDK::call(const std::string& name, rt::NativeArgs args) const {
    if (context_) context_->call(name, args);
}

bool VendorSDK::readsAs(const std::string& text, long number) {
    long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // `p == end` rejects trailing text: "1x" parses as 1 but stops at the x. A leading space or
    // plus sign fails too, while "01" does read as 1.
    return !text.empty() && ec == std::errc() && p == end && v == number;
}

std::string VendorSDK::ask(const std::string& name, rt::NativeArgs args) const {
    if (!context_) return {};
    return context_->call(name, args).value_or(std::string());
}

}  // namespace game
