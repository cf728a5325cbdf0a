// The account server's part: any name and password log in (the same name always gets the
// same id), two servers are listed, and choosing a listed one hands out this gateway.
#include <string>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"

namespace devserver {

using namespace game;

namespace {

// The gateway knows the account by another id (Uint64(2, low)).
std::int32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return static_cast<std::int32_t>(h & 0x7FFFFFFF);
}

using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using SdkLogin = AccountClientAndAccountLogin_Client2AccountSDKLogin;
using ServerList = AccountClientAndAccountLogin_Client2AccountServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;

}  // namespace

void installAccountArea(DevServer& server) {
    server.on<Login>([](DevServer::Exchange& ex, const Login& m) {
        ex.reply(*LoginReply::SNew(std::int32_t(0), Uint64(1, nameHash(m.Name))));
    });
    server.on<SdkLogin>([](DevServer::Exchange& ex, const SdkLogin& m) {
        ex.reply(*LoginReply::SNew(std::int32_t(0), Uint64(1, nameHash(m.szUserId))));
    });
    server.on<ServerList>([&server](DevServer::Exchange& ex, const ServerList&) {
        ex.reply(*AccountClientAndAccountLogin_Account2ClientServerListInfo::SNew(server.servers()));
        ex.reply(*AccountClientAndAccountLogin_Account2ClientServerList::SNew(std::int32_t(0)));
    });
    server.on<Select>([&server](DevServer::Exchange& ex, const Select& m) {
        bool known = false;
        for (const auto& s : server.servers()) known = known || (s.groupID == m.GroupID && s.serverID == m.ServerID);
        // 9: the server does not exist.
        ex.reply(*AccountClientAndAccountLogin_Account2ClientSelectServer::SNew(
            std::int32_t(known ? 0 : 9), Uint64(2, m.AccountID.low), server.options().host,
            std::int32_t(server.gatewayPort())));
    });
}

}  // namespace devserver
