#pragma once
#include <string_view>
#include <typeinfo>

#include "runtime/context/Injector.h"

namespace game {

// The running client's injector, or null while no client runs or while its context is
// still being built. The main object sets it once its context's construction has returned
// and clears it when it goes (Game::gameContext follows the same life).
rt::Injector* runningInjector();
void setRunningInjector(rt::Injector* injector);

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
    rt::Injector* in = runningInjector();
    if (!in) {
        reportNoClient(typeid(T).name());
        return nullptr;
    }
    return in->tryGetInstance<T>(name);
}

}  // namespace game
