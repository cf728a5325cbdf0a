#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The distribution channels: the numeric id the account server gets for a channel string.
class Qudao {
public:
    Qudao() = delete;
    // Exact, case-sensitive; any other text (the empty one too) gives 0.
    static std::int32_t getID(std::string_view channel);
    // Feature switches; each answers the same for every channel.
    static bool ifCouldPay(std::string_view) { return true; }
    static bool isTurntable(std::string_view) { return false; }
    static bool ifShouChong(std::string_view) { return false; }
    static bool ifShouBanDuiHuan(std::string_view) { return false; }
};

}  // namespace game
