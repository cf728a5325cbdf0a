#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CsvManager;
class HeroFightInfo;
class Monster;
class Skill;

// The names by which skill results and the augment table address a fighter's numbers: the
// numeric fields of Fighter, then the two augment-only entries.
enum class Nature : std::uint8_t {
    CriticalChance,
    Tough,
    SuckB,
    Rebound,
    ColorType,
    HP,
    MaxGas,
    Dodge,
    AR,
    ATK,
    Armor,
    ArmorPen,
    MagicResist,
    MagicPen,
    Qual,
    Stun,
    StunResist,
    Damage,
    pos,
    ClassCount,
    ColorRemoval,
    buff_vertigo,
    buff_resurrection,
    Count,
};
// The entry of a name; none for a name that is neither a field nor a known augment.
std::optional<Nature> natureOf(std::string_view name);

// The stat snapshot of one combatant, taken once from a Monster row or a hero's combat view,
// with its skills (skill 999999 always last) and the rage at which it counts as full.
class Fighter {
public:
    static constexpr std::int32_t kLastSkill = 999999;

    std::int32_t CriticalChance = 0, Tough = 0, SuckB = 0, Rebound = 0;
    std::int32_t ColorType = 0;  // read by nothing from a fighter
    std::int32_t HP = 0;         // maximum hit points
    std::int32_t MaxGas = 0;
    std::int32_t Dodge = 0, AR = 0, ATK = 0, Armor = 0, ArmorPen = 0, MagicResist = 0, MagicPen = 0;
    std::string Model;
    std::int32_t Qual = 0;
    std::int32_t Stun = 0, StunResist = 0;
    std::int32_t Damage = 0;  // base of the percent damage bonus; no table sets it
    std::int32_t pos = 0;     // slot index 0 to 5
    std::int32_t ClassCount = 0;
    std::int32_t ColorRemoval = 0;  // read by nothing from a fighter
    std::string Name;
    std::vector<const Skill*> Skills;

    // A fighter of that monster in slot index `slot`. Skill ids without a row are skipped
    // and logged on "殴打策划".
    void SetMonsterData(const CsvManager& csv, const Monster& row, std::int32_t slot);
    // A fighter of that hero; every number 0 and no skills for no view or an empty one.
    // Rage skills above the hero's class do not count for MaxGas.
    void SetHeroData(const CsvManager& csv, const HeroFightInfo* view);
    void dispose() { Skills.clear(); }

    // The field of that entry (0 for the augment-only entries).
    std::int32_t field(Nature n) const;
    // The field of that name, 0 when the fighter has none.
    std::int32_t field(std::string_view name) const;

private:
    // Skills from a "$" list with 999999 appended; MaxGas from the active rage skills of
    // class up to `maxClass`.
    void readSkills(const CsvManager& csv, std::string_view list, std::int32_t owner, std::int32_t maxClass);
};

}  // namespace game
