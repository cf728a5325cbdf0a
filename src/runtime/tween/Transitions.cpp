/*
 * Holds the easing curves and finds them by name. Each family is given by its ease-in form, from
 * which the out, inOut and outIn templates derive the other shapes by mirroring and joining. Every
 * instantiation is a plain function, so its address fits in the table. The joins rely on an
 * ease-in form running from 0 to 1.
 */
#include "runtime/tween/Transitions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace rt {
namespace {

constexpr double kPi = std::numbers::pi;

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double inCubic(double t) { return t * t * t; }
double inQuart(double t) { return t * t * t * t; }
double inQuint(double t) { return t * t * t * t * t; }
double inSine(double t) { return 1.0 - std::cos(t * kPi / 2.0); }
// Without the test, progress 0 would give 2^-10, about 0.001.
double inExpo(double t) { return t <= 0.0 ? 0.0 : std::exp2(10.0 * (t - 1.0)); }
double inCirc(double t) { return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t)); }
// Dips below 0 before rising: 0.5 gives about -0.088.
double inBack(double t) {
    constexpr double s = 1.70158;
    return t * t * ((s + 1.0) * t - s);
}
double outBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double outElastic(double t) {
    if (t <= 0.0) return 0.0;
    // The formula alone would end near 1.0005.
    if (t >= 1.0) return 1.0;
    constexpr double p = 0.3, s = p / 4.0;
    return std::exp2(-10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) + 1.0;
}
double inBounce(double t) { return 1.0 - outBounce(1.0 - t); }
double inElastic(double t) { return 1.0 - outElastic(1.0 - t); }

// The other three shapes of a curve, from its ease-in form.
template <Transition In>
double out(double t) {
    return 1.0 - In(1.0 - t);
}
template <Transition In>
double inOut(double t) {
    // With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? In(2.0 * t) / 2.0 : 1.0 - In(2.0 - 2.0 * t) / 2.0;
}
template <Transition In>
double outIn(double t) {
    // With inQuad, 0.25 gives 0.375 and 0.75 gives 0.625.
    return t < 0.5 ? out<In>(2.0 * t) / 2.0 : 0.5 + In(2.0 * t - 1.0) / 2.0;
}

struct Named {
    const char* name;
    Transition fn;
};

// clang-format off
const Named kNamed[] = {
    {"linear", linear},
    {"easeinquad", inQuad}, {"easeoutquad", out<inQuad>}, {"easeinoutquad", inOut<inQuad>}, {"easeoutinquad", outIn<inQuad>},
    {"easeincubic", inCubic}, {"easeoutcubic", out<inCubic>}, {"easeinoutcubic", inOut<inCubic>}, {"easeoutincubic", outIn<inCubic>},
    {"easeinquart", inQuart}, {"easeoutquart", out<inQuart>}, {"easeinoutquart", inOut<inQuart>}, {"easeoutinquart", outIn<inQuart>},
    {"easeinquint", inQuint}, {"easeoutquint", out<inQuint>}, {"easeinoutquint", inOut<inQuint>}, {"easeoutinquint", outIn<inQuint>},
    {"easeinsine", inSine}, {"easeoutsine", out<inSine>}, {"easeinoutsine", inOut<inSine>}, {"easeoutinsine", outIn<inSine>},
    {"easeinexpo", inExpo}, {"easeoutexpo", out<inExpo>}, {"easeinoutexpo", inOut<inExpo>}, {"easeoutinexpo", outIn<inExpo>},
    {"easeincirc", inCirc}, {"easeoutcirc", out<inCirc>}, {"easeinoutcirc", inOut<inCirc>}, {"easeoutincirc", outIn<inCirc>},
    {"easeinback", inBack}, {"easeoutback", out<inBack>}, {"easeinoutback", inOut<inBack>}, {"easeoutinback", outIn<inBack>},
    {"easeinelastic", inElastic}, {"easeoutelastic", out<inElastic>}, {"easeinoutelastic", inOut<inElastic>}, {"easeoutinelastic", outIn<inElastic>},
    {"easeinbounce", inBounce}, {"easeoutbounce", out<inBounce>}, {"easeinoutbounce", inOut<inBounce>}, {"easeoutinbounce", outIn<inBounce>},
};
// clang-format on

}  // namespace

Transition Transitions::find(std::string_view name) {
    std::string lower(name);
    // The cast is needed because tolower is undefined for negative char values. Only the query is
    // lowered, so table names must be lower case.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNamed)
        if (lower == n.name) return n.fn;
    return nullptr;
}

Transition Transitions::defaultTransition() { return out<inExpo>; }

// Unqualified, the name would mean this method. find("linear") returns the same pointer, so
// callers can compare against it.
Transition Transitions::linear() { return &rt::linear; }

}  // namespace rt
