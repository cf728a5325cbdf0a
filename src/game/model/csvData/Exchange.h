/*
 * Maps the ten columns of the exchange table to typed accessors. A name in kFields leads both to a
 * compile-time ID_ constant and, through the get of CsvRow, to the value in the row. Entries
 * marked Int are returned as 32-bit integers and entries marked Text as string views.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Exchange". One exchange or claimable award on an activity page.
class Exchange : public CsvRow<Exchange, 10> {
public:
    static constexpr std::string_view kName = "Exchange";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"OperaitonID", 2, Int, "OperaitonID"},
        {"Type", 3, Int, "兑换条件类型"},
        {"Consumption", 4, Text, "单次兑换值"},
        {"Content", 5, Text, "兑换内容"},
        {"Number", 6, Text, "奖励数量"},
        {"NumberOf", 7, Int, "可兑换次数"},
        {"ResetTime", 8, Int, "兑换次数重置时间"},
        {"Description", 9, Text, "描述"},
        {"icon", 10, Text, "活动条件图标"},
    };

    // The prefix ID_ is joined to the column name, so the constant for the column ID is ID_ID.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_OperaitonID = csvColumn(kFields, "OperaitonID");
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_Consumption = csvColumn(kFields, "Consumption");
    static constexpr int ID_Content = csvColumn(kFields, "Content");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_NumberOf = csvColumn(kFields, "NumberOf");
    static constexpr int ID_ResetTime = csvColumn(kFields, "ResetTime");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_icon = csvColumn(kFields, "icon");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t OperaitonID() const { return get<"OperaitonID">(); }
    std::int32_t Type() const { return get<"Type">(); }
    std::string_view Consumption() const { return get<"Consumption">(); }
    std::string_view Content() const { return get<"Content">(); }
    // Number is the reward quantity and is text, like Content beside it; a caller that needs
    // figures has to convert it. NumberOf is a different column: an integer saying how many times
    // the exchange may be made.
    std::string_view Number() const { return get<"Number">(); }
    std::int32_t NumberOf() const { return get<"NumberOf">(); }
    std::int32_t ResetTime() const { return get<"ResetTime">(); }
    std::string_view Description() const { return get<"Description">(); }
    std::string_view icon() const { return get<"icon">(); }
};

}  // namespace game
