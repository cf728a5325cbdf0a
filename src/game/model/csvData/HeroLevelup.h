/*
 * Gives the experience figures for one pairing of hero level and hero quality, as four integers
 * found by column name.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "HeroLevelup". Experience of one hero level and quality.
class HeroLevelup : public CsvRow<HeroLevelup, 4> {
public:
    static constexpr std::string_view kName = "HeroLevelup";
    static constexpr CsvField kFields[] = {
        {"HeroLv", 1, Int, "英雄等级"},
        {"HeroQual", 2, Int, "英雄品质"},
        {"ExpReq", 3, Int, "升级所需"},
        {"ExpPro", 4, Int, "材料提供"},
    };

    static constexpr int ID_HeroLv = csvColumn(kFields, "HeroLv");
    static constexpr int ID_HeroQual = csvColumn(kFields, "HeroQual");
    static constexpr int ID_ExpReq = csvColumn(kFields, "ExpReq");
    static constexpr int ID_ExpPro = csvColumn(kFields, "ExpPro");

    // Level alone doesn't identify a row; it has to be matched together with HeroQual.
    std::int32_t HeroLv() const { return get<"HeroLv">(); }
    std::int32_t HeroQual() const { return get<"HeroQual">(); }
    std::int32_t ExpReq() const { return get<"ExpReq">(); }
    // Labelled as what the hero provides as material, whereas ExpReq is what it needs to level up.
    std::int32_t ExpPro() const { return get<"ExpPro">(); }
};

}  // namespace game
