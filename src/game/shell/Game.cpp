#include "game/shell/Game.h"

#include <cstdlib>
#include <cxxabi.h>

#include "game/shell/ConfigState.h"
#include "game/shell/GameContext.h"
#include "game/shell/KelConstant.h"
#include "game/shell/Loading.h"
#include "game/shell/RunningClient.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"

namespace game {

Game::Game(rt::Loop& loop, rt::DisplayEngine& engine, std::shared_ptr<ConfigState> state)
    : loop_(loop), engine_(engine), state_(state ? std::move(state) : std::make_shared<ConfigState>()) {
    connections_ += engine_.onActivate().add([this] { activeSignal.dispatch(true); });
    connections_ += engine_.onDeactivate().add([this] { activeSignal.dispatch(false); });
    connections_ += onAddedToStage().add([this] { onAdded(); });
}

rt::Injector* Game::runningInjector() { return gameContext ? &gameContext->CoreInjector() : nullptr; }

void reportNoClient(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    rt::log("Wrong",
            std::string("no client context: ") + (status == 0 && readable ? readable.get() : typeName) +
                " taken from a detached default",
            rt::kWrongPriority);
}

Game::~Game() {
    if (gameContext == context_.get()) gameContext = nullptr;
}

void Game::onAdded() {
    if (context_) return;  // the context is made once
    context_ = std::make_unique<GameContext>(*this, loop_, *stage(), engine_.nativeStage(), *state_);
    gameContext = context_.get();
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
