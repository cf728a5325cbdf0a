#pragma once
#include "game/shell/Game.h"
#include "runtime/context/Mediator.h"

namespace rt {
class Injector;
class Stage;
}  // namespace rt

namespace game {

class AudioManager;
class InitSDKSignal;
class StartLoadSignal;

// Mediator of Game: on registration starts the channel SDK, whose ready callback starts
// the first load with the loading bar as its progress; then follows activation.
class GameMediator : public rt::MediatorOf<Game> {
public:
    explicit GameMediator(rt::Injector& injector);
    void onRegister() override;

private:
    void onActive(bool active);
    InitSDKSignal& initSDK_;
    StartLoadSignal& startLoad_;
    rt::Stage& nativeStage_;
    AudioManager* audio_;
};

}  // namespace game
