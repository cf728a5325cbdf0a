// Request helper timings on the manual clock, over loopback to the scripted gateway.
#include <gtest/gtest.h>

#include <algorithm>

#include "NetFixture.h"
#include "game/command/network/NetworkCommand.h"
#include "game/network/impl/RequestHelper.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

using namespace game;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;

namespace {

class FakeUi : public RequestUi {
public:
    Handle showBlocker() override {
        blockers.push_back(++next);
        return next;
    }
    void removeBlocker(Handle h) override { std::erase(blockers, h); }
    Handle showModalMessage(const std::string& text) override {
        modal.emplace_back(++next, text);
        ++modalShown;
        return next;
    }
    void moveOutModalMessage(Handle h) override {
        std::erase_if(modal, [&](const auto& m) { return m.first == h; });
    }
    void showMessage(const std::string& text, const std::string& kind) override { toasts.push_back(kind + ":" + text); }

    bool waitingShown() const { return !modal.empty(); }

    int next = 0;
    int modalShown = 0;
    std::vector<Handle> blockers;
    std::vector<std::pair<Handle, std::string>> modal;
    std::vector<std::string> toasts;
};

class Counter : public NetMessageCounter {
public:
    void raise() override { ++n; }
    void lower() override {
        if (n > 0) --n;
    }
    int n = 0;
};

class RequestFixture : public NetFixture {
protected:
    RequestFixture() {
        service.ConnectServer("127.0.0.1", gateway.port());
        EXPECT_TRUE(until([&] { return service.serverBelievedConnected(); }));
    }
    RequestContext ctx() { return RequestContext{service, ui, counter, socketClose, tweens, [] { return 10.0; }}; }

    // Moves time on and lets loopback I/O land.
    void after(std::int64_t ms) {
        loop.advance(ms);
        settle();
    }

    FakeUi ui;
    Counter counter;
    rt::Signal<> socketClose;
    rt::TweenManager tweens{loop};
    RequestHelper helper{ctx()};
};

std::shared_ptr<GwLogin> gwLogin() { return GwLogin::SNew(Uint64(0, 1)); }
std::shared_ptr<PlayerInfo> info() { return PlayerInfo::SNew(Uint64(0, 1), 0, std::string("p")); }

// The gateway answers the login 12 s late, after the 10 s time-out, with a heartbeat at 5 s
// between: bytes came, yet the time-out closes the connection, so the late reply never does.
void replyLate(testpeer::ScriptedPeer& gateway) {
    gateway.expect<GwLogin>()
        .delay(5000)
        .reply(GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat::SNew())
        .delay(7000)
        .reply(info());
}

}  // namespace

TEST_F(RequestFixture, AnsweredWithinASecondNeverShowsTheWaitingMessage) {
    gateway.expect<GwLogin>().delay(500).reply(info());
    int replies = 0;
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), makeListener([&](const GNetPacket&) { ++replies; }), true);
    EXPECT_EQ(ui.blockers.size(), 1u);  // at once, before any turn
    EXPECT_EQ(counter.n, 1);
    after(600);
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(ui.blockers.empty());
    after(2000);
    EXPECT_EQ(ui.modalShown, 0);
    EXPECT_EQ(counter.n, 0);
    EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(RequestFixture, SlowReplyShowsTheWaitingMessageFromOneSecondUntilTheReply) {
    gateway.expect<GwLogin>().delay(3000).reply(info());
    bool shownAtReply = false;
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(),
                      makeListener([&](const GNetPacket&) { shownAtReply = ui.waitingShown(); }), true);
    after(990);
    EXPECT_FALSE(ui.waitingShown());
    EXPECT_EQ(ui.blockers.size(), 1u);
    after(10);
    ASSERT_TRUE(ui.waitingShown());
    EXPECT_EQ(ui.modal.front().second, "通讯中。");
    EXPECT_TRUE(ui.blockers.empty());  // the message blocks input from here on
    after(2100);
    EXPECT_TRUE(shownAtReply);  // the caller's listener ran before the wait ended
    EXPECT_FALSE(ui.waitingShown());
    EXPECT_EQ(counter.n, 0);
}

