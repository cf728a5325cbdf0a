#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"
#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

class RenderBackend;

// The two display trees of a window: the native stage in screen pixels (drawn on top,
// as the platform's own display list is) and the engine's logical stage, created by
// start() and scaled by the fit factor. Each frame advances both (update) and then draws
// them through the backend (render), but only when something on them changed since the
// last picture or a redraw was asked for. Input and lifecycle events come from the
// platform layer (or from tests).
class DisplayEngine {
public:
    DisplayEngine(float screenWidth, float screenHeight);
    ~DisplayEngine();

    float screenWidth() const { return screenW_; }
    float screenHeight() const { return screenH_; }
    Stage& nativeStage() { return *native_; }
    const StagePtr& nativeStagePtr() const { return native_; }

    void start(const StageFit& fit, std::uint32_t color = 0x000000);
    // The screen (the window's pixels) changed size: the native stage takes it, the
    // engine stage keeps its size and is fitted again (StageFit::refit), and touches map
    // through the new fit. Nothing on the stages is rebuilt or restarted.
    void resize(float screenWidth, float screenHeight);
    bool started() const { return stage_ != nullptr; }
    Stage* stage() const { return stage_.get(); }
    const StagePtr& stagePtr() const { return stage_; }
    const StageFit& fit() const { return fit_; }

    void setBackend(RenderBackend* backend);
    RenderBackend* backend() const { return backend_; }
    // Enter-frame on both stages.
    void update(std::int64_t ms);
    // A picture, when a backend is set and something changed (or invalidate() was called);
    // true when one was drawn. Changes made while drawing (controls laying themselves out)
    // count for the next picture.
    bool render();
    // update, then render.
    void frame(std::int64_t ms);
    // The next render draws even though nothing changed: the window's pixels were lost
    // (exposed, resized) or the backend is new.
    void invalidate() { redraw_ = true; }
    bool needsRedraw() const;
    // Pictures drawn so far, and the draw calls of the last one.
    int picturesDrawn() const { return pictures_; }
    int lastDrawCalls() const { return drawCalls_; }

    // Runs the engine on the loop's frames: update in the update phase, render in the
    // render phase, so tweens and enter-frame listeners registered at any time show in the
    // frame that computed them. Paces the loop to frameRate(). Held by the caller.
    [[nodiscard]] ConnectionBag drive(Loop& loop);
    double frameRate() const { return fps_; }
    void setFrameRate(double fps) {
        if (fps > 0) fps_ = fps;
    }

    // Pointer input in screen pixels: goes to the engine stage in its coordinates.
    void pointer(int id, TouchPhase phase, float px, float py, std::int64_t timestamp = 0);
    Point screenToStage(float px, float py) const;
    // A mouse wheel turn at a point in screen pixels (notches, as WheelTarget takes them).
    void wheel(float px, float py, float dx, float dy);

    // Lifecycle as the platform reports it; repeated reports of one state are dropped.
    void setActive(bool active);
    bool active() const { return active_; }
    Signal<>& onActivate() { return activate_; }
    Signal<>& onDeactivate() { return deactivate_; }
    // The device's back key (Escape on the desktop).
    Signal<>& onBackKey() { return backKey_; }
    Signal<int>& onKeyDown() { return keyDown_; }  // key code (ASCII for printable keys)
    Signal<const std::string&>& onTextInput() { return textInput_; }
    // Modifier keys held during the key-down being dispatched (kShift, kCtrl, kAlt bits).
    static constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    int keyModifiers() const { return keyModifiers_; }
    void setKeyModifiers(int bits) { keyModifiers_ = bits; }

private:
    float screenW_, screenH_;
    StagePtr native_;
    StagePtr stage_;
    StageFit fit_;
    RenderBackend* backend_ = nullptr;
    std::unique_ptr<Painter> painter_;
    int drawCalls_ = 0;
    int pictures_ = 0;
    bool redraw_ = true;
    double fps_ = 60;
    bool active_ = true;
    int keyModifiers_ = 0;
    Signal<> activate_, deactivate_, backKey_;
    Signal<int> keyDown_;
    Signal<const std::string&> textInput_;
};

}  // namespace rt
