/*
 * Maps the 26 columns of the "Monster" table to typed accessors, 20 of them integers and 6 of them
 * text. Both the compile-time column constants and the accessors start from a column name that
 * kFields lists, so nothing below the table repeats a column number. The combat values are plain
 * integers here; no scaling, clamping or combining takes place in this class.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Monster". One monster of the idle battle's maps.
class Monster : public CsvRow<Monster, 26> {
public:
    static constexpr std::string_view kName = "Monster";
    // The numbers run from 1 to 26 without a gap, in the order of the entries, and 26 is also the
    // count passed to CsvRow. Inserting a column in the middle shifts the numbers of those after
    // it: a new column 5 would make SkillEquipped 6 and Class 27.
    static constexpr CsvField kFields[] = {
        {"MonsterID", 1, Int, "怪物ID"},
        {"MonsterName", 2, Text, "怪物名称"},
        {"Level", 3, Int, "等级"},
        {"Qual", 4, Int, "品质"},
        {"SkillEquipped", 5, Text, "技能"},
        {"HP", 6, Int, "血量"},
        {"ATK", 7, Int, "攻击力"},
        {"ArmorPen", 8, Int, "物穿"},
        {"Armor", 9, Int, "护甲"},
        {"MagicPen", 10, Int, "法穿"},
        {"MagicResist", 11, Int, "法抗"},
        {"CriticalChance", 12, Int, "暴击"},
        {"Tough", 13, Int, "韧性"},
        {"AR", 14, Int, "命中"},
        {"Dodge", 15, Int, "闪避"},
        {"SuckB", 16, Int, "吸血"},
        {"Rebound", 17, Int, "反弹"},
        {"Stun", 18, Int, "击晕"},
        {"StunResist", 19, Int, "抗晕"},
        {"ColorType", 20, Int, "技能消耗色块类型"},
        {"ColorRemoval", 21, Int, "色块消除速度"},
        {"HeadPortrait", 22, Text, "头像"},
        {"Bust", 23, Text, "半身像"},
        {"Model", 24, Text, "模型"},
        {"Overview", 25, Text, "描述"},
        {"Class", 26, Int, "怪物阶级"},
    };

    // Computed from the table by name, so a renumbered column needs no edit here; a renamed one
    // does.
    static constexpr int ID_MonsterID = csvColumn(kFields, "MonsterID");
    static constexpr int ID_MonsterName = csvColumn(kFields, "MonsterName");
    static constexpr int ID_Level = csvColumn(kFields, "Level");
    static constexpr int ID_Qual = csvColumn(kFields, "Qual");
    static constexpr int ID_SkillEquipped = csvColumn(kFields, "SkillEquipped");
    static constexpr int ID_HP = csvColumn(kFields, "HP");
    static constexpr int ID_ATK = csvColumn(kFields, "ATK");
    // From here to ID_StunResist the columns run largely in matching pairs: physical penetration 8
    // and armour 9, magic penetration 10 and magic resistance 11, hit 14 and dodge 15, stun 18 and
    // stun resistance 19.
    static constexpr int ID_ArmorPen = csvColumn(kFields, "ArmorPen");
    static constexpr int ID_Armor = csvColumn(kFields, "Armor");
    static constexpr int ID_MagicPen = csvColumn(kFields, "MagicPen");
    static constexpr int ID_MagicResist = csvColumn(kFields, "MagicResist");
    static constexpr int ID_CriticalChance = csvColumn(kFields, "CriticalChance");
    static constexpr int ID_Tough = csvColumn(kFields, "Tough");
    static constexpr int ID_AR = csvColumn(kFields, "AR");
    static constexpr int ID_Dodge = csvColumn(kFields, "Dodge");
    static constexpr int ID_SuckB = csvColumn(kFields, "SuckB");
    static constexpr int ID_Rebound = csvColumn(kFields, "Rebound");
    static constexpr int ID_Stun = csvColumn(kFields, "Stun");
    static constexpr int ID_StunResist = csvColumn(kFields, "StunResist");
    // ColorType and ColorRemoval concern colour blocks, not the look of the monster: the labels
    // give the type of block a skill uses up and the speed at which blocks are cleared.
    static constexpr int ID_ColorType = csvColumn(kFields, "ColorType");
    static constexpr int ID_ColorRemoval = csvColumn(kFields, "ColorRemoval");
    static constexpr int ID_HeadPortrait = csvColumn(kFields, "HeadPortrait");
    static constexpr int ID_Bust = csvColumn(kFields, "Bust");
    static constexpr int ID_Model = csvColumn(kFields, "Model");
    static constexpr int ID_Overview = csvColumn(kFields, "Overview");
    static constexpr int ID_Class = csvColumn(kFields, "Class");

    std::int32_t MonsterID() const { return get<"MonsterID">(); }
    // A string_view does not own its characters, so code that keeps the name for longer than the
    // row's text lives has to copy it into a std::string.
    std::string_view MonsterName() const { return get<"MonsterName">(); }
    std::int32_t Level() const { return get<"Level">(); }
    std::int32_t Qual() const { return get<"Qual">(); }
    // Text, not a number, although the label is just "skill"; the content is returned unsplit, and
    // reading it is left to the caller.
    std::string_view SkillEquipped() const { return get<"SkillEquipped">(); }
    std::int32_t HP() const { return get<"HP">(); }
    std::int32_t ATK() const { return get<"ATK">(); }
    std::int32_t ArmorPen() const { return get<"ArmorPen">(); }
    std::int32_t Armor() const { return get<"Armor">(); }
    std::int32_t MagicPen() const { return get<"MagicPen">(); }
    std::int32_t MagicResist() const { return get<"MagicResist">(); }
    std::int32_t CriticalChance() const { return get<"CriticalChance">(); }
    std::int32_t Tough() const { return get<"Tough">(); }
    // AR is labelled as hit, the counterpart of Dodge in the next column.
    std::int32_t AR() const { return get<"AR">(); }
    std::int32_t Dodge() const { return get<"Dodge">(); }
    // Labelled as life steal; Rebound after it is labelled as damage thrown back.
    std::int32_t SuckB() const { return get<"SuckB">(); }
    std::int32_t Rebound() const { return get<"Rebound">(); }
    std::int32_t Stun() const { return get<"Stun">(); }
    std::int32_t StunResist() const { return get<"StunResist">(); }
    std::int32_t ColorType() const { return get<"ColorType">(); }
    std::int32_t ColorRemoval() const { return get<"ColorRemoval">(); }
    // HeadPortrait, Bust and Model are three separate art columns, for the avatar, the half-length
    // picture and the model. They are returned as text, and nothing is loaded here.
    std::string_view HeadPortrait() const { return get<"HeadPortrait">(); }
    std::string_view Bust() const { return get<"Bust">(); }
    std::string_view Model() const { return get<"Model">(); }
    std::string_view Overview() const { return get<"Overview">(); }
    // Labelled as the monster's rank or tier. The capital letter keeps the name apart from the C++
    // keyword class, and it is a different column from Level (3) and Qual (4).
    std::int32_t Class() const { return get<"Class">(); }
};

}  // namespace game
