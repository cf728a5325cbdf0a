#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/tween/Transitions.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

enum class TweenStatus { NotStarted, Delayed, Started, Done };

// One tween as the manager keeps it: the properties it drives, or none for a delayed call.
// Users hold a TweenHandle; only TweenManager touches this.
class Tween {
public:
    struct Property {
        Prop prop;
        double from;
        double to;
    };

    // Marks the tween finished without running its callbacks; the manager drops it later.
    void kill() {
        if (!dead) {
            dead = true;
            status = TweenStatus::Done;
            *ownerDirty = true;
        }
    }

    std::shared_ptr<detail::TweenAnchor> anchor;
    TweenTarget* target = nullptr;  // the anchor's target; valid while !dead (its destructor kills us)
    bool* ownerDirty = nullptr;
    std::vector<Property> props;
    Transition ease = nullptr;
    std::int64_t delayUs = 0;
    std::int64_t durationUs = 0;
    std::int64_t elapsedUs = 0;  // own scaled time, counting the delay
    int calls = 0;               // repeated calls spread over the duration
    int callsDone = 0;
    TweenStatus status = TweenStatus::NotStarted;
    bool paused = false;
    bool dead = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onRepeat;
};

}  // namespace rt
