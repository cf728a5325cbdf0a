/*
 * Declares a six-column row with three integer and three text fields, reached by column number, by
 * name or through the typed getters.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Duanweisai". One league tier; loaded, not read.
class Duanweisai : public CsvRow<Duanweisai, 6> {
public:
    static constexpr std::string_view kName = "Duanweisai";
    // The types decide how setText stores a cell: "1200.9" for INTEGRAL becomes 1200, while the
    // same text for NAME is kept as it is.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"NAME", 2, Text, "段位名称"},
        {"INTEGRAL", 3, Int, "段位需求积分"},
        {"ICON", 4, Text, "icon"},
        {"CONTENT", 5, Text, "描述"},
        {"REWARD", 6, Int, "段位礼包"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_NAME = csvColumn(kFields, "NAME");
    static constexpr int ID_INTEGRAL = csvColumn(kFields, "INTEGRAL");
    static constexpr int ID_ICON = csvColumn(kFields, "ICON");
    static constexpr int ID_CONTENT = csvColumn(kFields, "CONTENT");
    static constexpr int ID_REWARD = csvColumn(kFields, "REWARD");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view NAME() const { return get<"NAME">(); }
    std::int32_t INTEGRAL() const { return get<"INTEGRAL">(); }
    std::string_view ICON() const { return get<"ICON">(); }
    std::string_view CONTENT() const { return get<"CONTENT">(); }
    // A row whose REWARD was never set reads 0, the default of integer fields, so 0 does not show
    // whether a value was given.
    std::int32_t REWARD() const { return get<"REWARD">(); }
};

}  // namespace game
