/*
 * Gives a record of fourteen integer combat stats, each reachable by name or by number. kFields
 * lists the stats, the ID_ constants are looked up in it at compile time, and the accessors hand
 * the same names to the get of CsvRow. The quoted names tie these three groups together, so a
 * renamed stat has to change in all of them.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// The fourteen combat stats, numbered by stat id (1 ATK to 14 StunResist) as attribute
// cells name them. Never loaded: built empty and filled by code.
class EquipmentNature : public CsvRow<EquipmentNature, 14> {
public:
    static constexpr std::string_view kName = "EquipmentNature";
    // The second value of an entry is the stat id as well as the column number, so the entries
    // can't be renumbered freely: an attribute cell that names stat 4 means Armor. The list must
    // stay above the ID_ constants, because their initializers read it while the class body is
    // still being compiled.
    static constexpr CsvField kFields[] = {
        {"ATK", 1, Int, "攻击力"},
        {"HP", 2, Int, "血量"},
        {"ArmorPen", 3, Int, "物穿"},
        {"Armor", 4, Int, "护甲"},
        {"MagicPen", 5, Int, "法穿"},
        {"MagicResist", 6, Int, "法抗"},
        {"CriticalChance", 7, Int, "暴击"},
        {"Tough", 8, Int, "韧性"},
        {"AR", 9, Int, "命中"},
        {"Dodge", 10, Int, "闪避"},
        {"SuckB", 11, Int, "吸血"},
        {"Rebound", 12, Int, "反弹"},
        {"Stun", 13, Int, "击晕"},
        {"StunResist", 14, Int, "抗晕"},
    };

    static constexpr int ID_ATK = csvColumn(kFields, "ATK");
    static constexpr int ID_HP = csvColumn(kFields, "HP");
    static constexpr int ID_ArmorPen = csvColumn(kFields, "ArmorPen");
    static constexpr int ID_Armor = csvColumn(kFields, "Armor");
    static constexpr int ID_MagicPen = csvColumn(kFields, "MagicPen");
    static constexpr int ID_MagicResist = csvColumn(kFields, "MagicResist");
    static constexpr int ID_CriticalChance = csvColumn(kFields, "CriticalChance");
    static constexpr int ID_Tough = csvColumn(kFields, "Tough");
    // AR is labelled 命中, the stat for landing a hit, and stands next to Dodge, the stat for
    // evading one.
    static constexpr int ID_AR = csvColumn(kFields, "AR");
    static constexpr int ID_Dodge = csvColumn(kFields, "Dodge");
    static constexpr int ID_SuckB = csvColumn(kFields, "SuckB");
    static constexpr int ID_Rebound = csvColumn(kFields, "Rebound");
    static constexpr int ID_Stun = csvColumn(kFields, "Stun");
    static constexpr int ID_StunResist = csvColumn(kFields, "StunResist");

    std::int32_t ATK() const { return get<"ATK">(); }
    std::int32_t HP() const { return get<"HP">(); }
    std::int32_t ArmorPen() const { return get<"ArmorPen">(); }
    std::int32_t Armor() const { return get<"Armor">(); }
    std::int32_t MagicPen() const { return get<"MagicPen">(); }
    std::int32_t MagicResist() const { return get<"MagicResist">(); }
    std::int32_t CriticalChance() const { return get<"CriticalChance">(); }
    std::int32_t Tough() const { return get<"Tough">(); }
    std::int32_t AR() const { return get<"AR">(); }
    std::int32_t Dodge() const { return get<"Dodge">(); }
    std::int32_t SuckB() const { return get<"SuckB">(); }
    std::int32_t Rebound() const { return get<"Rebound">(); }
    std::int32_t Stun() const { return get<"Stun">(); }
    std::int32_t StunResist() const { return get<"StunResist">(); }
};

}  // namespace game
