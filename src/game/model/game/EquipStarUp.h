#pragma once
#include <cstdint>
#include <vector>

namespace game {

// What the star-up of a class-9 piece eats, by the piece's item quality: 60008 alone below
// quality 3, 60008 and 60005 from it; nothing for a five-star piece.
struct EquipStarUp {
    struct Material {
        std::int32_t itemID;
        std::int32_t count;
    };
    static constexpr std::int32_t kGold = 60008;
    static constexpr std::int32_t kStone = 60005;

    static std::vector<Material> materialsOf(std::int32_t quality) {
        switch (quality) {
            case 1: return {{kGold, 1}};
            case 2: return {{kGold, 2}};
            case 3: return {{kGold, 3}, {kStone, 5}};
            case 4: return {{kGold, 5}, {kStone, 10}};
            default: return {};
        }
    }
};

}  // namespace game
