#include "game/ui/base/BaseUI.h"

#include "game/manager/ViewServices.h"
#include "runtime/tween/TweenManager.h"

namespace game {

const ViewServices* BaseUI::services() const {
    if (services_) return services_;
    for (const rt::DisplayObject* p = parent(); p; p = p->parent())
        if (const auto* view = dynamic_cast<const BaseUI*>(p); view && view->services_) return view->services_;
    return nullptr;
}

rt::Loop* BaseUI::loop() const { return services() ? &services()->loop() : nullptr; }

rt::TweenManager* BaseUI::tweens() const { return services() ? &services()->tweens() : nullptr; }

BaseUI::BaseUI() {
    backKeyAction = [] {};
    addedConn_ = onAddedToStage().add([this] { addedToStage(); });
}

BaseUI::~BaseUI() = default;

void BaseUI::addedToStage() { initializeOnce(); }

void BaseUI::initializeOnce() {
    if (initialized_ || disposed_) return;
    initialized_ = true;
    initialize();
    initHandler_ = initializeEvent_.addOnce([this] {
        auto fn = std::move(initFunction_);
        initFunction_ = nullptr;
        if (fn) fn();
    });
    initializeEvent_.dispatch();
}

void BaseUI::setInitFunction(std::function<void()> fn) {
    initFunction_ = nullptr;
    if (initialized_) {
        if (fn) fn();
        return;
    }
    initFunction_ = std::move(fn);
}

void BaseUI::clearSignalListeners() {
    for (auto& clear : signalList_) clear();
}

void BaseUI::RemoveAllSignals() {
    clearSignalListeners();
    signalList_.clear();
}

void BaseUI::dispose() {
    if (disposed_) return;
    disposed_ = true;
    listeners_.clear();
    life_.end();
    initHandler_.disconnect();
    initializeEvent_.removeAll();
    initFunction_ = nullptr;
    RemoveAllSignals();
    if (auto* t = tweens()) t->cancel(*this);
    auto keep = self();  // leaving the parent may drop the last owner
    removeFromParent();
    removeChildren();
}

}  // namespace game
