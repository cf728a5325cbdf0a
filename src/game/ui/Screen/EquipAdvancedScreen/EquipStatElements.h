#pragma once
#include <cstdint>
#include <string>

namespace game {

class EquipmentFightInfo;
class GameAssetManager;
class KiroSprite;

// The stat elements the refining and star-up screens share: "shux_1"/"label_sx1" and
// "shux_2"/"label_sx2", drawn by the piece's part (1 attack, 2 hit points, 3 both). `text`
// gives a label's text for stat 1 or 2; another part leaves the elements as they were.
class EquipStatElements {
public:
    EquipStatElements() = delete;
    static constexpr const char* kAttackBack = "img_gjBg";
    static constexpr const char* kHpBack = "img_smBg";

    template <class Text>
    static void draw(KiroSprite& layout, GameAssetManager* assets, std::int32_t part, Text text) {
        if (part < 1 || part > 3) return;
        put(layout, assets, 1, part == 2 ? 2 : 1, text(part == 2 ? 2 : 1));
        put(layout, assets, 2, part == 3 ? 2 : 0, part == 3 ? text(2) : std::string());
    }

private:
    // Element `n` shows stat `stat` (0: hidden, empty label).
    static void put(KiroSprite& layout, GameAssetManager* assets, int n, std::int32_t stat, const std::string& text);
};

}  // namespace game
