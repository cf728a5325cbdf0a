/*
 * Derives the title and the experience fill from the CSV tables, keeping no state of its own.
 */
#include "game/ui/PopScreen/PlayerInfoText.h"

#include <algorithm>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Salary.h"

namespace game {

std::string playerTitle(const CsvManager& csv, std::int32_t level, std::int32_t arenaRank) {
    const Salary* best = nullptr;
    if (const auto* rows = csv.getTargetArr<Salary>())
        for (const Salary& s : *rows) {
            // A smaller arena rank is better: a row with Rank 500 accepts 320 but not 501.
            const bool rankMet = s.Rank() == ArenaChallenges::kAnyRank || s.Rank() >= arenaRank;
            if (s.Level() <= level && rankMet && (!best || s.Level() > best->Level())) best = &s;
        }
    return best ? std::string(best->Name()) : std::string();
}

double experienceFill(const CsvManager& csv, std::int32_t level, std::int32_t exp) {
    const Levelup* row = csv.getAppointData<Levelup, "Lv">(level);
    if (!row || row->ExpReq() <= 0) return 1;
    // 50 of 200 gives 0.25, and 250 of 200 is held at 1.
    return std::clamp(double(exp) / row->ExpReq(), 0.0, 1.0);
}

}  // namespace game
