/*
 * Describes one card row by a single constexpr table of columns, from which the column constants
 * and the typed getters both take their positions by name. Nothing is parsed or stored here: the
 * getters hand on what the row base reads.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Airborne". One card of the card-draw activity.
class Airborne : public CsvRow<Airborne, 9> {
public:
    static constexpr std::string_view kName = "Airborne";
    // The column numbers run from 1 to 9 without a gap, and the number of entries equals the 9
    // passed to CsvRow, so adding a column means changing both.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Content", 2, Int, "奖励内容"},
        {"Number", 3, Int, "奖励数量"},
        {"Probability", 4, Int, "出现概率"},
        {"Probability1", 5, Text, "第一次获得概率"},
        {"ProbabilityDown20", 6, Text, "20级以下概率"},
        {"ProbabilityUP20", 7, Text, "达到20级概率"},
        {"ProbabilityUP40", 8, Text, "达到40级概率"},
        {"ProbabilityUP60", 9, Text, "达到60级概率"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Content = csvColumn(kFields, "Content");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_Probability = csvColumn(kFields, "Probability");
    static constexpr int ID_Probability1 = csvColumn(kFields, "Probability1");
    // The labels split the chances by level: below 20, then from 20, from 40 and from 60.
    static constexpr int ID_ProbabilityDown20 = csvColumn(kFields, "ProbabilityDown20");
    static constexpr int ID_ProbabilityUP20 = csvColumn(kFields, "ProbabilityUP20");
    static constexpr int ID_ProbabilityUP40 = csvColumn(kFields, "ProbabilityUP40");
    static constexpr int ID_ProbabilityUP60 = csvColumn(kFields, "ProbabilityUP60");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t Content() const { return get<"Content">(); }
    std::int32_t Number() const { return get<"Number">(); }
    std::int32_t Probability() const { return get<"Probability">(); }
    // Unlike the integer Probability, this and the level-band chances come back as raw text for
    // the caller to interpret. The view owns no characters, so copy it to keep it.
    std::string_view Probability1() const { return get<"Probability1">(); }
    std::string_view ProbabilityDown20() const { return get<"ProbabilityDown20">(); }
    std::string_view ProbabilityUP20() const { return get<"ProbabilityUP20">(); }
    std::string_view ProbabilityUP40() const { return get<"ProbabilityUP40">(); }
    std::string_view ProbabilityUP60() const { return get<"ProbabilityUP60">(); }
};

}  // namespace game
