/*
 * Shows or hides the "state_selected" child of an icon to match a button's selection. init
 * remembers that child and its index; updateValue then attaches or detaches it and returns the
 * same icon. An icon that is no container or lacks the child is returned unchanged.
 */
#include "game/components/FendraStateWithButtonIconSelector.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"

namespace game {

void FendraStateWithButtonIconSelector::init(rt::DisplayObjectPtr icon) {
    icon_ = std::move(icon);
    selectedChild_.reset();
    selectedIndex_ = -1;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(icon_.get())) {
        if (rt::DisplayObject* s = c->getChildByName("state_selected")) {
            selectedChild_ = s->self();
            selectedIndex_ = c->getChildIndex(s);
        }
    }
}

rt::DisplayObjectPtr FendraStateWithButtonIconSelector::updateValue(rt::Button& renderer, rt::ButtonState,
                                                                    const rt::DisplayObjectPtr&) {
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(icon_.get());
    if (c && selectedChild_) {
        const bool show = renderer.isToggle() && renderer.isSelected();
        // The index is capped because the container may have shrunk: a remembered index of 3 with
        // 2 children left inserts at 2. While detached, the child is kept alive by selectedChild_.
        if (show && selectedChild_->parent() != c)
            c->addChildAt(selectedChild_, std::min(selectedIndex_, c->numChildren()));
        else if (!show && selectedChild_->parent() == c)
            c->removeChild(selectedChild_.get());
    }
    return icon_;
}

}  // namespace game
