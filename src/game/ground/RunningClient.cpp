/*
 * Holds the process-wide pointer to the running client's injector, which it does not own, and logs
 * wrapper calls made while there is none.
 */
#include "game/ground/RunningClient.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

#include "runtime/log/Log.h"

namespace game {

namespace {
rt::Injector* running = nullptr;
}  // namespace

rt::Injector* runningInjector() { return running; }

void setRunningInjector(rt::Injector* injector) { running = injector; }

void reportNoClient(const char* typeName) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the raw type name is
    // logged.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    rt::log("Wrong",
            std::string("no client context: ") + (status == 0 && readable ? readable.get() : typeName) +
                " taken from a detached default",
            rt::kWrongPriority);
}

}  // namespace game
