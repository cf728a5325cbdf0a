#include "game/command/system/StartLoadCommand.h"

#include <algorithm>

#include "game/command/network/StartConnectNetServiceSignal.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"

namespace game {

StartLoadCommand::StartLoadCommand(rt::Injector& injector)
    : loop_(injector.tryGetInstance<rt::Loop>()), connect_(injector.tryGetInstance<StartConnectNetServiceSignal>()) {}

void StartLoadCommand::execute(const std::function<void(double)>& progress) {
    rt::log("start", "first load starts");
    progress_ = progress;
    if (progress_) progress_(0);
    if (!loop_) return;
    keepAlive();
    connections() += loop_->setInterval(kStepMs, [this] {
        // Whole steps, so the last one is exactly 1.
        ratio_ = std::min(1.0, double(int(ratio_ / kStep + 0.5) + 1) * kStep);
        if (progress_) progress_(ratio_);
        if (ratio_ < 1) return;
        rt::log("start", "first load complete");
        if (connect_) connect_->dispatch();
        release();
    });
}

}  // namespace game
