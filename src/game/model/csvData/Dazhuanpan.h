/*
 * Declares a five-column row whose names, column numbers and types drive the lookups, conversions
 * and typed reads inherited from CsvRow.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Dazhuanpan". One slot of the recharge-refund wheel.
class Dazhuanpan : public CsvRow<Dazhuanpan, 5> {
public:
    static constexpr std::string_view kName = "Dazhuanpan";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Times", 2, Int, "返还倍数"},
        {"Probability", 3, Int, "获得概率"},
        {"Description", 4, Text, "描述"},
        {"Icon", 5, Text, "Icon"},
    };

    // Column numbers for GetValue, SetValue and GetMessage start at 1 here, while cells() counts
    // from 0: Times is column 2 but cells()[1].
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Times = csvColumn(kFields, "Times");
    static constexpr int ID_Probability = csvColumn(kFields, "Probability");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_Icon = csvColumn(kFields, "Icon");

    // The name is resolved to a cell position while compiling, so no name lookup runs per call.
    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t Times() const { return get<"Times">(); }
    std::int32_t Probability() const { return get<"Probability">(); }
    std::string_view Description() const { return get<"Description">(); }
    std::string_view Icon() const { return get<"Icon">(); }
};

}  // namespace game
