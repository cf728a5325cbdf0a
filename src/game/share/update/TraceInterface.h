#pragma once
#include <string>

#include "game/share/update/UpdateNames.h"
#include "game/share/vrx/BaseInterface.h"

namespace game::updatevrx {

// A trace line to the native side; the bridge does not make one.
class TraceInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void Trace(const std::string& name, const std::string& msg) { call(VRX_TRACE, {name, msg}); }
};

}  // namespace game::updatevrx
