#pragma once
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

class KiroSprite;

// The red-dot badge on a button: a layout sprite whose clip "state" shows the new look
// (frame "1") or the full look (frame "2"). Hidden until a look is set.
class ShowSprite : public rt::Sprite {
public:
    static constexpr const char* ALL = "all";
    static constexpr const char* AVATAR = "avatar";
    static constexpr const char* ITEM = "item";
    static constexpr const char* ACCOUNT = "account";
    static constexpr const char* EQUIP = "equip";
    static constexpr const char* TREATURE = "treature";
    static constexpr const char* HERO = "hero";
    static constexpr const char* BEBRIS = "Bebris";
    static constexpr const char* MAIL = "mail";
    static constexpr const char* CHAT = "chat";

    explicit ShowSprite(std::shared_ptr<KiroSprite> sprite);

    // Shows the badge: the full look when true, the new look when false.
    void setMstate(bool full);
    bool isMan = false;
    rt::LayoutMovieClip* state() const { return state_; }

private:
    std::shared_ptr<KiroSprite> sprite_;
    rt::LayoutMovieClip* state_ = nullptr;
};

}  // namespace game
