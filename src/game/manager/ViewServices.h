#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/signal/Signal.h"

namespace rt {
class Injector;
class Loop;
class PopUpManager;
class TweenManager;
}  // namespace rt

namespace game {

class PlayEffectSoundSignal;
class ServerClock;
class UIManager;

// What views, pop-ups and countdown labels run on, from one application context: its
// loop, tweens, pop-up layer, server clock and effect sounds. The screen manager hands
// it to each view it shows; nothing reaches these through pointers set at start-up.
class ViewServices {
public:
    using EffectSource = std::function<PlayEffectSoundSignal*()>;
    // Loads the bytes at a web address and calls back later with them, or with null.
    using Fetcher = std::function<void(const std::string& address,
                                       std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done)>;

    // `effects` is asked on each use: the sound commands join the context after the views' services.
    ViewServices(rt::Loop& loop, rt::TweenManager& tweens, rt::PopUpManager& popUps, ServerClock& clock,
                 EffectSource effects = nullptr);
    ~ViewServices();

    // Maps a server clock and the services into `in`, from its loop, tweens, pop-up
    // layer and (when mapped by then) effect sound signal.
    static void mapInto(rt::Injector& in);

    rt::Loop& loop() const { return loop_; }
    rt::TweenManager& tweens() const { return tweens_; }
    // Dialogs, warnings and toasts fade on this clock: the story's pause (the time scale
    // of tweens() at 0) does not stop it, and the reset to login does not empty it.
    rt::TweenManager& steadyTweens() const { return *steady_; }
    rt::PopUpManager& popUps() const { return popUps_; }
    ServerClock& clock() const { return clock_; }
    // Null while the context has no effect sound signal.
    PlayEffectSoundSignal* effectSignal() const { return effects_ ? effects_() : nullptr; }
    // Web loading for image loaders (the context's HTTP client); null without one.
    const Fetcher& fetcher() const { return fetcher_; }
    void setFetcher(Fetcher f) { fetcher_ = std::move(f); }
    // The screen manager that shows the views (its toasts, dialogs, tips, the menu's
    // visibility, the context's other services), which lives as long as its context; null
    // before it exists.
    UIManager* screens() const { return screens_; }
    void setScreens(UIManager* screens) { screens_ = screens; }
    // The end of the login session (the return to login): every view's session life ends
    // on it (BaseUI::sessionLife).
    rt::Signal<>& sessionEnd() const { return *sessionEnd_; }
    // Expires with the services: what outlives them (a pop-up the layer lets go of as the
    // context is taken down) tells by it that there is nothing left to clean up.
    std::weak_ptr<const void> alive() const { return alive_; }

private:
    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    rt::PopUpManager& popUps_;
    ServerClock& clock_;
    std::unique_ptr<rt::TweenManager> steady_;
    std::unique_ptr<rt::Signal<>> sessionEnd_ = std::make_unique<rt::Signal<>>();
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    UIManager* screens_ = nullptr;
    EffectSource effects_;
    Fetcher fetcher_;
};

}  // namespace game
