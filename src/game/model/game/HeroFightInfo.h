#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/csvData/Hero.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"

namespace game {

class CsvManager;

// The combat view of one hero: the store's own record (shared, so level and class pushes
// show at once), its Hero row (an empty row, every number 0, when the table has none) and
// the views of the gear it wears, or none for a hero outside the line-up. The combat stats,
// fates and FightValue arrive with the combat view itself; until then FightValue is 0.
class HeroFightInfo {
public:
    using EquipmentViews = std::vector<std::shared_ptr<EquipmentFightInfo>>;
    using TreasureViews = std::vector<std::shared_ptr<TreasureFightInfo>>;

    HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                  std::optional<TreasureViews> treasures, const CsvManager* csv);

    std::int32_t HeroID() const { return sHeroInfoToClient->dwHeroID; }
    std::int32_t FightValue() const { return 0; }

    std::shared_ptr<SHeroInfoToClient> sHeroInfoToClient;
    std::optional<EquipmentViews> equipmentFightInfos;
    std::optional<TreasureViews> treasureFightInfos;
    const Hero* hero;
};

}  // namespace game
