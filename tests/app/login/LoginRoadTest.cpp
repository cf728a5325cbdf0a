// The login road in the headless client: the real screen manager shows the login screen
// and the server choice; the account server and the gateway are scripted peers.
#include "LoginHarness.h"

#include <algorithm>

#include "game/skill/AutoFight.h"
#include "game/command/network/PlayerDataSyncWait.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/manager/UIManager.h"
#include "game/components/FendraTextInput.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Message/ModalMessage.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/LoginScreenMediator.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/ui/Screen/login/SelectServerScreenMediator.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"
#include "game/skill/AutoFight.h"
#include "runtime/context/MediatorMap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "devserver/ServerInfos.h"
#include "BuildPaths.h"

using namespace game;
using namespace logintest;
using Bytes = std::vector<std::uint8_t>;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
using SelectReply = AccountClientAndAccountLogin_Account2ClientSelectServer;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using BeatIn = GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat;

namespace {

// expectNoPasswordLogged() searches the log for this exact text, so it has to be something no
// ordinary log line would hold. Its 9 characters also fit the 17-byte password field of the login
// packet.
constexpr const char* kPassword = "s3cr3t-Pw";
constexpr const char* kSyncWaitText = PlayerDataSyncWait::kWaitText;

using devserver::makeServerInfo;

// Lays text out as a fixed-width packet field, the rest filled with zeros: "player 1" at width 17
// gives 8 bytes of text and 9 zeros. resize() also cuts, so text longer than the width loses its
// tail.
Bytes field(const std::string& text, std::size_t width) {
    Bytes b(text.begin(), text.end());
    b.resize(width, 0);
    return b;
}

// Joins the pieces of an expected frame in the order given, so that header, padded fields and
// numbers can each be written in their own form.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A screen's mediator that waits for a reply and a standing message and does nothing
// about either when its screen leaves.
class ProbeMediator : public BaseScreenMediatorOf<IndexScreen> {
public:
    using BaseScreenMediatorOf<IndexScreen>::BaseScreenMediatorOf;
    // Static because the test reads it after the mediator has left. It carries over between
    // mediators, so a test sets it to 0 before showing the screen.
    static inline int heard = 0;
    void onInit() override {
        BaseScreenMediatorOf<IndexScreen>::onInit();
        // This listener is tied to a request and belongs to the reply awaited for it. The one
        // below is tied to no request and stands until it is removed. The test needs both kinds,
        // since leaving has to take both away.
        SendAccount(Login::SNew(std::string("probe"), std::string("pw"), std::int32_t(0)), LoginReply::SPacketKey(),
                    makeListener<LoginReply>([](const LoginReply&) { ++heard; }), true);
        AddMessageListenerFunc(ListPart::SPacketKey(), makeListener<ListPart>([](const ListPart&) { ++heard; }));
    }
};

// A screen's mediator that starts a tween of an object that outlives it and a delayed call,
// both writing into the mediator, and leaves before either is done.
class AnimatingMediator : public BaseScreenMediatorOf<IndexScreen> {
public:
    using BaseScreenMediatorOf<IndexScreen>::BaseScreenMediatorOf;
    // Not owned. onInit() dereferences it, so the test must set it before showing the screen and
    // keep the object alive for as long as the tween may run.
    static inline rt::DisplayObject* target = nullptr;
    static inline int ran = 0;
    void onInit() override {
        BaseScreenMediatorOf<IndexScreen>::onInit();
        auto& tweens = injector_.getInstance<rt::TweenManager>();
        // The end of the tween and the delayed call both write mine_ through this. Once the
        // mediator is gone such a write would land in a dead object, so both are started through
        // life(), which has to cancel them when the mediator leaves.
        life().to(tweens, *target, 1.0, {{rt::Prop::X, 100}}, rt::TweenOptions().onComplete([this] { mine_ = ++ran; }));
        life().delayedCall(tweens, "probe", 1.0, [this] { mine_ = ++ran; });
    }

private:
    // Written by the callbacks only, so that running one late would touch the mediator itself and
    // not just the static counter.
    int mine_ = 0;
};

class LoginRoad : public LoginHarness {
protected:
    // The built development tree, whose layouts the screens and dialogs are built from;
    // storage stays the test's own.
    LoginRoad() : LoginHarness(DEFAULT_APP_DIR) {}
    // The real client: its screen manager shows the screens, toasts and dialogs.
    void start() {
        startReal();
        loop.advance(3000);
    }
    // Null whenever another screen is the active one, so the waits below use it as the question
    // whether login is showing. select() works the same way for the server choice.
    LoginScreen* login() { return dynamic_cast<LoginScreen*>(uim().getNavigatorActive()); }
    SelectServerScreen* select() { return dynamic_cast<SelectServerScreen*>(uim().getNavigatorActive()); }
    bool shown(bool selectScreen) {
        // Being the active screen is not enough: the fields are usable only once the screen is
        // initialized, so both are awaited.
        return within(2000, [&] {
            // The screen is looked up again on each poll because the active one may change in
            // between. The casts give both branches of the conditional one type.
            BaseScreen* s = selectScreen ? static_cast<BaseScreen*>(select()) : static_cast<BaseScreen*>(login());
            return s && s->isInitialized();
        });
    }
    // Goes through the screen's own fields and button handler, as a player would. A failed ASSERT
    // here returns from this helper only, and the calling test runs on.
    void typeAndPress(const std::string& name, const std::string& password) {
        ASSERT_NE(login(), nullptr);
        ASSERT_NE(login()->userName, nullptr);
        login()->userName->setText(name);
        login()->userPassword->setText(password);
        login()->pressLogin();
    }

