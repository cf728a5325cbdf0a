#pragma once
#include <string>

namespace game {

// One status report of a bridge's native side, as its listeners get it.
struct VRXSyncEvent {
    static constexpr const char* VRX_SYSC_EVENT = "vrx_sysc_event";
    std::string code;
    std::string level;
};

}  // namespace game
