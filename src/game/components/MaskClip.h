#pragma once
#include <cstdint>

#include "game/components/IKiroComponent.h"
#include "runtime/display/Sprite.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// Shows the first k of N equal segments (a row of stars): its content's children,
// clipped from the left edge to OLD_WIDTH x k / N. The value is not clamped.
class MaskClip : public rt::Sprite, public rt::LayoutPlaced, public IKiroComponent {
public:
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::Sprite::name(); }
    void setName(std::string n) override { rt::Sprite::setName(std::move(n)); }

    std::int32_t value() const { return _value; }
    void setValue(std::int32_t k);
    std::int32_t maxValue() const { return _maxValue; }

    float OLD_WIDTH = 0;
    rt::Rectangle HELP_REC;

private:
    std::int32_t _value = 0;
    std::int32_t _maxValue = 0;
};

}  // namespace game
