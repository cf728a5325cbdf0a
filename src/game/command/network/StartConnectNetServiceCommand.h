#pragma once
#include <functional>
#include <string>

#include "game/command/network/NetworkCommand.h"
#include "runtime/context/Command.h"

namespace game {

class AutoFight;

struct GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
class GatewayLoginFailedSignal;
class GMSignal;
class GNetPacketCreator;
class GNetService;
class InitPlayerDataSignal;
class LoginFromPlatformSignal;
class LostConnectionWarning;
class RequestUi;
class ResetToLoginSignal;
class SessionEndedSignal;
class SessionUi;
class SocketCloseSignal;
class StartStorySignal;
class UserData;

// Starts the network once the first load is over and stays for the run: registers the
// message families, starts the service and the account connection, opens the first login
// screen, logs in at the gateway on every gateway connection, answers the heartbeat,
// reports lost connections and resets the client for a new login. Installs the tester
// commands of the developer console.
class StartConnectNetServiceCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kWarningHead = "警告";
    static constexpr const char* kClosedText = "你与服务器断开连接。";
    static constexpr const char* kNoConnectionText = "当前无法连接到服务器。";

    explicit StartConnectNetServiceCommand(rt::Injector& injector);
    ~StartConnectNetServiceCommand() override;
    void execute();

    // Back to login for a new one: the lost-connection dialogs (also through
    // ResetToLoginSignal) and the console's "Reset".
    void Reset();

private:
    void onGatewayConnected();
    void onPlayerInfo(const GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo& msg);
    void onAccountError();
    void onGatewayLost(const char* text);
    // The 11_1 got no 11_4: the server choice hears it and may be confirmed again.
    void onGatewayLoginFailed();
    void installConsoleCommands(bool addressCommands);

    GNetService& net_;
    GNetPacketCreator& creator_;
    UserData& userData_;
    SessionUi& ui_;
    SocketCloseSignal& socketClose_;
    InitPlayerDataSignal& initPlayerData_;
    StartStorySignal& startStory_;
    LoginFromPlatformSignal& loginFromPlatform_;
    ResetToLoginSignal& resetToLogin_;
    SessionEndedSignal& sessionEnded_;
    LostConnectionWarning& warning_;
    GMSignal& gm_;
    GatewayLoginFailedSignal& loginFailed_;
    RequestUi& requestUi_;
    // The idle battle, looked up when a reset stops it (a context may have none).
    std::function<AutoFight*()> autoFight_;
    MessageListener heartbeat_;
    // The gateway login's own helper, so that a loss before its 11_4 can end its wait (and
    // the wait's time-out cannot later close the next connection).
    RequestHelper login_;
    bool loginPending_ = false;  // an 11_1 went out and no 11_4 came yet
    bool consoleCommands_ = false;
};

}  // namespace game
