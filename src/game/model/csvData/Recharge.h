/*
 * Gives typed access to the 8 columns of the "Recharge" table: what an offer costs, how many
 * diamonds it yields, its bonuses, its texts and its store product. The values are passed on one
 * by one, so whether a bonus applies is decided by the caller. Constants and accessors both rest
 * on the names in kFields.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Recharge". One recharge offer (diamonds for money).
class Recharge : public CsvRow<Recharge, 8> {
public:
    static constexpr std::string_view kName = "Recharge";
    // Number is the diamonds bought, First the extra for a first purchase and Additional the extra
    // otherwise. These are three columns, and none is labelled as a sum of the others.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Money", 2, Int, "充值金额"},
        {"Number", 3, Int, "获得钻石数量"},
        {"First", 4, Int, "首次额外获得"},
        {"Additional", 5, Int, "额外获得"},
        {"FirstDescription", 6, Text, "首次描述"},
        {"Description", 7, Text, "描述"},
        {"ProductId", 8, Text, "iosid"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Money = csvColumn(kFields, "Money");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_First = csvColumn(kFields, "First");
    static constexpr int ID_Additional = csvColumn(kFields, "Additional");
    static constexpr int ID_FirstDescription = csvColumn(kFields, "FirstDescription");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_ProductId = csvColumn(kFields, "ProductId");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t Money() const { return get<"Money">(); }
    std::int32_t Number() const { return get<"Number">(); }
    std::int32_t First() const { return get<"First">(); }
    std::int32_t Additional() const { return get<"Additional">(); }
    // Wording for the first purchase, paired with First as Description is with Additional.
    std::string_view FirstDescription() const { return get<"FirstDescription">(); }
    std::string_view Description() const { return get<"Description">(); }
    // Labelled as the iOS id, so it is a different key from ID() and is text where that is a
    // number.
    std::string_view ProductId() const { return get<"ProductId">(); }
};

}  // namespace game
