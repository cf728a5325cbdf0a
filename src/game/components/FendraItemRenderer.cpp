/*
 * Turns a layout template into a list row that is reused for different items. initialization runs
 * once, taking skin, label and the icon's symbol name from the template and fixing the row's size.
 * After that, commitData refreshes the label and makes a new icon for the current item. The icon
 * reaches the button through iconSelector_, which itemToIcon fills and the state-to-icon function
 * reads.
 */
#include "game/components/FendraItemRenderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/components/FendraStateWithToggleValueSelector.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/utils/StringUtils.h"

namespace game {

void FendraItemRenderer::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) {
    // Kept as a plain pointer and used again for later items, so the library must outlive the row.
    library_ = &library;
    content_ = content;
    spriteName_ = content->spriteName;
    float w = 1, h = 1;
    skinSelector_ = dynamic_cast<FendraStateWithToggleValueSelector*>(content->getComponent("skin"));
    if (skinSelector_) {
        w = skinSelector_->width, h = skinSelector_->height;
        auto* sel = skinSelector_;
        setStateToSkinFunction([sel](rt::Button& b, rt::ButtonState s, const rt::DisplayObjectPtr& old) {
            return sel->updateValue(b, s, old);
        });
    }
    setIconPosition("manual");
    setIconFunction([this](const std::any& item) { return itemToIcon(item); });
    setStateToIconFunction([this](rt::Button& b, rt::ButtonState s, const rt::DisplayObjectPtr& old) {
        return iconSelector_.updateValue(b, s, old);
    });
    if (auto* icon = content->optionalChild<KiroSprite>("icon")) {
        // Measured in the content's space, so the icon's own scale counts. With a 200 by 50 skin,
        // an icon at x 180 that is 40 wide stretches the row to 220.
        const rt::Rectangle b = icon->getBounds(content.get());
        w = std::max(w, icon->x() + b.width);
        h = std::max(h, icon->y() + b.height);
        iconSpriteName = icon->spriteName;
        setIconOffset(icon->x(), icon->y());
        // Only the symbol name and offset are kept; the template's icon itself is never shown, as
        // itemToIcon builds others.
        content->removeChild(icon);
    }
    setSize(w, h);
    if (rt::TextField* label = content->optionalChild<rt::TextField>("label")) {
        auto renderer = std::dynamic_pointer_cast<rt::TextField>(label->self());
        content->removeChild(label);
        const std::string text = renderer->text();
        setLabelFactory([renderer] { return renderer; }, true);
        setLabel(text);
    }
    content->removeFromParent();
}

// A list's iconFactory takes precedence over the template's symbol. With neither, the selector is
// given null, which replaces the previous item's icon.
rt::DisplayObjectPtr FendraItemRenderer::itemToIcon(const std::any& item) {
    rt::DisplayObjectPtr icon;
    if (iconFactory) icon = iconFactory(item, iconSpriteName, taps());
    else if (!StringUtils::IsNullOrEmpty(iconSpriteName) && library_) icon = library_->buildSprite(iconSpriteName);
    iconSelector_.init(icon);
    return icon;
}

void FendraItemRenderer::commitData() {
    // The icon comes through the selector, made afresh for each item.
    if (labelFunction()) setLabel(labelFunction()(rt::DefaultListItemRenderer::data()));
    // The return value is not needed: the call matters for what it puts into iconSelector_.
    itemToIcon(rt::DefaultListItemRenderer::data());
    invalidate();
}

// Fills the whole row when autoScaleSkin is set or no selector exists. Otherwise the skin keeps
// its layout place and size, so one of 200 by 50 stays so in a row 300 wide.
void FendraItemRenderer::layoutSkin(rt::DisplayObject& skin, float w, float h) {
    if (autoScaleSkin || !skinSelector_) {
        skin.setPosition(0, 0);
        resize(skin, w, h);
        return;
    }
    skin.setPosition(skinSelector_->x, skinSelector_->y);
    resize(skin, skinSelector_->width, skinSelector_->height);
}

EditableProperties FendraItemRenderer::editableProperties() const { return {}; }

}  // namespace game
