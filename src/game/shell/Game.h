#pragma once
#include <memory>

#include "game/ground/KelMainClass.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class DisplayEngine;
class Injector;
class Loop;
}  // namespace rt

namespace game {

class GameContext;
struct ConfigState;

// The root of the game's display tree. When added to the stage it creates the
// application context; `gameContext` is set only once that construction has returned.
class Game : public KelMainClass {
public:
    // `state`: the client's Config values, which its context keeps (null: defaults).
    Game(rt::Loop& loop, rt::DisplayEngine& engine, std::shared_ptr<ConfigState> state = nullptr);
    ~Game() override;

    // Class level: the application context, null while it starts.
    static inline GameContext* gameContext = nullptr;
    // Its injector, or null (see ofRunningClient).
    static rt::Injector* runningInjector();

    // True on every activation of the app, false on every deactivation.
    rt::Signal<bool> activeSignal;

    // Sets the native loading bar to the ratio; at 1 the bar leaves the native stage.
    static void setLoadingValue(double ratio);

    rt::Loop& loop() const { return loop_; }
    rt::DisplayEngine& engine() const { return engine_; }

private:
    void onAdded();
    rt::Loop& loop_;
    rt::DisplayEngine& engine_;
    std::shared_ptr<ConfigState> state_;
    std::unique_ptr<GameContext> context_;
    rt::ConnectionBag connections_;
};

}  // namespace game
