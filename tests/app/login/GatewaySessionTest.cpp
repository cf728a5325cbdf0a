// Network start-up, gateway login, heartbeat, lost connections and the reset to login,
// in the headless client over loopback.
#include "LoginHarness.h"
#include "game/skill/AutoFight.h"
#include "game/command/network/InitPlayerDataSignal.h"
#include "game/command/network/InitPlayerDataCommand.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "runtime/tween/TweenManager.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "runtime/context/CommandMap.h"

using namespace game;
using namespace logintest;
using Bytes = std::vector<std::uint8_t>;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using BeatIn = GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat;
using BeatOut = GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat;
using ServerList = AccountClientAndAccountLogin_Client2AccountServerList;

namespace {

constexpr const char* kSyncText = InitPlayerDataCommand::kWaitText;

// Builds the gateway's 11_4 answer. The tests vary needCreate alone, because that value decides
// what the client does next; the player id and name stay fixed.
GNetPacketPtr playerInfo(int needCreate) {
    return PlayerInfo::SNew(Uint64(7, 0x01020304), std::int32_t(needCreate), std::string("hero"));
}

// Scripts the gateway side on top of the shared harness. Tests that go through several connections
// in a loop make their own ScriptedPeer per round instead of using the harness gateway, so that
// its counts and received frames start from zero.
class GatewaySession : public LoginHarness {
protected:
    // What the server choice leaves: both ids (different, so the test pins which is sent).
    void chosen() {
        userData().accountID = Uint64(1, 2);
        userData().IaccountID = Uint64(0x11223344, static_cast<std::int32_t>(0x8899AABBu));
    }
    void connect() { service().ConnectServer("127.0.0.1", gateway.port()); }
    // The count runs from the peer's start and is not cleared by a reconnection, so a test that
    // loops compares it with a value taken beforehand.
    std::size_t frames(int family, int packet) const { return gateway.countReceived(family, packet); }
    // Settling after the push lets the answer, and a wrong second one, arrive before the caller
    // counts. The caller scripts the expected 12_2 first.
    void beat() {
        gateway.push(BeatIn::SNew());
        settle();
    }
    // Logged in and synced: the gateway has answered 11_4 with 0 and the data sync is done.
    void inGame() {
        // The replies are scripted before connecting, since the login goes out as soon as the
        // connection is up. The helper waits for a total of exactly one 11_2, so it suits a
        // gateway that has not been entered yet. It sets islogin by hand and does not dispatch
        // InitPlayerDataSignal; a test that needs the sync's wait ended does that itself.
        chosen();
        gateway.expect<GwLogin>().reply(playerInfo(0));
        gateway.expect<EnterGame>();
        connect();
        ASSERT_TRUE(until([&] { return frames(11, 2) == 1; }));
        userData().islogin = true;  // what the login-complete command sets after the sync
    }
};

// Two length bytes, family, packet, then the body. The length counts what follows it: 0x0A = 10 =
// 2 for family 11 and packet 1, plus 8 for the id. Both halves of the id are little-endian with
// the first constructor argument first, so 0x11223344 becomes 44 33 22 11. These are the bytes of
// IaccountID, not of accountID.
const Bytes kGatewayLoginFrame = {0x0A, 0x00, 0x0B, 0x01, 0x44, 0x33, 0x22, 0x11, 0xBB, 0xAA, 0x99, 0x88};
// No body: length 2 covers just family 12 and packet 2. The 11_2 frame below has the same shape.
const Bytes kHeartBeatAnswer = {0x02, 0x00, 0x0C, 0x02};
const Bytes kEnterGameFrame = {0x02, 0x00, 0x0B, 0x02};

}  // namespace

