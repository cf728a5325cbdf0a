#pragma once
#include "game/manager/UIManager.h"
#include "runtime/context/Mediator.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Injector;
class MediatorMap;
}  // namespace rt

namespace game {

class GameAssetManager;
class LoginFromPlatformSignal;

// Connects the screen manager to the context: each screen class to its mediator class
// (before the manager builds the screen), and the relogin request to the store login.
class UIManagerMediator : public rt::MediatorOf<UIManager> {
public:
    explicit UIManagerMediator(rt::Injector& injector);
    void onRegister() override;

    void initUIManagerMap(const ScreenRegistration& row);
    void onLogin();

private:
    rt::MediatorMap& mediatorMap_;
    GameAssetManager* assetManager_;
    LoginFromPlatformSignal* loginFromPlatform_;
};

}  // namespace game
