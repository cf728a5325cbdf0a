// The network service over real loopback TCP against the scripted peers.
#include <gtest/gtest.h>

#include "support/Hex.h"
#include "NetFixture.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

using namespace game;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListReq = AccountClientAndAccountLogin_Client2AccountServerList;
using ListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
using SelectReply = AccountClientAndAccountLogin_Account2ClientSelectServer;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using HeartBeat = GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat;
using HeartBeatReply = GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat;

namespace {
// Builds n entries with consecutive IDs, all in group 1: servers(4, 2) gives S4 and S5. The
// different ranges let a test tell from the IDs which packet an entry came in.
std::vector<ServerInfo> servers(int from, int n) {
    std::vector<ServerInfo> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[static_cast<std::size_t>(i)].groupID = 1;
        v[static_cast<std::size_t>(i)].serverID = from + i;
        v[static_cast<std::size_t>(i)].serverName = "S" + std::to_string(from + i);
    }
    return v;
}
}  // namespace

// Runs the whole login as a chain of callbacks: login reply, list request, list end, server
// choice, gateway connect, gateway login. Each step is sent from the listener of the one before,
// so a missing reply stops the chain and the wait for playerInfos fails.
TEST_F(NetFixture, AccountRoadThroughToGatewayLogin) {
    account.expect<Login>().reply(LoginReply::SNew(0, Uint64(0, 5)));
    // The list comes in two parts followed by an end packet. The second part is split after 3
    // bytes, inside its four-byte header, so the reader has to join the pieces.
    account.expect<ListReq>()
        .reply(ListPart::SNew(servers(1, 3)))
        .split(ListPart::SNew(servers(4, 2)), {3, 40})
        .reply(ListEnd::SNew(7));
    // The reply names the scripted gateway's own port, which onSelect passes on to ConnectServer;
    // the client learns the gateway address from nowhere else.
    account.expect<Select>().reply(SelectReply::SNew(0, Uint64(0, 9), std::string("127.0.0.1"), gateway.port()));
    gateway.expect<GwLogin>().reply(PlayerInfo::SNew(Uint64(0, 9), 0, std::string("hero")));

    Uint64 accountId;
    std::vector<ServerInfo> list;
    bool listDone = false;
    int playerInfos = 0;
    auto onLogin = makeListener<LoginReply>([&](const LoginReply& m) {
        accountId = m.AccountID;
        service.SendAccount(ListReq::SNew(0));
    });
    // Appends rather than assigns, because one list arrives in several packets: 1 to 3, then 4 and
    // 5.
    auto onPart = makeListener<ListPart>([&](const ListPart& m) {
        list.insert(list.end(), m.ServerList.begin(), m.ServerList.end());
    });
    auto onEnd = makeListener<ListEnd>([&](const ListEnd&) {
        listDone = true;
        // list[4] exists only once both parts are in, which is why the choice is made on the end
        // packet and not on a part.
        service.SendAccount(Select::SNew(accountId, list[4].groupID, list[4].serverID));
    });
    auto onSelect = makeListener<SelectReply>([&](const SelectReply& m) { service.ConnectServer(m.IP, m.Port); });
    auto onInfo = makeListener<PlayerInfo>([&](const PlayerInfo&) { ++playerInfos; });
    // The last argument makes it a once-only listener. The one for list parts must stay permanent,
    // as it has to hear two packets.
    service.AddMessageListenerFunc(LoginReply::SPacketKey(), onLogin, true);
    service.AddMessageListenerFunc(ListPart::SPacketKey(), onPart);
    service.AddMessageListenerFunc(ListEnd::SPacketKey(), onEnd, true);
    service.AddMessageListenerFunc(SelectReply::SPacketKey(), onSelect, true);
    service.AddMessageListenerFunc(PlayerInfo::SPacketKey(), onInfo);
    // Installed before the first send, so the signal cannot fire unheard when the gateway connects
    // later in the chain.
    rt::Connection gwUp = service.serverConnectedSignal.add([&] { service.SendServer(GwLogin::SNew(Uint64(0, 9))); });

    // Nothing connected yet: the login waits in the slot while the account connect runs.
    service.SendAccount(Login::SNew("bob", "secret", 3));
    ASSERT_TRUE(untilWithin(100, [&] { return playerInfos == 1; }));

    EXPECT_TRUE(listDone);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].serverID, 4);
    EXPECT_EQ(accountId, Uint64(0, 5));
    // The streamed front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(account.problems().empty()) << account.problems().front();
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();

    // What went out, byte for byte.
    const auto& sent = account.received();
    ASSERT_EQ(sent.size(), 3u);
    // 28 00 is 40: 2 code bytes, two text fields of 17 bytes each and a four-byte number. Short
    // texts are padded with zeros, so bob takes 3 + 14 and secret 6 + 11.
    EXPECT_EQ(sent[0].raw, cat({hex("28 00 01 04"), textBytes("bob"), zeros(14), textBytes("secret"), zeros(11),
                                hex("03 00 00 00")}));
    // Size 14 is 2 code bytes, 8 for the account ID, then 2 each for group 1 and server 5. The
    // ID's first half goes out first, each half little-endian.
    EXPECT_EQ(sent[2].raw, hex("0E 00 01 0C  00 00 00 00 05 00 00 00  01 00  05 00"));
    ASSERT_EQ(gateway.received().size(), 1u);
    EXPECT_EQ(gateway.received()[0].raw, hex("0A 00 0B 01  00 00 00 00  09 00 00 00"));
    // The account connection stays open after the server choice.
    EXPECT_TRUE(service.accountSession().IsConnected());
    // The password never reaches the log.
    for (const auto& l : logs.lines) EXPECT_EQ(l.text.find("secret"), std::string::npos) << l.text;
    EXPECT_TRUE(logs.contains("network", "pckS-\t[AccountClientAndAccountLogin_Client2AccountLogin_1_4 Name=bob PassWord=******"));
}