    // No log line anywhere holds the password.
    void expectNoPasswordLogged() {
        for (auto& l : logs.lines) EXPECT_EQ(l.text.find(kPassword), std::string::npos) << l.channel << ": " << l.text;
    }
};

}  // namespace

TEST_F(LoginRoad, TheWholeRoadWithExactBytesAtThePeers) {
    // Chosen with four different bytes so that the byte order shows: the list request must carry
    // it as 04 03 02 01. It is set before start() so the client has it from the beginning.
    config->set("version", std::int64_t(0x01020304));
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    ASSERT_TRUE(shown(false));

    // The two ids differ in every part, so sending one where the other belongs shows up in the raw
    // frames compared below.
    const Uint64 accountId(0x01, 0x02);
    const Uint64 gatewayId(0x0A0B0C0D, 0x7F000001);
    // A port above 32767 does not fit a signed 16-bit number: 40000 would come out as -25536. Only
    // such a port proves that the client carries it whole from the reply to the socket.
    ASSERT_GT(gateway.port(), 32767) << "the ephemeral range of this system starts low; the port test needs one above";
    // The peers are scripted before anything is typed, so every request finds its answer waiting.
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), accountId));
    // The list comes in two parts and an end message, so the client has to gather the parts: three
    // servers, then two more.
    account.expect<ListRequest>()
        .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 11, "一区", 1, 100), makeServerInfo(1, 12, "二区", 0, 300),
                                                      makeServerInfo(2, 21, "三区", 2, 200)}))
        .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(2, 22, "四区", 0, 50), makeServerInfo(2, 23, "五区", 1, 250)}))
        .reply(ListEnd::SNew(std::int32_t(77)));
    account.expect<Select>().reply(
        SelectReply::SNew(std::int32_t(0), gatewayId, std::string("127.0.0.1"), std::int32_t(gateway.port())));
    gateway.expect<GwLogin>().reply(PlayerInfo::SNew(gatewayId, std::int32_t(0), std::string("hero")));
    gateway.expect<EnterGame>();

    typeAndPress("player 1", kPassword);
    // The choice is awaited as well as the screen, because the screen can be up before the list
    // has arrived and a server has been picked from it.
    ASSERT_TRUE(within(3000, [&] { return select() != nullptr && select()->chosen().has_value(); }));
    // The first two bytes are the length, low byte first, counting all that follows: 2 for the
    // packet key, 17 + 17 for the fields and 4 for the last number make 40, or 0x28.
    EXPECT_EQ(account.received()[0].raw,
              cat({{0x28, 0x00, 0x01, 0x04}, field("player 1", 17), field(kPassword, 17), {7, 0, 0, 0}}));
    EXPECT_EQ(account.received()[1].raw, (Bytes{0x06, 0x00, 0x01, 0x09, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_TRUE(userData().isStartLogin);
    EXPECT_EQ(userData().accountID, accountId);

    // Five servers, newest first; the newest is marked; the older state-1 server is chosen.
    auto* s = select();
    EXPECT_EQ(s->chosen()->serverID, 11);
    s->pressServerButton();
    // The full list is ordered by the last argument of makeServerInfo, highest first: 300, 250,
    // 200, 100, 50. The second list keeps that order but leaves out the servers whose state is 0,
    // here 12 and 22.
    std::vector<int> all, played;
    for (auto& x : s->list()) all.push_back(x.serverID);
    for (auto& x : s->lgList()) played.push_back(x.serverID);
    EXPECT_EQ(all, (std::vector<int>{12, 23, 21, 11, 22}));
    EXPECT_EQ(played, (std::vector<int>{23, 21, 11}));  // 12 is newest but state 0 (3)
    EXPECT_TRUE(SelectServerScreen::shownFor(s->list()[0]).state2Visible);
    // The flag picks the list the row counts in. Row 1 of the played list 23, 21, 11 is server 21;
    // in the full list the same row would be 23.
    s->selectRow(true, 1);  // "三区"
    EXPECT_EQ(s->serverButton().name, "三区");
    s->pressOk();
    // Confirming disables the button while the reply is awaited, so one choice cannot be sent
    // twice.
    EXPECT_FALSE(s->okEnabled());

    ASSERT_TRUE(until([&] { return gateway.count<EnterGame>() == 1; }));
    // After the length 14 and the key come the account id in two 32-bit halves, 1 and 2, then two
    // 16-bit numbers: 2 and 21, the first two arguments the chosen server was made with.
    EXPECT_EQ(account.received()[2].raw, (Bytes{0x0E, 0x00, 0x01, 0x0C, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 21, 0}));
    EXPECT_EQ(Config::serverID(), 21);
    ASSERT_TRUE(userData().accountServer.has_value());
    EXPECT_EQ(userData().accountServer->serverName, "三区");
    EXPECT_EQ(userData().IaccountID, gatewayId);
    // The gateway login carries the gateway id, not the account id.
    EXPECT_EQ(gateway.received()[0].raw,
              (Bytes{0x0A, 0x00, 0x0B, 0x01, 0x0D, 0x0C, 0x0B, 0x0A, 0x01, 0x00, 0x00, 0x7F}));
    EXPECT_EQ(service().serverSession().Port(), gateway.port());
    // The answer is scripted before the heartbeat is pushed, so that it is expected by the time it
    // arrives.
    gateway.expectFrame(12, 2);
    gateway.push(BeatIn::SNew());
    ASSERT_TRUE(until([&] { return gateway.countReceived(12, 2) == 1; }));
    EXPECT_EQ(gateway.received().back().raw, (Bytes{0x02, 0x00, 0x0C, 0x02}));
    // The text after << is evaluated only when the check fails, so problems()[0] is never read
    // from an empty list.
    EXPECT_TRUE(account.problems().empty()) << account.problems()[0];
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
    EXPECT_TRUE(toasts().empty());
    expectNoPasswordLogged();
}

TEST_F(LoginRoad, EmptyFieldsShowTheToastAndSendNothing) {
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    ASSERT_TRUE(shown(false));
    struct Case {
        const char* name;
        const char* password;
    };
    // Either field alone is enough to stop the login, and the literal text "undefined" counts as
    // empty just like no text at all.
    for (const Case c : {Case{"", kPassword}, Case{"name", ""}, Case{"undefined", kPassword}, Case{"name", "undefined"}}) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        typeAndPress(c.name, c.password);
        ASSERT_TRUE(within(3000, [&] { return !toasts().empty(); }));
        EXPECT_EQ(toasts(), std::vector<std::string>{"账号密码不能为空。"});
        // The next round waits for a toast to appear, and one left over from this round would
        // satisfy that wait at once and then be compared in place of the new one.
        within(5000, [&] { return toasts().empty(); });  // the toast fades out
    }
    // The flag is already true although no request went out, so it does not tell whether a login
    // was sent.
    EXPECT_TRUE(userData().isStartLogin);
    EXPECT_TRUE(account.received().empty());
    // A name of blanks is sent as typed.
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(4), Uint64()));
    typeAndPress("   ", kPassword);
    ASSERT_TRUE(until([&] { return account.count<Login>() == 1; }));
    settle();
    EXPECT_EQ(account.received<Login>()->Name, "   ");
    // A refused login: its toast, and the login screen stays for another try.
    ASSERT_TRUE(within(3000, [&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts().back(), "登录账号或密码错误");
    EXPECT_NE(login(), nullptr);
    EXPECT_EQ(userData().accountID, Uint64());
    expectNoPasswordLogged();
}

TEST_F(LoginRoad, ARefusedChoiceEnablesOkAgainAndALateListPartChangesNothing) {
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
    // The second list part follows the end message on purpose. Server 2 has the higher last number
    // and state 1, so if it were taken in, both the list size and perhaps the choice would change.
    account.expect<ListRequest>()
        .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 1, "a", 0, 10)}))
        .reply(ListEnd::SNew(std::int32_t(0)))
        .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 2, "b", 1, 20)}));
    account.expect<Select>().reply(SelectReply::SNew(std::int32_t(9), Uint64(), std::string(), std::int32_t(0)));
    typeAndPress("n", kPassword);
    ASSERT_TRUE(within(3000, [&] { return select() != nullptr && select()->chosen().has_value(); }));
    // Gives the late part time to arrive. Without this the checks below could pass simply because
    // it had not come yet.
    settle();
    auto* s = select();
    EXPECT_EQ(s->chosen()->serverID, 1);
    s->pressServerButton();
    EXPECT_EQ(s->list().size(), 1u);
    // The server has state 0, so the row is taken from the full list, not from the played one.
    s->selectRow(false, 0);
    s->pressOk();
    ASSERT_TRUE(within(3000, [&] { return !toasts().empty(); }));
    EXPECT_TRUE(s->okEnabled());
    EXPECT_EQ(Config::serverID(), 1);  // kept for the refused server until the next confirmation
    // A refused choice must not open a gateway session: no port is set on the client's side and no
    // connection is seen at the peer.
    EXPECT_EQ(service().serverSession().Port(), 0);
    EXPECT_EQ(gateway.connections(), 0);
    // Confirming again sends 1_12 again.
    account.expect<Select>().reply(
        SelectReply::SNew(std::int32_t(0), Uint64(3, 4), std::string("127.0.0.1"), std::int32_t(gateway.port())));
    // No reply is scripted, because the test ends once the login with the newly given gateway id
    // has arrived.
    gateway.expect<GwLogin>();
    s->pressOk();
    ASSERT_TRUE(until([&] { return gateway.count<GwLogin>() == 1; }));
    EXPECT_EQ(gateway.received<GwLogin>()->AccountID, Uint64(3, 4));
    EXPECT_TRUE(account.problems().empty()) << account.problems()[0];
}

