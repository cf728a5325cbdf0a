#include "game/ui/Screen/login/SelectServerScreenMediator.h"

#include <algorithm>
#include <exception>

#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/manager/UIManager.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/shell/Config.h"
#include "game/shell/Mobile.h"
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

SelectServerScreenMediator::SelectServerScreenMediator(rt::Injector& injector)
    : BaseScreenMediatorOf<SelectServerScreen>(injector), net_(injector.getInstance<GNetService>()) {}

void SelectServerScreenMediator::onInit() {
    BaseScreenMediatorOf<SelectServerScreen>::onInit();
    if (started_) return;
    started_ = true;
    SendAccount(ServerListRequest::SNew(Config::version()), ServerListEnd::SPacketKey(),
                makeListener<ServerListEnd>([this](const ServerListEnd&) {
                    auto arranged = arrange(totleServerList_);
                    view().setCollection(std::move(arranged.all), std::move(arranged.played),
                                         std::move(arranged.preselected));
                }),
                true);
    AddMessageListenerFunc(ServerListPart::SPacketKey(), makeListener<ServerListPart>([this](const ServerListPart& m) {
                               for (const auto& s : m.ServerList)
                                   if (listed(s)) totleServerList_.push_back(s);
                           }));
    connections() += view().selectSignal->add([this](const ServerInfo& s) { onServerSelected(s); });
}

void SelectServerScreenMediator::onRemove() {
    RemoveMessageListenerFunc();
    BaseScreenMediatorOf<SelectServerScreen>::onRemove();
}

void SelectServerScreenMediator::onServerSelected(const ServerInfo& server) {
    Config::serverID() = server.serverID;
    SendAccount(SelectRequest::SNew(userData ? userData->accountID : Uint64(), server.groupID, server.serverID),
                SelectReply::SPacketKey(), makeListener<SelectReply>([this](const SelectReply& m) { onGateway(m); }),
                true);
    if (userData) userData->accountServer = server;
}

void SelectServerScreenMediator::onGateway(const SelectReply& msg) {
    if (!IsRightResCode(msg.Res)) {
        view().setOkEnabled(true);
        return;
    }
    if (userData) userData->IaccountID = msg.AccountID;
    try {
        net_.ConnectServer(msg.IP, msg.Port);
    } catch (const std::exception& e) {
        // An address no socket can use: said in the log, and the player may confirm again.
        rt::log("Wrong", std::string("gateway address refused: ") + e.what(), rt::kWrongPriority);
        view().setOkEnabled(true);
    }
}

}  // namespace game
