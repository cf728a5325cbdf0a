/*
 * Keeps pop-ups and their overlays as children of a root container, with entries_ listing them
 * from bottom to top. addPopUp records an entry and listens for the pop-up leaving its parent, so
 * one removed directly is cleaned up the same way as one removed through the manager. Both ways
 * end in drop, which takes out the overlay and dispatches the removed signal. removing_ is set
 * while the manager itself removes objects, so the listeners ignore that.
 */
#include "runtime/controls/PopUpManager.h"

#include "runtime/controls/Control.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace rt {

PopUpManager::PopUpManager() : overlayFactory_(&PopUpManager::defaultOverlayFactory) {}

PopUpManager::~PopUpManager() {
    removing_ = true;
    for (auto& e : entries_) {
        e.removed.disconnect();
        if (e.overlay) e.overlay->removeFromParent();
        e.popUp->removeFromParent();
    }
}

void PopUpManager::setRoot(std::shared_ptr<DisplayObjectContainer> root) { root_ = root; }

DisplayObjectPtr PopUpManager::defaultOverlayFactory() {
    auto q = std::make_shared<Quad>(100, 100, 0x000000);
    // Invisible, and the 100x100 size is provisional: addPopUp stretches the overlay before adding
    // it.
    q->setAlpha(0);
    return q;
}

DisplayObjectPtr PopUpManager::defaultNoAlphaOverlayFactory() {
    auto q = std::make_shared<Quad>(100, 100, 0x000000);
    q->setAlpha(0);
    return q;
}

void PopUpManager::stretch(DisplayObject& overlay) {
    auto root = root_.lock();
    Stage* s = root ? root->stage() : nullptr;
    const float w = s ? s->stageWidth() : 720, h = s ? s->stageHeight() : 1280;
    // The overlay covers the stage whatever the root's own transform.
    Point tl{0, 0};
    if (root && s) tl = root->globalToLocal({0, 0});
    overlay.setPosition(tl.x, tl.y);
    Control::resize(overlay, w, h);
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    auto root = root_.lock();
    Stage* s = root ? root->stage() : nullptr;
    const float w = s ? s->stageWidth() : 720, h = s ? s->stageHeight() : 1280;
    Rectangle b = popUp.getBounds(popUp.parent());
    // Where the pop-up's bounds sit relative to its position (pivots, offsets).
    const float ox = b.x - popUp.x(), oy = b.y - popUp.y();
    // Centres the bounds, not the position. For a pop-up 200 wide whose bounds start 100 left of
    // its position, on a stage 720 wide, x becomes 260 + 100 = 360.
    popUp.setPosition((w - b.width) / 2 - ox, (h - b.height) / 2 - oy);
}

DisplayObject* PopUpManager::addPopUp(DisplayObjectPtr popUp, bool modal, bool centered, OverlayFactory customOverlay) {
    auto root = root_.lock();
    if (!popUp || !root) return nullptr;
    // Adding a pop-up again first drops its old entry, so it has one entry and comes out on top.
    // The removed signal fires for that drop.
    if (isPopUp(popUp.get())) removePopUp(popUp.get());
    Entry e;
    e.popUp = popUp;
    if (modal) {
        const OverlayFactory& f = customOverlay ? customOverlay : overlayFactory_;
        e.overlay = f ? f() : defaultOverlayFactory();
        if (e.overlay) {
            // The overlay is added before the pop-up so that it lies under it and over everything
            // added earlier.
            stretch(*e.overlay);
            root->addChild(e.overlay);
        }
    }
    root->addChild(popUp);
    if (centered) centerPopUp(*popUp);
    DisplayObject* raw = popUp.get();
    e.removed = popUp->onRemoved().add([this, raw] {
        if (removing_) return;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].popUp.get() == raw) {
                drop(i, false);  // it is leaving already
                return;
            }
    });
    entries_.push_back(std::move(e));
    return raw;
}

void PopUpManager::drop(std::size_t i, bool removePopUp) {
    // The entry leaves the list before anything is detached, so handlers of the removed signal see
    // the list without it. The local copy keeps the pop-up alive until the end of this call.
    Entry e = std::move(entries_[i]);
    entries_.erase(entries_.begin() + std::ptrdiff_t(i));
    e.removed.disconnect();
    removing_ = true;
    if (e.overlay) e.overlay->removeFromParent();
    if (removePopUp) e.popUp->removeFromParent();
    removing_ = false;
    removed_.dispatch();
}

bool PopUpManager::hasModalPopUp() const {
    for (auto& e : entries_)
        if (e.overlay) return true;
    return false;
}

void PopUpManager::removePopUp(DisplayObject* popUp) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].popUp.get() == popUp) {
            drop(i, true);
            return;
        }
}

bool PopUpManager::isPopUp(const DisplayObject* o) const {
    for (auto& e : entries_)
        if (e.popUp.get() == o) return true;
    return false;
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* o) const {
    // Top level: no modal pop-up above it.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        // Tested before the entry's overlay, because a modal pop-up's own overlay is beneath it
        // and does not cover it.
        if (entries_[i].popUp.get() == o) return true;
        if (entries_[i].overlay) return false;
    }
    return false;
}

std::vector<DisplayObjectPtr> PopUpManager::allPop() const {
    std::vector<DisplayObjectPtr> out;
    for (auto& e : entries_) out.push_back(e.popUp);
    return out;
}

// Goes from the topmost down and dispatches the removed signal for each. A pop-up added by a
// handler meanwhile is removed too, as the loop runs until the list is empty.
void PopUpManager::removeAllPopUp() {
    while (!entries_.empty()) drop(entries_.size() - 1, true);
}

}  // namespace rt
