#pragma once
#include "game/network/impl/RequestHelper.h"

namespace rt {
class Injector;
}

namespace game {

// The request helper's shared objects as the application context holds them: the network
// service, the request UI (the screen manager), the player state's wait counter, the
// lost-connection signal, the tween manager and the request time-out (Config::RTimeOut).
RequestContext networkRequestContext(rt::Injector& injector);

}  // namespace game
