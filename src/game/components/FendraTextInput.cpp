/*
 * Configures a text input from a layout sprite: up to three background skins by name, and one text
 * field that supplies padding, text format and prompt. The size is measured before any child is
 * taken out, since removal shrinks the content's bounds. The text field itself goes on to serve as
 * the prompt renderer.
 */
#include "game/components/FendraTextInput.h"

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

void FendraTextInput::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    const rt::Rectangle size = content->getBounds(content.get());
    auto take = [&](const char* n) -> rt::DisplayObjectPtr {
        rt::DisplayObject* c = content->getChildByName(n);
        if (!c) return nullptr;
        // A strong reference taken before removeChild, which might otherwise drop the last owner
        // and destroy the child.
        auto keep = c->self();
        content->removeChild(c);
        return keep;
    };
    auto bg = take("_backgroundSkin"), bgDisabled = take("_backgroundDisabledSkin"), bgFocused = take("_backgroundFocusedSkin");
    if (bg) setBackgroundSkin(bg);
    if (bgDisabled) setBackgroundDisabledSkin(bgDisabled);
    if (bgFocused) setBackgroundFocusedSkin(bgFocused);
    setSize(size.right(), size.bottom());
    rt::TextField* format = content->optionalChild<rt::TextField>("_textFormat");
    // Without a "_textFormat" child, the paddings, format and prompt keep the base control's
    // values.
    if (format) {
        auto renderer = std::dynamic_pointer_cast<rt::TextField>(format->self());
        content->removeChild(format);
        // The text's offset is mirrored to the opposite sides: a text at x 8, y 5 gives 5 top and
        // bottom, 8 left and right.
        setPaddings(renderer->y(), renderer->x(), renderer->y(), renderer->x());
        rt::InputTextFormat f;
        f.face = renderer->face();
        f.size = renderer->fontSize();
        f.color = renderer->color();
        f.align = renderer->hAlign();
        setTextFormat(f);
        setPrompt(renderer->text());
        setPromptRenderer(renderer);
    }
    content->removeFromParent();
}

EditableProperties FendraTextInput::editableProperties() const {
    return {{"prompt", prompt()}, {"displayAsPassword", displayAsPassword()}, {"maxChars", maxChars()},
            {"isEditable", isEditable()}};
}

// Values of the wrong JSON type are ignored, leaving the property as it was; maxChars takes
// integers, so 10.5 has no effect.
void FendraTextInput::setEditableProperties(const EditableProperties& v) {
    if (auto it = v.find("prompt"); it != v.end() && it->second.is_string()) setPrompt(it->second.get<std::string>());
    if (auto it = v.find("displayAsPassword"); it != v.end() && it->second.is_boolean())
        setDisplayAsPassword(it->second.get<bool>());
    if (auto it = v.find("maxChars"); it != v.end() && it->second.is_number_integer()) setMaxChars(it->second.get<int>());
    if (auto it = v.find("isEditable"); it != v.end() && it->second.is_boolean()) setEditable(it->second.get<bool>());
}

}  // namespace game