// A send on a lost connection reconnects to the last address and keeps the message until the link
// is up. That message must leave before serverConnectedSignal fires, so family 33 arrives ahead of
// the login in family 11.
TEST_F(NetFixture, PendingMessageGoesOutBeforeTheConnectedSignal) {
    using Gm = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    service.ConnectServer("127.0.0.1", gateway.port());
    // Waits for both ends, since the client's belief and the peer's count change separately and
    // the peer needs an accepted connection to close.
    ASSERT_TRUE(until([&] { return service.serverBelievedConnected() && gateway.connections() == 1; }));
    gateway.closeConnection();
    // The client has to notice the close first; while it still believes in the link, a send would
    // not take the waiting road.
    ASSERT_TRUE(until([&] { return !service.serverBelievedConnected(); }));

    gateway.expect<Gm>();
    gateway.expect<GwLogin>();
    // Added only after the first connect, so that one sends no login and the peer sees just the
    // two expected messages.
    rt::Connection up = service.serverConnectedSignal.add([&] { service.SendServer(GwLogin::SNew(Uint64(0, 1))); });
    service.SendServer(Gm::SNew(Uint64(0, 1), 90001, 5));
    ASSERT_TRUE(until([&] { return gateway.received().size() == 2; }));
    EXPECT_EQ(gateway.received()[0].family, 33);
    // The closed connection was number 1, so the message travelled on the new one.
    EXPECT_EQ(gateway.received()[0].connection, 2);
    EXPECT_EQ(gateway.received()[1].family, 11);
    EXPECT_TRUE(gateway.problems().empty());
}

// The waiting slot holds one message, and a later send replaces it. The second send must also not
// start another connect while one is running.
TEST_F(NetFixture, TwoSendsWhileDownOpenOneConnectionAndOnlyTheLatestGoesOut) {
    using Gm = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    gateway.expect<Gm>();
    service.ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return gateway.connections() == 1 && service.serverBelievedConnected(); }));
    gateway.closeConnection();
    ASSERT_TRUE(until([&] { return !service.serverBelievedConnected(); }));

    service.SendServer(Gm::SNew(Uint64(), 1, 1));
    // Already true when SendServer returns, before the loop has run, which is how the second send
    // can see that a connect is under way.
    EXPECT_TRUE(service.serverSession().IsConnecting());
    service.SendServer(Gm::SNew(Uint64(), 2, 2));
    ASSERT_TRUE(until([&] { return gateway.received().size() == 1; }));
    // Leaves time for a stray second message or connection to show up before the counts are
    // checked.
    settle();
    // One from the start and one for both sends together.
    EXPECT_EQ(gateway.connections(), 2);
    ASSERT_EQ(gateway.received().size(), 1u);
    EXPECT_EQ(gateway.received<Gm>()->dwItemID, 2);
    EXPECT_EQ(service.serverPending(), nullptr);
}

