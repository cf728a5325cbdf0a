/*
 * Looks up the request helper's shared objects in the injector, but passes the time-out as a
 * function, so Config::RTimeOut() is read when that is called, not when the context is built.
 */
#include "game/command/network/NetworkRequestContext.h"

#include "game/command/network/SocketCloseSignal.h"
#include "game/ground/Config.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"

namespace game {

RequestContext networkRequestContext(rt::Injector& injector) {
    return RequestContext{injector.getInstance<GNetService>(), injector.getInstance<RequestUi>(),
                          injector.getInstance<UserData>(), injector.getInstance<SocketCloseSignal>(),
                          injector.getInstance<rt::TweenManager>(), [] { return double(Config::RTimeOut()); }};
}

}  // namespace game
