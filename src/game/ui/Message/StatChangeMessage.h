#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

class GameAssetManager;
class KiroSprite;
class UIManager;
struct HeroInfoBuf;

// The floating column of stat differences a change of a formation hero or its gear shows:
// one line per value that changed, fight value first, each from the shared layout
// "spr_showmessage": a gain in "label1" as label, "+" and the gain, a loss in "label2" as
// label, "-" and the amount (the layout gives the two their styles).
class StatChangeMessage {
public:
    static constexpr const char* kSymbol = "spr_showmessage";
    static constexpr std::uint32_t kBackColor = 0xFF0080;
    // By position: 0 the fight value, 1..14 the stats by id.
    static constexpr std::array<std::string_view, 15> kLabels{
        "战斗力", "攻击力", "生命值", "物穿", "护甲", "法穿", "法抗", "暴击",
        "韧性",   "命中",   "闪避",   "吸血", "反弹", "击晕", "抗晕"};

    // Empties the screen manager's list-message queue, fills it with the "mu" lines of the
    // differences and shows it; equal snapshots show nothing.
    static void show(UIManager& ui, const HeroInfoBuf& before, const HeroInfoBuf& after);
    // The line of one difference (d not 0).
    static std::shared_ptr<KiroSprite> line(GameAssetManager* assets, int position, std::int32_t d);
};

}  // namespace game