// Without an earlier ConnectAccount, the first send starts the connect itself. The second only
// replaces the waiting request, so version 2 arrives and version 1 does not.
TEST_F(NetFixture, AccountSendsBeforeAnyConnectUseTheConfiguredAddressOnce) {
    account.expect<ListReq>();
    service.SendAccount(ListReq::SNew(1));
    service.SendAccount(ListReq::SNew(2));
    ASSERT_TRUE(until([&] { return account.received().size() == 1; }));
    settle();
    EXPECT_EQ(account.connections(), 1);
    EXPECT_EQ(account.received<ListReq>()->VersionID, 2);
}

// Moving to a new address leaves the believed state up although the new link is not ready. The
// send must wait for that link, without opening a second connection or going to the old peer.
TEST_F(NetFixture, AddressChangeKeepsTheSessionBelievedUpSoASendWaits) {
    account.expect<ListReq>();
    service.ConnectAccount("127.0.0.1", account.port());
    ASSERT_TRUE(until([&] { return service.accountBelievedConnected(); }));
    testpeer::ScriptedPeer other(net, "other");
    // Both peers would take the request, so the empty list at the old one shows where it really
    // went.
    other.expect<ListReq>();
    service.ConnectAccount("127.0.0.1", other.port());
    service.SendAccount(ListReq::SNew(4));
    ASSERT_TRUE(until([&] { return other.received().size() == 1; }));
    settle();
    EXPECT_EQ(other.connections(), 1);
    EXPECT_TRUE(account.received().empty());
}

TEST_F(NetFixture, ConnectAccountWithoutHostUsesTheConfiguredAddress) {
    // With an empty host the given port is dropped too: the session gets the configured one, while
    // the log line still shows 12345.
    service.ConnectAccount("", 12345);
    EXPECT_EQ(service.accountSession().Port(), account.port());
    EXPECT_TRUE(logs.contains("network", "Connecting to account server:12345"));
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
}

// The gateway has no configured address to fall back on, so the error comes straight out of
// SendServer. The message must not stay in the slot, or a later connect would send it unasked.
TEST_F(NetFixture, GatewaySendBeforeAnyAddressFailsAndIsNotKept) {
    try {
        service.SendServer(GwLogin::SNew(Uint64()));
        // Reached only if nothing was thrown. It records a failure and returns, without going
        // through the catch below.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "host or port can not be null");
    }
    EXPECT_EQ(service.serverPending(), nullptr);
    EXPECT_THROW(service.ConnectServer("127.0.0.1", 0), std::invalid_argument);
}

TEST_F(NetFixture, UnknownAndUnheardFramesAreLoggedAndDropped) {
    int beats = 0;
    auto onBeat = makeListener<HeartBeat>([&](const HeartBeat&) { ++beats; });
    service.AddMessageListenerFunc(HeartBeat::SPacketKey(), onBeat);
    service.ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return gateway.connections() == 1 && service.serverBelievedConnected(); }));

    // Four frames in one push, with sizes 3, 10, 5 and 2 for bodies of 1, 8, 3 and 0 bytes. The
    // heartbeat comes last, so its arrival proves that the three before it were passed over
    // without losing the frame boundaries.
    gateway.pushRaw(cat({hex("03 00 63 01 AA"),                        // family 99, packet 1
                         hex("0A 00 0B 08 00 00 00 00 01 00 00 00"),   // 11_8: nobody listens
                         hex("05 00 0B 04 01 02 03"),                  // 11_4 with a 3-byte body
                         hex("02 00 0C 01")}));                        // heartbeat
    ASSERT_TRUE(until([&] { return beats == 1; }));
    EXPECT_TRUE(logs.contains("network", "pckR-\t没有找到协议99_1"));
    EXPECT_TRUE(logs.contains("network", "Wrong\t没发现回调[GatewayClienAndGatewayLogin_Gateway2ClientLogin_11_8"));
    EXPECT_TRUE(logs.contains("Wrong", "GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo"));
    // A bad body inside a well-formed frame costs only that message; a bad header, tested below,
    // costs the connection.
    EXPECT_TRUE(service.serverSession().IsConnected());

    // A key whose listener is gone drops the message silently.
    service.RemoveMessageListenerFunc(HeartBeat::SPacketKey(), onBeat);
    const auto before = logs.count("network");
    gateway.push(HeartBeat::SNew());
    settle();
    EXPECT_EQ(beats, 1);
    for (std::size_t i = before; i < logs.lines.size(); ++i)
        EXPECT_EQ(logs.lines[i].text.find("没发现回调"), std::string::npos);
}

