// An account server that misbehaves on the server page: it floods the server list, hands
// out a gateway no one answers at, or lets the confirmation or the gateway login go
// unanswered. The client stays usable and its log bounded.
#include <filesystem>
#include <string>
#include <vector>

#include "RealClient.h"
#include "devserver/ServerInfos.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/RequestHelper.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/login/SelectServerScreenMediator.h"

using namespace game;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
using SelectReply = AccountClientAndAccountLogin_Account2ClientSelectServer;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
namespace fs = std::filesystem;

namespace {

class HostileAccountServer : public reliability::RealClient {
protected:
    // The real client logged in, with `parts` list messages of `perPart` servers each on their way.
    void toTheServerPage(int parts, int perPart) {
        account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
        std::vector<ServerInfo> servers;
        for (int i = 0; i < perPart; ++i) servers.push_back(devserver::makeServerInfo(1, i + 1, "区" + std::to_string(i), 0, i));
        auto part = ListPart::SNew(servers);
        auto& step = account.expect<ListRequest>();
        for (int i = 0; i < parts; ++i) step.reply(part);
        step.reply(ListEnd::SNew(std::int32_t(0)));
        pressLogin();
        ASSERT_TRUE(untilReal([&] {
            loop.advance(10);
            return select() && select()->chosen().has_value();
        }, std::chrono::seconds(60)));
    }
    GNetPacketPtr gatewayAt(std::uint16_t port) {
        return SelectReply::SNew(std::int32_t(0), Uint64(1, 1), std::string("127.0.0.1"), std::int32_t(port));
    }
    bool timedOut() {
        const auto t = toasts();
        return std::find(t.begin(), t.end(), RequestHelper::kTimeoutText) != t.end();
    }
    // The connection of the last frame of class T the peer received (1 for the first).
    template <class T>
    static int lastConnection(const testpeer::ScriptedPeer& peer) {
        int n = 0;
        for (const auto& f : peer.received())
            if (f.family == T::SFamilyID && f.packet == T::SPacketID) n = f.connection;
        return n;
    }
    // The gateway answers the next login, its `logins`-th, with a new account's 11_4 on a
    // connection of its own: the creation screen shows.
    void nextConfirmationLogsIn(testpeer::ScriptedPeer& gw, int logins) {
        account.expect<Select>().reply(gatewayAt(gw.port()));
        gw.expect<GwLogin>().reply(PlayerInfo::SNew(Uint64(0, 9), std::int32_t(1), std::string()));
        select()->pressOk();
        EXPECT_FALSE(select()->okEnabled());
        ASSERT_TRUE(untilReal([&] {
            loop.advance(10);
            return active<CreatPlayerScreen>() != nullptr;
        })) << "the second confirmation did not log in";
        EXPECT_EQ(gw.count<GwLogin>(), std::size_t(logins));
        EXPECT_EQ(lastConnection<GwLogin>(gw), logins);
        EXPECT_TRUE(gw.problems().empty());
        EXPECT_TRUE(account.problems().empty());
    }
};

struct Stall {
    const char* what;
    bool halfAFrame;  // a second after 11_1, 14 bytes of an 11_4, then nothing
    bool closes;      // the gateway closes the connection a second after 11_1
};
void PrintTo(const Stall& c, std::ostream* os) { *os << c.what; }

class StalledGatewayLogin : public HostileAccountServer, public ::testing::WithParamInterface<Stall> {};

TEST_P(StalledGatewayLogin, GivesTheConfirmButtonBackWithTheToastAndTheNextConfirmationLogsInAfresh) {
    const Stall& c = GetParam();
    toTheServerPage(1, 3);
    account.expect<Select>().reply(gatewayAt(gateway.port()));
    auto& step = gateway.expect<GwLogin>().delay(1000);
    if (c.halfAFrame) {
        auto half = FrameWriter::frame(PlayerInfo::SFamilyID, PlayerInfo::SPacketID, std::vector<std::uint8_t>(40, 0));
        half.resize(14);
        step.raw(half);
    }
    if (c.closes) step.close();
    select()->pressOk();
    ASSERT_TRUE(until([&] { return gateway.count<GwLogin>() == 1; }));
    loop.advance(1200);
    settle();
    if (!c.closes) {
        EXPECT_FALSE(select()->okEnabled()) << "enabled while the login is still awaited";
        EXPECT_FALSE(timedOut());
        loop.advance(29000);
    }
    ASSERT_TRUE(within(500, [&] { return timedOut(); }));
    EXPECT_TRUE(select()->okEnabled());
    EXPECT_FALSE(service().serverSession().IsConnected());
    // No dialog at the first login.
    EXPECT_TRUE(prompts().empty());
    nextConfirmationLogsIn(gateway, 2);
    // The first wait's time-out, had it stayed, would close the new connection now.
    loop.advance(31000);
    settle();
    EXPECT_TRUE(service().serverSession().IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Gateways, StalledGatewayLogin,
                         ::testing::Values(Stall{"sends half an 11_4 a second later", true, false},
                                           Stall{"says nothing", false, false},
                                           Stall{"closes a second later", false, true}),
                         [](const auto& info) { return std::to_string(info.index); });

struct Unconfirmed {
    const char* what;
    bool reset;  // the account server resets the connection instead of staying silent
};
void PrintTo(const Unconfirmed& c, std::ostream* os) { *os << c.what; }

class UnansweredConfirmation : public HostileAccountServer, public ::testing::WithParamInterface<Unconfirmed> {};

TEST_P(UnansweredConfirmation, GivesTheConfirmButtonBackAndTheNextOneGoesOutOnANewConnection) {
    const Unconfirmed& c = GetParam();
    toTheServerPage(1, 3);
    auto& step = account.expect<Select>();
    if (c.reset) step.reset();
    select()->pressOk();
    ASSERT_TRUE(until([&] { return account.count<Select>() == 1; }));
    settle();
    if (!c.reset) {
        EXPECT_FALSE(select()->okEnabled());
        loop.advance(30100);
        ASSERT_TRUE(within(500, [&] { return timedOut(); }));
    } else {
        // A lost account connection says so in the warning dialog, as before.
        ASSERT_TRUE(untilReal([&] {
            loop.advance(10);
            return !prompts().empty();
        }));
        prompts()[0]->yesBtn()->onTriggered().dispatch();
    }
    EXPECT_TRUE(select()->okEnabled());
    nextConfirmationLogsIn(gateway, 1);
    EXPECT_EQ(lastConnection<Select>(account), 2);
}

INSTANTIATE_TEST_SUITE_P(AccountServers, UnansweredConfirmation,
                         ::testing::Values(Unconfirmed{"says nothing", false}, Unconfirmed{"resets", true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(HostileAccountServer, AFloodedServerListKeepsTheLogUnderItsCapAndTheListBounded) {
    rt::ConsoleOptions options;
    options.toStderr = false;
    options.rotateBytes = 64 * 1024;
    rt::Console file(storage(), options);
    file.install();
    // 150 parts of 1000 servers: some 5.5 MB from the server, 150 times the list's cap.
    toTheServerPage(150, 1000);
    auto* page = select();
    page->pressServerButton();
    EXPECT_EQ(page->list().size(), SelectServerScreenMediator::kMaxServers);
    std::uintmax_t logBytes = 0;
    for (const auto& e : fs::directory_iterator(storage()))
        if (e.path().filename().string().starts_with("console.log")) logBytes += e.file_size();
    EXPECT_LE(logBytes, 2 * options.rotateBytes + 2 * rt::kMaxLogTextBytes);
    // Still answering: the choice goes out.
    account.expect<Select>();
    page->selectRow(false, 0);
    page->pressOk();
    EXPECT_TRUE(until([&] { return account.count<Select>() == 1; }));
    file.uninstall();
}

TEST_F(HostileAccountServer, AGatewayNoOneAnswersAtGivesTheConfirmButtonBackWithTheWarning) {
    testpeer::ScriptedPeer gone(peerNet, "closed gateway");
    const std::uint16_t port = gone.port();
    gone.stopListening();
    toTheServerPage(1, 3);
    account.expect<Select>().reply(SelectReply::SNew(std::int32_t(0), Uint64(1, 1), std::string("127.0.0.1"), std::int32_t(port)));
    select()->pressOk();
    EXPECT_FALSE(select()->okEnabled());
    ASSERT_TRUE(untilReal([&] {
        loop.advance(10);
        return !prompts().empty();
    }));
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->headField()->text(), "警告");
    EXPECT_EQ(prompts()[0]->containField()->text(), "当前无法连接到服务器。");
    EXPECT_TRUE(select()->okEnabled());
    // The player tries again: the choice goes out once more.
    prompts()[0]->yesBtn()->onTriggered().dispatch();
    account.expect<Select>();
    select()->pressOk();
    EXPECT_TRUE(until([&] { return account.count<Select>() == 2; }));
}

}  // namespace
