#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/signal/Connection.h"

namespace game {

// Moves a layout library's clips on, one frame per tick at the clip rate, on the frames
// of a container: only while the container is on the stage and the manager plays.
// A clip without a parent at a tick is skipped (it stays registered). Clips are held
// weakly: a clip that goes away simply drops out.
class KiroUpdateManager {
public:
    KiroUpdateManager(std::int32_t fps, std::shared_ptr<rt::DisplayObjectContainer> container);
    ~KiroUpdateManager();
    KiroUpdateManager(const KiroUpdateManager&) = delete;
    KiroUpdateManager& operator=(const KiroUpdateManager&) = delete;

    void addClip(const std::shared_ptr<rt::LayoutMovieClip>& clip);
    void removeClip(const rt::LayoutMovieClip* clip);
    std::size_t numClips() const;

    std::int32_t fps() const { return fps_; }
    void setFps(std::int32_t fps);
    bool playing() const { return playing_; }

    void pause() { playing_ = false; }
    // Plays and listens to the container's frames again; a given container replaces the kept one.
    void restart(std::shared_ptr<rt::DisplayObjectContainer> container = nullptr);
    // Empties the clip list, stops, stops listening to frames and drops the container.
    void stopAndClear();
    // Drops everything; the manager is not used again.
    void dispose();

private:
    void listenStage();
    void listenFrames();
    void onFrame(std::int64_t ms);

    std::int32_t fps_;
    double accumulatedMs_ = 0;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::vector<std::weak_ptr<rt::LayoutMovieClip>> clips_;
    bool playing_ = true;
    bool disposed_ = false;
    rt::ConnectionBag stageListeners_;
    rt::Connection frameListener_;
};

}  // namespace game
