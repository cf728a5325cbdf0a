#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Sensitive". One sensitive word.
class Sensitive : public CsvRow<Sensitive, 1> {
public:
    static constexpr std::string_view kName = "Sensitive";
    static constexpr CsvField kFields[] = {
        {"Test", 1, Text, "内容"},
    };

    static constexpr int ID_Test = csvColumn(kFields, "Test");

    std::string_view Test() const { return get<"Test">(); }
};

}  // namespace game
