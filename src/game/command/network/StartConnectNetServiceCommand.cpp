#include "game/command/network/StartConnectNetServiceCommand.h"

#include <cstdlib>

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/command/network/GMSignal.h"
#include "game/command/network/GatewayLoginFailedSignal.h"
#include "game/command/network/InitPlayerDataCommand.h"
#include "game/command/network/InitPlayerDataSignal.h"
#include "game/command/network/LostConnectionWarning.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/ResetToLoginSignal.h"
#include "game/command/network/SessionEndedSignal.h"
#include "game/command/network/SessionUi.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/ground/Config.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/skill/AutoFight.h"
#include "runtime/console/Console.h"
#include "runtime/context/CommandMap.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
using GatewayLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using HeartBeatIn = GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat;
using HeartBeatOut = GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat;

const char* const kAddressCommands[] = {"ChangeIP", "ChangePort", "Connect", "Reset"};
}  // namespace

StartConnectNetServiceCommand::StartConnectNetServiceCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "StartConnectNetServiceCommand"),
      net_(injector.getInstance<GNetService>()),
      creator_(injector.getInstance<GNetPacketCreator>()),
      userData_(injector.getInstance<UserData>()),
      ui_(injector.getInstance<SessionUi>()),
      socketClose_(injector.getInstance<SocketCloseSignal>()),
      initPlayerData_([&]() -> InitPlayerDataSignal& {
          // Mapping the signal to its command makes it the shared instance.
          injector.getInstance<rt::CommandMap>().map<InitPlayerDataSignal, InitPlayerDataCommand>();
          return injector.getInstance<InitPlayerDataSignal>();
      }()),
      startStory_(injector.getInstance<StartStorySignal>()),
      loginFromPlatform_(injector.getInstance<LoginFromPlatformSignal>()),
      resetToLogin_(injector.getInstance<ResetToLoginSignal>()),
      sessionEnded_(injector.getInstance<SessionEndedSignal>()),
      warning_(injector.getInstance<LostConnectionWarning>()),
      gm_(injector.getInstance<GMSignal>()),
      loginFailed_(injector.getInstance<GatewayLoginFailedSignal>()),
      requestUi_(injector.getInstance<RequestUi>()),
      autoFight_([&injector]() -> AutoFight* {
          return injector.hasMapping<AutoFight>() ? &injector.getInstance<AutoFight>() : nullptr;
      }),
      login_(networkRequestContext(injector), "the gateway login") {
    heartbeat_ = makeListener<HeartBeatIn>([this](const HeartBeatIn&) { request(Session::Gateway, HeartBeatOut::SNew()); });
}

StartConnectNetServiceCommand::~StartConnectNetServiceCommand() {
#ifdef DEV_CONSOLE
    // The console outlives the game's context in the desktop client; its commands must not.
    if (auto* console = rt::Console::instance(); console && consoleCommands_) {
        console->removeCommand("gm");
        for (const char* name : kAddressCommands) console->removeCommand(name);
    }
#endif
}

void StartConnectNetServiceCommand::execute() {
    rt::log("start", "network start-up");
    keepAlive();
    // 1-2. Every family, then the service. The registry is the context's own, so a second
    // client in one process (tests) starts clean.
    NetworkFamilies::RegisterAll(creator_);
    net_.init();
    // 3. Nothing listens to the account's closed signal: the next account request reconnects.
    connections() += net_.accountErrorSiganl.add([this] { onAccountError(); });
    connections() += net_.serverErrorSiganl.add([this] { onGatewayLost(kNoConnectionText); });
    connections() += net_.serverConnectedSignal.add([this] { onGatewayConnected(); });
    connections() += net_.serverDisconnectedSignal.add([this] { onGatewayLost(kClosedText); });
    connections() += resetToLogin_.add([this] { Reset(); });
    // 4. Requests before the connection is up wait in the session's pending slot. A stored
    // address that cannot be used is said once and left aside (Config::IP and Port), so a
    // bad setting never keeps the player from the login screen.
    for (const auto& fault : Config::storedAddressFaults()) rt::log("config", fault, 5);
    net_.setDefaultAccountAddress([] { return GNetService::Address{Config::IP(), Config::Port()}; });
    net_.ConnectAccount(Config::IP(), Config::Port());
    // 5. InitPlayerDataSignal was mapped when this command was built.
    // 6-9.
    installConsoleCommands(false);
    if (Config::usePlatform())
        loginFromPlatform_.dispatch(true);
    else
        ui_.changeUI("LoginScreen");
    IntegrateManager::init();
    installConsoleCommands(true);
}

