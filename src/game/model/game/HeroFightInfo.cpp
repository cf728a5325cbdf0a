/*
 * Builds a hero's combat view from its record, its gear views and its Hero row.
 */
#include "game/model/game/HeroFightInfo.h"

#include "game/model/game/RowOrEmpty.h"

namespace game {

// The row lookup reads the member because record has been moved from; sHeroInfoToClient must stay
// declared before hero, and record must not be null.
HeroFightInfo::HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                             std::optional<TreasureViews> treasures, const CsvManager* csv)
    : sHeroInfoToClient(std::move(record)),
      equipmentFightInfos(std::move(equipments)),
      treasureFightInfos(std::move(treasures)),
      hero(rowOrEmpty<Hero>(csv, "HeroID", sHeroInfoToClient->dwHeroID)) {}

}  // namespace game
