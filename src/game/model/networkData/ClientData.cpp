/*
 * Writes the guide index as a small JSON object and reads it back, starting from 0 so that
 * unusable text cannot leave an older value behind.
 */
#include "game/model/networkData/ClientData.h"

#include <nlohmann/json.hpp>

namespace game {

std::string ClientData::getJsonValue() const { return nlohmann::json{{"GuideIndex", GuideIndex}}.dump(); }

void ClientData::setJsonValue(const std::string& text) {
    GuideIndex = 0;
    // With exceptions off, broken text parses to a discarded value, which fails the object test
    // below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return;
    const auto it = j.find("GuideIndex");
    if (it != j.end() && it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) GuideIndex = static_cast<std::int32_t>(v);
    }
}

}  // namespace game
