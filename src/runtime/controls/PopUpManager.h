#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

// The pop-up layer: pop-ups go on top of a root container (the game's root view),
// optionally centred on the stage and, when modal, over an overlay that covers the
// stage and takes every touch outside the pop-up. A pop-up that leaves its parent by
// any means leaves the layer with its overlay.
class PopUpManager {
public:
    using OverlayFactory = std::function<DisplayObjectPtr()>;

    PopUpManager();
    ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    void setRoot(std::shared_ptr<DisplayObjectContainer> root);
    DisplayObjectContainer* root() const { return root_.lock().get(); }

    // The overlay of modal pop-ups that name none (the library's: a clear quad).
    void setOverlayFactory(OverlayFactory f) { overlayFactory_ = std::move(f); }
    const OverlayFactory& overlayFactory() const { return overlayFactory_; }
    static DisplayObjectPtr defaultOverlayFactory();
    // A fully transparent overlay that still takes the touches, for pop-ups that bring
    // their own backdrop.
    static DisplayObjectPtr defaultNoAlphaOverlayFactory();

    DisplayObject* addPopUp(DisplayObjectPtr popUp, bool modal = true, bool centered = true,
                            OverlayFactory customOverlay = nullptr);
    // Takes the pop-up and its overlay off the layer and drops the layer's reference; the
    // pop-up itself is kept by whoever else holds it. Leaving its parent does the same.
    void removePopUp(DisplayObject* popUp);
    bool isPopUp(const DisplayObject* o) const;
    bool isTopLevelPopUp(const DisplayObject* o) const;
    void centerPopUp(DisplayObject& popUp);

    // The pop-ups shown now, oldest first.
    std::vector<DisplayObjectPtr> allPop() const;
    // Takes every shown pop-up off the layer, with its overlay.
    void removeAllPopUp();
    int numPopUps() const { return int(entries_.size()); }
    // Whether a shown pop-up is modal (its overlay takes every touch outside it).
    bool hasModalPopUp() const;
    // Raised after a pop-up has left the layer.
    Signal<>& onRemoved() { return removed_; }

private:
    struct Entry {
        DisplayObjectPtr popUp;
        DisplayObjectPtr overlay;
        Connection removed;
    };
    void drop(std::size_t i, bool removePopUp);
    void stretch(DisplayObject& overlay);

    std::weak_ptr<DisplayObjectContainer> root_;
    OverlayFactory overlayFactory_;
    std::vector<Entry> entries_;
    bool removing_ = false;
    Signal<> removed_;
};

}  // namespace rt
