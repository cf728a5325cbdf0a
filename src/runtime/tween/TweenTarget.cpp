/*
 * Keeps a target's bound properties and its link to the tweens on it in one shared anchor, made on
 * the first binding or the first tween. The base get and set search the bindings in order; without
 * an anchor or a match, get returns false and leaves its output alone, and set does nothing.
 * Destruction clears the back pointer before it kills the listed tweens.
 */
#include "runtime/tween/TweenTarget.h"

#include "runtime/tween/Tween.h"

namespace rt {

TweenTarget::~TweenTarget() {
    if (!anchor_) return;
    anchor_->target = nullptr;
    for (const auto& e : anchor_->tweens)
        if (Tween* t = e.book->find(e.id)) e.book->kill(*t);
    // The anchor may outlive this target (tweens still filed under it): what the
    // bindings hold goes now.
    anchor_->bindings.clear();
}

bool TweenTarget::getTweenProperty(Prop p, double& out) const {
    if (!anchor_) return false;
    for (const auto& b : anchor_->bindings)
        if (b.prop == p) {
            out = b.get();
            return true;
        }
    return false;
}

void TweenTarget::setTweenProperty(Prop p, double value) {
    if (!anchor_) return;
    for (const auto& b : anchor_->bindings)
        if (b.prop == p) {
            b.set(value);
            return;
        }
}

// Binding a property again replaces its pair in place, so a second entry never hides behind the
// first match.
void TweenTarget::bindTweenProperty(Prop p, std::function<double()> get, std::function<void(double)> set) {
    auto& bindings = anchor()->bindings;
    for (auto& b : bindings)
        if (b.prop == p) {
            b.get = std::move(get);
            b.set = std::move(set);
            return;
        }
    bindings.push_back({p, std::move(get), std::move(set)});
}

void TweenTarget::bindTweenProperty(Prop p, double& field) {
    bindTweenProperty(p, [&field] { return field; }, [&field](double v) { field = v; });
}

const std::shared_ptr<detail::TweenAnchor>& TweenTarget::anchor() {
    if (!anchor_) {
        anchor_ = std::make_shared<detail::TweenAnchor>();
        anchor_->target = this;
    }
    return anchor_;
}

}  // namespace rt
