#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class SBattleDropItemToClient;

// What the battle screen writes: floating numbers, the statistics panel, the fast-fight
// question and its summary.
struct AutoFightTexts {
    struct DamageLook {
        std::string text;
        std::uint32_t color = 0;
        float scale = 1;
    };
    // A heal "+n" in green, 0 a dodge, a critical hit larger in yellow, other hits red.
    static DamageLook damage(std::int32_t change, bool critical);

    // The five statistics lines ("t_fightnum", "t_Equip", "t_exp", "t_money", "t_lv") for
    // fights of `fightSeconds` each.
    static std::array<std::string, 5> statistics(std::int32_t fightSeconds, std::int32_t expPerFight,
                                                 std::int32_t coinsPerFight, std::int32_t exp, std::int32_t expReq);

    // The fast-fight question; `canBuy` tells whether a fast fight is left today.
    static std::string fastFightQuestion(std::int32_t vipLv, std::int32_t quickCombat, std::int32_t bought, bool& canBuy);

    // The fast-fight report. `qualityOf` gives an item's quality (0: no row);
    // `coloured` wraps a text in its quality's colour.
    static std::string fastFightSummary(const std::vector<SBattleDropItemToClient>& drops, std::int32_t fightCount,
                                        const std::string& mapName, bool equipmentBagFull,
                                        const std::function<std::int32_t(std::int32_t)>& qualityOf,
                                        const std::function<std::string(const std::string&, std::int32_t)>& coloured);
};

}  // namespace game
