#pragma once
#include <cstdint>
#include <string>

namespace game {

class CsvManager;

// The player pop-up's title: of the Salary rows whose Level the player has reached and
// whose Rank the arena rank meets (a Rank of 30000 is met by any rank), the one with the
// greatest Level (the first of them in table order); empty when none qualifies.
std::string playerTitle(const CsvManager& csv, std::int32_t level, std::int32_t arenaRank);

// Arena challenges left of the daily 15: "n/15".
struct ArenaChallenges {
    static constexpr std::int32_t kPerDay = 15;
    static constexpr std::int32_t kAnyRank = 30000;
    static std::string text(std::int32_t used) { return std::to_string(left(used)) + "/" + std::to_string(kPerDay); }
    static std::int32_t left(std::int32_t used) { return kPerDay - used; }
    // Seconds the countdown shows: to the next full hour while challenges are missing, else 0.
    static std::int64_t countdown(std::int32_t used, std::int64_t nowSeconds) {
        return left(used) < kPerDay ? 3600 - nowSeconds % 3600 : 0;
    }
};

}  // namespace game
