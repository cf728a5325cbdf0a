#include "game/manager/ShowTipManager.h"

#include <functional>
#include <map>
#include <optional>

#include "game/ground/RunningClient.h"
#include "game/manager/UIManager.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/Button.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// The once-bindings of the running client: instance name -> the item a tap shows (none
// after removedate).
struct TipBindings {
    std::map<std::string, const Item*, std::less<>> once;
};

namespace {

TipBindings* bindings() {
    rt::Injector* in = runningInjector();
    if (!in) return nullptr;
    if (!in->hasMapping<TipBindings>()) in->mapSingleton<TipBindings>();
    return &in->getInstance<TipBindings>();
}

// The one cached information pop-up, modal, filled with the entry; nothing without a
// running client.
void show(const TipEntry& entry) {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->catalogue().popUps.showTip) ui->catalogue().popUps.showTip(*ui, entry);
}

// Calls `onTap` on each tap of the view. The listener lives as long as the view's own
// signal; it holds nothing of the view.
void bindTap(rt::DisplayObject& view, std::function<void()> onTap) {
    if (auto* button = dynamic_cast<rt::Button*>(&view)) {
        button->onTriggered().add(std::move(onTap)).release();
        return;
    }
    auto locked = std::make_shared<bool>(false);
    rt::DisplayObject* raw = &view;
    view.onTouch()
        .add([raw, locked, onTap = std::move(onTap)](rt::TouchEvent& e) {
            const rt::Touch* t = e.getTouch(raw);
            if (!t) return;
            if (t->phase == rt::TouchPhase::Began) *locked = false;
            if (t->phase == rt::TouchPhase::Moved) {
                // One step, not the way from where the touch began: a slow drag still taps.
                const float dx = t->globalX - t->previousGlobalX, dy = t->globalY - t->previousGlobalY;
                if (dx * dx + dy * dy > ShowTipManager::kDragStepSquared) *locked = true;
            }
            if (t->phase == rt::TouchPhase::Ended && !*locked) onTap();
        })
        .release();
}

}  // namespace

void ShowTipManager::setHero(rt::DisplayObject& view, std::shared_ptr<HeroFightInfo> hero) {
    bindTap(view, [hero] { show({.hero = hero}); });
}

void ShowTipManager::setHeroAndFate(rt::DisplayObject& view, std::shared_ptr<HeroFightInfo> hero) {
    bindTap(view, [hero] { show({.hero = hero, .fates = true}); });
}

void ShowTipManager::setEquip(rt::DisplayObject& view, std::shared_ptr<EquipmentFightInfo> equip) {
    bindTap(view, [equip] { show({.equip = equip}); });
}

void ShowTipManager::setTreasure(rt::DisplayObject& view, std::shared_ptr<TreasureFightInfo> treasure) {
    bindTap(view, [treasure] { show({.treasure = treasure}); });
}

void ShowTipManager::setItem(rt::DisplayObject& view, const Item* item) {
    bindTap(view, [item] { show({.item = item}); });
}

void ShowTipManager::setItemOne(rt::DisplayObject& view, const Item* item) {
    TipBindings* b = bindings();
    if (!b) return;
    const std::string name = view.name();
    const bool first = !b->once.count(name);
    b->once[name] = item;
    if (!first) return;
    bindTap(view, [name] {
        TipBindings* now = bindings();
        if (!now) return;
        auto it = now->once.find(name);
        if (it == now->once.end() || !it->second) return;
        show({.item = it->second});
    });
}

void ShowTipManager::removedate(rt::DisplayObject& view) {
    if (TipBindings* b = bindings())
        if (auto it = b->once.find(view.name()); it != b->once.end()) it->second = nullptr;
}

}  // namespace game
