/*
 * Describes the 7 columns of the "Shop" table, 3 integers and 4 texts, through the same name-based
 * scheme: kFields declares, the constants resolve at compile time and the accessors fetch through
 * CsvRow. It holds facts about a shop itself and has no column for goods or prices.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Shop". One shop of a list that nothing reads.
class Shop : public CsvRow<Shop, 7> {
public:
    static constexpr std::string_view kName = "Shop";
    // The fourth field is a label and plays no part in the lookups below, which pass the first
    // field's name; for Icon and UI the label happens to be almost the same word.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Name", 2, Text, "商店名称"},
        {"Conditions", 3, Int, "开启条件"},
        {"Icon", 4, Text, "icon"},
        {"Star", 5, Int, "星级"},
        {"UI", 6, Text, "UI"},
        {"Description", 7, Text, "描述"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    static constexpr int ID_Conditions = csvColumn(kFields, "Conditions");
    static constexpr int ID_Icon = csvColumn(kFields, "Icon");
    static constexpr int ID_Star = csvColumn(kFields, "Star");
    static constexpr int ID_UI = csvColumn(kFields, "UI");
    static constexpr int ID_Description = csvColumn(kFields, "Description");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Name() const { return get<"Name">(); }
    // The opening condition as a single integer; it is returned as stored and not tested.
    std::int32_t Conditions() const { return get<"Conditions">(); }
    std::string_view Icon() const { return get<"Icon">(); }
    std::int32_t Star() const { return get<"Star">(); }
    std::string_view UI() const { return get<"UI">(); }
    std::string_view Description() const { return get<"Description">(); }
};

}  // namespace game
