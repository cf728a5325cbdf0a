#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "game/share/ChannelSettings.h"
#include "runtime/context/Command.h"
#include "runtime/signal/Connection.h"

namespace game {

class ChannelSdks;
class RequestUi;
class SessionUi;
class UserData;
struct AccountClientAndAccountLogin_Account2ClientLogin;

// Logs in through the configured platform's SDK and then at the account server with the
// SDK's credentials (1_14); the reply 1_6 opens the server choice. It also follows the
// SDK's logout: an app restart, or a reset to the login. Each run lives on while one of
// its listeners stays.
class LoginFromPlatformCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kLoginFailedText = "登陆失败!!!";

    explicit LoginFromPlatformCommand(rt::Injector& injector);
    void execute(bool isNew);

    void sendLoginToAccount(const std::string& session, const std::string& userId, const std::string& addition = {});

private:
    void AndSdk();
    void IosSdk(bool isNew);
    void resFuc(const AccountClientAndAccountLogin_Account2ClientLogin& reply);
    void reset();
    void logout();
    // A listener that goes once it has acted.
    rt::Connection& once(rt::Connection c);

    rt::Injector& in_;
    ChannelSdks& sdks_;
    UserData& userData_;
    SessionUi& ui_;
    RequestUi& toasts_;
    ChannelSettings settings_;
    std::string platform_;
    rt::ConnectionBag kept_;
    bool kySdkHolds_ = false;
    std::vector<std::unique_ptr<rt::Connection>> once_;
};

}  // namespace game
