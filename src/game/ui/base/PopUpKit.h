#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class Sprite;
}  // namespace rt

namespace game {

class BaseUI;
struct DialogLabels;
class EquipmentFightInfo;
class GameAssetManager;
class HeroFightInfo;
class Item;
class TreasureFightInfo;
class UIManager;

// What the information pop-up is filled with: the first that is set (an item, null
// included, when none is).
struct TipEntry {
    std::shared_ptr<HeroFightInfo> hero{};
    bool fates = false;  // the hero's fate page
    std::shared_ptr<EquipmentFightInfo> equip{};
    std::shared_ptr<TreasureFightInfo> treasure{};
    const Item* item = nullptr;
};

// The pop-ups the screen manager and the tip bindings open themselves, made by the
// pop-up catalogue on top: below it nothing names a pop-up class. An empty entry opens
// nothing.
struct PopUpKit {
    // A new dialog of the key (UIManager::YNDIALOG, ...), or null for a key that is none.
    std::function<std::shared_ptr<BaseUI>(const std::string& key, GameAssetManager*)> dialog;
    // A new message showing `text`: a toast (UIManager::BASEMESSAGE) or a waiting message
    // (MODALMESSAGE, STAYMESSAGE); null for another kind.
    std::function<std::shared_ptr<BaseUI>(const std::string& kind, const std::string& text, GameAssetManager*)>
        message;
    // The dialog's buttons read the labels, once it is built.
    std::function<void(BaseUI& dialog, const DialogLabels& labels)> relabel;
    // A waiting message fades out and goes; anything else is left.
    std::function<void(BaseUI& message)> moveOut;
    // One line of a list message around its content.
    std::function<std::shared_ptr<rt::Sprite>(std::shared_ptr<rt::DisplayObject> content)> listLine;
    // The drop list (the one up, else a new one kept in UIManager::dropItemScreen) with
    // one more item; and closed.
    std::function<void(UIManager&, const Item* item, std::int32_t count)> showDrop;
    std::function<void(UIManager&)> closeDrop;
    // The one information pop-up, modal, filled with the entry.
    std::function<void(UIManager&, const TipEntry&)> showTip;
};

}  // namespace game