TEST_F(NetFixture, BrokenFrameHeaderClosesTheConnectionAsAnError) {
    int errors = 0, closes = 0, beats = 0;
    rt::ConnectionBag bag;
    bag += service.serverErrorSiganl.add([&] { ++errors; });
    bag += service.serverDisconnectedSignal.add([&] { ++closes; });
    auto onBeat = makeListener<HeartBeat>([&](const HeartBeat&) { ++beats; });
    service.AddMessageListenerFunc(HeartBeat::SPacketKey(), onBeat);
    service.ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return service.serverBelievedConnected(); }));
    // The middle frame has size 1, below the 2 code bytes. The heartbeat before it is delivered,
    // and the one behind it is lost because the boundaries can no longer be trusted.
    gateway.pushRaw(hex("02 00 0C 01  01 00 0C 01  02 00 0C 01"));
    ASSERT_TRUE(until([&] { return errors == 1; }));
    settle();
    EXPECT_EQ(beats, 1);
    // Errors and closes are separate signals, and one failure must raise just one of them.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(service.serverSession().IsConnected());
    EXPECT_FALSE(service.serverBelievedConnected());
}

TEST_F(NetFixture, CoalescedAndSplitFramesArriveWholeAndInOrder) {
    std::vector<int> order;
    // Takes the first server only, so a part with two servers still adds one entry. End packets
    // are stored negated to tell them from parts.
    auto onPart = makeListener<ListPart>([&](const ListPart& m) { order.push_back(m.ServerList.front().serverID); });
    auto onEnd = makeListener<ListEnd>([&](const ListEnd& m) { order.push_back(-m.VersionID); });
    service.AddMessageListenerFunc(ListPart::SPacketKey(), onPart);
    service.AddMessageListenerFunc(ListEnd::SPacketKey(), onEnd);
    // The first three packets arrive joined in one piece, the last two in fragments. The expected
    // order 1, 2, -1, 3, -2 follows the script exactly.
    account.expect<ListReq>()
        .coalesce({ListPart::SNew(servers(1, 1)), ListPart::SNew(servers(2, 2)), ListEnd::SNew(1)})
        .split(ListPart::SNew(servers(3, 1)), {1, 2, 3, 20})  // the header itself in pieces
        .split(ListEnd::SNew(2), {4});
    service.SendAccount(ListReq::SNew(0));
    ASSERT_TRUE(untilWithin(200, [&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, -1, 3, -2}));
}

TEST_F(NetFixture, ReplyTwiceReachesAPermanentListenerTwiceAndAOnceListenerOnce) {
    int permanent = 0, once = 0;
    auto p = makeListener<LoginReply>([&](const LoginReply&) { ++permanent; });
    auto o = makeListener<LoginReply>([&](const LoginReply&) { ++once; });
    service.AddMessageListenerFunc(LoginReply::SPacketKey(), p);
    // Were the repeat kept as a second entry, two replies would give 4 calls instead of 2.
    service.AddMessageListenerFunc(LoginReply::SPacketKey(), p);  // already there: once only
    service.AddMessageListenerFunc(LoginReply::SPacketKey(), o, true);
    account.expect<Login>().replyTwice(LoginReply::SNew(0, Uint64()));
    service.SendAccount(Login::SNew("a", "b", 0));
    ASSERT_TRUE(until([&] { return permanent == 2; }));
    settle();
    EXPECT_EQ(permanent, 2);
    EXPECT_EQ(once, 1);
    // The second reply finds the once listener gone but the permanent one still there, so it does
    // not count as unheard.
    EXPECT_FALSE(logs.contains("network", "没发现回调"));
}

TEST_F(NetFixture, PeerCloseRaisesOneCloseAndOwnDisconnectNone) {
    int closes = 0, errors = 0;
    rt::ConnectionBag bag;
    bag += service.serverDisconnectedSignal.add([&] { ++closes; });
    bag += service.serverErrorSiganl.add([&] { ++errors; });
    service.ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return gateway.connections() == 1 && service.serverBelievedConnected(); }));
    gateway.closeConnection();
    ASSERT_TRUE(until([&] { return closes == 1; }));
    EXPECT_TRUE(logs.contains("network", "GateWay sock Close!!"));

    service.ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return service.serverBelievedConnected(); }));
    // A disconnect made by this side raises no signal, so closes stays at the 1 from the peer's
    // close above.
    service.serverSession().Connection().Disconnect();
    settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(errors, 0);
}

