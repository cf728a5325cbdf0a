/*
 * Describes the 14 columns of the "Mission" table and gives typed access to one row of it. kFields
 * is the single source: the ID_ constants are worked out from it by column name at compile time,
 * and the accessors hand the same names to get, which comes from CsvRow. A column name therefore
 * stands as a string in three places that have to agree. The class declares no per-row data of its
 * own.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Mission". One task; loaded, not read.
class Mission : public CsvRow<Mission, 14> {
public:
    static constexpr std::string_view kName = "Mission";
    // An entry holds the column's name, its number counted from 1, its kind and a Chinese label.
    // The array takes its length from the entries, while the 14 in the base class is typed by
    // hand, so adding a column means changing both.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"MISSION_NAME", 2, Text, "任务名称"},
        {"MISSION_TYPE", 3, Int, "任务类型"},
        {"MISSION_STAR_LEVEL", 4, Int, "任务星级"},
        {"MISSION_LEVEL", 5, Int, "任务等级"},
        {"NEXT_TASK_ID", 6, Text, "下一任务ID"},
        {"PERFORM_judge_conditions", 7, Int, "任务完成判断条件"},
        {"TASK_COMPLETE_AVLUE", 8, Text, "任务完成值"},
        {"REWARD_QUANTITY", 9, Text, "奖励类型及数量"},
        {"TASK_DESCRIBE", 10, Text, "任务描述"},
        {"EXP", 11, Int, "经验奖励"},
        {"SILVER", 12, Int, "银币奖励"},
        {"REIKI", 13, Int, "灵石奖励"},
        {"JUMP_INTERFACE", 14, Text, "跳转界面"},
    };

    // ID_ is a prefix for column constants, so ID_ID stands for the column called "ID", not for
    // the id of some mission. The constants must stay below kFields, because a static member's
    // initializer can use only members declared before it.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_MISSION_NAME = csvColumn(kFields, "MISSION_NAME");
    static constexpr int ID_MISSION_TYPE = csvColumn(kFields, "MISSION_TYPE");
    static constexpr int ID_MISSION_STAR_LEVEL = csvColumn(kFields, "MISSION_STAR_LEVEL");
    static constexpr int ID_MISSION_LEVEL = csvColumn(kFields, "MISSION_LEVEL");
    static constexpr int ID_NEXT_TASK_ID = csvColumn(kFields, "NEXT_TASK_ID");
    static constexpr int ID_PERFORM_judge_conditions = csvColumn(kFields, "PERFORM_judge_conditions");
    // The spelling AVLUE is shared by kFields, this constant and the accessor. The lookup goes by
    // that string, so it can change only in all three together.
    static constexpr int ID_TASK_COMPLETE_AVLUE = csvColumn(kFields, "TASK_COMPLETE_AVLUE");
    static constexpr int ID_REWARD_QUANTITY = csvColumn(kFields, "REWARD_QUANTITY");
    static constexpr int ID_TASK_DESCRIBE = csvColumn(kFields, "TASK_DESCRIBE");
    static constexpr int ID_EXP = csvColumn(kFields, "EXP");
    static constexpr int ID_SILVER = csvColumn(kFields, "SILVER");
    static constexpr int ID_REIKI = csvColumn(kFields, "REIKI");
    static constexpr int ID_JUMP_INTERFACE = csvColumn(kFields, "JUMP_INTERFACE");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view MISSION_NAME() const { return get<"MISSION_NAME">(); }
    std::int32_t MISSION_TYPE() const { return get<"MISSION_TYPE">(); }
    std::int32_t MISSION_STAR_LEVEL() const { return get<"MISSION_STAR_LEVEL">(); }
    std::int32_t MISSION_LEVEL() const { return get<"MISSION_LEVEL">(); }
    // The label says this is the id of the next task, yet the column is Text, so a caller gets
    // characters and must convert them before comparing with ID().
    std::string_view NEXT_TASK_ID() const { return get<"NEXT_TASK_ID">(); }
    std::int32_t PERFORM_judge_conditions() const { return get<"PERFORM_judge_conditions">(); }
    std::string_view TASK_COMPLETE_AVLUE() const { return get<"TASK_COMPLETE_AVLUE">(); }
    std::string_view REWARD_QUANTITY() const { return get<"REWARD_QUANTITY">(); }
    std::string_view TASK_DESCRIBE() const { return get<"TASK_DESCRIBE">(); }
    std::int32_t EXP() const { return get<"EXP">(); }
    std::int32_t SILVER() const { return get<"SILVER">(); }
    // Labelled as the spirit stone reward, next to experience in EXP and silver coins in SILVER.
    std::int32_t REIKI() const { return get<"REIKI">(); }
    std::string_view JUMP_INTERFACE() const { return get<"JUMP_INTERFACE">(); }
};

}  // namespace game
