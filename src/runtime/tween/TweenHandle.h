#pragma once
#include <memory>

#include "runtime/tween/Tween.h"

namespace rt {

// A weak view of one tween: asks its status, pauses, resumes or kills it. Outliving the
// tween is fine: a finished, killed or dropped tween reports Done and ignores the rest.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : t_(std::move(t)) {}

    TweenStatus status() const {
        auto t = t_.lock();
        return t ? t->status : TweenStatus::Done;
    }
    bool active() const { return status() != TweenStatus::Done; }
    bool paused() const {
        auto t = t_.lock();
        return t && !t->dead && t->paused;
    }
    void pause() {
        if (auto t = t_.lock()) t->paused = true;
    }
    void resume() {
        if (auto t = t_.lock()) t->paused = false;
    }
    void kill() {
        if (auto t = t_.lock()) t->kill();
    }

private:
    std::weak_ptr<Tween> t_;
};

}  // namespace rt
