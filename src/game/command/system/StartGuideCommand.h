#pragma once
#include <cstdint>
#include <memory>

#include "game/network/impl/RequestHelper.h"
#include "runtime/context/Command.h"

namespace rt {
class Injector;
}

namespace game {

class GuideStep;
class StartGuideSignal;

// StartGuideSignal: one guide step (GuideStep) over the client's shared objects. The
// command stays alive through the step's listeners and goes when the step is over.
class StartGuideCommand : public rt::Command, public RequestHelper {
public:
    explicit StartGuideCommand(rt::Injector& injector);
    ~StartGuideCommand() override;
    void execute(std::int32_t id);
    // The console's "changeGuide n": starts step n. Each step registers it again; the
    // context registers it at start-up, so a developer can start the guide at any time.
    static void registerConsole(StartGuideSignal& signal);

private:
    rt::Injector& in_;
    std::unique_ptr<GuideStep> step_;
};

}  // namespace game