TEST_F(LoginRoad, AGatewayAddressNoSocketCanUseIsRefusedWithoutACrash) {
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
    account.expect<ListRequest>()
        .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 1, "a", 0, 10)}))
        .reply(ListEnd::SNew(std::int32_t(0)));
    // The choice itself is accepted with code 0, but port 0 is nothing a client can connect to.
    // The refusal therefore has to come from the client and not from the reply code.
    account.expect<Select>().reply(SelectReply::SNew(std::int32_t(0), Uint64(1, 1), std::string(), std::int32_t(0)));
    typeAndPress("n", kPassword);
    ASSERT_TRUE(within(3000, [&] { return select() != nullptr && select()->chosen().has_value(); }));
    select()->pressOk();
    ASSERT_TRUE(until([&] { return logs.contains("Wrong", "gateway address refused"); }));
    // As after a refusal by the server, the button comes back so the player can choose again.
    EXPECT_TRUE(select()->okEnabled());
}

// The development server as the client meets it: any name, two servers, the gateway lets
// the player in, the sync ends, and its heartbeat is answered.
TEST_F(LoginRoad, TheDevelopmentServerTakesTheClientToTheGateway) {
    devserver::DevServer::Options o;
    // Short enough for a heartbeat and its answer to fall within the 3000 wait further down.
    o.heartbeatMs = 1000;
    devserver::DevServer dev(peerNet, o);
    // Sends the client to the development server in place of the scripted account peer. It must be
    // set before start(), which is when the client connects.
    config->set("port", std::int64_t(dev.accountPort()));
    start();
    ASSERT_TRUE(until([&] { return login() != nullptr; }));
    typeAndPress("任何人", kPassword);
    ASSERT_TRUE(within(3000, [&] { return select() != nullptr && select()->chosen().has_value(); }));
    EXPECT_EQ(select()->chosen()->serverName, "开发服一");
    select()->pressServerButton();
    EXPECT_EQ(select()->list().size(), 2u);
    select()->selectRow(false, 0);
    select()->pressOk();
    ASSERT_TRUE(until([&] { return service().serverBelievedConnected(); }));
    EXPECT_EQ(service().serverSession().Port(), dev.gatewayPort());
    // The idle battle starts when the sync has finished, so its running state is the sign that the
    // player's data is complete and can be checked.
    ASSERT_TRUE(within(3000, [&] { return injector().getInstance<game::AutoFight>().running(); }));
    // The sync brought the server's player.
    const auto sample = devserver::LoginSync::sample(Uint64(), "开发者");
    ASSERT_NE(userData().AvatarInfo, nullptr);
    EXPECT_EQ(userData().AvatarInfo->szPlayerName, "开发者");
    EXPECT_EQ(userData().listHeroInfoToClient.size(), sample.heroes.size());
    EXPECT_EQ(userData().listItemInfoToClient.size(), sample.items.size());
    EXPECT_TRUE(userData().islogin);
    ASSERT_TRUE(within(3000, [&] { return dev.heartbeatAnswers() >= 1; }));
    EXPECT_NE(userData().IaccountID, userData().accountID);
    // The idle battle fights the player's formation in its idle chapter.
    auto& fight = injector().getInstance<AutoFight>();
    // Running comes first and an actual fight later, so the fight needs a wait of its own before
    // its fighters are counted.
    ASSERT_TRUE(within(3000, [&] { return fight.fighting(); }));
    EXPECT_EQ(fight.SectionID, userData().AvatarInfo->dwOfflineSectionID);
    EXPECT_EQ(std::count_if(fight.fightHP.begin(), fight.fightHP.end(),
                            [](const auto& f) { return f->type == FightHP::TYPE_MINE; }),
              3);
    expectNoPasswordLogged();
}