TEST_F(GatewaySession, StartUpConnectsTheAccountServerShowsLoginAndLeavesTheGatewayAlone) {
    startClient();
    EXPECT_EQ(ui.screens, std::vector<std::string>{"LoginScreen"});
    EXPECT_TRUE(service().accountBelievedConnected());
    // The gateway's address comes with the server choice, so start-up alone must not open this
    // connection.
    EXPECT_EQ(gateway.connections(), 0);
    EXPECT_TRUE((injector().getInstance<rt::CommandMap>().hasCommand<InitPlayerDataSignal, InitPlayerDataCommand>()));
    for (const char* name : {"gm", "ChangeIP", "ChangePort", "Connect", "Reset"})
        EXPECT_TRUE(console.hasCommand(name)) << name;
    // The icon helpers are bound to this client's assets at the end of the start-up.
    EXPECT_EQ(IntegrateManager::ass(), injector().tryGetInstance<GameAssetManager>());
    // The comparison above would also hold for two null pointers; this line rules that out.
    EXPECT_NE(IntegrateManager::ass(), nullptr);
    // Family 1 is registered in the context's registry: a 1_9 before any login goes out
    // on the open account connection at once.
    account.expect<ServerList>();
    service().SendAccount(ServerList::SNew(std::int32_t(5)));
    ASSERT_TRUE(until([&] { return account.count<ServerList>() == 1; }));
    // Length 6 is 2 for family 1 and packet 9 plus 4 for the number 5 as a little-endian 32-bit
    // integer.
    EXPECT_EQ(account.received().back().raw, (Bytes{0x06, 0x00, 0x01, 0x09, 0x05, 0x00, 0x00, 0x00}));
}

TEST_F(GatewaySession, GatewayLoginSendsTheGatewayIdAndNeedCreateDecides) {
    struct Case {
        int needCreate;
        bool entersGame;
        bool createsPlayer;
    };
    startClient();
    // 0 enters the game and 1 opens character creation. 2 and -1 stand for the remaining values,
    // which must do neither: a plain "not zero" test in the client would fail on them.
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.needCreate);
        testpeer::ScriptedPeer gw(peerNet, "gw");
        // Start-up has already recorded "LoginScreen", and an earlier case may have added its own
        // screen. Clearing lets the check below compare the whole list.
        ui.screens.clear();
        chosen();
        gw.expect<GwLogin>().reply(playerInfo(c.needCreate));
        if (c.entersGame) gw.expect<EnterGame>();
        service().ConnectServer("127.0.0.1", gw.port());
        ASSERT_TRUE(until([&] { return gw.count<GwLogin>() == 1; }));
        // The count reaches 1 when the gateway has the login, before the client has handled the
        // reply. The checks that nothing happened mean something only after this.
        settle();
        EXPECT_EQ(gw.received()[0].raw, kGatewayLoginFrame);
        EXPECT_EQ(gw.count<EnterGame>(), c.entersGame ? 1u : 0u);
        if (c.entersGame) {
            EXPECT_EQ(gw.received()[1].raw, kEnterGameFrame);
        }
        EXPECT_EQ(ui.hasModal(kSyncText), c.entersGame);
        EXPECT_EQ(ui.screens, c.createsPlayer ? std::vector<std::string>{"CreatPlayerScreen"} : std::vector<std::string>{});
        // The login wait ended at the first 11_4.
        EXPECT_EQ(userData().netMessageCount(), 0);
        EXPECT_TRUE(ui.blockers.empty());
        EXPECT_TRUE(gw.problems().empty()) << gw.problems()[0];
        // Signals the sync as done, so that the wait opened by the entering case does not reach
        // the next one. The recorded messages are cleared as well, because the next case expects
        // no sync text.
        injector().getInstance<InitPlayerDataSignal>().dispatch(true);
        ui.modal.clear();
    }
}

TEST_F(GatewaySession, AfterCharacterCreationTheNext11_4EntersTheGame) {
    startClient();
    chosen();
    gateway.expect<GwLogin>().reply(playerInfo(1));
    connect();
    // Two screens: the login screen from start-up, then character creation.
    ASSERT_TRUE(until([&] { return ui.screens.size() == 2; }));
    EXPECT_EQ(ui.screens.back(), "CreatPlayerScreen");
    gateway.expect<EnterGame>();
    // This 11_4 is pushed without a new 11_1 before it, so the client's handling of 11_4 has to
    // outlive the first answer.
    gateway.push(playerInfo(0));
    ASSERT_TRUE(until([&] { return frames(11, 2) == 1; }));
    EXPECT_TRUE(ui.hasModal(kSyncText));
}

