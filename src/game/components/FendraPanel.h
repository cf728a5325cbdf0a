#pragma once
#include "game/components/IKiroComponent.h"
#include "runtime/controls/Panel.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout panel: its content's children keep the places the layout gave them.
class FendraPanel : public rt::Panel, public rt::LayoutPlaced, public IKiroComponent {
public:
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::Panel::name(); }
    void setName(std::string n) override { rt::Panel::setName(std::move(n)); }
};

}  // namespace game
