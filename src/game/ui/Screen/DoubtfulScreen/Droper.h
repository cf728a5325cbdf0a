#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Image;
class TextField;
class TouchEvent;
}  // namespace rt

namespace game {

class HeroFightInfo;
class KiroSprite;

// One line-up position of the formation: it takes its layout sprite's place and holds that
// sprite as its only child. Each is a drag source and a drop target: a touch that begins
// on it starts a drag at its first move (unless one is in progress), the dragged avatar is
// a new card of its hero, and a release over another position drops there; a touch that
// ends over the position it began on is a tap.
class Droper : public rt::Sprite {
public:
    // The formation's one drag at a time: who is dragged, its avatar and where the avatar
    // is held; the screen shares it with its six positions.
    struct Drag {
        Droper* source = nullptr;
        rt::DisplayObjectPtr avatar;
        rt::DisplayObject* layer = nullptr;  // the avatar's parent, over every position
        std::function<Droper*(rt::Point global)> targetAt;
        std::function<void(Droper& source, Droper& target)> dropped;
        std::function<void(Droper&)> tapped;
    };

    Droper(std::shared_ptr<KiroSprite> face, Drag& drag);
    ~Droper() override;

    std::shared_ptr<HeroFightInfo> activeHero;
    std::int32_t Pos = 0;
    std::int32_t openLevel = 0;
    bool couldPush = false;

    // Shows the hero (an empty view for an empty position) with the level the next line-up
    // place needs, and runs the lock check against the player's level.
    void setHero(std::shared_ptr<HeroFightInfo> hero, std::int32_t level, std::int32_t playerLevel);
    void lockCheck(std::int32_t playerLevel);
    bool empty() const;
    KiroSprite* face() const { return face_.get(); }
    KiroSprite* model() const { return model_; }

    // What a drag's avatar is: a new card of the hero (an empty one for an empty position).
    rt::DisplayObjectPtr makeCard() const;

private:
    void touched(rt::TouchEvent& e);
    void endDrag();

    std::shared_ptr<KiroSprite> face_;
    Drag& drag_;
    KiroSprite* spradd_ = nullptr;
    KiroSprite* model_ = nullptr;
    rt::TextField* label_ = nullptr;
    rt::DisplayObject* addHero_ = nullptr;
    rt::DisplayObject* suo_ = nullptr;
    bool pressed_ = false;
    rt::Connection touch_;
};

}  // namespace game