TEST_F(GatewaySession, EveryHeartbeatIsAnsweredOnceAcrossReconnections) {
    startClient();
    // Before the sync (a character to create): a loss is silent and the next send reconnects.
    chosen();
    gateway.expect<GwLogin>().reply(playerInfo(1));
    connect();
    ASSERT_TRUE(until([&] { return ui.screens.size() == 2; }));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const auto before = frames(12, 2);
        gateway.expectFrame(12, 2);
        beat();
        ASSERT_TRUE(until([&] { return frames(12, 2) == before + 1; }));
        // Extra turns after the first answer: a listener registered twice would send its second
        // 12_2 here, and the exact count below would catch it.
        settle();
        EXPECT_EQ(frames(12, 2), before + 1);
        EXPECT_EQ(gateway.received().back().raw, kHeartBeatAnswer);
        // The gateway goes away; the next request reconnects and logs in again first.
        gateway.closeConnection();
        settle();
        EXPECT_TRUE(ui.prompts.empty());
        gateway.expect<GwLogin>();  // the pending request goes out before the login
        gateway.expect<GwLogin>().reply(playerInfo(1));
        service().SendServer(GwLogin::SNew(Uint64(0, 99)));
        // The loop starts with two screens and one connection, and a round adds one of each. Round
        // 1 therefore ends with 3 screens and 2 connections, round 3 with 5 and 4.
        ASSERT_TRUE(until([&] { return ui.screens.size() == std::size_t(round + 2); }));
        EXPECT_EQ(gateway.connections(), round + 1);
        // The last frame is the automatic login, so the one before it is the request that caused
        // the reconnection. It is recognised by its id: a first half of 0, then 99.
        EXPECT_EQ(gateway.received()[gateway.received().size() - 2].body, (Bytes{0, 0, 0, 0, 99, 0, 0, 0}));
    }
    // Three reconnections later there is still one heartbeat listener, which is why a beat gets a
    // single answer.
    EXPECT_EQ(service().listeners().count(BeatIn::SPacketKey()), 1u);
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

// Every row of the lost-connection table.
TEST_F(GatewaySession, AccountErrorIsSilentBeforeTheLoginButtonAndAWarningAfterIt) {
    startClient();
    // Closed by the peer: nothing, whatever the state.
    userData().isStartLogin = true;
    // isStartLogin is already true here, the state in which an error would warn, so the silence
    // comes from the kind of loss and not from the flag.
    account.closeConnection();
    settle();
    EXPECT_TRUE(ui.prompts.empty());
    // Errors: refused connects.
    account.stopListening();
    for (bool started : {false, true}) {
        SCOPED_TRACE(started);
        userData().isStartLogin = started;
        // A modal request is waiting when the error comes.
        RequestHelper helper(RequestContext{service(), ui, userData(), injector().getInstance<SocketCloseSignal>(),
                                            injector().getInstance<rt::TweenManager>()});
        // With the account server no longer listening, this send has to reconnect and is refused.
        // The last argument makes the request modal, which is what netMessageCount counts.
        helper.SendAccount(ServerList::SNew(std::int32_t(0)), "Account_ClientAndAccountLogin_1_11", {}, true);
        ASSERT_TRUE(until([&] { return logs.contains("network", "Account server error"); }));
        settle();
        // The wait above looks for this log text, so a line left from the first round would end
        // the second round's wait too early.
        logs.lines.clear();
        // Before the login button the error leaves the request waiting, so the count stays 1;
        // after it the warning also ends the wait.
        EXPECT_EQ(userData().netMessageCount(), started ? 0 : 1);
        if (!started) {
            EXPECT_TRUE(ui.prompts.empty());
            // Ends the request that the silent error left waiting, so that the second round starts
            // from a count of 0.
            injector().getInstance<SocketCloseSignal>().dispatch();
            continue;
        }
        ASSERT_EQ(ui.prompts.size(), 1u);
        EXPECT_EQ(ui.prompts[0].head, "警告");
        EXPECT_EQ(ui.prompts[0].text, "当前无法连接到服务器。");
        ui.pressPrompt();  // only closes: no reset
        EXPECT_EQ(ui.resets, 0);
        EXPECT_EQ(ui.screens, std::vector<std::string>{"LoginScreen"});
    }
}

