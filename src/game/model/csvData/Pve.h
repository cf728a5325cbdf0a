/*
 * Describes the 11 columns of the "Pve" table, one chapter per row, as 6 integers and 5 texts. The
 * chapter's stages and its reward for a perfect clear are held as text inside the row and come out
 * unsplit. Names link the parts: an accessor and its column constant both refer to the entry in
 * kFields by the same string.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Pve". One chapter: its stages, picture, reward and idle cycle.
class Pve : public CsvRow<Pve, 11> {
public:
    static constexpr std::string_view kName = "Pve";
    // Section in the names means chapter in the labels, and Checkpoints means the stages it
    // contains. The 11 in the base class matches the number of entries and has to be kept in step
    // with them.
    static constexpr CsvField kFields[] = {
        {"SectionID", 1, Int, "章节ID"},
        {"SectionType", 2, Int, "章节类型"},
        {"SectionStar", 3, Int, "章节星级"},
        {"SectionName", 4, Text, "章节名称"},
        {"CheckpointsID", 5, Text, "包含的关卡ID"},
        {"PerfectReward", 6, Text, "完美通关奖励"},
        {"Scene", 7, Text, "场景资源"},
        {"ChapterDescribes", 8, Text, "章节描述"},
        {"DominantHue", 9, Int, "主色调"},
        {"Boss", 10, Int, "BossIcon"},
        {"Min", 11, Int, "间隔时间"},
    };

    static constexpr int ID_SectionID = csvColumn(kFields, "SectionID");
    static constexpr int ID_SectionType = csvColumn(kFields, "SectionType");
    static constexpr int ID_SectionStar = csvColumn(kFields, "SectionStar");
    static constexpr int ID_SectionName = csvColumn(kFields, "SectionName");
    static constexpr int ID_CheckpointsID = csvColumn(kFields, "CheckpointsID");
    static constexpr int ID_PerfectReward = csvColumn(kFields, "PerfectReward");
    static constexpr int ID_Scene = csvColumn(kFields, "Scene");
    static constexpr int ID_ChapterDescribes = csvColumn(kFields, "ChapterDescribes");
    static constexpr int ID_DominantHue = csvColumn(kFields, "DominantHue");
    static constexpr int ID_Boss = csvColumn(kFields, "Boss");
    static constexpr int ID_Min = csvColumn(kFields, "Min");

    std::int32_t SectionID() const { return get<"SectionID">(); }
    std::int32_t SectionType() const { return get<"SectionType">(); }
    std::int32_t SectionStar() const { return get<"SectionStar">(); }
    std::string_view SectionName() const { return get<"SectionName">(); }
    // The label speaks of the stage ids contained in the chapter, so one text may stand for
    // several ids. It is Text for that reason and must be taken apart before use.
    std::string_view CheckpointsID() const { return get<"CheckpointsID">(); }
    std::string_view PerfectReward() const { return get<"PerfectReward">(); }
    std::string_view Scene() const { return get<"Scene">(); }
    std::string_view ChapterDescribes() const { return get<"ChapterDescribes">(); }
    // The main colour as an integer; this class does not say how the colour is encoded.
    std::int32_t DominantHue() const { return get<"DominantHue">(); }
    // By its label the boss icon, held as a number, not a boss's name or a yes/no mark.
    std::int32_t Boss() const { return get<"Boss">(); }
    // Min is labelled as an interval time and is not a minimum.
    std::int32_t Min() const { return get<"Min">(); }
};

}  // namespace game
