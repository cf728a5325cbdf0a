/*
 * Listens to the base class's raw reports and passes each one with an integer code on as a
 * UCCallback.
 */
#include "game/share/vendor/UCGameSDK.h"

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace game {

UCGameSDK::UCGameSDK(rt::NativeExtensions& e) : VendorSDK(e, kExtensionId) {
    reports_ = reports.add([this](const std::string& type, const std::string& level) {
        const auto j = nlohmann::json::parse(level, nullptr, false);
        if (!j.is_object() || !j.contains("code") || !j["code"].is_number_integer()) {
            rt::log("sdk", "UC callback \"" + type + "\" without a readable code; ignored", 5);
            return;
        }
        const auto d = j.find("data");
        // `data` is turned back into JSON text, so a string value keeps its quotes and a JSON null
        // becomes "null"; only an absent key gives an empty string.
        callbacks.dispatch(UCCallback{type, j["code"].get<std::int32_t>(), d == j.end() ? std::string() : d->dump()});
    });
}

}  // namespace game
