#include "game/ui/PopScreen/PlayerInfoText.h"

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Salary.h"

namespace game {

std::string playerTitle(const CsvManager& csv, std::int32_t level, std::int32_t arenaRank) {
    const Salary* best = nullptr;
    if (const auto* rows = csv.getTargetArr<Salary>())
        for (const Salary& s : *rows) {
            const bool rankMet = s.Rank() == ArenaChallenges::kAnyRank || s.Rank() >= arenaRank;
            if (s.Level() <= level && rankMet && (!best || s.Level() > best->Level())) best = &s;
        }
    return best ? std::string(best->Name()) : std::string();
}

}  // namespace game
