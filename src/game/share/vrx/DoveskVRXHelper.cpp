/*
 * Creates all the store interfaces on the one context that the base class obtains first, and keeps
 * them until the bridge itself is destroyed.
 */
#include "game/share/vrx/DoveskVRXHelper.h"

namespace game {

DoveskVRXHelper::DoveskVRXHelper(rt::NativeExtensions& extensions)
    : VRXBridge(extensions, kExtensionId, kContextType),
      qihoo360SDK(std::make_unique<Qihoo360Interface>(context())),
      xiaomiSDK(std::make_unique<XiaomiInterface>(context())),
      oppoSDK(std::make_unique<OppoInterface>(context())),
      downjoySDK(std::make_unique<DownjoyInterface>(context())) {
    for (const auto& d : DeclaredInterface::table())
        declared_.emplace(std::string(d.field), std::make_unique<DeclaredInterface>(context(), d));
}

DeclaredInterface* DoveskVRXHelper::declared(std::string_view field) const {
    // The map's transparent comparison lets the view be looked up without building a string.
    auto it = declared_.find(field);
    return it == declared_.end() ? nullptr : it->second.get();
}

void DoveskVRXHelper::dispose() {
    // The interfaces stay, without their context, so a caller holding one calls nothing.
    VRXBridge::dispose();
    // Each interface holds its own shared pointer to the context, so resetting the bridge's alone
    // would leave them able to call the native side.
    qihoo360SDK->dispose();
    xiaomiSDK->dispose();
    oppoSDK->dispose();
    downjoySDK->dispose();
    for (auto& [field, d] : declared_) d->dispose();
}

}  // namespace game
