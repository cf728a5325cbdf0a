/*
 * Ties the columns of one table to typed getters on top of the shared CsvRow base. Each kFields
 * entry holds a lookup name, a column number, a value kind and a label, and both the ID_ constants
 * and the getters find their column through the lookup name. A getter hands its name to get, which
 * comes from the base, so the class declares no per-row data of its own. Renaming a column
 * therefore means changing the kFields entry, the constant and the getter together.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Strengthening". One strengthening rule; loaded, not read.
class Strengthening : public CsvRow<Strengthening, 14> {
public:
    static constexpr std::string_view kName = "Strengthening";
    // CsvRow is given 14, the number of entries here; keep the two equal when a column is added.
    // The base cannot take the count from this array while it is being instantiated, because the
    // class is still incomplete at that point.
    static constexpr CsvField kFields[] = {
        {"ITEMID", 1, Int, "itemID"},
        {"INTENSIFY_debate_team", 2, Text, "强化增加属性点数"},
        {"INTENSIFY_UP_PROBABILITY", 3, Text, "强化成功概率"},
        {"INTENSIFY_UP_PROBABILITY_FORSHOW", 4, Text, "强化成功概率（伪）"},
        {"INTENSIFY_UP_CoinCost_Base", 5, Int, "装备强化消耗基数"},
        {"INTENSIFY_UP_CoinCost_Coef", 6, Text, "强化消耗银币花费系数"},
        {"intensify_LV5_ADD_ATTRIBUTE_PROBABILITY", 7, Text, "强化+5额外属性出现概率"},
        {"intensify_LV5_ADD_INTERVAL", 8, Text, "强化+5额外属性基础区间"},
        {"intensify_LV10_ADD_ATTRIBUTE_PROBABILITY", 9, Text, "强化+10额外属性出现概率"},
        {"intensify_LV10_ADD_INTERVAL", 10, Text, "强化+10额外属性基础区间"},
        {"intensify_LV15_ADD_ATTRIBUTE_PROBABILITY", 11, Text, "强化+15额外属性出现概率"},
        {"intensify_LV15_ADD_INTERVAL", 12, Text, "强化+15额外属性基础区间"},
        {"intensify_LV20_ADD_ATTRIBUTE_PROBABILITY", 13, Text, "强化+20额外属性出现概率"},
        {"intensify_LV20_ADD_INTERVAL", 14, Text, "强化+20额外属性基础区间"},
    };

    // The constants have to stay below kFields, since the initializer of a static member sees only
    // members declared before it. As they are constexpr, the lookup by name is done at compile
    // time.
    static constexpr int ID_ITEMID = csvColumn(kFields, "ITEMID");
    static constexpr int ID_INTENSIFY_debate_team = csvColumn(kFields, "INTENSIFY_debate_team");
    static constexpr int ID_INTENSIFY_UP_PROBABILITY = csvColumn(kFields, "INTENSIFY_UP_PROBABILITY");
    static constexpr int ID_INTENSIFY_UP_PROBABILITY_FORSHOW = csvColumn(kFields, "INTENSIFY_UP_PROBABILITY_FORSHOW");
    static constexpr int ID_INTENSIFY_UP_CoinCost_Base = csvColumn(kFields, "INTENSIFY_UP_CoinCost_Base");
    static constexpr int ID_INTENSIFY_UP_CoinCost_Coef = csvColumn(kFields, "INTENSIFY_UP_CoinCost_Coef");
    static constexpr int ID_intensify_LV5_ADD_ATTRIBUTE_PROBABILITY = csvColumn(kFields, "intensify_LV5_ADD_ATTRIBUTE_PROBABILITY");
    static constexpr int ID_intensify_LV5_ADD_INTERVAL = csvColumn(kFields, "intensify_LV5_ADD_INTERVAL");
    static constexpr int ID_intensify_LV10_ADD_ATTRIBUTE_PROBABILITY = csvColumn(kFields, "intensify_LV10_ADD_ATTRIBUTE_PROBABILITY");
    static constexpr int ID_intensify_LV10_ADD_INTERVAL = csvColumn(kFields, "intensify_LV10_ADD_INTERVAL");
    static constexpr int ID_intensify_LV15_ADD_ATTRIBUTE_PROBABILITY = csvColumn(kFields, "intensify_LV15_ADD_ATTRIBUTE_PROBABILITY");
    static constexpr int ID_intensify_LV15_ADD_INTERVAL = csvColumn(kFields, "intensify_LV15_ADD_INTERVAL");
    static constexpr int ID_intensify_LV20_ADD_ATTRIBUTE_PROBABILITY = csvColumn(kFields, "intensify_LV20_ADD_ATTRIBUTE_PROBABILITY");
    static constexpr int ID_intensify_LV20_ADD_INTERVAL = csvColumn(kFields, "intensify_LV20_ADD_INTERVAL");

    std::int32_t ITEMID() const { return get<"ITEMID">(); }
    // By its label this column holds the attribute points that strengthening adds, which the name
    // does not show.
    std::string_view INTENSIFY_debate_team() const { return get<"INTENSIFY_debate_team">(); }
    std::string_view INTENSIFY_UP_PROBABILITY() const { return get<"INTENSIFY_UP_PROBABILITY">(); }
    // The label marks this success probability as the pretend one, meant for show; the column
    // before it carries the plain label. Do not swap the two getters.
    std::string_view INTENSIFY_UP_PROBABILITY_FORSHOW() const { return get<"INTENSIFY_UP_PROBABILITY_FORSHOW">(); }
    std::int32_t INTENSIFY_UP_CoinCost_Base() const { return get<"INTENSIFY_UP_CoinCost_Base">(); }
    // Text, unlike the cost base in column 5, so a caller has to parse it before doing arithmetic
    // with both.
    std::string_view INTENSIFY_UP_CoinCost_Coef() const { return get<"INTENSIFY_UP_CoinCost_Coef">(); }
    // From here on the columns come in pairs, the probability of an extra attribute and then its
    // base interval, for +5, +10, +15 and +20. The probability for +n stands in column 2 x (n / 5)
    // + 5, so +5 is 7 and +20 is 13; its interval is one column further.
    std::string_view intensify_LV5_ADD_ATTRIBUTE_PROBABILITY() const { return get<"intensify_LV5_ADD_ATTRIBUTE_PROBABILITY">(); }
    std::string_view intensify_LV5_ADD_INTERVAL() const { return get<"intensify_LV5_ADD_INTERVAL">(); }
    std::string_view intensify_LV10_ADD_ATTRIBUTE_PROBABILITY() const { return get<"intensify_LV10_ADD_ATTRIBUTE_PROBABILITY">(); }
    std::string_view intensify_LV10_ADD_INTERVAL() const { return get<"intensify_LV10_ADD_INTERVAL">(); }
    std::string_view intensify_LV15_ADD_ATTRIBUTE_PROBABILITY() const { return get<"intensify_LV15_ADD_ATTRIBUTE_PROBABILITY">(); }
    std::string_view intensify_LV15_ADD_INTERVAL() const { return get<"intensify_LV15_ADD_INTERVAL">(); }
    std::string_view intensify_LV20_ADD_ATTRIBUTE_PROBABILITY() const { return get<"intensify_LV20_ADD_ATTRIBUTE_PROBABILITY">(); }
    std::string_view intensify_LV20_ADD_INTERVAL() const { return get<"intensify_LV20_ADD_INTERVAL">(); }
};

}  // namespace game
