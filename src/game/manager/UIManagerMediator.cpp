/*
 * Joins the screen manager to the context: it forwards the manager's two signals, one to a row's
 * mediator mapping and one to the login signal, and then starts the manager.
 */
#include "game/manager/UIManagerMediator.h"

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/context/Injector.h"
#include "runtime/context/MediatorMap.h"

namespace game {

UIManagerMediator::UIManagerMediator(rt::Injector& injector)
    : mediatorMap_(injector.getInstance<rt::MediatorMap>()),
      assetManager_(injector.tryGetInstance<GameAssetManager>()),
      loginFromPlatform_(injector.tryGetInstance<LoginFromPlatformSignal>()) {}

void UIManagerMediator::onRegister() {
    // Both handlers are connected before init, so a signal the manager sends while it initialises
    // still reaches them.
    connections() += view().mapSignal.add([this](const ScreenRegistration& row) { initUIManagerMap(row); });
    connections() += view().loginSDK.add([this] { onLogin(); });
    view().init(assetManager_);
}

void UIManagerMediator::initUIManagerMap(const ScreenRegistration& row) {
    if (row.mapMediator) row.mapMediator(mediatorMap_);
}

void UIManagerMediator::onLogin() {
    if (loginFromPlatform_) loginFromPlatform_->dispatch(false);
}

}  // namespace game
