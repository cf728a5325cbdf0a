#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Levelup". Experience of one player level.
class Levelup : public CsvRow<Levelup, 2> {
public:
    static constexpr std::string_view kName = "Levelup";
    static constexpr CsvField kFields[] = {
        {"Lv", 1, Int, "等级"},
        {"ExpReq", 2, Int, "需求经验"},
    };

    static constexpr int ID_Lv = csvColumn(kFields, "Lv");
    static constexpr int ID_ExpReq = csvColumn(kFields, "ExpReq");

    std::int32_t Lv() const { return get<"Lv">(); }
    std::int32_t ExpReq() const { return get<"ExpReq">(); }
};

}  // namespace game
