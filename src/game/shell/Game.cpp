#include "game/shell/Game.h"

#include "game/ground/ConfigState.h"
#include "game/ground/KelConstant.h"
#include "game/ground/RunningClient.h"
#include "game/shell/GameContext.h"
#include "game/shell/Loading.h"
#include "runtime/display/DisplayEngine.h"

namespace game {

Game::Game(rt::Loop& loop, rt::DisplayEngine& engine, std::shared_ptr<ConfigState> state)
    : loop_(loop), engine_(engine), state_(state ? std::move(state) : std::make_shared<ConfigState>()) {
    connections_ += engine_.onActivate().add([this] { activeSignal.dispatch(true); });
    connections_ += engine_.onDeactivate().add([this] { activeSignal.dispatch(false); });
    connections_ += onAddedToStage().add([this] { onAdded(); });
}

rt::Injector* Game::runningInjector() { return game::runningInjector(); }

Game::~Game() {
    if (gameContext == context_.get()) {
        gameContext = nullptr;
        setRunningInjector(nullptr);
    }
}

void Game::onAdded() {
    if (context_) return;  // the context is made once
    context_ = std::make_unique<GameContext>(*this, loop_, *stage(), engine_.nativeStage(), *state_);
    gameContext = context_.get();
    setRunningInjector(&gameContext->CoreInjector());
    // The pop-up manager, the particle emitters (a pool of 4096 particles, buffers for
    // 4096, 16 buffers) and the layout package attach here once they exist.
}

void Game::setLoadingValue(double ratio) {
    rt::Stage* native = KelConstant::nativeStage();
    if (!native) return;
    auto* loading = dynamic_cast<Loading*>(native->getChildByName("loading"));
    if (!loading) return;
    loading->setValue(ratio);
    // A ratio past the end counts as the end, so an overshooting report cannot leave the
    // bar up for good.
    if (ratio >= 1) loading->removeFromParent();
}

}  // namespace game
