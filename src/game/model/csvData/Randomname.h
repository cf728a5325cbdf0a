#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Randomname". One part of a random character name.
class Randomname : public CsvRow<Randomname, 2> {
public:
    static constexpr std::string_view kName = "Randomname";
    static constexpr CsvField kFields[] = {
        {"SORT", 1, Int, "类别"},
        {"NAME", 2, Text, "姓名"},
    };

    static constexpr int ID_SORT = csvColumn(kFields, "SORT");
    static constexpr int ID_NAME = csvColumn(kFields, "NAME");

    std::int32_t SORT() const { return get<"SORT">(); }
    std::string_view NAME() const { return get<"NAME">(); }
};

}  // namespace game
