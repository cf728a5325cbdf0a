#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/HeroFightInfo.h"

namespace game {

// An enemy that a map names by Hero id, valued as a bare hero of that row at a level, class 5
// and its slot (no gear, treasures or active fates); null when the id has no Hero row.
inline std::shared_ptr<HeroFightInfo> enemyHero(const CsvManager& csv, std::int32_t heroId, std::int32_t level,
                                                std::int32_t slot = 0) {
    constexpr std::int32_t kEnemyClass = 5;
    const auto* rows = csv.getTargetArr<Hero>();
    if (!rows || std::none_of(rows->begin(), rows->end(), [heroId](const Hero& h) { return h.HeroID() == heroId; }))
        return nullptr;
    auto rec = std::make_shared<SHeroInfoToClient>();
    rec->dwHeroID = heroId;
    rec->dwLevel = level;
    rec->dwClass = kEnemyClass;
    rec->dwPos = slot;
    return std::make_shared<HeroFightInfo>(rec, std::nullopt, std::nullopt, HeroFightInfo::HeroIds{}, &csv, nullptr);
}

}  // namespace game
