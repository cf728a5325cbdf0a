/*
 * Describes one item by eleven columns covering its identity, kind, three icons, description and
 * origin. The names in kFields serve as keys for the ID_ constants and for the accessors, so a
 * name must be spelled alike in all three places.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Item". One item id with its quality, kind, icon and description.
class Item : public CsvRow<Item, 11> {
public:
    static constexpr std::string_view kName = "Item";
    static constexpr CsvField kFields[] = {
        {"ItemID", 1, Int, "ITEMID"},
        {"Qual", 2, Int, "品质"},
        {"Name", 3, Text, "名称"},
        {"Type", 4, Int, "类型"},
        {"TypeValues", 5, Int, "类型值"},
        {"SmallItemIcon", 6, Text, "SmallItemIcon"},
        {"ItemIcon", 7, Text, "ItemIcon"},
        {"TipsIcon", 8, Text, "TipsIcon"},
        {"Describe", 9, Text, "描述"},
        {"WhereType", 10, Text, "出处类型"},
        {"WhereValues", 11, Text, "出处值"},
    };

    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    static constexpr int ID_Qual = csvColumn(kFields, "Qual");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    // Type and TypeValues belong together: the first gives the kind of item, the second the value
    // that goes with that kind.
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_TypeValues = csvColumn(kFields, "TypeValues");
    static constexpr int ID_SmallItemIcon = csvColumn(kFields, "SmallItemIcon");
    static constexpr int ID_ItemIcon = csvColumn(kFields, "ItemIcon");
    static constexpr int ID_TipsIcon = csvColumn(kFields, "TipsIcon");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");
    static constexpr int ID_WhereType = csvColumn(kFields, "WhereType");
    static constexpr int ID_WhereValues = csvColumn(kFields, "WhereValues");

    std::int32_t ItemID() const { return get<"ItemID">(); }
    std::int32_t Qual() const { return get<"Qual">(); }
    std::string_view Name() const { return get<"Name">(); }
    std::int32_t Type() const { return get<"Type">(); }
    std::int32_t TypeValues() const { return get<"TypeValues">(); }
    // The three icon columns are separate texts, one small, one regular and one for tips, so
    // changing one leaves the other two as they are.
    std::string_view SmallItemIcon() const { return get<"SmallItemIcon">(); }
    std::string_view ItemIcon() const { return get<"ItemIcon">(); }
    std::string_view TipsIcon() const { return get<"TipsIcon">(); }
    std::string_view Describe() const { return get<"Describe">(); }
    // Where the item comes from, split into a type and its values. Unlike Type and TypeValues,
    // both halves are text, so a caller that needs numbers has to convert them.
    std::string_view WhereType() const { return get<"WhereType">(); }
    std::string_view WhereValues() const { return get<"WhereValues">(); }
};

}  // namespace game
