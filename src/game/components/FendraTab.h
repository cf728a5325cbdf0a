#pragma once
#include "game/components/KiroSprite.h"
#include "runtime/controls/ToggleGroup.h"

namespace game {

// A tab bar: the layout's buttons, each made a toggle, in one toggle group. No tab is
// selected until a screen sets toggleGroup.selectedIndex.
class FendraTab : public KiroSprite, public IKiroComponent {
public:
    FendraTab();
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    // Assigns to the toggle group's properties (selectedIndex, isSelectionRequired).
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return KiroSprite::name(); }
    void setName(std::string n) override { KiroSprite::setName(std::move(n)); }

    rt::ToggleGroup toggleGroup;
};

}  // namespace game
