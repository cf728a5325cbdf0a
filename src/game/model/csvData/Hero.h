/*
 * Describes one hero form by 38 columns: identity and quality, skills and fates, what dismantling
 * it yields, its growth figures, twelve further combat stats, artwork, and links to other heroes
 * and to an item. kFields is the single list of columns; the ID_ constants and the accessors both
 * refer to it by name. The class passes itself to CsvRow, which lets the base reach kName and
 * kFields of this particular table.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Hero". One hero form (a breakthrough form is a row of its own).
class Hero : public CsvRow<Hero, 38> {
public:
    static constexpr std::string_view kName = "Hero";
    // The numbers run from 1 to 38 without a gap, and 38 is also the second template argument of
    // CsvRow. A column inserted in the middle moves all that follow: one added after HeroFate (7)
    // would take 8, push DecompositionSilver from 8 to 9, and raise the count to 39. The ID_
    // constants need no such edit, because they are found by name.
    static constexpr CsvField kFields[] = {
        {"HeroID", 1, Int, "英雄ID"},
        {"HeroName", 2, Text, "英雄名称"},
        {"Qual", 3, Int, "品质"},
        {"ClassMax", 4, Int, "阶级上限"},
        {"SkillEquipped", 5, Text, "携带技能"},
        {"SoaringTo", 6, Int, "封神对应英雄"},
        {"HeroFate", 7, Text, "英雄缘分"},
        {"DecompositionSilver", 8, Int, "分解获得银币"},
        {"DecompositionItems", 9, Int, "分解获得物品"},
        {"PiecesType", 10, Int, "需求碎片类型"},
        {"PiecesNumber", 11, Int, "需求碎片数量"},
        {"InitialHP", 12, Int, "初始血量"},
        {"LevelupHP", 13, Int, "升级成长血量"},
        {"ClassupHP", 14, Int, "进阶成长血量"},
        {"InitialATK", 15, Int, "初始攻击力"},
        {"LevelupATK", 16, Int, "升级成长攻击力"},
        {"ClassupATK", 17, Int, "进阶成长攻击力"},
        {"ArmorPen", 18, Int, "物穿"},
        {"Armor", 19, Int, "护甲"},
        {"MagicPen", 20, Int, "法穿"},
        {"MagicResist", 21, Int, "法抗"},
        {"CriticalChance", 22, Int, "暴击"},
        {"Tough", 23, Int, "韧性"},
        {"AR", 24, Int, "命中"},
        {"Dodge", 25, Int, "闪避"},
        {"SuckB", 26, Int, "吸血"},
        {"Rebound", 27, Int, "反弹"},
        {"Stun", 28, Int, "击晕"},
        {"StunResist", 29, Int, "抗晕"},
        {"ColorType", 30, Int, "技能消耗色块类型"},
        {"HeadPortrait", 31, Text, "头像"},
        {"Bust", 32, Text, "半身像"},
        {"Model", 33, Text, "模型"},
        {"Overview", 34, Text, "描述"},
        {"HeroLv", 35, Int, "英雄初始等级"},
        {"ItemID", 36, Int, "对应ItemID"},
        {"Breach", 37, Int, "突破对应英雄"},
        {"NoBreach", 38, Int, "未突破初始英雄"},
    };

    static constexpr int ID_HeroID = csvColumn(kFields, "HeroID");
    static constexpr int ID_HeroName = csvColumn(kFields, "HeroName");
    static constexpr int ID_Qual = csvColumn(kFields, "Qual");
    static constexpr int ID_ClassMax = csvColumn(kFields, "ClassMax");
    static constexpr int ID_SkillEquipped = csvColumn(kFields, "SkillEquipped");
    static constexpr int ID_SoaringTo = csvColumn(kFields, "SoaringTo");
    static constexpr int ID_HeroFate = csvColumn(kFields, "HeroFate");
    static constexpr int ID_DecompositionSilver = csvColumn(kFields, "DecompositionSilver");
    static constexpr int ID_DecompositionItems = csvColumn(kFields, "DecompositionItems");
    static constexpr int ID_PiecesType = csvColumn(kFields, "PiecesType");
    static constexpr int ID_PiecesNumber = csvColumn(kFields, "PiecesNumber");
    // Hit points and attack each take three columns in the same order: the initial value, the
    // growth per level-up and the growth per class-up. Hit points use 12 to 14 and attack 15 to
    // 17, so attack comes second here although it comes first in EquipmentNature.
    static constexpr int ID_InitialHP = csvColumn(kFields, "InitialHP");
    static constexpr int ID_LevelupHP = csvColumn(kFields, "LevelupHP");
    static constexpr int ID_ClassupHP = csvColumn(kFields, "ClassupHP");
    static constexpr int ID_InitialATK = csvColumn(kFields, "InitialATK");
    static constexpr int ID_LevelupATK = csvColumn(kFields, "LevelupATK");
    static constexpr int ID_ClassupATK = csvColumn(kFields, "ClassupATK");
    // From here to StunResist the columns follow the order of EquipmentNature, 15 higher: Armor is
    // 4 there and 19 here, StunResist 14 there and 29 here. The shift doesn't hold for the first
    // two stats, since ATK, 1 there, would land on 16, which is LevelupATK.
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
    static constexpr int ID_ColorType = csvColumn(kFields, "ColorType");
    static constexpr int ID_HeadPortrait = csvColumn(kFields, "HeadPortrait");
    static constexpr int ID_Bust = csvColumn(kFields, "Bust");
    static constexpr int ID_Model = csvColumn(kFields, "Model");
    static constexpr int ID_Overview = csvColumn(kFields, "Overview");
    static constexpr int ID_HeroLv = csvColumn(kFields, "HeroLv");
    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    static constexpr int ID_Breach = csvColumn(kFields, "Breach");
    static constexpr int ID_NoBreach = csvColumn(kFields, "NoBreach");

    std::int32_t HeroID() const { return get<"HeroID">(); }
    std::string_view HeroName() const { return get<"HeroName">(); }
    std::int32_t Qual() const { return get<"Qual">(); }
    std::int32_t ClassMax() const { return get<"ClassMax">(); }
    std::string_view SkillEquipped() const { return get<"SkillEquipped">(); }
    // Labelled as the matching hero after 封神, an integer link that is separate from the
    // breakthrough link in Breach.
    std::int32_t SoaringTo() const { return get<"SoaringTo">(); }
    std::string_view HeroFate() const { return get<"HeroFate">(); }
    std::int32_t DecompositionSilver() const { return get<"DecompositionSilver">(); }
    // Labelled as the items gained by dismantling the hero, but held as one integer, beside the
    // silver gained in DecompositionSilver.
    std::int32_t DecompositionItems() const { return get<"DecompositionItems">(); }
    // An integer naming the type of fragment required, with PiecesNumber giving how many.
    std::int32_t PiecesType() const { return get<"PiecesType">(); }
    std::int32_t PiecesNumber() const { return get<"PiecesNumber">(); }
    std::int32_t InitialHP() const { return get<"InitialHP">(); }
    std::int32_t LevelupHP() const { return get<"LevelupHP">(); }
    std::int32_t ClassupHP() const { return get<"ClassupHP">(); }
    std::int32_t InitialATK() const { return get<"InitialATK">(); }
    std::int32_t LevelupATK() const { return get<"LevelupATK">(); }
    std::int32_t ClassupATK() const { return get<"ClassupATK">(); }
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
    // Labelled as the type of colour block that the hero's skill consumes.
    std::int32_t ColorType() const { return get<"ColorType">(); }
    std::string_view HeadPortrait() const { return get<"HeadPortrait">(); }
    std::string_view Bust() const { return get<"Bust">(); }
    std::string_view Model() const { return get<"Model">(); }
    std::string_view Overview() const { return get<"Overview">(); }
    // The level the hero starts with. HeroLevelup has a column of the same name, where it is the
    // level that the experience figures belong to.
    std::int32_t HeroLv() const { return get<"HeroLv">(); }
    std::int32_t ItemID() const { return get<"ItemID">(); }
    // Breach and NoBreach point in opposite directions: this one names the hero that the
    // breakthrough leads to, NoBreach the initial hero from before it.
    std::int32_t Breach() const { return get<"Breach">(); }
    std::int32_t NoBreach() const { return get<"NoBreach">(); }
};

}  // namespace game
