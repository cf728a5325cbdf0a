#pragma once
#include <string_view>

namespace rt {

// An easing curve over progress 0..1 (curves such as "easeoutback" overshoot on the way).
using Transition = double (*)(double);

// Named transitions: "linear" and "easein<x>", "easeout<x>", "easeinout<x>", "easeoutin<x>"
// for x in quad, cubic, quart, quint, sine, expo, circ, back, elastic, bounce.
// Names are matched without regard to case.
class Transitions {
public:
    // The curve of a name; nullptr when the name is unknown.
    static Transition find(std::string_view name);
    // Used when a tween names no transition: ease-out exponential.
    static Transition defaultTransition();
    // "linear", whose value is its progress: callers may skip calling it.
    static Transition linear();
};

}  // namespace rt