TEST_F(RequestFixture, WithoutReplyKeyNothingWaits) {
    using Gm = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    gateway.expect<Gm>();
    helper.SendServer(Gm::SNew(Uint64(), 1, 1), "", {}, true);
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
    after(1500);
    EXPECT_EQ(gateway.count<Gm>(), 1u);
    EXPECT_EQ(ui.modalShown, 0);
}

// A text wider than its field can never go out: the request waits for nothing, keeps no
// listener (which would also hear the answer to the next try) and says why at once.
TEST_F(RequestFixture, ARefusedRequestToastsAtOnceAndWaitsForNothing) {
    using Avatar = GatewayClienAndGameGM_Clien2GameGMUpdateAvatar;
    const std::string tooWide = "中文中文中文";  // 18 bytes
    struct Case {
        const char* what;
        std::function<void(const MessageListener&)> send;
        std::string replyKey;
    };
    const Case cases[] = {
        {"on the open gateway", [&](const MessageListener& l) {
             helper.SendServer(Avatar::SNew(Uint64(), 1, 2, tooWide + "a"), PlayerInfo::SPacketKey(), l, true);
         }, PlayerInfo::SPacketKey()},
        {"on the account session before it connects", [&](const MessageListener& l) {
             helper.SendAccount(Login::SNew(tooWide, std::string("pw"), 7), LoginReply::SPacketKey(), l, true);
         }, LoginReply::SPacketKey()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.toasts.clear();
        int replies = 0;
        c.send(makeListener([&](const GNetPacket&) { ++replies; }));
        EXPECT_EQ(ui.toasts, std::vector<std::string>{std::string("basemessage:") + RequestHelper::kRefusedText});
        EXPECT_TRUE(ui.blockers.empty());
        EXPECT_EQ(counter.n, 0);
        EXPECT_EQ(service.listeners().count(c.replyKey), 0u);
        EXPECT_EQ(socketClose.numListeners(), 0u);
        EXPECT_EQ(service.accountPending(), nullptr);  // nothing kept to go out later
        after(20000);
        EXPECT_EQ(ui.modalShown, 0);
        EXPECT_EQ(ui.toasts.size(), 1u);  // and no time-out toast
    }
    EXPECT_TRUE(gateway.received().empty());
    EXPECT_EQ(account.connections(), 0);
    EXPECT_TRUE(logs.contains("network", "too long, not sent"));
}

TEST_F(RequestFixture, TwoWaitsFirstAnsweredEarlyNeitherShowsTheMessage) {
    using Login8 = GatewayClienAndGatewayLogin_Gateway2ClientLogin;
    gateway.expect<GwLogin>().delay(500).reply(info());
    gateway.expect<GwLogin>().delay(2500).reply(Login8::SNew(Uint64()));
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), {}, true);
    helper.SendServer(gwLogin(), Login8::SPacketKey(), {}, true);
    EXPECT_EQ(ui.blockers.size(), 2u);
    after(600);
    EXPECT_EQ(ui.blockers.size(), 1u);  // input stays blocked by the second
    after(1500);
    EXPECT_EQ(ui.modalShown, 0);
    EXPECT_EQ(ui.blockers.size(), 1u);
    after(1000);
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
}

TEST_F(RequestFixture, LostConnectionEndsTheWaitWithoutToast) {
    gateway.expect<GwLogin>();
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), {}, true);
    after(1200);
    ASSERT_TRUE(ui.waitingShown());
    socketClose.dispatch();
    EXPECT_FALSE(ui.waitingShown());
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
    after(20000);
    EXPECT_TRUE(ui.toasts.empty());
    EXPECT_EQ(socketClose.numListeners(), 0u);
}

