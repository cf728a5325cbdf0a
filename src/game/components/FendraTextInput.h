#pragma once
#include "game/components/IKiroComponent.h"
#include "runtime/controls/TextInput.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout text input: background skins from the layout, padding and text format from
// its "_textFormat" text, which also shows the prompt.
class FendraTextInput : public rt::TextInput, public rt::LayoutPlaced, public IKiroComponent {
public:
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::TextInput::name(); }
    void setName(std::string n) override { rt::TextInput::setName(std::move(n)); }
};

}  // namespace game
