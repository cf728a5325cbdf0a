#pragma once
#include <cstdint>
#include <memory>

#include "runtime/tween/Tween.h"

namespace rt {

// A weak view of one tween: asks its status, pauses, resumes or kills it. Outliving the
// tween is fine: a finished, killed or dropped tween reports Done and ignores the rest.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<detail::TweenBook> book, std::uint64_t id) : book_(std::move(book)), id_(id) {}

    TweenStatus status() const {
        auto b = book_.lock();
        const Tween* t = b ? b->find(id_) : nullptr;
        return t ? t->status : TweenStatus::Done;
    }
    bool active() const { return status() != TweenStatus::Done; }
    bool paused() const {
        auto b = book_.lock();
        const Tween* t = b ? b->find(id_) : nullptr;
        return t && !t->dead && t->paused;
    }
    void pause() { with([](detail::TweenBook&, Tween& t) { t.paused = true; }); }
    void resume() { with([](detail::TweenBook&, Tween& t) { t.paused = false; }); }
    void kill() { with([](detail::TweenBook& b, Tween& t) { b.kill(t); }); }

private:
    template <class F>
    void with(F&& f) const {
        if (auto b = book_.lock())
            if (Tween* t = b->find(id_)) f(*b, *t);
    }
    std::weak_ptr<detail::TweenBook> book_;
    std::uint64_t id_ = 0;
};

}  // namespace rt
