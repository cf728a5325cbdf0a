#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/components/ComponentConfig.h"
#include "game/components/IKiroComponent.h"
#include "runtime/controls/Button.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/layout/LayoutPlaced.h"
#include "runtime/signal/Connection.h"

namespace rt {
class TweenManager;
}

namespace game {

class KiroSprite;
class PlayEffectSoundSignal;
class ShowCountSignal;
class ShowSprite;

// The layout button: skins and icon from the "skin" and "icon" state selectors, the
// layout's own "label" text, its pivot at its centre (its position is its centre), a
// press that shrinks it to 0.9, a click sound on every tap, an inactive look that still
// taps, a glow and a badge. The layout property "isDefault" makes it the button Enter
// presses while it is on screen.
class FendraButton : public rt::Button, public rt::LayoutPlaced, public IKiroComponent {
public:
    // The click sound, the press tweens and the glow come from the registry that makes it.
    explicit FendraButton(const ComponentServices& services = {});
    ~FendraButton() override;

    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::Button::name(); }
    void setName(std::string n) override { rt::Button::setName(std::move(n)); }

    bool isActive() const { return active_; }
    void setActive(bool active);
    // Enter presses neither a disabled nor an inactive button (a tap still reaches an
    // inactive one, which tells the player why).
    bool acceptsKeyPress() const override { return rt::Button::acceptsKeyPress() && active_; }

    void isShowFG(bool show);
    rt::DisplayObject* glow() const { return glow_.get(); }

    using BadgeCallback = std::function<void(ShowSprite&)>;
    void enableShowCount(ShowCountSignal& signal, std::string kind, BadgeCallback callback,
                         std::shared_ptr<ShowSprite> badge);
    ShowSprite* badge() const { return badge_.get(); }

    // Given by the component registry; tests set their own.
    void setTweenManager(rt::TweenManager* t) { tweens_ = t; }
    void setClickSound(PlayEffectSoundSignal* s) { clickSound_ = s; }

    static constexpr float kPressScale = 0.9f;
    static constexpr double kPressSeconds = 0.5;

protected:
    void setCurrentState(rt::ButtonState s) override;
    void stateRedrawn(rt::ButtonState s) override;
    void draw() override;

private:
    void reactToCount(const std::string& kind, bool full, bool remove);
    // The glow frames the skin it surrounds, whatever the size of the glow's own frames.
    void fitGlow();
    static constexpr float kGlowMargin = 4;

    bool active_ = true;
    bool frozen_ = false;
    std::shared_ptr<KiroSprite> content_;  // keeps the selectors alive
    rt::ConnectionBag conns_;
    // Badge binding.
    rt::Connection countConn_;
    BadgeCallback countCallback_;
    std::shared_ptr<ShowSprite> badge_;
    bool badgeAdded_ = false;
    std::string countKind_;
    std::shared_ptr<rt::LayoutMovieClip> glow_;
    PlayEffectSoundSignal* clickSound_ = nullptr;
    rt::TweenManager* tweens_ = nullptr;
    // Where glow clips come from (the common layout's "mc_faguang").
    std::function<std::shared_ptr<rt::LayoutMovieClip>()> glowSource_;
    // Where initialization put the button relative to the place the layout gives it.
};

}  // namespace game
