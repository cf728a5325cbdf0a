/*
 * Gives typed access to the row of one VIP level, using kFields to link each name to its column
 * and value kind. The getters pass the stored value on as it is: no limit is applied here, no
 * counter is kept and no number is turned into a bool. Code that enforces a privilege has to do
 * that itself, starting from the row of the right level.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Vip". The limits and privileges of one VIP level.
class Vip : public CsvRow<Vip, 26> {
public:
    static constexpr std::string_view kName = "Vip";
    // The entries run without a gap from column 1 to 26, which is also the count given to CsvRow.
    // Description in column 22 is the one Text entry; the others are Int. An added column needs
    // its entry, a higher count, a constant and a getter.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"VipLv", 2, Int, "VIP等级"},
        {"RMBNumber", 3, Int, "所需充值M币数量"},
        {"PhysicalLimit", 4, Int, "体力累积上限"},
        {"ExplorationLimit", 5, Int, "探索累积上限"},
        {"FreeGod", 6, Int, "神将录免费挑战次数"},
        {"BuyGod", 7, Int, "购买神将录挑战次数"},
        {"BuyPhysical", 8, Int, "购买体力次数"},
        {"BuyDescovery", 9, Int, "购买探索次数"},
        {"Lucky", 10, Int, "招财次数"},
        {"StrengthenCrit", 11, Int, "装备强化暴击"},
        {"HulaoPassAutomatic", 12, Int, "虎牢关自动挑战"},
        {"SkipBattle", 13, Int, "跳过战斗"},
        {"Imperial", 14, Int, "皇权争霸资格"},
        {"VipBox", 15, Int, "VIP超级礼包"},
        {"HulaoPassOffline", 16, Int, "虎牢关[离线参与]"},
        {"Sweep", 17, Int, "关卡扫荡"},
        {"FreeChat", 18, Int, "免费世界聊天"},
        {"AirborneKeyOpen", 19, Int, "神兵天降一键全开"},
        {"BuyTournament", 20, Int, "购买争霸赛次数"},
        {"BuyIndiana", 21, Int, "购买夺宝次数"},
        {"Description", 22, Text, "描述"},
        {"KeyDescovery", 23, Int, "一键奇遇"},
        {"GreatRoad", 24, Int, "vado重置次数"},
        {"QuickCombat", 25, Int, "快速战斗次数"},
        {"Smelting", 26, Int, "开启熔炼"},
    };

    // Each constant is computed at compile time from the name in kFields, so moving a column means
    // editing its number there and not here.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_VipLv = csvColumn(kFields, "VipLv");
    static constexpr int ID_RMBNumber = csvColumn(kFields, "RMBNumber");
    static constexpr int ID_PhysicalLimit = csvColumn(kFields, "PhysicalLimit");
    static constexpr int ID_ExplorationLimit = csvColumn(kFields, "ExplorationLimit");
    static constexpr int ID_FreeGod = csvColumn(kFields, "FreeGod");
    static constexpr int ID_BuyGod = csvColumn(kFields, "BuyGod");
    static constexpr int ID_BuyPhysical = csvColumn(kFields, "BuyPhysical");
    static constexpr int ID_BuyDescovery = csvColumn(kFields, "BuyDescovery");
    static constexpr int ID_Lucky = csvColumn(kFields, "Lucky");
    static constexpr int ID_StrengthenCrit = csvColumn(kFields, "StrengthenCrit");
    static constexpr int ID_HulaoPassAutomatic = csvColumn(kFields, "HulaoPassAutomatic");
    static constexpr int ID_SkipBattle = csvColumn(kFields, "SkipBattle");
    static constexpr int ID_Imperial = csvColumn(kFields, "Imperial");
    static constexpr int ID_VipBox = csvColumn(kFields, "VipBox");
    static constexpr int ID_HulaoPassOffline = csvColumn(kFields, "HulaoPassOffline");
    static constexpr int ID_Sweep = csvColumn(kFields, "Sweep");
    static constexpr int ID_FreeChat = csvColumn(kFields, "FreeChat");
    static constexpr int ID_AirborneKeyOpen = csvColumn(kFields, "AirborneKeyOpen");
    static constexpr int ID_BuyTournament = csvColumn(kFields, "BuyTournament");
    static constexpr int ID_BuyIndiana = csvColumn(kFields, "BuyIndiana");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_KeyDescovery = csvColumn(kFields, "KeyDescovery");
    static constexpr int ID_GreatRoad = csvColumn(kFields, "GreatRoad");
    static constexpr int ID_QuickCombat = csvColumn(kFields, "QuickCombat");
    static constexpr int ID_Smelting = csvColumn(kFields, "Smelting");

    std::int32_t ID() const { return get<"ID">(); }
    // The VIP level has its own column beside ID, so a search by level should use this one and not
    // assume that the two agree.
    std::int32_t VipLv() const { return get<"VipLv">(); }
    // The label describes a recharge amount counted in M coins, needed for this level; despite the
    // name it is not labelled as a sum of money.
    std::int32_t RMBNumber() const { return get<"RMBNumber">(); }
    // The label calls this a cap on accumulated stamina, as the next one is for exploration.
    // BuyPhysical and BuyDescovery are different: they count purchases.
    std::int32_t PhysicalLimit() const { return get<"PhysicalLimit">(); }
    std::int32_t ExplorationLimit() const { return get<"ExplorationLimit">(); }
    // Free attempts; BuyGod holds the attempts that can be bought for the same challenge, so the
    // two are separate allowances.
    std::int32_t FreeGod() const { return get<"FreeGod">(); }
    std::int32_t BuyGod() const { return get<"BuyGod">(); }
    std::int32_t BuyPhysical() const { return get<"BuyPhysical">(); }
    std::int32_t BuyDescovery() const { return get<"BuyDescovery">(); }
    std::int32_t Lucky() const { return get<"Lucky">(); }
    std::int32_t StrengthenCrit() const { return get<"StrengthenCrit">(); }
    // By the labels this concerns automatic challenges, while HulaoPassOffline concerns taking
    // part offline; they are separate privileges in columns 12 and 16.
    std::int32_t HulaoPassAutomatic() const { return get<"HulaoPassAutomatic">(); }
    // The label names a privilege without the word for "times" that ends the labels of counted
    // columns such as Lucky or QuickCombat. The value still comes back as a plain integer.
    std::int32_t SkipBattle() const { return get<"SkipBattle">(); }
    std::int32_t Imperial() const { return get<"Imperial">(); }
    std::int32_t VipBox() const { return get<"VipBox">(); }
    std::int32_t HulaoPassOffline() const { return get<"HulaoPassOffline">(); }
    std::int32_t Sweep() const { return get<"Sweep">(); }
    std::int32_t FreeChat() const { return get<"FreeChat">(); }
    std::int32_t AirborneKeyOpen() const { return get<"AirborneKeyOpen">(); }
    std::int32_t BuyTournament() const { return get<"BuyTournament">(); }
    std::int32_t BuyIndiana() const { return get<"BuyIndiana">(); }
    std::string_view Description() const { return get<"Description">(); }
    // Labelled as a one-tap action, so it is not an allowance like BuyDescovery. The spelling has
    // to match the kFields entry, as in all lookups here.
    std::int32_t KeyDescovery() const { return get<"KeyDescovery">(); }
    // A number of resets, according to the label.
    std::int32_t GreatRoad() const { return get<"GreatRoad">(); }
    std::int32_t QuickCombat() const { return get<"QuickCombat">(); }
    std::int32_t Smelting() const { return get<"Smelting">(); }
};

}  // namespace game
