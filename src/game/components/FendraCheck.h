#pragma once
#include "game/components/FendraButton.h"

namespace game {

// A check box: a layout button that always toggles its selection on a tap.
class FendraCheck : public FendraButton {
public:
    explicit FendraCheck(const ComponentServices& services = {});
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    // A check box always toggles: setting the flag at all throws
    // std::logic_error("CheckBox isToggle must always be true.").
    void setToggle(bool v) override;
};

}  // namespace game
