/*
 * Describes one mall entry by fifteen columns: what is sold and how many, the price and its
 * currency, the purchase limits, and the hero chances that apply to draws. Each column is declared
 * once in kFields, from where the ID_ constants and the accessors pick it up by name. Plain
 * amounts are integers, while the hero and chance columns are text.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Mall". One thing sold in the mall: hero draw, goods or gift pack.
class Mall : public CsvRow<Mall, 15> {
public:
    static constexpr std::string_view kName = "Mall";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Name", 2, Text, "名称"},
        {"ItemID", 3, Text, "出售物品ID"},
        {"Quantity", 4, Int, "数量"},
        {"Currency", 5, Int, "货币类型"},
        {"SalePrice", 6, Int, "出售价格"},
        {"Restrict", 7, Int, "购买限制"},
        {"ItemIcon", 8, Text, "物品图标"},
        {"Describe", 9, Text, "描述"},
        {"PurchaseTimes", 10, Int, "可购买次数"},
        {"AdditionalHero", 11, Text, "额外奖励英雄"},
        {"AdditionalRate", 12, Text, "额外英雄概率"},
        {"OnceHero", 13, Text, "单抽必出紫将"},
        {"OnceHeroRate", 14, Text, "单抽紫将概率"},
        {"Probability", 15, Text, "几率"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    static constexpr int ID_Quantity = csvColumn(kFields, "Quantity");
    static constexpr int ID_Currency = csvColumn(kFields, "Currency");
    static constexpr int ID_SalePrice = csvColumn(kFields, "SalePrice");
    // Restrict is labelled as the purchase restriction and PurchaseTimes as the number of
    // purchases allowed; they are separate integer columns.
    static constexpr int ID_Restrict = csvColumn(kFields, "Restrict");
    static constexpr int ID_ItemIcon = csvColumn(kFields, "ItemIcon");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");
    static constexpr int ID_PurchaseTimes = csvColumn(kFields, "PurchaseTimes");
    static constexpr int ID_AdditionalHero = csvColumn(kFields, "AdditionalHero");
    static constexpr int ID_AdditionalRate = csvColumn(kFields, "AdditionalRate");
    static constexpr int ID_OnceHero = csvColumn(kFields, "OnceHero");
    static constexpr int ID_OnceHeroRate = csvColumn(kFields, "OnceHeroRate");
    static constexpr int ID_Probability = csvColumn(kFields, "Probability");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Name() const { return get<"Name">(); }
    // Text here, although Item and Hero both declare their ItemID as an integer. A caller has to
    // convert it before comparing it with either.
    std::string_view ItemID() const { return get<"ItemID">(); }
    std::int32_t Quantity() const { return get<"Quantity">(); }
    std::int32_t Currency() const { return get<"Currency">(); }
    // The price means nothing without Currency, which says what kind of money it is counted in.
    std::int32_t SalePrice() const { return get<"SalePrice">(); }
    std::int32_t Restrict() const { return get<"Restrict">(); }
    std::string_view ItemIcon() const { return get<"ItemIcon">(); }
    std::string_view Describe() const { return get<"Describe">(); }
    std::int32_t PurchaseTimes() const { return get<"PurchaseTimes">(); }
    // The extra reward hero and its chance in AdditionalRate form a pair of texts. OnceHero and
    // OnceHeroRate form a second pair, labelled for the purple hero of a single draw.
    std::string_view AdditionalHero() const { return get<"AdditionalHero">(); }
    std::string_view AdditionalRate() const { return get<"AdditionalRate">(); }
    std::string_view OnceHero() const { return get<"OnceHero">(); }
    std::string_view OnceHeroRate() const { return get<"OnceHeroRate">(); }
    std::string_view Probability() const { return get<"Probability">(); }
};

}  // namespace game
