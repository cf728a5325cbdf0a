/*
 * Gathers the buttons of a layout sprite into a tab bar, making them toggles that share one toggle
 * group. initialization moves the buttons over and clears the selection; setEditableProperties can
 * then choose a tab. Children that are not buttons are logged and left behind in the content.
 */
#include "game/components/FendraTab.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/components/FendraButton.h"
#include "runtime/log/Log.h"

namespace game {

FendraTab::FendraTab() = default;

void FendraTab::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    spriteName = content->spriteName;
    std::vector<rt::DisplayObjectPtr> children = content->children();
    for (auto& child : children) {
        auto button = std::dynamic_pointer_cast<FendraButton>(child);
        if (!button) {
            rt::log("layout", "tab " + content->spriteName + ": child \"" + child->name() + "\" is not a button", 5);
            continue;
        }
        button->setToggle(true);  // a check box refuses: the layout is wrong
        addChild(button);
        toggleGroup.addItem(button);
    }
    // Cleared after the last addItem, so the bar starts unselected whatever adding items did to
    // the selection.
    toggleGroup.setSelectedIndex(-1);
    content->removeFromParent();
}

void FendraTab::setEditableProperties(const EditableProperties& values) {
    // Applied before selectedIndex, so an index given in the same set is chosen under the new
    // rule.
    if (auto it = values.find("isSelectionRequired"); it != values.end() && it->second.is_boolean())
        toggleGroup.setSelectionRequired(it->second.get<bool>());
    if (auto it = values.find("selectedIndex"); it != values.end() && it->second.is_number_integer())
        toggleGroup.setSelectedIndex(it->second.get<int>());
}

EditableProperties FendraTab::editableProperties() const { return {}; }

}  // namespace game
