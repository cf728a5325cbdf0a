/*
 * Collects display objects named after button states from a layout sprite and hands back the one
 * that fits a button's current state. initialization fills the two defaults and the map;
 * updateValue looks for an exact match of state and selected flag first, then falls back to the
 * defaults.
 */
#include "game/components/FendraStateWithToggleValueSelector.h"

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

void FendraStateWithToggleValueSelector::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    x = float(content->data.x);
    y = float(content->data.y);
    const rt::Rectangle b = content->getBounds(content.get());
    // Bounds in the content's own space leave out its scale, so it is applied here: 100 wide at
    // scaleX 0.5 gives 50.
    width = b.width * float(content->data.scaleX);
    height = b.height * float(content->data.scaleY);
    auto take = [&](const char* n) -> rt::DisplayObjectPtr {
        rt::DisplayObject* c = content->getChildByName(n);
        return c ? c->self() : nullptr;
    };
    if (auto v = take("state_default")) defaultValue = v;
    if (auto v = take("state_selected")) defaultSelectedValue = v;
    // Registered for unselected buttons alone; a selected button held down falls back to
    // defaultSelectedValue.
    if (auto v = take("state_down")) setValueForState(rt::ButtonState::Down, false, v);
    // One skin serves both flags, otherwise a selected disabled button would show the selected
    // default.
    if (auto v = take("state_disabled")) {
        setValueForState(rt::ButtonState::Disabled, false, v);
        setValueForState(rt::ButtonState::Disabled, true, v);
    }
    content->removeFromParent();
}

void FendraStateWithToggleValueSelector::setValueForState(rt::ButtonState state, bool selected,
                                                          rt::DisplayObjectPtr value) {
    values_[{state, selected}] = std::move(value);
}

rt::DisplayObjectPtr FendraStateWithToggleValueSelector::updateValue(rt::Button& target, rt::ButtonState state,
                                                                     const rt::DisplayObjectPtr&) const {
    auto it = values_.find({state, target.isSelected()});
    // A null entry counts as no entry, so storing null for a state restores the fallback.
    if (it != values_.end() && it->second) return it->second;
    if (target.isSelected() && defaultSelectedValue) return defaultSelectedValue;
    return defaultValue;
}

EditableProperties FendraStateWithToggleValueSelector::editableProperties() const { return {}; }

}  // namespace game