// pointConfig() fills in the address only where nothing else is configured, and returns whether it
// did. One foreign value, in either key, leaves both keys untouched.
TEST(DevServerConfig, PointsTheStoreAtItselfUnlessItNamesAnotherServer) {
    struct Case {
        const char* what;
        // An empty optional means the key is not stored at all, while a StoreValue of nullptr is a
        // stored null. Both count as not configured.
        std::optional<rt::StoreValue> ip, port;
        bool written;
    };
    const Case cases[] = {
        {"empty store", std::nullopt, std::nullopt, true},
        {"nulls", rt::StoreValue{nullptr}, rt::StoreValue{nullptr}, true},
        {"already ours", rt::StoreValue{std::string("127.0.0.1")}, rt::StoreValue{std::int64_t(29000)}, true},
        {"another host", rt::StoreValue{std::string("10.1.2.3")}, std::nullopt, false},
        {"another port", std::nullopt, rt::StoreValue{std::int64_t(30000)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh directory for each case, so no value written by one case is found by the next.
        testsupport::ScopedTempDir dir;
        rt::KeyValueStore store(dir.path(), "config");
        if (c.ip) store.set("ip", *c.ip);
        if (c.port) store.set("port", *c.port);
        EXPECT_EQ(devserver::DevServer::pointConfig(store, "127.0.0.1", 29000), c.written);
        if (c.written) {
            EXPECT_EQ(store.getString("ip"), "127.0.0.1");
            EXPECT_EQ(store.getInt("port"), 29000);
        } else {
            // Compared as optionals, so a key that was absent must still be absent: with another
            // host stored, no port may be added beside it.
            EXPECT_EQ(store.get("ip"), c.ip);
            EXPECT_EQ(store.get("port"), c.port);
        }
    }
}

TEST_F(LoginRoad, AnAccountErrorAfterTheLoginButtonShowsTheWarningDialog) {
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    ASSERT_TRUE(shown(false));
    // The peer drops the connection as its answer to the login, so the error meets a client that
    // is waiting for a reply.
    account.expect<Login>().reset();
    typeAndPress("n", kPassword);
    ASSERT_TRUE(within(3000, [&] { return !prompts().empty(); }));
    auto* d = prompts()[0];
    ASSERT_NE(d->headField(), nullptr);
    EXPECT_EQ(d->headField()->text(), "警告");
    EXPECT_EQ(d->containField()->text(), "当前无法连接到服务器。");
    EXPECT_EQ(userData().netMessageCount(), 0);  // the login wait ended without a toast
    EXPECT_TRUE(toasts().empty());
    ASSERT_NE(d->yesBtn(), nullptr);
    d->yesBtn()->onTriggered().dispatch();
    // The result is not used here; the check that follows reports a dialog that is still open.
    within(2000, [&] { return prompts().empty(); });
    EXPECT_TRUE(prompts().empty());
    EXPECT_NE(login(), nullptr);  // the screen stays as it was
    expectNoPasswordLogged();
}

// Gateway losses are silent until the first sync has finished, but the sync's wait blocks
// every input: a loss while it is up ends it, warns, and the warning's close goes back to
// login. Closed by the peer and failed alike; a new login then goes all the way.
TEST_F(LoginRoad, AGatewayLostDuringTheSyncWaitWarnsAndItsCloseReturnsToLogin) {
    using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
    const Uint64 gatewayId(3, 4);
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    ASSERT_TRUE(shown(false));
    // From the login screen through the server choice to the sync wait.
    auto toTheSyncWait = [&] {
        account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
        account.expect<ListRequest>()
            .reply(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 1, "a", 1, 10)}))
            .reply(ListEnd::SNew(std::int32_t(0)));
        account.expect<Select>().reply(
            SelectReply::SNew(std::int32_t(0), gatewayId, std::string("127.0.0.1"), std::int32_t(gateway.port())));
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(gatewayId, std::int32_t(0), std::string("hero")));
        gateway.expect<EnterGame>();
        // The peer's count runs on over the rounds, so it is taken before typing and the wait
        // looks for exactly one more.
        const std::size_t entered = gateway.count<EnterGame>();
        typeAndPress("n", kPassword);
        ASSERT_TRUE(within(3000, [&] { return select() != nullptr && select()->chosen().has_value(); }));
        select()->pressOk();
        ASSERT_TRUE(within(3000, [&] {
            return modalMessages() == std::vector<std::string>{kSyncWaitText} && gateway.count<EnterGame>() == entered + 1;
        }));
    };
    for (const bool peerReset : {false, true}) {
        SCOPED_TRACE(peerReset ? "failed" : "closed by the peer");
        toTheSyncWait();
        // Confirms that the first sync is still open, the state in which a lost gateway would
        // otherwise go unreported.
        ASSERT_FALSE(userData().islogin);
        if (peerReset)
            gateway.resetConnection();
        else
            gateway.closeConnection();
        ASSERT_TRUE(within(3000, [&] { return prompts().size() == 1; }));
        EXPECT_TRUE(modalMessages().empty());
        EXPECT_EQ(userData().netMessageCount(), 0);
        auto* d = prompts()[0];
        EXPECT_EQ(d->headField()->text(), "警告");
        EXPECT_EQ(d->containField()->text(), "当前无法连接到服务器。");
        d->yesBtn()->onTriggered().dispatch();
        // The next round types into the login screen straight away, so it has to be initialized
        // and not merely active.
        ASSERT_TRUE(within(3000, [&] { return prompts().empty() && login() && login()->isInitialized(); }));
        EXPECT_TRUE(toasts().empty());
        EXPECT_FALSE(injector().getInstance<game::AutoFight>().running());  // the reset to login ran
    }
    // A new login after the reset: one sync wait, ended by the data-finished message.
    toTheSyncWait();
    // This is the third sync wait of the test. A count of 1 shows that the two broken off by a
    // lost gateway took their listeners with them.
    EXPECT_EQ(service().listeners().count(DataFinished::SPacketKey()), 1u);
    gateway.push(DataFinished::SNew(gatewayId));
    ASSERT_TRUE(within(3000, [&] { return injector().getInstance<game::AutoFight>().running(); }));
    EXPECT_TRUE(modalMessages().empty());
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(account.problems().empty()) << account.problems()[0];
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

