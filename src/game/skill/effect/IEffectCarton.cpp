#include "game/skill/effect/IEffectCarton.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace game {

void IEffectCarton::setUsed(bool used) {
    if (used == used_) return;
    used_ = used;
    if (used) {
        play();
        return;
    }
    halt();
    auto& o = object();
    // Held while it leaves its parent, which may have been the last owner.
    auto keep = o.self();
    o.removeFromParent();
    o.setPosition(startX_, startY_);
    o.setRotation(0);
    if (resetsScale()) o.setScaleX(1);
    if (pool_ && keep) pool_->push_back(std::dynamic_pointer_cast<IEffectCarton>(keep));
}

}  // namespace game
