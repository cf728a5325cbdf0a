#pragma once
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace game {

class EquipmentFightInfo;
class HeroFightInfo;
class Item;
class TreasureFightInfo;

// Binds a game object to any display object, so that a tap on it opens the information
// pop-up filled with that object. A button's own "triggered" is its tap; on any other
// object a touch whose every move step stays within √300 points is one. A binding lives
// as long as the view; the drag locks and the once-bindings by instance name are state of
// the running client.
class ShowTipManager {
public:
    ShowTipManager() = delete;

    // The largest squared move step (points) that still counts as part of a tap.
    static constexpr float kDragStepSquared = 300;

    static void setHero(rt::DisplayObject& view, std::shared_ptr<HeroFightInfo> hero);
    static void setHeroAndFate(rt::DisplayObject& view, std::shared_ptr<HeroFightInfo> hero);
    static void setEquip(rt::DisplayObject& view, std::shared_ptr<EquipmentFightInfo> equip);
    static void setTreasure(rt::DisplayObject& view, std::shared_ptr<TreasureFightInfo> treasure);
    static void setItem(rt::DisplayObject& view, const Item* item);
    // As setItem, bound once per instance name; later calls only replace the item shown.
    static void setItemOne(rt::DisplayObject& view, const Item* item);
    static void removedate(rt::DisplayObject& view);
};

}  // namespace game