// Leaving is enough: a screen's mediator takes every listener it added with it, however
// little it does about them, and a reply that comes after it left is dropped with a line.
TEST_F(LoginRoad, AReplyToAMediatorThatHasLeftDoesNothingAndIsLogged) {
    start();
    ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    ASSERT_TRUE(shown(false));
    // The mapping has to be in place before the screen is shown, as that is when its mediator is
    // made.
    injector().getInstance<rt::MediatorMap>().map<IndexScreen, ProbeMediator>();
    ProbeMediator::heard = 0;
    // The delay holds the reply back long enough to change screens between the request's arrival
    // and the answer.
    account.expect<Login>().delay(1000).reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 9)));
    ASSERT_NE(uim().ChangeUI("IndexScreen"), nullptr);
    ASSERT_TRUE(within(3000, [&] { return account.count<Login>() == 1; }));
    ASSERT_EQ(service().listeners().count(LoginReply::SPacketKey()), 2u);  // the handler and the wait end
    ASSERT_EQ(service().listeners().count(ListPart::SPacketKey()), 1u);
    ASSERT_NE(uim().ChangeUI("MailScreen"), nullptr);  // leaves while the reply is awaited
    EXPECT_EQ(service().listeners().count(LoginReply::SPacketKey()), 0u);
    EXPECT_EQ(service().listeners().count(ListPart::SPacketKey()), 0u);
    EXPECT_EQ(userData().netMessageCount(), 0);  // its wait went with it
    // With the standing listener gone, this part must reach nobody. It tests the second kind of
    // listener beside the delayed login reply.
    account.push(ListPart::SNew(std::vector<ServerInfo>{makeServerInfo(1, 1, "a", 0, 10)}));
    ASSERT_TRUE(within(3000, [&] { return logs.contains("network", "came after IndexScreenMediator had left"); }));
    settle();
    EXPECT_EQ(ProbeMediator::heard, 0);
    // The late reply carries the id (0, 9), so an id still at zero shows that no other handler
    // took it either.
    EXPECT_EQ(userData().accountID, Uint64());
    EXPECT_EQ(uim().getNavigatorActive()->className, "MailScreen");
    const auto late = std::count_if(logs.lines.begin(), logs.lines.end(),
                                    [](const rt::LogLine& l) { return l.text.find("had left") != std::string::npos; });
    // Two messages come after the mediator has left, the pushed list part and the delayed reply,
    // yet exactly one line is expected.
    EXPECT_EQ(late, 1);
}

