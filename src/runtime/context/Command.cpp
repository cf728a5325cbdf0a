/*
 * Ends a command's stay once: its listeners go first, then its map is asked to collect.
 */
#include "runtime/context/Command.h"

#include "runtime/context/CommandMap.h"

namespace rt {

void Command::release() {
    if (released_) return;
    released_ = true;
    connections_.clear();
    if (keep_ && map_) map_->scheduleCollect();
}

}  // namespace rt
