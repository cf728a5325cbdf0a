#pragma once
#include <memory>

#include "runtime/context/Context.h"

namespace rt {
class Loop;
class Stage;
class StageMediatorBinder;
}  // namespace rt

namespace game {

class Game;
struct ConfigState;

// The application context of the game: shared objects, signals to commands, views to
// mediators, in that order, all inside the constructor (its view is on the stage).
class GameContext : public rt::Context {
public:
    // `state`: the client's Config values (kept by the view, mapped here).
    GameContext(Game& view, rt::Loop& loop, rt::Stage& stage, rt::Stage& nativeStage, ConfigState& state);
    ~GameContext() override;

    rt::Injector& CoreInjector() { return injector(); }

protected:
    void mapSingletons() override;
    void mapSignalCommands() override;
    void mapMediators() override;

private:
    Game& view_;
    rt::Stage& stage_;
    rt::Stage& nativeStage_;
    ConfigState& state_;
    std::unique_ptr<rt::StageMediatorBinder> binder_;
};

}  // namespace game
