#pragma once
#include "runtime/context/CommandMap.h"
#include "runtime/context/Injector.h"
#include "runtime/context/MediatorMap.h"
#include "runtime/loop/Loop.h"

namespace rt {

// The application context: the injector and the two maps. A concrete context fills the
// maps in its three steps and calls start() when it is ready (from its own constructor
// when its view is already on the stage). The injector holds itself, both maps and the
// loop, so commands and mediators can map more during the run.
// Destruction: mediators first, then kept commands, then the shared objects.
class Context {
public:
    explicit Context(Loop* loop = nullptr);
    virtual ~Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Injector& injector() { return injector_; }
    CommandMap& commandMap() { return commandMap_; }
    MediatorMap& mediatorMap() { return mediatorMap_; }

protected:
    // Shared objects, then signals to commands, then views to mediators; once.
    void start();
    virtual void mapSingletons() {}
    virtual void mapSignalCommands() {}
    virtual void mapMediators() {}

private:
    Injector injector_;
    CommandMap commandMap_;
    MediatorMap mediatorMap_;
    bool started_ = false;
};

}  // namespace rt
