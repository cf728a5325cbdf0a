#pragma once
#include <memory>

#include "runtime/controls/Button.h"

namespace game {

// A row's icon, whose "state_selected" child shows only while the row is selected.
class FendraStateWithButtonIconSelector {
public:
    void init(rt::DisplayObjectPtr icon);
    rt::DisplayObjectPtr updateValue(rt::Button& renderer, rt::ButtonState state, const rt::DisplayObjectPtr& old);
    rt::DisplayObject* icon() const { return icon_.get(); }

private:
    rt::DisplayObjectPtr icon_;
    rt::DisplayObjectPtr selectedChild_;
    int selectedIndex_ = -1;
};

}  // namespace game
