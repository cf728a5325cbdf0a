/*
 * Turns the frame times of a container into clip ticks. The container's stage signals switch
 * playing and connect or drop the frame listener, and each frame that arrives adds to an
 * accumulator that decides when the clips step. Stopping forgets clips and container alike, while
 * restart can take up a new container until the manager is disposed.
 */
#include "game/components/KiroUpdateManager.h"

#include <algorithm>

namespace game {

// A rate of zero or less becomes 1, which keeps the division in onFrame valid; setFps ignores such
// values for the same reason.
KiroUpdateManager::KiroUpdateManager(std::int32_t fps, std::shared_ptr<rt::DisplayObjectContainer> container)
    : fps_(fps > 0 ? fps : 1), container_(container) {
    listenStage();
    listenFrames();
}

KiroUpdateManager::~KiroUpdateManager() = default;

void KiroUpdateManager::listenStage() {
    // Drops the handlers on an earlier container, which could otherwise still switch playing on or
    // off.
    stageListeners_.clear();
    auto c = container_.lock();
    if (!c) return;
    stageListeners_ += c->onAddedToStage().add([this] {
        playing_ = true;
        listenFrames();
    });
    stageListeners_ += c->onRemovedFromStage().add([this] {
        playing_ = false;
        frameListener_.disconnect();
    });
}

void KiroUpdateManager::listenFrames() {
    if (frameListener_.connected()) return;  // listening twice has no extra effect
    if (auto c = container_.lock()) frameListener_ = c->onEnterFrame().add([this](std::int64_t ms) { onFrame(ms); });
}

void KiroUpdateManager::setFps(std::int32_t fps) {
    if (fps > 0) fps_ = fps;
}

void KiroUpdateManager::addClip(const std::shared_ptr<rt::LayoutMovieClip>& clip) {
    if (!clip || disposed_) return;
    // Registration is also where entries of dead clips are cleared out, so the list does not grow
    // with them.
    std::erase_if(clips_, [](const auto& w) { return w.expired(); });
    for (auto& w : clips_)
        if (w.lock() == clip) return;
    clips_.push_back(clip);
}

void KiroUpdateManager::removeClip(const rt::LayoutMovieClip* clip) {
    std::erase_if(clips_, [clip](const auto& w) {
        auto c = w.lock();
        return !c || c.get() == clip;
    });
}

std::size_t KiroUpdateManager::numClips() const {
    return std::size_t(std::count_if(clips_.begin(), clips_.end(), [](const auto& w) { return !w.expired(); }));
}

// At 25 fps the interval is 40 ms: frames of 16 ms add up to 16, 32, 48, so the third one ticks
// and 8 ms carry over. A stall of 500 ms is cut to 80: one tick now, and the 40 left over make the
// next frame tick too.
void KiroUpdateManager::onFrame(std::int64_t ms) {
    if (!playing_ || ms <= 0) return;
    const double interval = 1000.0 / fps_;
    // At most one tick per frame; a long stall does not make clips race to catch up.
    accumulatedMs_ = std::min(accumulatedMs_ + double(ms), 2 * interval);
    if (accumulatedMs_ < interval) return;
    accumulatedMs_ -= interval;
    // A copy: a clip's frame handler may add or remove clips.
    std::vector<std::shared_ptr<rt::LayoutMovieClip>> live;
    // The strong pointers also keep each clip alive until the pass ends, even if a handler
    // releases it.
    live.reserve(clips_.size());
    for (auto& w : clips_)
        if (auto c = w.lock()) live.push_back(std::move(c));
    // The parent is checked just before each step, so a clip detached by an earlier handler in
    // this pass is skipped.
    for (auto& c : live)
        if (c->parent()) c->nextFrame();
}

void KiroUpdateManager::restart(std::shared_ptr<rt::DisplayObjectContainer> container) {
    if (disposed_) return;
    if (container && container != container_.lock()) {
        container_ = container;
        // listenFrames returns early while connected, so without this the manager would stay on
        // the old container's frames.
        frameListener_.disconnect();
        listenStage();
    }
    playing_ = true;
    listenFrames();
}

void KiroUpdateManager::stopAndClear() {
    clips_.clear();
    playing_ = false;
    frameListener_.disconnect();
    stageListeners_.clear();
    // With the container gone, a later restart needs a new one to receive frames again.
    container_.reset();
}

void KiroUpdateManager::dispose() {
    stopAndClear();
    disposed_ = true;
}

}  // namespace game
