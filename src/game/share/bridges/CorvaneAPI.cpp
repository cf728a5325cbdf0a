/*
 * Sends login, payment and user-data requests to a native extension and turns its status reports
 * into CorvaneEvent dispatches. The constructor creates the context and subscribes to it. initSDK
 * must run before the other operations, since they all go through call, which silently drops them
 * while _isReg is false.
 */
#include "game/share/bridges/CorvaneAPI.h"

#include "runtime/log/Log.h"

namespace game {

CorvaneAPI::CorvaneAPI(rt::NativeExtensions& extensions) : context_(extensions.create(kExtensionId, "")) {
    if (!context_) {
        rt::log("sdk", std::string("native extension \"") + kExtensionId + "\" is missing", 5);
        return;
    }
    status_ = context_->status.add([this](const std::string& code, const std::string& level) {
        events.dispatch(CorvaneEvent{code, level});
    });
}

void CorvaneAPI::call(const std::string& name, rt::NativeArgs args) {
    if (_isReg && context_) context_->call(name, args);
}

void CorvaneAPI::initSDK() {
    if (_isReg) return;
    // Goes straight to the context, because call would still drop it here. With no context the
    // flag is set all the same, and the null check in call stops later requests.
    if (context_) context_->call("initCorvane", {});
    _isReg = true;
}

void CorvaneAPI::login(std::int32_t appId, const std::string& appKey, const std::string& umengKey,
                       const std::string& talkingdataKey, std::int32_t OrientationProtrait) {
    call("login", {appId, appKey, umengKey, talkingdataKey, OrientationProtrait});
}

void CorvaneAPI::pay() { call("pay"); }

void CorvaneAPI::setUser(std::int32_t type, const std::string& servId, const std::string& servName,
                         const std::string& roleId, const std::string& roleLv, const std::string& roleName) {
    call("setUser", {type, servId, servName, roleId, roleLv, roleName});
}

void CorvaneAPI::showUserView() { call("showMenu", {1}); }

void CorvaneAPI::loout() { call("showMenu", {2}); }

}  // namespace game
