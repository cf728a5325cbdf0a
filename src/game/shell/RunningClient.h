#pragma once
#include <typeinfo>

#include "game/shell/Game.h"
#include "runtime/context/Injector.h"

namespace game {

// One "Wrong" line: a class-level wrapper was used while no client context exists, so
// what it gives is a detached default (or nothing), not a client's state.
void reportNoClient(const char* typeName);

// What the class-level wrappers (Config, UIManager::Instance, FileManager, asset groups,
// the server clock, ...) stand on: the object of type T in the running client's context,
// or null while no client runs or while its context is still being built (code running
// then takes its objects from the injector it is given, so a call then is a fault and
// is reported).
template <class T>
T* ofRunningClient(std::string_view name = {}) {
    rt::Injector* in = Game::runningInjector();
    if (!in) {
        reportNoClient(typeid(T).name());
        return nullptr;
    }
    return in->tryGetInstance<T>(name);
}

}  // namespace game
