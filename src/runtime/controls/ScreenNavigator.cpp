/*
 * Screens are looked up by id, or made by their factory, and become the active child while the
 * previous one moves to leaving_. startTransition() then hands both to the transition, or finishes
 * at once, and finishTransition() removes the leaving screen. One transition runs at a time, so
 * showing or clearing finishes the current one first.
 */
#include "runtime/controls/ScreenNavigator.h"

#include "runtime/display/Stage.h"

namespace rt {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

DisplayObject* ScreenNavigator::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Layout has to be current before positions are tested.
    validate();
    if (clipRect() && !clipRect()->contains(local)) return nullptr;
    return hitTestChildren(local);
}

void ScreenNavigator::addScreen(const std::string& id, DisplayObjectPtr screen) {
    // Replacing an id doesn't touch the screen on show, which active_ holds by itself.
    screens_[id] = Item{std::move(screen), nullptr};
}

void ScreenNavigator::addScreenFactory(const std::string& id, std::function<DisplayObjectPtr()> factory) {
    screens_[id] = Item{nullptr, std::move(factory)};
}

void ScreenNavigator::removeScreen(const std::string& id) {
    if (id == activeId_) clearScreen();
    screens_.erase(id);
}

DisplayObject* ScreenNavigator::getScreen(const std::string& id) const {
    auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second.screen.get();
}

std::vector<std::string> ScreenNavigator::screenIds() const {
    std::vector<std::string> ids;
    // The map yields the ids in sorted order, not in order of registration.
    for (auto& [id, item] : screens_) ids.push_back(id);
    return ids;
}

void ScreenNavigator::setAutoSizeMode(AutoSizeMode m) {
    autoSize_ = m;
    invalidate();
}

DisplayObject* ScreenNavigator::showScreen(const std::string& id) {
    auto it = screens_.find(id);
    if (it == screens_.end()) return nullptr;
    if (id == activeId_ && active_) return active_.get();
    if (transitioning_) finishTransition();
    // A kept screen wins over a factory. If neither gives an object the current screen stays,
    // though a running transition has been finished by now.
    DisplayObjectPtr next = it->second.screen ? it->second.screen : (it->second.factory ? it->second.factory() : nullptr);
    if (!next) return nullptr;
    DisplayObjectPtr old = std::move(active_);
    active_ = next;
    activeId_ = id;
    next->setVisible(true);
    addChild(next);  // before the old one leaves
    invalidate();
    startTransition(std::move(old));
    change_.dispatch();
    return active_.get();
}

void ScreenNavigator::clearScreen() {
    if (transitioning_) finishTransition();
    if (!active_) return;
    DisplayObjectPtr old = std::move(active_);
    // Cleared before the transition starts, so its listeners already see no active screen.
    activeId_.clear();
    startTransition(std::move(old));
    change_.dispatch();
}

void ScreenNavigator::startTransition(DisplayObjectPtr from) {
    leaving_ = std::move(from);
    transitioning_ = true;
    const auto id = ++transitionId_;
    transitionStart_.dispatch();
    if (!transition_) {
        finishTransition();
        return;
    }
    // A late call from an earlier transition does nothing: if 4 was cut short and 5 is running,
    // the ids differ.
    pendingFinish_ = [this, id] {
        if (transitioning_ && id == transitionId_) finishTransition();
    };
    transition_(leaving_.get(), active_.get(), pendingFinish_);
}

void ScreenNavigator::finishTransition() {
    if (!transitioning_) return;
    // Lowered first, so a nested call from a listener returns at once.
    transitioning_ = false;
    pendingFinish_ = nullptr;
    // Taken first: a listener of the removal may show another screen at once.
    if (auto leaving = std::move(leaving_)) {
        if (leaving->parent() == this) removeChild(leaving.get());
        // A kept screen may be shown again, so a fade must not leave it transparent.
        leaving->setAlpha(1);
    }
    if (active_) active_->setAlpha(1);
    transitionComplete_.dispatch();
}

void ScreenNavigator::draw() {
    if (autoSize_ == AutoSizeMode::Stage) {
        Stage* s = stage();
        setActualSize(s ? s->stageWidth() : 0, s ? s->stageHeight() : 0);
        return;
    }
    float w = 0, h = 0;
    if (active_) {
        // Measured from the navigator's origin: a screen at x 20 and 100 wide gives a width of
        // 120.
        Rectangle b = active_->getBounds(this);
        w = b.right(), h = b.bottom();
    }
    setActualSize(w, h);
}

}  // namespace rt
