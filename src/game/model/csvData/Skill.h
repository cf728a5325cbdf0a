/*
 * Describes the 22 columns of the "Skill" table, from targeting and effects to icons, sounds and
 * animation. Seven columns are integers that classify or select, and fifteen are text, among them
 * the effect descriptions and the asset names. The row interprets none of them: an accessor passes
 * its column name to get, and the text or number goes to the caller as it is.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Skill". One skill of heroes and monsters.
class Skill : public CsvRow<Skill, 22> {
public:
    static constexpr std::string_view kName = "Skill";
    // The effect of a skill is split by side: FriendlyTarget (6) with ResultForMe (7) for one's
    // own side, EnemyTarget (8) with Result (9) for the enemy. A target column says who is chosen
    // and the result column beside it says what happens to them.
    static constexpr CsvField kFields[] = {
        {"SkillId", 1, Int, "技能ID"},
        {"SkillName", 2, Text, "技能名称"},
        {"SkillClass", 3, Int, "技能阶级"},
        {"PassiveType", 4, Int, "主被动类型"},
        {"ContactMethodCondition", 5, Int, "触发条件"},
        {"FriendlyTarget", 6, Int, "己方目标选择"},
        {"ResultForMe", 7, Text, "对己技能效果"},
        {"EnemyTarget", 8, Int, "敌方目标选择"},
        {"Result", 9, Text, "对敌技能效果"},
        {"IconFor", 10, Text, "技能图标"},
        {"CastingEffe", 11, Text, "施法特效"},
        {"FlightEffe", 12, Text, "飞行特效"},
        {"HaveHitEffe", 13, Text, "已方击中特效"},
        {"HitEffe", 14, Text, "击中特效"},
        {"CastinsSound", 15, Text, "施法音效"},
        {"HitSound", 16, Text, "受击音效"},
        {"SkillOverview", 17, Text, "技能描述"},
        {"ShowName", 18, Text, "ShowName"},
        {"Animation", 19, Text, "动画资源"},
        {"SkillPerformance", 20, Text, "技能表现名称"},
        {"IfShake", 21, Int, "是否震屏"},
        {"Light", 22, Text, "黑屏代码"},
    };

    // Built from the names in kFields, so the odd spellings, such as CastingEffe and CastinsSound,
    // must stay identical in the table, the constant and the accessor.
    static constexpr int ID_SkillId = csvColumn(kFields, "SkillId");
    static constexpr int ID_SkillName = csvColumn(kFields, "SkillName");
    static constexpr int ID_SkillClass = csvColumn(kFields, "SkillClass");
    static constexpr int ID_PassiveType = csvColumn(kFields, "PassiveType");
    static constexpr int ID_ContactMethodCondition = csvColumn(kFields, "ContactMethodCondition");
    static constexpr int ID_FriendlyTarget = csvColumn(kFields, "FriendlyTarget");
    static constexpr int ID_ResultForMe = csvColumn(kFields, "ResultForMe");
    static constexpr int ID_EnemyTarget = csvColumn(kFields, "EnemyTarget");
    static constexpr int ID_Result = csvColumn(kFields, "Result");
    static constexpr int ID_IconFor = csvColumn(kFields, "IconFor");
    static constexpr int ID_CastingEffe = csvColumn(kFields, "CastingEffe");
    static constexpr int ID_FlightEffe = csvColumn(kFields, "FlightEffe");
    // By the labels, HaveHitEffe is the hit effect on one's own side and HitEffe the general hit
    // effect.
    static constexpr int ID_HaveHitEffe = csvColumn(kFields, "HaveHitEffe");
    static constexpr int ID_HitEffe = csvColumn(kFields, "HitEffe");
    static constexpr int ID_CastinsSound = csvColumn(kFields, "CastinsSound");
    static constexpr int ID_HitSound = csvColumn(kFields, "HitSound");
    static constexpr int ID_SkillOverview = csvColumn(kFields, "SkillOverview");
    static constexpr int ID_ShowName = csvColumn(kFields, "ShowName");
    static constexpr int ID_Animation = csvColumn(kFields, "Animation");
    static constexpr int ID_SkillPerformance = csvColumn(kFields, "SkillPerformance");
    static constexpr int ID_IfShake = csvColumn(kFields, "IfShake");
    static constexpr int ID_Light = csvColumn(kFields, "Light");

    std::int32_t SkillId() const { return get<"SkillId">(); }
    std::string_view SkillName() const { return get<"SkillName">(); }
    std::int32_t SkillClass() const { return get<"SkillClass">(); }
    // Tells active from passive skills, as an integer; the codes are not defined here.
    std::int32_t PassiveType() const { return get<"PassiveType">(); }
    // Labelled as the trigger condition, although the name speaks of a contact method.
    std::int32_t ContactMethodCondition() const { return get<"ContactMethodCondition">(); }
    std::int32_t FriendlyTarget() const { return get<"FriendlyTarget">(); }
    // Text, since a skill effect is more than one plain number can hold here; the caller has to
    // parse it. Result has the same form of access for the enemy side.
    std::string_view ResultForMe() const { return get<"ResultForMe">(); }
    std::int32_t EnemyTarget() const { return get<"EnemyTarget">(); }
    std::string_view Result() const { return get<"Result">(); }
    std::string_view IconFor() const { return get<"IconFor">(); }
    // The visual effects follow the course of a skill: casting, then flight, then hit. Sounds
    // exist for casting and being hit, but there is no column for a flight sound.
    std::string_view CastingEffe() const { return get<"CastingEffe">(); }
    std::string_view FlightEffe() const { return get<"FlightEffe">(); }
    std::string_view HaveHitEffe() const { return get<"HaveHitEffe">(); }
    std::string_view HitEffe() const { return get<"HitEffe">(); }
    std::string_view CastinsSound() const { return get<"CastinsSound">(); }
    std::string_view HitSound() const { return get<"HitSound">(); }
    std::string_view SkillOverview() const { return get<"SkillOverview">(); }
    // A separate column from SkillName (2) and from SkillPerformance (20), which is labelled as
    // the name of the skill's performance, so the three should not be swapped.
    std::string_view ShowName() const { return get<"ShowName">(); }
    std::string_view Animation() const { return get<"Animation">(); }
    std::string_view SkillPerformance() const { return get<"SkillPerformance">(); }
    // A yes/no question by its label, whether the screen shakes, but typed as an integer, so a
    // caller tests the number.
    std::int32_t IfShake() const { return get<"IfShake">(); }
    // The label reads black-screen code, so this is about darkening the screen, and it is Text,
    // unlike IfShake.
    std::string_view Light() const { return get<"Light">(); }
};

}  // namespace game
