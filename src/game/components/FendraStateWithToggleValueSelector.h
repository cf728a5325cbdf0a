#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/components/IKiroComponent.h"
#include "runtime/controls/Button.h"

namespace game {

// Per-state values (skins or icons) for buttons and row renderers, keyed by the control's
// state and selected flag. Not a display object: its parent's component map holds it.
class FendraStateWithToggleValueSelector : public IKiroComponent {
public:
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties&) override {}
    const std::string& name() const override { return name_; }
    void setName(std::string n) override { name_ = std::move(n); }

    // The value for the state and the target's selected flag, else the selected default
    // (when selected), else the default.
    rt::DisplayObjectPtr updateValue(rt::Button& target, rt::ButtonState state, const rt::DisplayObjectPtr& old) const;

    void setValueForState(rt::ButtonState state, bool selected, rt::DisplayObjectPtr value);
    rt::DisplayObjectPtr defaultValue;
    rt::DisplayObjectPtr defaultSelectedValue;

    float width = 0, height = 0, x = 0, y = 0;

private:
    std::string name_;
    std::map<std::pair<rt::ButtonState, bool>, rt::DisplayObjectPtr> values_;
};

}  // namespace game
