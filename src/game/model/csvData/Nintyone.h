/*
 * Gives typed access to the 9 columns of the "Nintyone" table, 5 integers and 4 texts. The
 * accessors fetch by column name through CsvRow, and the constants resolve the same names against
 * kFields during compilation. Prices and gold amounts come out as separate numbers; no total is
 * formed here.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Nintyone". One recharge offer of an old store channel; loaded, not read.
class Nintyone : public CsvRow<Nintyone, 9> {
public:
    static constexpr std::string_view kName = "Nintyone";
    // The labels tell more than the names: BEENTYPE is the recharge id, BEENNAME the recharge name
    // and BEENCOUNT the price in yuan.
    static constexpr CsvField kFields[] = {
        {"BEENTYPE", 1, Int, "充值ID"},
        {"BEENNAME", 2, Text, "充值名"},
        {"BEENCOUNT", 3, Int, "人民币"},
        {"GOLDCOUNT", 4, Int, "金币数量"},
        {"GOLDREWARD", 5, Int, "不计数赠送金币"},
        {"ICONFOR", 6, Text, "金币图标"},
        {"OVERVIEW", 7, Text, "简介说明"},
        {"EXTRAGOLD", 8, Int, "活动赠金币"},
        {"ICON", 9, Text, "折扣icon"},
    };

    static constexpr int ID_BEENTYPE = csvColumn(kFields, "BEENTYPE");
    static constexpr int ID_BEENNAME = csvColumn(kFields, "BEENNAME");
    static constexpr int ID_BEENCOUNT = csvColumn(kFields, "BEENCOUNT");
    static constexpr int ID_GOLDCOUNT = csvColumn(kFields, "GOLDCOUNT");
    static constexpr int ID_GOLDREWARD = csvColumn(kFields, "GOLDREWARD");
    // ICONFOR is the gold icon in column 6, while ICON in column 9 is the discount icon, so the
    // two are not interchangeable.
    static constexpr int ID_ICONFOR = csvColumn(kFields, "ICONFOR");
    static constexpr int ID_OVERVIEW = csvColumn(kFields, "OVERVIEW");
    static constexpr int ID_EXTRAGOLD = csvColumn(kFields, "EXTRAGOLD");
    static constexpr int ID_ICON = csvColumn(kFields, "ICON");

    std::int32_t BEENTYPE() const { return get<"BEENTYPE">(); }
    std::string_view BEENNAME() const { return get<"BEENNAME">(); }
    std::int32_t BEENCOUNT() const { return get<"BEENCOUNT">(); }
    std::int32_t GOLDCOUNT() const { return get<"GOLDCOUNT">(); }
    // Gold reaches the caller in three parts: the amount in GOLDCOUNT, a gift here that the label
    // marks as not counted, and an event gift in EXTRAGOLD.
    std::int32_t GOLDREWARD() const { return get<"GOLDREWARD">(); }
    std::string_view ICONFOR() const { return get<"ICONFOR">(); }
    std::string_view OVERVIEW() const { return get<"OVERVIEW">(); }
    std::int32_t EXTRAGOLD() const { return get<"EXTRAGOLD">(); }
    std::string_view ICON() const { return get<"ICON">(); }
};

}  // namespace game
