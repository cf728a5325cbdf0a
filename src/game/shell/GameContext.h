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

// The application context of the game: shared objects, signals to commands, views to
// mediators, in that order, all inside the constructor (its view is on the stage).
class GameContext : public rt::Context {
public:
    GameContext(Game& view, rt::Loop& loop, rt::Stage& stage, rt::Stage& nativeStage);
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
    std::unique_ptr<rt::StageMediatorBinder> binder_;
};

}  // namespace game
