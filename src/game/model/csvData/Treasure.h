/*
 * Gives typed access to a treasure row through CsvRow, by way of the names in kFields. The class
 * attribute columns are also reached without their getters: TreasureStatRows picks one of the
 * ID_ValueOne to ID_ValueNine constants by class and passes it to GetValue. It parses those cells
 * and AttributeValue once per table, so the format of these texts is the concern of StatCells and
 * not of this class.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Treasure". One treasure with its attribute list per refining class (there is no column 4).
class Treasure : public CsvRow<Treasure, 17> {
public:
    static constexpr std::string_view kName = "Treasure";
    // Because column 4 is skipped, the position in this array and the column number part ways:
    // RefiningCeiling is the fourth entry but column 5, and Describe is the seventeenth but column
    // 18. The 17 given to CsvRow is the number of entries, not the highest column.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"TreasureName", 2, Text, "宝物名称"},
        {"AttributeValue", 3, Text, "初始属性值"},
        {"RefiningCeiling", 5, Int, "炼化上限"},
        {"ValueOne", 6, Text, "加1属性值"},
        {"ValueTwo", 7, Text, "加2属性值"},
        {"ValueThree", 8, Text, "加3属性值"},
        {"ValueFour", 9, Text, "加4属性值"},
        {"ValueFive", 10, Text, "加5属性值"},
        {"ValueSix", 11, Text, "加6属性值"},
        {"ValueSeven", 12, Text, "加7属性值"},
        {"ValueEight", 13, Text, "加8属性值"},
        {"ValueNine", 14, Text, "加9属性值"},
        {"PiecesType", 15, Text, "需求碎片类型"},
        {"PiecesNumber", 16, Text, "需求碎片数量"},
        {"ItemID", 17, Int, "对应ItemID"},
        {"Describe", 18, Text, "描述"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_TreasureName = csvColumn(kFields, "TreasureName");
    static constexpr int ID_AttributeValue = csvColumn(kFields, "AttributeValue");
    static constexpr int ID_RefiningCeiling = csvColumn(kFields, "RefiningCeiling");
    // The nine class constants feed a table ordered by class in GearStatRows.cpp, so a rename or a
    // new class column has to be carried over there.
    static constexpr int ID_ValueOne = csvColumn(kFields, "ValueOne");
    static constexpr int ID_ValueTwo = csvColumn(kFields, "ValueTwo");
    static constexpr int ID_ValueThree = csvColumn(kFields, "ValueThree");
    static constexpr int ID_ValueFour = csvColumn(kFields, "ValueFour");
    static constexpr int ID_ValueFive = csvColumn(kFields, "ValueFive");
    static constexpr int ID_ValueSix = csvColumn(kFields, "ValueSix");
    static constexpr int ID_ValueSeven = csvColumn(kFields, "ValueSeven");
    static constexpr int ID_ValueEight = csvColumn(kFields, "ValueEight");
    static constexpr int ID_ValueNine = csvColumn(kFields, "ValueNine");
    static constexpr int ID_PiecesType = csvColumn(kFields, "PiecesType");
    static constexpr int ID_PiecesNumber = csvColumn(kFields, "PiecesNumber");
    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view TreasureName() const { return get<"TreasureName">(); }
    std::string_view AttributeValue() const { return get<"AttributeValue">(); }
    std::int32_t RefiningCeiling() const { return get<"RefiningCeiling">(); }
    // Class c stands in column c + 5: class 1 in column 6, class 9 in column 14.
    std::string_view ValueOne() const { return get<"ValueOne">(); }
    std::string_view ValueTwo() const { return get<"ValueTwo">(); }
    std::string_view ValueThree() const { return get<"ValueThree">(); }
    std::string_view ValueFour() const { return get<"ValueFour">(); }
    std::string_view ValueFive() const { return get<"ValueFive">(); }
    std::string_view ValueSix() const { return get<"ValueSix">(); }
    std::string_view ValueSeven() const { return get<"ValueSeven">(); }
    std::string_view ValueEight() const { return get<"ValueEight">(); }
    std::string_view ValueNine() const { return get<"ValueNine">(); }
    std::string_view PiecesType() const { return get<"PiecesType">(); }
    // Text despite its name, as is PiecesType, so a caller has to parse it to get a number.
    std::string_view PiecesNumber() const { return get<"PiecesNumber">(); }
    // The label calls this the matching item id; it is a separate column from the treasure's own
    // ID, and the two must not be interchanged.
    std::int32_t ItemID() const { return get<"ItemID">(); }
    std::string_view Describe() const { return get<"Describe">(); }
};

}  // namespace game
