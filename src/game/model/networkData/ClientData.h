#pragma once
#include <cstdint>
#include <string>

namespace game {

// The client's own small state beside the player store: the guide step started last.
class ClientData {
public:
    std::int32_t GuideIndex = 0;

    // {"GuideIndex": n}
    std::string getJsonValue() const;
    // Takes "GuideIndex" from a JSON text; a missing or unreadable one gives 0.
    void setJsonValue(const std::string& text);
};

}  // namespace game
