#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class FightHP;
class FightRandom;

// The ten target rules of a skill. Candidates are the living fighters of the wanted side in
// the order of the battle's list; the preference tables depend on the attacker's slot and
// are the same for slot p and p + 3.
class FightTargets {
public:
    enum Rule { OneRandom, All, FrontOne, BackOne, FrontRow, BackRow, Column, TwoRandom, ThreeRandom, Self };
    static constexpr int kColumnRule = Column;

    // The fighters rule `rule` selects for `attacker` on side `side`, in selection order.
    // An unknown rule selects nobody.
    static std::vector<FightHP*> select(int rule, FightHP& attacker, std::string_view side,
                                        const std::vector<std::shared_ptr<FightHP>>& all, FightRandom& random);
};

}  // namespace game
