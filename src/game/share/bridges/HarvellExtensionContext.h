#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/NativeExtension.h"
#include "runtime/platform/PhoneServices.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace game {

// The login result of the first channel's SDK; status "0" is success.
struct HarvellUserProfile {
    std::string status, userId, userName, sex, token, msg;
};
// The payment result; status "0" is success.
struct HarvellTransactions {
    std::string status, orderId, msg;
};

struct HarvellExtensionEvent {
    static constexpr const char* AUTHENTICATE_LOGINFINISHED = "loginfinished";
    static constexpr const char* TRANSATIONS_FINISHED = "transationsfinished";
    // The native report codes.
    static constexpr const char* AUTHORATION_RECEIVED = "HarvellExtensionEvent.AuthorationReceived";
    static constexpr const char* PURCHASED_EVENT = "HarvellExtensionEvent.TransactionsReceived";
    std::string type;
    std::string data;
    std::vector<std::string> transactions;
};

// The bridge to the first channel's own SDK (Android only: off Android every operation does
// nothing and the two getters give nothing).
class HarvellExtensionContext {
public:
    static constexpr const char* kExtensionId = "com.qorpa.harvell";

    HarvellExtensionContext(rt::NativeExtensions& extensions, const rt::SystemIdentity& identity);

    void init(const std::string& appID);
    void login();
    // In the bridge's own names; the recharge flow puts the amount where `orderId` stands.
    void pay(const std::string& productId, const std::string& productName, const std::string& productDesc,
             const std::string& orderId, const std::string& amount, const std::string& extraData);
    std::optional<HarvellUserProfile> getProfile();
    std::optional<HarvellTransactions> getTransactions();
    void fix();

    bool usedInAndroid() const { return _usedInAndroid; }
    // "loginfinished" and "transationsfinished".
    rt::Signal<const HarvellExtensionEvent&> events;

private:
    std::optional<std::string> call(const std::string& name, rt::NativeArgs args = {});
    void onStatus(const std::string& code, const std::string& level);

    bool _usedInAndroid = false;
    std::shared_ptr<rt::ExtensionContext> context_;
    rt::Connection status_;
};

}  // namespace game
