/*
 * Describes one fate row by nine columns: its name, the bonus it gives, what it requires and a
 * remark. The column list feeds both the ID_ constants and the accessors, which find their column
 * by name and not by position.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Fate". One fate: a bond that raises a hero's attack or hit points.
class Fate : public CsvRow<Fate, 9> {
public:
    static constexpr std::string_view kName = "Fate";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"NameOfFate", 2, Text, "缘分名称"},
        {"BonusTypes", 3, Int, "加成类型"},
        {"BonusResult", 4, Int, "加成效果"},
        {"BonusDescribe", 5, Text, "加成描述"},
        {"PiecesType", 6, Text, "需求类型"},
        {"PiecesID", 7, Text, "需求ID"},
        {"PiecesDescribe", 8, Text, "需求描述"},
        {"BeiZhu", 9, Text, "备注"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_NameOfFate = csvColumn(kFields, "NameOfFate");
    static constexpr int ID_BonusTypes = csvColumn(kFields, "BonusTypes");
    static constexpr int ID_BonusResult = csvColumn(kFields, "BonusResult");
    static constexpr int ID_BonusDescribe = csvColumn(kFields, "BonusDescribe");
    // Here PiecesType is text and labelled as the type of requirement, paired with the required
    // ids in PiecesID. Hero has a column of the same name that is an integer, so the two can't be
    // read the same way.
    static constexpr int ID_PiecesType = csvColumn(kFields, "PiecesType");
    static constexpr int ID_PiecesID = csvColumn(kFields, "PiecesID");
    static constexpr int ID_PiecesDescribe = csvColumn(kFields, "PiecesDescribe");
    static constexpr int ID_BeiZhu = csvColumn(kFields, "BeiZhu");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view NameOfFate() const { return get<"NameOfFate">(); }
    // The bonus is split over two integers: this one says which kind it is, BonusResult how
    // strong.
    std::int32_t BonusTypes() const { return get<"BonusTypes">(); }
    std::int32_t BonusResult() const { return get<"BonusResult">(); }
    std::string_view BonusDescribe() const { return get<"BonusDescribe">(); }
    std::string_view PiecesType() const { return get<"PiecesType">(); }
    std::string_view PiecesID() const { return get<"PiecesID">(); }
    std::string_view PiecesDescribe() const { return get<"PiecesDescribe">(); }
    std::string_view BeiZhu() const { return get<"BeiZhu">(); }
};

}  // namespace game
