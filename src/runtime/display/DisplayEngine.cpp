/*
 * Turns loop ticks into pictures and window input into stage input, for one stage in screen pixels
 * and one scaled onto the screen by the fit. Advancing time and drawing are separate steps, and
 * drawing does nothing without a painter or a pending change. The engine stage is absent until
 * start(), so code using it checks for it first. Pointer positions go through the inverse of the
 * transform render() draws with, so a touch lands on what is shown there.
 */
#include "runtime/display/DisplayEngine.h"

#include <cmath>

namespace rt {

DisplayEngine::DisplayEngine(float screenWidth, float screenHeight)
    : screenW_(screenWidth), screenH_(screenHeight), native_(std::make_shared<Stage>(screenWidth, screenHeight)) {}

DisplayEngine::~DisplayEngine() {
    // Children may hold mediators that look at the stages; take them down in order.
    if (stage_) stage_->removeChildren();
    native_->removeChildren();
}

void DisplayEngine::start(const StageFit& fit, std::uint32_t color) {
    fit_ = fit;
    const float w = float(fit.engineStageWidth), h = float(fit.engineStageHeight);
    // A repeated start keeps the stage object and its children; the color counts only when the
    // stage is created.
    if (!stage_) stage_ = std::make_shared<Stage>(w, h, color);
    else stage_->setStageSize(w, h);
    redraw_ = true;  // the fit may have moved
}

void DisplayEngine::resize(float screenWidth, float screenHeight) {
    // Negated comparisons turn away NaN as well as zero and negative sizes.
    if (!(screenWidth > 0) || !(screenHeight > 0)) return;  // minimised: keep the last picture's fit
    if (screenWidth == screenW_ && screenHeight == screenH_) return;
    screenW_ = screenWidth;
    screenH_ = screenHeight;
    native_->setStageSize(screenWidth, screenHeight);
    if (stage_) start(fit_.refit(screenWidth, screenHeight), stage_->color());
    redraw_ = true;
}

void DisplayEngine::setBackend(RenderBackend* backend) {
    backend_ = backend;
    // The backend is not owned. Passing null drops the painter, and render() then returns false
    // until another backend is set.
    painter_ = backend ? std::make_unique<Painter>(*backend) : nullptr;
    redraw_ = true;
}

void DisplayEngine::update(std::int64_t ms) {
    if (stage_) stage_->advanceTime(ms);
    native_->advanceTime(ms);
}

bool DisplayEngine::needsRedraw() const {
    return redraw_ || native_->hasChanged() || (stage_ && stage_->hasChanged());
}

void DisplayEngine::frame(std::int64_t ms) {
    update(ms);
    render();
}

ConnectionBag DisplayEngine::drive(Loop& loop) {
    ConnectionBag bag;
    // The callbacks hold this engine by plain pointer, so the bag must be dropped before the
    // engine is destroyed.
    bag += loop.onEnterFrame([this, &loop](std::int64_t ms) {
        if (loop.frameRate() != fps_) loop.setFrameRate(fps_);
        update(ms);
    });
    bag += loop.onRender([this] { render(); });
    return bag;
}

bool DisplayEngine::render() {
    if (!painter_ || !needsRedraw()) return false;
    // Cleared first: what changes while drawing is drawn again next time.
    redraw_ = false;
    native_->clearChanged();
    if (stage_) stage_->clearChanged();
    ++pictures_;
    painter_->begin(int(std::lround(screenW_)), int(std::lround(screenH_)), stage_ ? stage_->color() : 0);
    if (stage_) {
        const float f = float(fit_.factor);
        Matrix m{f, 0, 0, f, float(fit_.viewportX), float(fit_.viewportY)};
        stage_->draw(*painter_, m);
    }
    native_->draw(*painter_, Matrix{});
    painter_->end();
    drawCalls_ = painter_->drawCalls();
    return true;
}

Point DisplayEngine::screenToStage(float px, float py) const {
    // With factor 2 and the viewport at (10, 20), screen point (30, 60) becomes stage point (10,
    // 20). A factor of zero or less counts as 1, which avoids dividing by zero.
    const float f = fit_.factor > 0 ? float(fit_.factor) : 1;
    return {(px - float(fit_.viewportX)) / f, (py - float(fit_.viewportY)) / f};
}

void DisplayEngine::pointer(int id, TouchPhase phase, float px, float py, std::int64_t timestamp) {
    if (!stage_) return;
    Point p = screenToStage(px, py);
    auto keep = stage_;
    keep->processTouch(id, phase, p.x, p.y, timestamp);
}

void DisplayEngine::wheel(float px, float py, float dx, float dy) {
    if (!stage_) return;
    Point p = screenToStage(px, py);
    auto keep = stage_;
    keep->processWheel(p.x, p.y, dx, dy);
}

void DisplayEngine::setActive(bool active) {
    if (active == active_) return;
    // Stored before dispatching, so a listener that reads active() sees the new state.
    active_ = active;
    if (active) activate_.dispatch();
    else deactivate_.dispatch();
}

}  // namespace rt