void StartConnectNetServiceCommand::onGatewayConnected() {
    // Adding the same listener again while it is there has no effect.
    listen(HeartBeatIn::SPacketKey(), heartbeat_);
    // Every reply: each later 11_4 (after a character is created) reaches the listener too.
    // The last connection's login goes first, answered or not, so one listener hears them.
    login_.RemoveMessageListenerFunc();
    loginPending_ = true;
    login_.request<PlayerInfo>(
        Session::Gateway, GatewayLogin::SNew(userData_.IaccountID), Wait::Modal,
        [this](const PlayerInfo& m) { onPlayerInfo(m); }, [this](Failure) { onGatewayLoginFailed(); }, Replies::Every);
}

void StartConnectNetServiceCommand::onGatewayLoginFailed() {
    if (!loginPending_) return;
    loginPending_ = false;
    loginFailed_.dispatch();
}

void StartConnectNetServiceCommand::onPlayerInfo(const PlayerInfo& msg) {
    loginPending_ = false;
    switch (msg.NeedCreate) {
        case 0:
            request(Session::Gateway, EnterGame::SNew());
            initPlayerData_.dispatch(false);
            break;
        case 1:
            ui_.changeUI("CreatPlayerScreen");
            break;
        default:
            break;
    }
}

void StartConnectNetServiceCommand::onAccountError() {
    if (!userData_.isStartLogin) return;
    socketClose_.dispatch();
    warning_.show(kNoConnectionText, false);
}

void StartConnectNetServiceCommand::onGatewayLost(const char* text) {
    // Before the first data sync finished, the next gateway request reconnects and logs in
    // (the sync's own wait answers a loss while it is up: PlayerDataSyncWait). A loss
    // during the gateway login ends its wait now, with the time-out's toast.
    if (!userData_.islogin) {
        if (!loginPending_) return;
        login_.RemoveMessageListenerFunc();
        requestUi_.showMessage(RequestHelper::kTimeoutText, "basemessage");
        onGatewayLoginFailed();
        return;
    }
    socketClose_.dispatch();
    warning_.show(text, true);
}

void StartConnectNetServiceCommand::Reset() {
    initPlayerData_.dispatch(true);
    startStory_.dispatch("Del", 0);
    userData_.reset();
    ui_.reset();
    // The heartbeat and gateway-login listeners with their wait ends; the next gateway
    // connection adds them again. The sockets stay as they are.
    RemoveMessageListenerFunc();
    login_.RemoveMessageListenerFunc();
    loginPending_ = false;
    if (AutoFight* fight = autoFight_()) fight->stopFight();
    sessionEnded_.dispatch();
}

void StartConnectNetServiceCommand::installConsoleCommands(bool addressCommands) {
#ifdef DEV_CONSOLE
    auto* console = rt::Console::instance();
    if (!console) return;
    consoleCommands_ = true;
    if (!addressCommands) {
        console->addCommand("gm", [this](const rt::ConsoleCall& c) { gm_.dispatch(c.rest); });
        return;
    }
    console->addCommand("ChangeIP", [](const rt::ConsoleCall& c) {
        if (c.args.empty()) return;
        Config::_IP() = c.args[0];
        rt::log("console", "account server host now " + Config::_IP() + " (a host stored under \"ip\" still wins)");
    });
    console->addCommand("ChangePort", [](const rt::ConsoleCall& c) {
        if (c.args.empty()) return;
        char* end = nullptr;
        const long port = std::strtol(c.args[0].c_str(), &end, 10);
        if (end == c.args[0].c_str() || *end != '\0' || port <= 0 || port > 65535) {
            rt::log("console", "ChangePort: not a port: " + c.args[0]);
            return;
        }
        Config::_port() = static_cast<std::int32_t>(port);
        rt::log("console", "account server port now " + std::to_string(port) + " (a port stored under \"port\" still wins)");
    });
    console->addCommand("Connect", [this](const rt::ConsoleCall&) { net_.ConnectAccount(Config::IP(), Config::Port()); });
    console->addCommand("Reset", [this](const rt::ConsoleCall&) { Reset(); });
#else
    (void)addressCommands;
#endif
}

}  // namespace game
