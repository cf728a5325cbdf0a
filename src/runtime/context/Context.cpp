/*
 * Puts the injector, both maps and the loop into the injector, then runs the mapping steps once.
 */
#include "runtime/context/Context.h"

namespace rt {

Context::Context(Loop* loop) : commandMap_(injector_, loop), mediatorMap_(injector_, loop) {
    injector_.mapValue(injector_);
    injector_.mapValue(commandMap_);
    injector_.mapValue(mediatorMap_);
    if (loop) injector_.mapValue(*loop);
}

void Context::start() {
    if (started_) return;
    // Set before the steps, so a nested start() returns at once.
    started_ = true;
    mapSingletons();
    mapSignalCommands();
    mapMediators();
}

}  // namespace rt
