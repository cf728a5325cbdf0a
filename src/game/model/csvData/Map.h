/*
 * Describes one stage by fifteen columns: its type, name, level and difficulty, the stamina it
 * costs, its enemies, the rewards and drops, and the images and music of the scene. A column name
 * in kFields is the key for both the matching ID_ constant and the accessor, so the three have to
 * be changed together. Experience and silver are integers, while enemies and drops are text.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Map". One stage: enemies, rewards, drops and icon.
class Map : public CsvRow<Map, 15> {
public:
    static constexpr std::string_view kName = "Map";
    // The numbers are consecutive from 1 to 15, and 15 is also the count given to CsvRow, so a new
    // column has to raise both. Added at the end it takes 16 and leaves the existing numbers
    // alone.
    static constexpr CsvField kFields[] = {
        {"MapID", 1, Int, "mapID"},
        {"CheckpointType", 2, Int, "关卡类型"},
        {"CheckpointName", 3, Text, "关卡名称"},
        {"CheckpointLevel", 4, Int, "关卡等级"},
        {"Reset", 5, Int, "是否可重复攻击"},
        {"DrainFatigue", 6, Int, "消耗体力"},
        {"CheckpointNpc", 7, Text, "关卡npc"},
        {"ExpRewards", 8, Int, "经验奖励"},
        {"SilverAward", 9, Int, "银币奖励"},
        {"CheckpointDrop", 10, Text, "关卡掉落"},
        {"SceneBackGroundImage", 11, Text, "场景背景图片"},
        {"CheckpointIcon", 12, Text, "关卡ICON"},
        {"BackgroundMusic", 13, Int, "背景音乐"},
        {"SpecialDrop", 14, Text, "特殊掉落"},
        {"Dif", 15, Int, "关卡难度"},
    };

    static constexpr int ID_MapID = csvColumn(kFields, "MapID");
    static constexpr int ID_CheckpointType = csvColumn(kFields, "CheckpointType");
    static constexpr int ID_CheckpointName = csvColumn(kFields, "CheckpointName");
    static constexpr int ID_CheckpointLevel = csvColumn(kFields, "CheckpointLevel");
    static constexpr int ID_Reset = csvColumn(kFields, "Reset");
    static constexpr int ID_DrainFatigue = csvColumn(kFields, "DrainFatigue");
    static constexpr int ID_CheckpointNpc = csvColumn(kFields, "CheckpointNpc");
    static constexpr int ID_ExpRewards = csvColumn(kFields, "ExpRewards");
    static constexpr int ID_SilverAward = csvColumn(kFields, "SilverAward");
    static constexpr int ID_CheckpointDrop = csvColumn(kFields, "CheckpointDrop");
    static constexpr int ID_SceneBackGroundImage = csvColumn(kFields, "SceneBackGroundImage");
    static constexpr int ID_CheckpointIcon = csvColumn(kFields, "CheckpointIcon");
    static constexpr int ID_BackgroundMusic = csvColumn(kFields, "BackgroundMusic");
    static constexpr int ID_SpecialDrop = csvColumn(kFields, "SpecialDrop");
    // Difficulty is a column of its own, apart from CheckpointLevel in column 4 and CheckpointType
    // in column 2.
    static constexpr int ID_Dif = csvColumn(kFields, "Dif");

    std::int32_t MapID() const { return get<"MapID">(); }
    std::int32_t CheckpointType() const { return get<"CheckpointType">(); }
    std::string_view CheckpointName() const { return get<"CheckpointName">(); }
    std::int32_t CheckpointLevel() const { return get<"CheckpointLevel">(); }
    // Labelled as whether the stage can be attacked repeatedly, so this is a yes-or-no setting
    // carried in an integer and not a time or a count.
    std::int32_t Reset() const { return get<"Reset">(); }
    std::int32_t DrainFatigue() const { return get<"DrainFatigue">(); }
    std::string_view CheckpointNpc() const { return get<"CheckpointNpc">(); }
    std::int32_t ExpRewards() const { return get<"ExpRewards">(); }
    std::int32_t SilverAward() const { return get<"SilverAward">(); }
    // Ordinary drops are kept apart from those in SpecialDrop; code that gathers everything a
    // stage can drop has to read both.
    std::string_view CheckpointDrop() const { return get<"CheckpointDrop">(); }
    std::string_view SceneBackGroundImage() const { return get<"SceneBackGroundImage">(); }
    std::string_view CheckpointIcon() const { return get<"CheckpointIcon">(); }
    // The music is given as an integer, while the scene image and the icon are text.
    std::int32_t BackgroundMusic() const { return get<"BackgroundMusic">(); }
    std::string_view SpecialDrop() const { return get<"SpecialDrop">(); }
    std::int32_t Dif() const { return get<"Dif">(); }
};

}  // namespace game
