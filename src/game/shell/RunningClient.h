#pragma once
#include "game/shell/Game.h"
#include "runtime/context/Injector.h"

namespace game {

// What the class-level wrappers (Config, UIManager::Instance, FileManager, asset groups,
// the server clock, ...) stand on: the object of type T in the running client's context,
// or null while no client runs or while its context is still being built (code running
// then takes its objects from the injector it is given).
template <class T>
T* ofRunningClient(std::string_view name = {}) {
    rt::Injector* in = Game::runningInjector();
    return in ? in->tryGetInstance<T>(name) : nullptr;
}

}  // namespace game
