/*
 * Takes over the children of its content and shows a share of them through a clip rectangle whose
 * width follows the value.
 */
#include "game/components/MaskClip.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

void MaskClip::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    const rt::Rectangle b = content->getBounds(content.get());
    OLD_WIDTH = b.width;
    HELP_REC = {0, 0, 0, b.height};
    // Counted before the children move to this sprite, since the count is the divisor for every
    // later width.
    _maxValue = content->numChildren();
    // A separate list, because addChild can change the content's own list during the loop.
    std::vector<rt::DisplayObjectPtr> children = content->children();
    for (auto& c : children) addChild(c);
    content->removeFromParent();
    setValue(_maxValue);
}

void MaskClip::setValue(std::int32_t k) {
    _value = k;
    // With 5 children over a width of 100, k = 3 shows 60; with no children the width is 0, which
    // avoids dividing by zero.
    HELP_REC.width = _maxValue > 0 ? OLD_WIDTH * float(k) / float(_maxValue) : 0;
    setClipRect(HELP_REC);
}

EditableProperties MaskClip::editableProperties() const { return {{"value", _value}}; }

void MaskClip::setEditableProperties(const EditableProperties& v) {
    if (auto it = v.find("value"); it != v.end() && it->second.is_number_integer()) setValue(it->second.get<std::int32_t>());
}

}  // namespace game