// Unlike an orderly close, a reset counts as an error and leaves the close signal silent. The
// believed state drops as well, so a later send knows the link is gone.
TEST_F(NetFixture, PeerResetIsAnError) {
    int closes = 0, errors = 0;
    rt::ConnectionBag bag;
    bag += service.accountDisconnectedSignal.add([&] { ++closes; });
    bag += service.accountErrorSiganl.add([&] { ++errors; });
    account.expect<ListReq>().reset();
    service.SendAccount(ListReq::SNew(0));
    ASSERT_TRUE(until([&] { return errors == 1; }));
    settle();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(service.accountBelievedConnected());
}

// A failed connect keeps the message in its slot, unlike a send with no address at all. Settling
// after the first error shows that no retry follows on its own.
TEST_F(NetFixture, RefusedConnectIsOneErrorAndThePendingMessageWaits) {
    int errors = 0;
    rt::Connection c = service.accountErrorSiganl.add([&] { ++errors; });
    account.stopListening();
    service.SendAccount(ListReq::SNew(0));
    ASSERT_TRUE(until([&] { return errors == 1; }));
    settle();
    EXPECT_EQ(errors, 1);
    EXPECT_NE(service.accountPending(), nullptr);
    EXPECT_FALSE(service.accountSession().IsConnecting());
    EXPECT_TRUE(logs.contains("network", "Account sock ioErrorHandler!!"));
}

TEST_F(NetFixture, UnansweredConnectTimesOutAfter5000ms) {
    testpeer::SilentPort silent(net);
    int errors = 0;
    rt::Connection c = service.serverErrorSiganl.add([&] { ++errors; });
    service.ConnectServer("127.0.0.1", silent.port());
    // Lets the connect get going before time is moved; the clock is advanced by hand, so the test
    // need not wait five real seconds.
    settle();
    loop.advance(4999);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(service.serverSession().IsConnecting());
    // Exactly 5000 ms in total, the first moment at which the error may appear.
    loop.advance(1);
    EXPECT_EQ(errors, 1);
    // The timer must not fire again once the attempt has been given up.
    loop.advance(10000);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(service.serverSession().IsConnecting());
}

TEST_F(NetFixture, OverlongTextIsRefusedWithALogLineAndNothingGoesOut) {
    using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
    using Gm = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    gateway.expect<Gm>();
    service.ConnectServer("127.0.0.1", gateway.port());
    // Waits for a live link so that both sends go out directly. In the waiting slot the second
    // would replace the first and hide whether the first was refused.
    ASSERT_TRUE(until([&] { return service.serverSession().IsConnected(); }));
    // The limit counts bytes rather than characters, so a name well under 37 characters can still
    // be too long.
    service.SendServer(Create::SNew(Uint64(), 1, std::string("名字名字名字名字名字名字名字"))); // 39 bytes > 37
    // A valid message sent afterwards acts as a marker: once it has arrived alone, the name was
    // dropped and the connection still works.
    service.SendServer(Gm::SNew(Uint64(), 1, 1));
    ASSERT_TRUE(until([&] { return gateway.received().size() == 1; }));
    settle();
    EXPECT_EQ(gateway.received().size(), 1u);
    EXPECT_EQ(gateway.received()[0].family, 33);
    EXPECT_TRUE(logs.contains("network", "field szPlayerName too long, not sent"));
}

TEST_F(NetFixture, ConnectionCallbacksInstallOnceAndSessionsNeedSettings) {
    GNetConnection c(net);
    // Four empty callbacks still count as an installation, so the second call throws whatever it
    // is given.
    c.ConfigCallBack({}, {}, {}, {});
    EXPECT_THROW(c.ConfigCallBack({}, {}, {}, {}), std::logic_error);
    MessageListeners table;
    // A null settings pointer is refused in the constructor, before any connect could need an
    // address from it.
    EXPECT_THROW(GNetSession(net, nullptr, table, creator, "x"), std::invalid_argument);
    EXPECT_THROW(service.init(), std::logic_error);
}
