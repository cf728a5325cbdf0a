#pragma once
#include <cstdint>
#include <vector>

namespace game {

// What lifting a hero past the duplicates takes: at class 9 a five-star hero is deified and
// a three- or four-star one breaks through, at class 19 a deified five-star hero is
// sanctified; each pays fixed counts of material items (the n-th count goes with the n-th
// item). Any other class and quality takes nothing and cannot be lifted.
struct HeroSoaring {
    std::vector<std::int32_t> items;
    std::vector<std::int32_t> counts;
    const char* label = "";
    const char* title = "";
    bool breakthrough = false;

    bool possible() const { return !items.empty(); }

    static HeroSoaring of(std::int32_t cls, std::int32_t quality) {
        if (cls == 9 && quality == 5) return {{60005, 60002, 60006, 60004}, {20, 20, 8, 8}, "封 神", "英雄封神", false};
        if (cls == 9 && (quality == 3 || quality == 4))
            return {{60008}, {quality == 3 ? 1 : 2}, "突 破", "英雄突破", true};
        if (cls == 19 && quality == 5) return {{60005, 60002, 60007, 60004}, {160, 80, 16, 48}, "封 圣", "英雄封圣", false};
        return {};
    }
};

}  // namespace game
