/*
 * Exposes the 9 columns of the "PrestigeShop" table: an item, its price and a series of chances
 * that depend on level. Each level step has a column and an accessor of its own, so picking the
 * right one for a given level is up to the caller. The price is the sole text column; the other
 * eight are integers.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "PrestigeShop". Goods that the prestige shop can offer.
class PrestigeShop : public CsvRow<PrestigeShop, 9> {
public:
    static constexpr std::string_view kName = "PrestigeShop";
    // Probability is the starting chance, and the number in the later names is a level:
    // Probability20 is labelled as the chance at level 20. The steps go by ten up to 60, and there
    // is no column for level 10.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"ItemID", 2, Int, "出售物品ID"},
        {"SalePrice", 3, Text, "出售价格"},
        {"Probability", 4, Int, "初始概率"},
        {"Probability20", 5, Int, "20级概率"},
        {"Probability30", 6, Int, "30级概率"},
        {"Probability40", 7, Int, "40级概率"},
        {"Probability50", 8, Int, "50级概率"},
        {"Probability60", 9, Int, "60级概率"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    // ID names the shop entry and ItemID the goods sold, so a lookup of the item itself needs
    // ItemID.
    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    static constexpr int ID_SalePrice = csvColumn(kFields, "SalePrice");
    static constexpr int ID_Probability = csvColumn(kFields, "Probability");
    static constexpr int ID_Probability20 = csvColumn(kFields, "Probability20");
    static constexpr int ID_Probability30 = csvColumn(kFields, "Probability30");
    static constexpr int ID_Probability40 = csvColumn(kFields, "Probability40");
    static constexpr int ID_Probability50 = csvColumn(kFields, "Probability50");
    static constexpr int ID_Probability60 = csvColumn(kFields, "Probability60");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t ItemID() const { return get<"ItemID">(); }
    // Text although it is a price, so it cannot be used in arithmetic before the caller has parsed
    // it.
    std::string_view SalePrice() const { return get<"SalePrice">(); }
    std::int32_t Probability() const { return get<"Probability">(); }
    std::int32_t Probability20() const { return get<"Probability20">(); }
    std::int32_t Probability30() const { return get<"Probability30">(); }
    std::int32_t Probability40() const { return get<"Probability40">(); }
    std::int32_t Probability50() const { return get<"Probability50">(); }
    std::int32_t Probability60() const { return get<"Probability60">(); }
};

}  // namespace game
