/*
 * Moves a layout sprite's children into a scrolling panel's content and exposes the panel's size
 * as editable properties.
 */
#include "game/components/FendraPanel.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

void FendraPanel::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    // A copy, so the loop stays valid if addContent takes a child out of content's own list.
    std::vector<rt::DisplayObjectPtr> children = content->children();
    for (auto& c : children) addContent(c);
    content->removeFromParent();
}

EditableProperties FendraPanel::editableProperties() const {
    auto* self = const_cast<FendraPanel*>(this);
    return {{"width", self->actualWidth()}, {"height", self->actualHeight()}};
}

// Reading reports the actual size, while writing sets the explicit one. Either may be given alone,
// and non-numbers are ignored.
void FendraPanel::setEditableProperties(const EditableProperties& v) {
    auto w = v.find("width"), h = v.find("height");
    if (w != v.end() && w->second.is_number()) setExplicitWidth(w->second.get<float>());
    if (h != v.end() && h->second.is_number()) setExplicitHeight(h->second.get<float>());
}

}  // namespace game