// Outside the sync's wait (here: no sync runs, as after the reset to login).
TEST_F(GatewaySession, GatewayLossBeforeLoginOutsideTheSyncWaitIsSilentAndTheNextRequestLogsInAgain) {
    startClient();
    inGame();
    // Being logged in is what makes a gateway loss warn, so the flag is taken back although 11_2
    // has already been sent.
    userData().islogin = false;
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        // Ends the sync begun by inGame or by the previous round's 11_4. While it waits, a loss
        // takes the warning path of the next test instead of staying silent.
        injector().getInstance<InitPlayerDataSignal>().dispatch(true);
        const auto logins = frames(11, 1);
        if (reset)
            gateway.resetConnection();
        else
            gateway.closeConnection();
        settle();
        EXPECT_TRUE(ui.prompts.empty());
        gateway.expectFrame(33, 5);
        gateway.expect<GwLogin>().reply(playerInfo(0));
        gateway.expect<EnterGame>();
        console.execute("/gm UpdateAccount 1 2");
        // One 11_2 has followed each 11_1 so far, so a single number serves both counts: the first
        // round goes from 1 to 2, the second from 2 to 3.
        ASSERT_TRUE(until([&] { return frames(11, 1) == logins + 1 && frames(11, 2) == logins + 1; }));
    }
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

// The same loss while the sync waits would leave the player behind its message for good.
TEST_F(GatewaySession, GatewayLossDuringTheSyncWaitEndsItAndItsWarningResetsToLogin) {
    startClient();
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        testpeer::ScriptedPeer gw(peerNet, "gw");
        chosen();
        gw.expect<GwLogin>().reply(playerInfo(0));
        gw.expect<EnterGame>();
        service().ConnectServer("127.0.0.1", gw.port());
        ASSERT_TRUE(until([&] { return ui.hasModal(kSyncText); }));
        // Not logged in yet, so the warning below can come only from the sync's wait. In this
        // state a close and a reset give the same text, unlike after login.
        ASSERT_FALSE(userData().islogin);
        if (reset)
            gw.resetConnection();
        else
            gw.closeConnection();
        ASSERT_TRUE(until([&] { return !ui.prompts.empty(); }));
        EXPECT_FALSE(ui.hasModal(kSyncText));
        EXPECT_EQ(ui.prompts.size(), 1u);
        EXPECT_EQ(ui.prompts[0].head, "警告");
        EXPECT_EQ(ui.prompts[0].text, "当前无法连接到服务器。");
        EXPECT_TRUE(ui.toasts.empty());
        // The recorder adds up resets over both rounds, so the press is measured as a difference.
        const int resetsBefore = ui.resets;
        ui.pressPrompt();
        EXPECT_EQ(ui.resets, resetsBefore + 1);
        // The reset removes the listeners for the login answer and for the sync's data; left in
        // place, they would be doubled by the next login.
        EXPECT_EQ(service().listeners().count(PlayerInfo::SPacketKey()), 0u);
        EXPECT_EQ(service().listeners().count("Gateway_ClienAndGameData_21_5"), 0u);
    }
}

// Both connections failing at once: one warning, and its button still goes back to login.
TEST_F(GatewaySession, BothConnectionsLostDuringTheSyncWaitWarnOnceAndTheWarningResets) {
    startClient();
    // With this flag the account error would warn by itself, so both losses really compete for the
    // one dialog.
    userData().isStartLogin = true;
    chosen();
    gateway.expect<GwLogin>().reply(playerInfo(0));
    gateway.expect<EnterGame>();
    connect();
    ASSERT_TRUE(until([&] { return ui.hasModal(kSyncText); }));
    gateway.resetConnection();
    account.resetConnection();
    // Waits for both signs, the account error's log line and a prompt; the prompt alone could come
    // before the second loss was noticed.
    ASSERT_TRUE(until([&] { return logs.contains("network", "Account server error") && !ui.prompts.empty(); }));
    settle();
    ASSERT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(ui.prompts[0].text, "当前无法连接到服务器。");
    // The account server's own warning merely closes. The dialog that remains must be one whose
    // button resets, whichever loss was noticed first.
    ui.pressPrompt();
    EXPECT_EQ(ui.resets, 1);
}

