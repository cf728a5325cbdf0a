#pragma once
#include <memory>

#include "runtime/display/Geometry.h"
#include "runtime/context/Lifetime.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/TweenHandle.h"

namespace rt {
class DisplayObjectContainer;
class ParticleSystem;
class TweenManager;
}  // namespace rt

namespace game {

class GameAssetManager;

// The new-player guide's highlight: the pooled emitter "guide" running clockwise around
// the edge of a rectangle at `speed` points a second, one linear tween a side, until
// stopped. Never touchable.
class GuideEffect : public rt::Sprite {
public:
    static constexpr const char* kPoolName = "guide";
    static constexpr const char* kConfig = "sun";
    static constexpr const char* kTexture = "sun_particle";

    // The emitter comes from the pool once, here; without an asset manager it has the
    // default description and no texture.
    GuideEffect(GameAssetManager* assets, rt::TweenManager* tweens);
    ~GuideEffect() override;

    // Highlights `rect`, given in `container`'s coordinates (the stage's when null).
    void showRectangle(const rt::Rectangle& rect, rt::DisplayObjectContainer* container = nullptr);
    void stop();
    double speed() const { return speed_; }
    void setSpeed(double pointsPerSecond) { speed_ = pointsPerSecond; }
    void dispose();

    rt::ParticleSystem* emitter() const { return emitter_.get(); }
    const rt::Rectangle& rectangle() const { return rect_; }

private:
    // Leg 0 runs along the top, 1 down the right, 2 back along the bottom, 3 up the left.
    void runLeg(int leg);

    rt::TweenManager* tweens_;
    std::shared_ptr<rt::ParticleSystem> emitter_;
    rt::Rectangle rect_;
    double speed_ = 500;
    rt::TweenHandle leg_;
    // The emitter is pooled and outlives the effect; its legs go with the effect.
    rt::Lifetime life_{"GuideEffect"};
};

}  // namespace game
