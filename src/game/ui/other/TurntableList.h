#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/context/Lifetime.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenHandle.h"

namespace rt {
class TouchEvent;
class TweenManager;
}  // namespace rt

namespace game {

class GameAssetManager;
class HeroFightInfo;

// The home screen's carousel of hero cards on an ellipse: each frame places the cards by
// the turn angle `pos` (front card largest and lowest, drawn last), a drag turns it a card
// at a time, a tap on a card names its hero, and while nobody touches it turns on by
// itself every five seconds (the named delay "delayTurntable").
class TurntableList : public rt::Sprite {
public:
    static constexpr const char* kDelayName = "delayTurntable";
    static constexpr double kAutoTurnSeconds = 5;
    static constexpr double kStepSeconds = 1;
    // The box the ellipse is centred in: (259, 513) gives the centre (129.5, 256.5).
    static constexpr double kBoxWidth = 259, kBoxHeight = 513;

    using Hero = std::shared_ptr<HeroFightInfo>;
    // Makes the card of a hero (the home screen's card function).
    using CardFactory = std::function<rt::DisplayObjectPtr(const HeroFightInfo&)>;

    TurntableList(GameAssetManager* assets, rt::TweenManager* tweens, CardFactory makeCard, double turnWidth = 250,
                  double turnHeight = 80);
    ~TurntableList() override;

    void add(Hero hero);
    void clear();

    // The turn angle in radians.
    double pos = 0;
    const double turnWidth, turnHeight;
    double step() const { return step_; }
    int touchMode() const { return touchMode_; }
    std::size_t size() const { return cards_.size(); }
    const std::vector<std::pair<rt::DisplayObjectPtr, Hero>>& cards() const { return cards_; }

    rt::Signal<Hero> touchSignal;

    // One step on (true) or back, tweened over a second from the current angle.
    void turn(bool next);
    // Places, scales and orders the cards for the current angle (every frame).
    void place();

private:
    void scheduleAutoTurn();
    void autoTurn();
    void touched(rt::TouchEvent& e);

    GameAssetManager* assets_;
    rt::TweenManager* tweens_;
    CardFactory makeCard_;
    std::vector<std::pair<rt::DisplayObjectPtr, Hero>> cards_;
    std::vector<rt::DisplayObject*> order_;  // scratch of place(), kept to spare allocations
    double step_ = 0;
    int touchMode_ = -1;
    rt::TweenHandle posTween_;
    rt::ConnectionBag conns_;
    // Checked by the pending turn, which may outlive the carousel (made before it is shared).
    rt::Lifetime life_{"TurntableList"};
};

}  // namespace game