TEST_F(GatewaySession, GatewayLossAfterLoginEndsWaitsWarnsAndItsButtonResetsToLogin) {
    struct Case {
        bool peerReset;
        const char* text;
    };
    // After login the text tells the two losses apart: an orderly close says the connection was
    // ended, a reset says the server cannot be reached.
    for (const Case c : {Case{false, "你与服务器断开连接。"}, Case{true, "当前无法连接到服务器。"}}) {
        SCOPED_TRACE(c.text);
        testpeer::ScriptedPeer gw(peerNet, "gw");
        // The client is started only when no context exists, so a later case can go on with the
        // client that the earlier reset left running.
        if (!Game::gameContext) startClient();
        chosen();
        gw.expect<GwLogin>().reply(playerInfo(0));
        gw.expect<EnterGame>();
        service().ConnectServer("127.0.0.1", gw.port());
        ASSERT_TRUE(until([&] { return gw.count<EnterGame>() == 1; }));
        userData().islogin = true;
        RequestHelper helper(RequestContext{service(), ui, userData(), injector().getInstance<SocketCloseSignal>(),
                                            injector().getInstance<rt::TweenManager>()});
        // A modal request whose 11_7 answer is never scripted, so it is still waiting when the
        // connection goes. It reuses the login packet, which is why the gateway then counts two
        // 11_1.
        helper.SendServer(GwLogin::SNew(Uint64()), "Gateway_ClienAndGatewayLogin_11_7", {}, true);
        gw.expectFrame(11, 1);
        ASSERT_TRUE(until([&] { return gw.count<GwLogin>() == 2; }));
        ASSERT_EQ(userData().netMessageCount(), 1);
        if (c.peerReset)
            gw.resetConnection();
        else
            gw.closeConnection();
        ASSERT_TRUE(until([&] { return !ui.prompts.empty(); }));
        EXPECT_EQ(userData().netMessageCount(), 0);  // every modal wait ended, no toast
        EXPECT_TRUE(ui.toasts.empty());
        EXPECT_EQ(ui.prompts.size(), 1u);  // the sync still waits, but logged in: this dialog only
        EXPECT_EQ(ui.prompts[0].head, "警告");
        EXPECT_EQ(ui.prompts[0].text, c.text);
        const int resetsBefore = ui.resets;
        ui.pressPrompt();
        EXPECT_EQ(ui.resets, resetsBefore + 1);
        EXPECT_FALSE(ui.hasModal(kSyncText));  // the sync's listeners went with the reset
        // The reset drops the heartbeat listener as well as the login one, and fighting is
        // stopped, so nothing of the old session runs on behind the login screen.
        EXPECT_EQ(service().listeners().count(BeatIn::SPacketKey()), 0u);
        EXPECT_EQ(service().listeners().count(PlayerInfo::SPacketKey()), 0u);
        EXPECT_FALSE(injector().getInstance<game::AutoFight>().running());
        EXPECT_TRUE(gw.problems().empty()) << gw.problems()[0];
    }
}

TEST_F(GatewaySession, ReloginAfterResetHandlesEveryPushOnce) {
    startClient();
    inGame();
    gateway.closeConnection();
    ASSERT_TRUE(until([&] { return !ui.prompts.empty(); }));
    ui.pressPrompt();
    // A new login at a new gateway: one 11_2 per 11_4, one 12_2 per 12_1.
    testpeer::ScriptedPeer gw2(peerNet, "gw2");
    gw2.expect<GwLogin>().reply(playerInfo(0));
    gw2.expect<EnterGame>();
    service().ConnectServer("127.0.0.1", gw2.port());
    ASSERT_TRUE(until([&] { return gw2.count<EnterGame>() == 1; }));
    gw2.expectFrame(12, 2);
    gw2.push(BeatIn::SNew());
    ASSERT_TRUE(until([&] { return gw2.countReceived(12, 2) == 1; }));
    // As with the reconnections, a listener left from before the reset would show up here as a
    // second 12_2 or 11_2.
    settle();
    EXPECT_EQ(gw2.countReceived(12, 2), 1u);
    EXPECT_EQ(gw2.count<EnterGame>(), 1u);
    EXPECT_EQ(service().listeners().count(BeatIn::SPacketKey()), 1u);
    // The player-data sync's wait is installed once: one 21_5 listener.
    EXPECT_EQ(service().listeners().count("Gateway_ClienAndGameData_21_5"), 1u);
    EXPECT_TRUE(gw2.problems().empty()) << gw2.problems()[0];
}

