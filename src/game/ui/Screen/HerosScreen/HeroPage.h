#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/signal/Connection.h"

namespace rt {
class DisplayObject;
}

namespace game {

class HeroFightInfo;
class KiroSprite;
class TreasureFightInfo;
class UserData;

// How one hero page of the line-up and comparison screens is drawn: the card, fight value,
// attack, hit points, fates and the three equipment and three treasure slots from the
// hero's own views; the screens differ in their locks, lock labels and markers.
struct HeroPageRules {
    std::array<std::int32_t, 3> levelLock{};
    std::int32_t level = 0;         // the player level the locks are read against
    bool lockLabelWithText = true;  // "19级解锁", or the level alone
    // The store whose bag the markers of empty slots look into; null: no markers.
    const UserData* bag = nullptr;
    // The colour index of "nameLabel" before the class raises it; none: no such label.
    std::optional<std::int32_t> nameQuality;
    // Builds a further symbol of the screen's library (the markers).
    std::function<std::shared_ptr<rt::DisplayObject>(const std::string& symbol)> symbol;
    // A slot pressed: its kind ("equip" or "treasure") and position; null: slots do nothing.
    std::function<void(const std::string& kind, std::int32_t pos)> onSlot;
};

class HeroPage {
public:
    HeroPage() = delete;

    static constexpr const char* EQUIP = "equip";
    static constexpr const char* TREASURE = "treasure";

    // Draws `hero` into a built page symbol; the taps it connects go into `taps`.
    static void draw(KiroSprite& page, const std::shared_ptr<HeroFightInfo>& hero, const HeroPageRules& rules,
                     rt::ConnectionBag& taps);
    // A strip entry: the hero icon in "img", the name with class marks in "label", in the
    // quality colour when `coloured`.
    static void drawStrip(KiroSprite& entry, const HeroFightInfo& hero, bool coloured);
    // The treasures a hero may put at `pos`: none of a kind it wears in another slot; the
    // kind at `pos` itself may be exchanged.
    static std::vector<std::shared_ptr<TreasureFightInfo>> treasuresFor(
        const UserData& user, const std::vector<std::shared_ptr<TreasureFightInfo>>& list, std::int32_t pos);
};

}  // namespace game
