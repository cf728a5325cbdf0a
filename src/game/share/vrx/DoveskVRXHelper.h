#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/share/vrx/DeclaredInterface.h"
#include "game/share/vrx/DownjoyInterface.h"
#include "game/share/vrx/OppoInterface.h"
#include "game/share/vrx/Qihoo360Interface.h"
#include "game/share/vrx/VRXBridge.h"
#include "game/share/vrx/XiaomiInterface.h"

namespace game {

// The multi-store bridge: one context of the extension "com.dovesk.VRXManager" shared by
// one interface per store. Every report reaches every listener, whatever store or
// operation caused it; each listener acts on the codes it knows. One per client, made on
// first use (the context's shared objects).
class DoveskVRXHelper : public VRXBridge {
public:
    static constexpr const char* kExtensionId = "com.dovesk.VRXManager";
    static constexpr const char* kContextType = "vrxutilmanager";

    explicit DoveskVRXHelper(rt::NativeExtensions& extensions);
    void dispose() override;

    std::unique_ptr<Qihoo360Interface> qihoo360SDK;
    std::unique_ptr<XiaomiInterface> xiaomiSDK;
    std::unique_ptr<OppoInterface> oppoSDK;
    std::unique_ptr<DownjoyInterface> downjoySDK;
    // The interfaces no flow calls, by field name ("anzhiSDK", ...); null for an unknown name.
    DeclaredInterface* declared(std::string_view field) const;

private:
    std::map<std::string, std::unique_ptr<DeclaredInterface>, std::less<>> declared_;
};

}  // namespace game
