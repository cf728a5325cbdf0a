/*
 * Gives a view its life from first stage entry to disposal. Entering the stage builds it once and
 * raises the initialize event, which runs the waiting init function. The layout built on the way
 * is what path lookups search and what taps hang on, so both are released together. Shared
 * services come from the view itself or from an ancestor, and the pop-ups it shows are tied to its
 * login session. Disposal ends all of this in a fixed order and cannot be undone.
 */
#include "game/ui/base/BaseUI.h"

#include <string>

#include "game/components/KiroSprite.h"
#include "game/manager/ViewServices.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/ChildPath.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

const ViewServices* BaseUI::services() const {
    if (services_) return services_;
    // Looked up afresh on each call rather than stored, so a view moved under another parent
    // follows the services found there.
    for (const rt::DisplayObject* p = parent(); p; p = p->parent())
        if (const auto* view = dynamic_cast<const BaseUI*>(p); view && view->services_) return view->services_;
    return nullptr;
}

rt::Loop* BaseUI::loop() const { return services() ? &services()->loop() : nullptr; }

rt::TweenManager* BaseUI::tweens() const { return services() ? &services()->tweens() : nullptr; }
UIManager* BaseUI::screens() const { return services() ? services()->screens() : nullptr; }
rt::TweenManager* BaseUI::steadyTweens() const { return services() ? &services()->steadyTweens() : nullptr; }

BaseUI::BaseUI() {
    // An empty std::function would throw when called; this one does nothing.
    backKeyAction = [] {};
    addedConn_ = onAddedToStage().add([this] { addedToStage(); });
}

BaseUI::~BaseUI() = default;

void BaseUI::addedToStage() { initializeOnce(); }

void BaseUI::initializeOnce() {
    if (initialized_ || disposed_) return;
    // Set before initialize(), so entering again during the build cannot start a second one. It
    // also means that setInitFunction called from within initialize() runs its function at once.
    initialized_ = true;
    initialize();
    initHandler_ = initializeEvent_.addOnce([this] {
        // Moved out first: a function that calls setInitFunction clears initFunction_, and would
        // otherwise destroy itself while running.
        auto fn = std::move(initFunction_);
        initFunction_ = nullptr;
        if (fn) fn();
    });
    initializeEvent_.dispatch();
}

void BaseUI::setInitFunction(std::function<void()> fn) {
    // The last call wins: a function still waiting is dropped, and passing null just cancels it.
    initFunction_ = nullptr;
    if (initialized_) {
        if (fn) fn();
        return;
    }
    initFunction_ = std::move(fn);
}

KiroSprite& BaseUI::buildLayout(const std::string& library, const std::string& symbol) {
    KiroSprite& built = adoptLayout(layoutSprite(library, symbol));
    addChild(layout_);
    // Measured after addChild, in this view's own coordinates, so the layout's position and scale
    // within the view count.
    const rt::Rectangle b = built.getBounds(this);
    setSize(b.width, b.height);
    return built;
}

std::shared_ptr<KiroSprite> BaseUI::layoutSprite(const std::string& library, const std::string& symbol) const {
    const std::string owner = layoutOwner();
    return FirstLoadLayout::build({localAsset, assetManager}, library, symbol, owner.empty() ? symbol : owner);
}

KiroSprite& BaseUI::adoptLayout(std::shared_ptr<KiroSprite> layout) {
    layout_ = std::move(layout);
    return *layout_;
}

void BaseUI::releaseLayout() {
    // Taps go first, while the layout that holds their buttons is still there.
    taps_.clear();
    layout_.reset();
}

rt::DisplayObject* BaseUI::objectAt(std::string_view path) const {
    return layout_ ? rt::findPath(*layout_, path) : nullptr;
}

void BaseUI::reportMiss(std::string_view path, const rt::DisplayObject* found, const std::type_info& wanted) const {
    if (layout_) layout_->reportMissing(path, found, wanted);
}

KiroSprite* BaseUI::frameSprite(rt::MovieClip* clip, int frame) const {
    if (!clip) return nullptr;
    rt::DisplayObject* content = clip->frameContent(frame);
    auto* sprite = dynamic_cast<KiroSprite*>(content);
    // The cast also yields null for a frame without content, so that is reported too.
    if (!sprite) reportMiss(clip->name() + " frame " + std::to_string(frame), content, typeid(KiroSprite));
    return sprite;
}

void BaseUI::onTap(rt::Button* button, std::function<void()> fn) {
    if (button) taps_ += button->onTriggered().add(std::move(fn));
}

rt::Lifetime& BaseUI::sessionLife() {
    const ViewServices* s = services();
    // sessionOf_ remembers whose session end is being heard, so repeated calls add no further
    // listener. Without services the life ends only with the view's disposal.
    if (s && s != sessionOf_) {
        sessionOf_ = s;
        sessionEnd_ = s->sessionEnd().add([this] { session_.end(); });
    }
    return session_;
}

void BaseUI::showPopUp(const std::shared_ptr<BaseUI>& popUp, std::function<void()> onGone,
                       rt::PopUpManager::OverlayFactory overlay) {
    const ViewServices* s = services();
    if (!popUp) return;
    if (!s) {
        if (onGone) onGone();  // a view off any context shows nothing
        return;
    }
    // Handed over before the pop-up is added, because entering the stage builds it and the build
    // reads these.
    popUp->assetManager = assetManager;
    popUp->localAsset = localAsset;
    popUp->setServices(s);
    if (!s->popUps().addPopUp(popUp, true, true, std::move(overlay))) {
        if (onGone) onGone();  // no pop-up layer: it is gone at once
        return;
    }
    // The weak pointer keeps the session from holding a closed pop-up alive.
    auto takeDown = sessionLife().putUp([w = std::weak_ptr<BaseUI>(popUp)] {
        if (auto p = w.lock()) p->close();
    });
    // Held by the session: a disposed view hears nothing of it.
    sessionLife().hold(popUp->onRemoved().addOnce([takeDown, onGone = std::move(onGone), alive = s->alive()] {
        if (alive.expired()) return;  // the context is being taken down
        takeDown();
        if (onGone) onGone();
    }));
}

void BaseUI::close() {
    auto keep = self();  // leaving the parent may drop the last owner
    removeFromParent();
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
    // Set first, so a dispose() reached again from the steps below returns at once and a later
    // stage entry builds nothing.
    disposed_ = true;
    session_.end();
    sessionEnd_.disconnect();
    listeners_.clear();
    releaseLayout();
    life_.end();
    initHandler_.disconnect();
    initializeEvent_.removeAll();
    initFunction_ = nullptr;
    RemoveAllSignals();
    // Must come before the view leaves its parent: services() may be found only through the
    // parents, and without them no tween would be cancelled.
    if (auto* t = tweens()) t->cancel(*this);
    if (auto* t = steadyTweens()) t->cancel(*this);
    auto keep = self();  // leaving the parent may drop the last owner
    removeFromParent();
    removeChildren();
}

}  // namespace game
