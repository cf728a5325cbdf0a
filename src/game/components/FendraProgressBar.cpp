/*
 * Assembles a progress bar from the named children of a layout sprite. initialization looks the
 * skins up, hands them to the base control, turns the fill's place inside the background into
 * paddings and collapses the fills to zero width. The measuring has to come before the collapsing,
 * and the extra skin is added last so that it is drawn over the fill. Missing skins are skipped.
 */
#include "game/components/FendraProgressBar.h"

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

void FendraProgressBar::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    auto find = [&](const char* n) -> rt::DisplayObjectPtr {
        rt::DisplayObject* c = content->getChildByName(n);
        return c ? c->self() : nullptr;
    };
    auto extra = find("extraSkin"), bg = find("backgroundSkin"), bgDisabled = find("backgroundDisabledSkin");
    auto fill = find("fillSkin"), fillDisabled = find("fillDisabledSkin");
    const rt::Rectangle size = content->getBounds(content.get());
    if (bg) {
        setBackgroundSkin(bg);
    } else {
        // Without a background to size the bar, it reaches from the origin to the content's far
        // edges, so an offset of the children counts too.
        setSize(size.right(), size.bottom());
    }
    if (bgDisabled) setBackgroundDisabledSkin(bgDisabled);
    if (fillDisabled) {
        setFillDisabledSkin(fillDisabled);
        rt::Control::resize(*fillDisabled, 0, fillDisabled->height());
    }
    if (fill) {
        // Bounds in the bar, which are the content's coordinates the skins kept.
        const rt::Rectangle f = fill->getBounds(fill->parent());
        setFillSkin(fill);
        if (bg) {
            const rt::Rectangle b = bg->getBounds(bg->parent());
            // Top, right, bottom, left. A 200 by 20 background with a 192 by 14 fill at (4, 3)
            // gives 3, 200 - 4 - 192 = 4, 20 - 3 - 14 = 3 and 4.
            setPaddings(f.y, b.width - f.x - f.width, b.height - f.y - f.height, f.x);
        }
        // Done after f is measured; a fill already at width 0 would turn the right padding of that
        // example into 196.
        rt::Control::resize(*fill, 0, fill->height());
    }
    if (extra) setExtraSkin(extra);
    setMinimum(0);
    setMaximum(1);
    setValue(0.5f);
    content->removeFromParent();
}

void FendraProgressBar::setExtraSkin(rt::DisplayObjectPtr s) {
    // The parent check leaves an old skin alone if it has since been moved to another container.
    if (extraSkin_ && extraSkin_->parent() == this) removeChild(extraSkin_.get());
    extraSkin_ = std::move(s);
    if (extraSkin_) addChild(extraSkin_);  // over the fill
}

EditableProperties FendraProgressBar::editableProperties() const {
    return {{"isEnabled", isEnabled()}, {"minimum", minimum()}, {"maximum", maximum()}, {"value", value()}};
}

// The range is set before the value, so a value that comes with a new range meets that range and
// not the old one.
void FendraProgressBar::setEditableProperties(const EditableProperties& v) {
    if (auto it = v.find("isEnabled"); it != v.end() && it->second.is_boolean()) setEnabled(it->second.get<bool>());
    if (auto it = v.find("minimum"); it != v.end() && it->second.is_number()) setMinimum(it->second.get<float>());
    if (auto it = v.find("maximum"); it != v.end() && it->second.is_number()) setMaximum(it->second.get<float>());
    if (auto it = v.find("value"); it != v.end() && it->second.is_number()) setValue(it->second.get<float>());
}

}  // namespace game
