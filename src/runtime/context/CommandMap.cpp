#include "runtime/context/CommandMap.h"

#include <algorithm>

namespace rt {

CommandMap::CommandMap(Injector& injector, Loop* loop) : injector_(injector), loop_(loop) {}

CommandMap::~CommandMap() {
    links_.clear();
    kept_->clear();
}

std::size_t CommandMap::keptAlive() const {
    return static_cast<std::size_t>(std::count_if(kept_->begin(), kept_->end(),
                                                  [](const std::unique_ptr<Command>& c) { return !c->released_; }));
}

void CommandMap::settle(std::unique_ptr<Command> cmd) {
    if (cmd->keep_ && !cmd->released_) kept_->push_back(std::move(cmd));
    // else it goes here, after its execute has returned
}

void CommandMap::collect() {
    collectPosted_ = false;
    // Take the released ones out first: their destructors may dispatch and keep others.
    Kept dead;
    for (auto& c : *kept_)
        if (c->released_) dead.push_back(std::move(c));
    std::erase_if(*kept_, [](const std::unique_ptr<Command>& c) { return !c; });
}

void CommandMap::scheduleCollect() {
    if (!loop_ || collectPosted_) return;
    collectPosted_ = true;
    std::weak_ptr<Kept> weak = kept_;
    loop_->post([this, weak] {
        if (weak.lock()) collect();  // the map is still there
    });
}

}  // namespace rt
