#include "game/ui/Screen/login/SelectServerScreenMediator.h"

#include <algorithm>
#include <exception>

#include "game/command/network/GatewayLoginFailedSignal.h"
#include "game/command/network/SessionUi.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
using ServerListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ServerListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ServerListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using SelectRequest = AccountClientAndAccountLogin_Client2AccountSelectServer;
using SelectReply = AccountClientAndAccountLogin_Account2ClientSelectServer;
}  // namespace

SelectServerScreenMediator::Arranged SelectServerScreenMediator::arrange(std::vector<ServerInfo>& servers) {
    std::stable_sort(servers.begin(), servers.end(),
                     [](const ServerInfo& a, const ServerInfo& b) { return a.dwOpenServerTime > b.dwOpenServerTime; });
    Arranged out;
    if (servers.empty()) return out;
    // Wraps like the 32-bit field it is rather than overflowing.
    servers[0].dwPlayerLoginState =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(servers[0].dwPlayerLoginState) + 3u);
    out.preselected = servers[0];
    for (const auto& s : servers) {
        out.all.push_back(s);
        const int state = s.dwPlayerLoginState;
        if (state != 0 && state != 3) out.played.push_back(s);
        if (state == 1 || state == 4) out.preselected = s;
    }
    return out;
}

bool SelectServerScreenMediator::listed(const ServerInfo& server) {
    if (Mobile::isAndroid() && Config::usePlatformName() == "zur") return server.dwOpenServerTime > Config::UC_OPENTIMER;
    return true;
}

void SelectServerScreenMediator::subscribe() {
    listen<ServerListPart>([this](const ServerListPart& part) {
        for (const auto& server : part.ServerList) {
            if (totleServerList.size() >= kMaxServers) {
                rt::log("network", "server list longer than " + std::to_string(kMaxServers) + ": the rest is left out", 5);
                return;
            }
            if (listed(server)) totleServerList.push_back(server);
        }
    });
    on(view().selectSignal, &SelectServerScreenMediator::onServerSelected);
    // A gateway reached once is the data sync's and the start-up's to watch.
    auto& net = injector_.getInstance<GNetService>();
    on(net.serverErrorSiganl, &SelectServerScreenMediator::onGatewayError);
    on(net.serverConnectedSignal, [this] { connectingGateway_ = false; });
    // A gateway login that timed out or lost its connection: its toast was shown, and the
    // next confirmation goes out afresh.
    on(injector_.getInstance<GatewayLoginFailedSignal>(), [this] { view().setOkEnabled(true); });
}

void SelectServerScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    const auto ask = ServerListRequest::SNew(Config::version());
    request<ServerListEnd>(Session::Account, ask, Wait::Modal, [this](const ServerListEnd&) {
        auto [all, played, preselected] = arrange(totleServerList);
        view().setCollection(std::move(all), std::move(played), std::move(preselected));
    });
}

void SelectServerScreenMediator::onServerSelected(const ServerInfo& server) {
    Config::serverID() = server.serverID;
    const auto select = SelectRequest::SNew(userData ? userData->accountID : Uint64(), server.groupID, server.serverID);
    // Unanswered, or its connection lost: the toast or warning says so and the player may
    // confirm again (a time-out closed the connection, so the next one is fresh).
    request(Session::Account, select, Wait::Modal, &SelectServerScreenMediator::onGateway,
            [this](Failure) { view().setOkEnabled(true); });
    if (userData) userData->accountServer = server;
}

void SelectServerScreenMediator::onGateway(const SelectReply& reply) {
    if (!IsRightResCode(reply.Res)) return view().setOkEnabled(true);
    if (userData) userData->IaccountID = reply.AccountID;
    try {
        connectingGateway_ = true;
        injector_.getInstance<GNetService>().ConnectServer(reply.IP, reply.Port);
    } catch (const std::exception& e) {
        // An address no socket can use: said in the log, and the player may confirm again.
        rt::log("Wrong", std::string("gateway address refused: ") + e.what(), rt::kWrongPriority);
        connectingGateway_ = false;
        view().setOkEnabled(true);
    }
}

void SelectServerScreenMediator::onGatewayError() {
    if (!connectingGateway_) return;
    connectingGateway_ = false;
    view().setOkEnabled(true);
    injector_.getInstance<SessionUi>().showPrompt(StartConnectNetServiceCommand::kWarningHead,
                                                  StartConnectNetServiceCommand::kNoConnectionText, nullptr);
}

}  // namespace game