TEST_F(RequestFixture, TimeoutToastClosesTheConnectionWhateverCameAndTheUntypedListenerStays) {
    replyLate(gateway);
    int replies = 0;
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), makeListener([&](const GNetPacket&) { ++replies; }), true);
    after(9990);
    EXPECT_TRUE(ui.toasts.empty());
    EXPECT_TRUE(service.serverSession().IsConnected());
    after(20);
    ASSERT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.toasts[0], "basemessage:当前网络不稳定，请稍后重试。");
    EXPECT_TRUE(logs.contains("NetWorks", "协议：Gateway_ClienAndGatewayLogin_11_4没有收到"));
    EXPECT_FALSE(ui.waitingShown());
    EXPECT_EQ(counter.n, 0);
    EXPECT_FALSE(service.serverSession().IsConnected());
    EXPECT_TRUE(logs.contains("network", "no reply in 10 s"));
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);  // the caller's and the wait end
    after(2100);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(counter.n, 0);
    EXPECT_EQ(ui.toasts.size(), 1u);
}

TEST_F(RequestFixture, TimeScaleZeroFreezesTheWaits) {
    gateway.expect<GwLogin>();
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), {}, true);
    tweens.setTimeScale(0);
    after(30000);
    EXPECT_FALSE(ui.waitingShown());
    EXPECT_TRUE(ui.toasts.empty());
    tweens.setTimeScale(1);
    after(1000);
    EXPECT_TRUE(ui.waitingShown());
    after(9000);
    EXPECT_EQ(ui.toasts.size(), 1u);
}

TEST_F(RequestFixture, ResultCodeCheck) {
    struct Case {
        int code;
        bool ok;
        std::string toast;
    };
    const Case cases[] = {
        {0, true, ""},
        {4, false, "basemessage:登录账号或密码错误"},
        {5, false, "basemessage:首次映射登录注册并登录成功"},
        {116, false, "basemessage:装备进阶时金币不足"},
        {125, false, "basemessage:未知错误（125）"},
        {-1, false, "basemessage:未知错误（-1）"},
    };
    for (const auto& c : cases) {
        ui.toasts.clear();
        EXPECT_EQ(helper.IsRightResCode(c.code), c.ok) << c.code;
        if (c.ok)
            EXPECT_TRUE(ui.toasts.empty());
        else
            EXPECT_EQ(ui.toasts, std::vector<std::string>{c.toast}) << c.code;
    }
}

TEST_F(RequestFixture, NonZeroResultOfAReplyShowsItsText) {
    account.expect<Login>().delay(200).reply(LoginReply::SNew(4, Uint64()));
    NetworkCommand command(ctx());
    bool success = false;
    command.SendAccount(Login::SNew("a", "b", 0), LoginReply::SPacketKey(), makeListener<LoginReply>([&](const LoginReply& m) {
                            success = command.IsRightResCode(m.Res);
                        }),
                        true);
    ASSERT_TRUE(untilWithin(1000, [&] { return !ui.toasts.empty(); }));
    EXPECT_FALSE(success);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"basemessage:登录账号或密码错误"});
    EXPECT_TRUE(ui.blockers.empty());
}

TEST_F(RequestFixture, SameListenerTwiceBeforeTheFirstReply) {
    gateway.expect<GwLogin>().delay(100).reply(info());
    gateway.expect<GwLogin>().delay(100).reply(info());
    int replies = 0;
    auto listener = makeListener([&](const GNetPacket&) { ++replies; });
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), listener, true);
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), listener, true);
    after(500);
    EXPECT_EQ(replies, 1);  // on the key once; the second reply finds no listener left
    EXPECT_TRUE(ui.blockers.empty());  // both wait ends ran at the first reply
    EXPECT_EQ(counter.n, 0);
    EXPECT_FALSE(logs.contains("network", "没发现回调"));
}

TEST_F(RequestFixture, RemoveMessageListenerFuncTakesEveryListenerOfTheOwner) {
    gateway.expect<GwLogin>().delay(100).reply(info());
    int replies = 0;
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), makeListener([&](const GNetPacket&) { ++replies; }), true,
                      false);
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);
    helper.RemoveMessageListenerFunc();
    helper.RemoveMessageListenerFunc();  // nothing left, no error
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);
    after(500);
    EXPECT_EQ(replies, 0);
    EXPECT_FALSE(logs.contains("network", "没发现回调"));
}

