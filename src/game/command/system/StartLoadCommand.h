#pragma once
#include <functional>

#include "runtime/context/Command.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Injector;
class Loop;
}  // namespace rt

namespace game {

class StartConnectNetServiceSignal;

// The first load. Until the asset loader exists, a stand-in progress source feeds the
// loading bar: the ratio grows by kStep every kStepMs on the loop; at 1 the bar goes and
// the network start is signalled, as the end of the real load does.
class StartLoadCommand : public rt::Command {
public:
    static constexpr double kStep = 0.02;
    static constexpr int kStepMs = 50;

    explicit StartLoadCommand(rt::Injector& injector);
    void execute(const std::function<void(double)>& progress);

private:
    rt::Loop* loop_;
    StartConnectNetServiceSignal* connect_;
    std::function<void(double)> progress_;
    double ratio_ = 0;
};

}  // namespace game
