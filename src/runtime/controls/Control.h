#pragma once
#include <optional>

#include "runtime/display/Sprite.h"

namespace rt {

// Base of the controls: a sprite with a size of its own (explicit, or measured from its
// parts), an enabled flag and deferred layout. Changes mark the control invalid; it
// lays itself out (draw) when validated: before it renders, or when code asks for its
// size. Its bounds and touch area are its whole rectangle, not only the pixels drawn.
class Control : public Sprite {
public:
    Control();

    float actualWidth();
    float actualHeight();
    const std::optional<float>& explicitWidth() const { return explicitW_; }
    const std::optional<float>& explicitHeight() const { return explicitH_; }
    void setSize(float w, float h);
    void setExplicitWidth(std::optional<float> w);
    void setExplicitHeight(std::optional<float> h);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    void invalidate();
    bool isInvalid() const { return invalid_; }
    // Lays the control out now when something changed.
    void validate();

    // Whether this control (a scroller dragging its content) has taken the touch from the
    // controls inside it.
    virtual bool claimsTouch(int /*touchId*/) const { return false; }
    // True when an ancestor of `o` claims the touch.
    static bool touchClaimedAbove(const DisplayObject* o, int touchId);

    // Sizes any display object: controls and quads (images, scale-9 images) take the size
    // as their own, anything else is scaled to it.
    static void resize(DisplayObject& o, float w, float h);

    Rectangle getBounds(const DisplayObject* target) const override;
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) override;

protected:
    // Lays out the parts; ends by calling setActualSize.
    virtual void draw() {}
    // The measured size, used where no explicit size is set.
    void setActualSize(float measuredW, float measuredH);
    // Whether a touch at a global point falls on this control (not on something over it).
    bool touchInside(Point global);

private:
    std::optional<float> explicitW_, explicitH_;
    float w_ = 0, h_ = 0;
    bool enabled_ = true;
    bool invalid_ = true;
    bool drawing_ = false;
};

}  // namespace rt
