/*
 * Fills a fighter's numbers and skill list from a Monster row or a hero's combat view, and lets
 * other code read those numbers by Nature or by name. Both setters copy the stats first and end in
 * readSkills, which resolves the skill ids against the skill table and derives MaxGas. A read by
 * name goes through natureOf to the same switch as a read by entry.
 */
#include "game/skill/Fighter.h"

#include <algorithm>
#include <array>
#include <climits>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Monster.h"
#include "game/model/csvData/Skill.h"
#include "game/model/game/HeroFightInfo.h"
#include "runtime/log/Log.h"

namespace game {
namespace {

// Must stay in the order of Nature: natureOf turns the position of a match straight into the enum
// value. A name left out would shift the later ones onto the wrong entries and still compile.
constexpr std::array<std::string_view, std::size_t(Nature::Count)> kNatureNames = {
    "CriticalChance", "Tough",     "SuckB",      "Rebound", "ColorType",  "HP",  "MaxGas",     "Dodge",
    "AR",             "ATK",       "Armor",      "ArmorPen", "MagicResist", "MagicPen", "Qual", "Stun",
    "StunResist",     "Damage",    "pos",        "ClassCount", "ColorRemoval", "buff_vertigo", "buff_resurrection",
};

}  // namespace

std::optional<Nature> natureOf(std::string_view name) {
    for (std::size_t i = 0; i < kNatureNames.size(); ++i)
        if (kNatureNames[i] == name) return Nature(i);
    return std::nullopt;
}

std::int32_t Fighter::field(Nature n) const {
    switch (n) {
        case Nature::CriticalChance: return CriticalChance;
        case Nature::Tough: return Tough;
        case Nature::SuckB: return SuckB;
        case Nature::Rebound: return Rebound;
        case Nature::ColorType: return ColorType;
        case Nature::HP: return HP;
        case Nature::MaxGas: return MaxGas;
        case Nature::Dodge: return Dodge;
        case Nature::AR: return AR;
        case Nature::ATK: return ATK;
        case Nature::Armor: return Armor;
        case Nature::ArmorPen: return ArmorPen;
        case Nature::MagicResist: return MagicResist;
        case Nature::MagicPen: return MagicPen;
        case Nature::Qual: return Qual;
        case Nature::Stun: return Stun;
        case Nature::StunResist: return StunResist;
        case Nature::Damage: return Damage;
        case Nature::pos: return pos;
        case Nature::ClassCount: return ClassCount;
        case Nature::ColorRemoval: return ColorRemoval;
        default: return 0;
    }
}

std::int32_t Fighter::field(std::string_view name) const {
    auto n = natureOf(name);
    return n ? field(*n) : 0;
}

// Appends to Skills and only ever raises MaxGas, so it counts on a Fighter that has not been
// filled before. `owner` serves only the log line.
void Fighter::readSkills(const CsvManager& csv, std::string_view list, std::int32_t owner, std::int32_t maxClass) {
    const auto take = [&](std::int32_t skillId, std::string_view written) {
        const Skill* s = csv.getAppointData<Skill, "SkillId">(CsvValue(skillId));
        if (!s) {
            rt::logWith("殴打策划", rt::kWrongPriority, [&] {
                return std::to_string(owner) + " 的技能 " + std::string(written) + " 在技能表中没有找到";
            });
            return;
        }
        Skills.push_back(s);
        // A rage skill above the class limit stays in Skills and is only kept out of MaxGas. The
        // highest condition wins: skills asking for 60 and 100 give 100.
        if (s->PassiveType() == 1 && s->SkillClass() <= maxClass) MaxGas = std::max(MaxGas, s->ContactMethodCondition());
    };
    // The ids of the list, then always the last skill.
    Skills.reserve(Skills.size() + std::size_t(std::count(list.begin(), list.end(), '$')) + 2);
    // For "5$7" `start` goes 0, 2, 4 and the loop ends as 4 is past the size of 3. An empty list
    // is skipped whole, while a trailing "$" still yields one empty id.
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        auto end = list.find('$', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view id = list.substr(start, end - start);
        start = end + 1;
        take(CsvValue::toInt32(id), id);
    }
    take(kLastSkill, std::to_string(kLastSkill));
}

void Fighter::SetMonsterData(const CsvManager& csv, const Monster& row, std::int32_t slot) {
    Name = row.MonsterName();
    HP = row.HP();
    ATK = row.ATK();
    ArmorPen = row.ArmorPen();
    Armor = row.Armor();
    MagicPen = row.MagicPen();
    MagicResist = row.MagicResist();
    CriticalChance = row.CriticalChance();
    Tough = row.Tough();
    AR = row.AR();
    Dodge = row.Dodge();
    SuckB = row.SuckB();
    Rebound = row.Rebound();
    Stun = row.Stun();
    StunResist = row.StunResist();
    ColorType = row.ColorType();
    ColorRemoval = row.ColorRemoval();
    Model = row.Model();
    Qual = row.Qual();
    pos = slot;
    ClassCount = row.Class();
    // INT_MAX lifts the class limit, so a monster's rage skills count for MaxGas whatever their
    // class.
    readSkills(csv, row.SkillEquipped(), row.MonsterID(), INT_MAX);
}

void Fighter::SetHeroData(const CsvManager& csv, const HeroFightInfo* view) {
    if (!view || !view->sHeroInfoToClient || view->type == HeroFightInfo::TYPE_EMPTY || !view->hero()) return;
    // The stats are read by position, and here ATK comes before HP. The indexes must follow the
    // order in which allStats fills them.
    const auto s = view->allStats();
    Name = view->HeroName();
    ATK = s[0];
    HP = s[1];
    ArmorPen = s[2];
    Armor = s[3];
    MagicPen = s[4];
    MagicResist = s[5];
    CriticalChance = s[6];
    Tough = s[7];
    AR = s[8];
    Dodge = s[9];
    SuckB = s[10];
    Rebound = s[11];
    Stun = s[12];
    StunResist = s[13];
    ColorType = view->ColorType();
    Model = view->Model();
    Qual = view->hero()->Qual();
    pos = view->sHeroInfoToClient->dwPos;
    ClassCount = view->sHeroInfoToClient->dwClass;
    // Uses ClassCount as the limit, so it has to come after the line that sets it.
    readSkills(csv, view->SkillEquipped(), view->HeroID(), ClassCount);
}

}  // namespace game