TEST_F(LoginRoad, ATweenAndADelayedCallOfAMediatorThatLeftRunNothing) {
    start();
    ASSERT_TRUE(shown(false));
    injector().getInstance<rt::MediatorMap>().map<IndexScreen, AnimatingMediator>();
    // Held by the test and not by the screen, so the tween still has a living target after the
    // mediator has left and does not stop for want of one.
    auto target = std::make_shared<rt::Sprite>();
    AnimatingMediator::target = target.get();
    AnimatingMediator::ran = 0;
    ASSERT_NE(uim().ChangeUI("IndexScreen"), nullptr);
    // Shows that the tween had really begun. Without it, the checks for silence would also pass if
    // nothing had ever been started.
    ASSERT_TRUE(within(3000, [&] { return target->x() > 0; }));  // the tween runs
    ASSERT_NE(uim().ChangeUI("MailScreen"), nullptr);
    const float stoppedAt = target->x();
    // Runs time on well past both durations, so a tween or call that was not cancelled would have
    // ended and raised the counter.
    loop.advance(3000);
    settle();
    EXPECT_EQ(AnimatingMediator::ran, 0);
    // Compared exactly: a cancelled tween stays where it was and jumps neither to its end at 100
    // nor back to its start.
    EXPECT_EQ(target->x(), stoppedAt);
    EXPECT_FALSE(injector().getInstance<rt::TweenManager>().isActive("probe"));
    EXPECT_EQ(logs.count("lifetime"), 0u);  // cancelled, not late
    // The sprite goes when the test ends, and the static pointer would otherwise still name it in
    // later tests.
    AnimatingMediator::target = nullptr;
}
