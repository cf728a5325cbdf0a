#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Tween;
class TweenManager;
class TweenTarget;

// The numeric properties a tween can drive. Display objects answer the first ones;
// anything else binds its own ids from Custom up.
enum class Prop : std::uint16_t {
    X,
    Y,
    ScaleX,
    ScaleY,
    Alpha,
    Rotation,
    Width,
    Height,
    PivotX,
    PivotY,
    Value,
    Custom = 100,
};
constexpr Prop customProp(int n) { return static_cast<Prop>(static_cast<int>(Prop::Custom) + n); }

namespace detail {
struct TweenBook;
// Shared between a target and the tweens on it, so a tween can see that its target is
// gone. Also the key of named delayed calls (no target, a name).
struct TweenAnchor {
    struct Entry {
        TweenBook* book;  // the manager's; it removes its entries before it goes
        std::uint64_t id;
        bool operator==(const Entry&) const = default;
    };
    // A property the target bound by getter and setter; kept here, not in every target,
    // as few targets bind any.
    struct Binding {
        Prop prop;
        std::function<double()> get;
        std::function<void(double)> set;
    };
    TweenTarget* target = nullptr;
    std::vector<Entry> tweens;  // live tweens on this key, in creation order
    std::vector<Binding> bindings;  // the target's; they go with it
};
}  // namespace detail

// Anything tweens act on. Destroying it kills every tween on it before it is gone, so no
// tween ever touches a destroyed object and none of their callbacks run afterwards.
// Classes with fixed fields override get/setTweenProperty; others bind getter/setter pairs.
class TweenTarget {
public:
    TweenTarget() = default;
    virtual ~TweenTarget();
    TweenTarget(const TweenTarget&) = delete;
    TweenTarget& operator=(const TweenTarget&) = delete;

    // Reads property `p` into `out`; false when this target has no such property.
    virtual bool getTweenProperty(Prop p, double& out) const;
    virtual void setTweenProperty(Prop p, double value);

    void bindTweenProperty(Prop p, std::function<double()> get, std::function<void(double)> set);
    // Binds a plain field; it must live as long as this target.
    void bindTweenProperty(Prop p, double& field);

private:
    friend class TweenManager;
    const std::shared_ptr<detail::TweenAnchor>& anchor();

    // Made with the first tween or binding: a target no tween touches stays small.
    std::shared_ptr<detail::TweenAnchor> anchor_;
};

}  // namespace rt