TEST_F(GatewaySession, ConsoleResetKeepsTheGatewayOpenWithoutAHeartbeatListener) {
    startClient();
    inGame();
    console.execute("/Reset");
    EXPECT_EQ(ui.resets, 1);
    settle();
    // Unlike the resets above, this one follows no loss, and it leaves the connection open. The
    // beat pushed next does arrive, but goes unanswered because its listener is gone.
    EXPECT_TRUE(gateway.clientConnected());
    gateway.push(BeatIn::SNew());
    settle();
    EXPECT_EQ(frames(12, 2), 0u);
    EXPECT_EQ(service().listeners().count(BeatIn::SPacketKey()), 0u);
}

TEST_F(GatewaySession, GmTextsBecomeRequestsCarryingTheGatewayId) {
    startClient();
    // Before any server was chosen nothing can be sent.
    console.execute("/gm CreateItem 9001 5");
    EXPECT_TRUE(logs.contains("Wrong", "host or port can not be null"));
    inGame();
    struct Case {
        const char* text;
        Bytes frame;  // empty: nothing sent
    };
    const Bytes id = {0x44, 0x33, 0x22, 0x11, 0xBB, 0xAA, 0x99, 0x88};
    // Puts the gateway id between the header and the command's own fields, where these requests
    // carry it. The length in the header must therefore include its 8 bytes.
    auto frame = [&](Bytes head, Bytes tail) {
        head.insert(head.end(), id.begin(), id.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The tail is 23 bytes: one for the first number, four for the second and 18 from the text on.
    // Length 0x21 = 33 is 2 + 8 + 23. With no third word, the text is "0".
    Bytes avatar0 = {5, 100, 0, 0, 0, '0'};
    avatar0.resize(6 + 17, 0);
    // -10.9 loses its fraction towards zero and becomes -10, in little-endian F6 FF FF FF.
    Bytes avatarAbc = {2, 0xF6, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'};
    avatarAbc.resize(5 + 18, 0);
    // Numbers are read leniently and word counts strictly: "x" becomes 0 and is sent, while a
    // missing or extra word sends nothing. 9001 is 0x2329, hence 29 23.
    const Case cases[] = {
        {"UpdateAvatar 5 100", frame({0x21, 0x00, 0x21, 0x03}, avatar0)},
        {"UpdateAvatar 2 -10.9 abc", frame({0x21, 0x00, 0x21, 0x03}, avatarAbc)},
        {"CreateItem 9001 x", frame({0x12, 0x00, 0x21, 0x01}, {0x29, 0x23, 0, 0, 0, 0, 0, 0})},
        {"UpdateAccount 3 7", frame({0x0F, 0x00, 0x21, 0x05}, {3, 7, 0, 0, 0})},
        {"CreateItem 9001", {}},
        {"CreateItem  9001 1", {}},  // two blanks: an empty word, four words
        {"UpdateAvatar 1 2 3 4", {}},
        {"Unknown 1 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto before = gateway.received().size();
        // Byte 3 of a frame is the packet number, after two length bytes and the family.
        if (!c.frame.empty()) gateway.expectFrame(33, c.frame[3]);
        console.execute(std::string("/gm ") + c.text);
        settle();
        if (c.frame.empty()) {
            EXPECT_EQ(gateway.received().size(), before);
            continue;
        }
        ASSERT_EQ(gateway.received().size(), before + 1);
        EXPECT_EQ(gateway.received().back().raw, c.frame);
    }
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

TEST_F(GatewaySession, AddressCommandsMoveTheAccountSession) {
    // A stored address takes precedence over the settings, so the harness's entries are cleared to
    // let the console commands have an effect.
    config->set("ip", nullptr);
    config->set("port", nullptr);
    settings.port = account.port();
    settings.IP = "127.0.0.1";
    startClient();
    testpeer::ScriptedPeer other(peerNet, "other");
    console.execute("/ChangePort " + std::to_string(other.port()));
    console.execute("/ChangePort 70000");  // not a port: ignored
    // Still the earlier port: 70000 is above 65535 and did not replace it.
    EXPECT_EQ(Config::_port(), other.port());
    console.execute("/Connect");
    ASSERT_TRUE(until([&] { return other.connections() == 1; }));
    // A port stored under "port" still wins over the console's.
    config->set("port", std::int64_t(account.port()));
    console.execute("/Connect");
    // The start-up connection was the first, so the return from the other server makes two.
    ASSERT_TRUE(until([&] { return account.connections() == 2; }));
    console.execute("/ChangeIP localhost");
    EXPECT_EQ(Config::_IP(), "localhost");
}
