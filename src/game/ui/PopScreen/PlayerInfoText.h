#pragma once
#include <cstdint>
#include <string>

namespace game {

class CsvManager;

// The player pop-up's title: of the Salary rows whose Level the player has reached and
// whose Rank the arena rank meets (a Rank of 30000 is met by any rank), the one with the
// greatest Level (the first of them in table order); empty when none qualifies.
std::string playerTitle(const CsvManager& csv, std::int32_t level, std::int32_t arenaRank);

// The experience bar's fill: exp over the ExpReq of the player level's Levelup row, kept
// within 0..1. A level without a row (or with no requirement) is past the table's end,
// where nothing is left to gain: the bar is full.
double experienceFill(const CsvManager& csv, std::int32_t level, std::int32_t exp);

// Arena challenges left of the daily 15: "n/15".
struct ArenaChallenges {
    static constexpr std::int32_t kPerDay = 15;
    static constexpr std::int32_t kAnyRank = 30000;
    static std::string text(std::int32_t used) { return std::to_string(left(used)) + "/" + std::to_string(kPerDay); }
    static std::int32_t left(std::int32_t used) { return kPerDay - used; }
    // Challenges come back on the full hour while some are missing.
    static bool refilling(std::int32_t used) { return left(used) < kPerDay; }
    // Seconds the countdown shows: to the next full hour while challenges are missing, else 0.
    static std::int64_t countdown(std::int32_t used, std::int64_t nowSeconds) {
        return refilling(used) ? 3600 - nowSeconds % 3600 : 0;
    }
};

}  // namespace game
