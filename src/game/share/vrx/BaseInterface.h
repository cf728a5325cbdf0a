#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/platform/NativeExtension.h"

namespace game {

// Base of every store interface of the native bridges: holds the bridge's shared context
// and names the common native functions. Each operation is one native call that returns
// nothing; its outcome comes later as a status report of the context.
class BaseInterface {
public:
    static constexpr const char* VRX_INIT = "vrx_init";
    static constexpr const char* VRX_LOGIN = "vrx_login";
    static constexpr const char* VRX_PAY = "vrx_pay";
    static constexpr const char* VRX_LOGINOUT = "vrx_loginout";
    static constexpr const char* VRX_EXIT = "vrx_exit";
    static constexpr const char* VRX_UCENTER = "vrx_ucenter";
    static constexpr const char* VRX_SHOWALERT = "vrx_showAlert";
    static constexpr const char* VRX_SHOWFLOAT = "vrx_float";
    static constexpr const char* VRX_UPDATE = "vrx_update";

    explicit BaseInterface(std::shared_ptr<rt::ExtensionContext> context) : context_(std::move(context)) {}
    virtual ~BaseInterface() = default;
    BaseInterface(const BaseInterface&) = delete;
    BaseInterface& operator=(const BaseInterface&) = delete;

    // Drops the context: later operations do nothing.
    void dispose() { context_.reset(); }
    bool disposed() const { return !context_; }

protected:
    // One native call; nothing without a context (disposed, or the extension is missing).
    void call(const std::string& function, rt::NativeArgs args) const {
        if (context_) context_->call(function, args);
    }
    // The numbered style: "vrx_init" with the operation number first.
    void numbered(std::int32_t operation, rt::NativeArgs args = {}) const {
        rt::NativeArgs all;
        all.reserve(args.size() + 1);
        all.emplace_back(std::in_place_type<std::int32_t>, operation);
        for (auto& a : args) all.push_back(std::move(a));
        call(VRX_INIT, std::move(all));
    }

private:
    std::shared_ptr<rt::ExtensionContext> context_;
};

}  // namespace game