TEST_F(RequestFixture, PermanentModalRequestEndsItsWaitAtEveryMessage) {
    gateway.expect<GwLogin>().delay(100).reply(info()).delay(100).reply(info());
    int replies = 0;
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), makeListener([&](const GNetPacket&) { ++replies; }), true,
                      false);
    after(500);
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(counter.n, 0);
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);
}

// An owner that leaves in its own reply handler (a screen that changes the screen) takes
// its listeners with it; the wait the reply was ending must end all the same.
TEST_F(RequestFixture, OwnerRemovingItsListenersInTheReplyHandlerStillEndsTheWait) {
    gateway.expect<GwLogin>().reply(info());
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(),
                      makeListener([&](const GNetPacket&) { helper.RemoveMessageListenerFunc(); }), true);
    after(100);
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
    after(2000);
    EXPECT_EQ(ui.modalShown, 0);  // no waiting message left behind either
}

// A permanent wait end hears every later reply of its key; it lowers the count once.
TEST_F(RequestFixture, APermanentWaitEndsOnceAndLeavesOtherWaitsCounted) {
    using Login8 = GatewayClienAndGatewayLogin_Gateway2ClientLogin;
    gateway.expect<GwLogin>().reply(info());
    helper.SendServer(gwLogin(), PlayerInfo::SPacketKey(), {}, true, false);
    after(100);
    EXPECT_EQ(counter.n, 0);
    RequestHelper other{ctx()};
    gateway.expect<GwLogin>();
    other.SendServer(gwLogin(), Login8::SPacketKey(), {}, true);
    after(100);
    ASSERT_EQ(counter.n, 1);
    gateway.push(info());  // a second reply to the first, permanent listener
    after(100);
    EXPECT_EQ(counter.n, 1);  // the other request still waits, and still blocks
    EXPECT_EQ(ui.blockers.size(), 1u);
}

// The typed call: the reply key is the reply type's, the handler gets the decoded reply,
// and the wait is a named value.
TEST_F(RequestFixture, TypedRequestListensForItsReplyTypeAndWaits) {
    gateway.expect<GwLogin>().delay(200).reply(PlayerInfo::SNew(Uint64(0, 1), 1, std::string("p")));
    std::vector<int> needCreate;
    helper.request<PlayerInfo>(Session::Gateway, gwLogin(), Wait::Modal,
                               [&](const PlayerInfo& reply) { needCreate.push_back(reply.NeedCreate); });
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);  // the handler and the wait end
    EXPECT_EQ(ui.blockers.size(), 1u);
    EXPECT_EQ(counter.n, 1);
    after(300);
    EXPECT_EQ(needCreate, std::vector<int>{1});
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);  // once, as asked
    EXPECT_EQ(gateway.count<GwLogin>(), 1u);
}

// An owner's listeners are its own: when it goes, they all leave the service's table and
// its waits end; a reply it still awaited is dropped with one log line naming it.
TEST_F(RequestFixture, AnOwnerThatLeavesTakesItsListenersAndALateReplyIsDroppedWithOneLine) {
    using Login8 = GatewayClienAndGatewayLogin_Gateway2ClientLogin;
    gateway.expect<GwLogin>().delay(500).reply(info()).reply(Login8::SNew(Uint64())).reply(info());
    int heard = 0;
    {
        RequestHelper owner(ctx(), "ProbeMediator");
        owner.request<PlayerInfo>(Session::Gateway, gwLogin(), Wait::Modal, [&](const PlayerInfo&) { ++heard; });
        owner.listen<Login8>([&](const Login8&) { ++heard; });
        ASSERT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);
        ASSERT_EQ(counter.n, 1);
    }
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);
    EXPECT_EQ(service.listeners().count(Login8::SPacketKey()), 0u);
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(counter.n, 0);
    EXPECT_EQ(socketClose.numListeners(), 0u);
    after(1000);
    EXPECT_EQ(heard, 0);
    const auto late = std::count_if(logs.lines.begin(), logs.lines.end(), [](const rt::LogLine& l) {
        return l.channel == "network" && l.text.find("came after ProbeMediator had left") != std::string::npos;
    });
    EXPECT_EQ(late, 1);  // the awaited reply; not the push, not the second reply
    EXPECT_TRUE(logs.contains("network", PlayerInfo::SPacketKey() + " came after"));
    EXPECT_FALSE(logs.contains("network", "没发现回调"));
    after(20000);
    EXPECT_TRUE(ui.toasts.empty());  // no time-out of a wait that went with its owner
}

