/*
 * Adds a permanent toggle and an "isSelected" property to the layout button, leaving the rest to
 * FendraButton.
 */
#include "game/components/FendraCheck.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

// The qualified call is needed: a plain setToggle would reach this class's override and throw.
FendraCheck::FendraCheck(const ComponentServices& services) : FendraButton(services) { rt::Button::setToggle(true); }

void FendraCheck::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) {
    FendraButton::initialization(std::move(content), library);
    rt::Button::setToggle(true);
}

void FendraCheck::setToggle(bool) { throw std::logic_error("CheckBox isToggle must always be true."); }

EditableProperties FendraCheck::editableProperties() const {
    auto p = FendraButton::editableProperties();
    p["isSelected"] = isSelected();
    return p;
}

// The base properties go first, then the selection; a missing or non-boolean "isSelected" leaves
// it as it was.
void FendraCheck::setEditableProperties(const EditableProperties& values) {
    FendraButton::setEditableProperties(values);
    if (auto it = values.find("isSelected"); it != values.end() && it->second.is_boolean())
        setSelected(it->second.get<bool>());
}

}  // namespace game