// The explicit exception: a reply kept after leaving is handled when it comes, and its
// wait lasts until then.
TEST_F(RequestFixture, AReplyKeptAfterLeavingIsHandledWhenItsOwnerIsGone) {
    gateway.expect<GwLogin>().delay(500).reply(info());
    int heard = 0;
    {
        RequestHelper owner(ctx(), "ProbeMediator");
        owner.request<PlayerInfo>(Session::Gateway, gwLogin(), Wait::Modal, [&heard](const PlayerInfo&) { ++heard; },
                                  Replies::Once, Scope::KeptAfterLeaving);
    }
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 2u);
    EXPECT_EQ(counter.n, 1);
    after(600);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(counter.n, 0);
    EXPECT_TRUE(ui.blockers.empty());
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);
    EXPECT_FALSE(logs.contains("network", "had left"));
}

// A typed request's failure: the owner hears why, and its reply listener goes with the
// wait and the connection, modal or not; the next request connects afresh.
TEST_F(RequestFixture, ATypedRequestThatTimesOutTellsItsOwnerAndItsListenerAndConnectionGo) {
    for (const Wait wait : {Wait::None, Wait::Modal}) {
        SCOPED_TRACE(wait == Wait::Modal ? "modal" : "not modal");
        logs.lines.clear();
        ui.toasts.clear();
        replyLate(gateway);
        int replies = 0;
        std::vector<Failure> failures;
        RequestHelper owner(ctx(), "PickerMediator");
        owner.request<PlayerInfo>(
            Session::Gateway, gwLogin(), wait, [&](const PlayerInfo&) { ++replies; },
            [&](Failure why) { failures.push_back(why); });
        after(9990);
        EXPECT_TRUE(failures.empty());
        after(20);
        EXPECT_EQ(failures, std::vector<Failure>{Failure::TimedOut});
        EXPECT_EQ(ui.toasts, std::vector<std::string>{"basemessage:当前网络不稳定，请稍后重试。"});
        EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);
        EXPECT_EQ(counter.n, 0);
        EXPECT_TRUE(ui.blockers.empty());
        EXPECT_FALSE(service.serverSession().IsConnected());
        after(2100);
        EXPECT_EQ(replies, 0);
        EXPECT_EQ(failures.size(), 1u);
    }
}

TEST_F(RequestFixture, ALostConnectionFailsATypedRequestOnceAndAnOwnerThatLeftHearsNoFailure) {
    gateway.expect<GwLogin>();
    gateway.expect<GwLogin>();
    std::vector<Failure> failures;
    helper.request<PlayerInfo>(
        Session::Gateway, gwLogin(), Wait::Modal, [](const PlayerInfo&) {},
        [&](Failure why) { failures.push_back(why); });
    {
        RequestHelper gone(ctx(), "GoneMediator");
        gone.request<PlayerInfo>(
            Session::Gateway, gwLogin(), Wait::None, [](const PlayerInfo&) {},
            [&](Failure) { ADD_FAILURE() << "a failure reached an owner that had left"; });
    }
    socketClose.dispatch();
    EXPECT_EQ(failures, std::vector<Failure>{Failure::ConnectionLost});
    EXPECT_EQ(service.listeners().count(PlayerInfo::SPacketKey()), 0u);
    EXPECT_EQ(counter.n, 0);
    after(20000);
    EXPECT_EQ(failures.size(), 1u);  // no time-out after the loss
    EXPECT_EQ(socketClose.numListeners(), 0u);
}
