// Servers that accept and then fail to answer: the player's wait ends with the time-out
// toast instead of "通讯中。" staying up for good, and the connection is given up as lost
// whatever came on it meanwhile, so the next try starts on a fresh one.
#include <string>
#include <vector>

#include "RealClient.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/RequestHelper.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"

using namespace game;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;

namespace {

struct Case {
    const char* what;
    std::int64_t storedSeconds;  // 0: none stored
    bool halfAFrame;             // the server stalls after the first bytes of its reply
    std::int64_t expectedSeconds;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class SilentServer : public reliability::RealClient, public ::testing::WithParamInterface<Case> {
protected:
    bool waiting() {
        const auto m = modalMessages();
        return std::find(m.begin(), m.end(), RequestHelper::kWaitingText) != m.end();
    }
    bool timedOut() {
        const auto t = toasts();
        return std::find(t.begin(), t.end(), RequestHelper::kTimeoutText) != t.end();
    }
};

TEST_P(SilentServer, TheWaitEndsAtItsTimeOutWithTheToastAndTheConnectionIsClosed) {
    const Case& c = GetParam();
    if (c.storedSeconds) config->set("rTimeOut", c.storedSeconds);
    auto& step = account.expect<Login>();
    if (c.halfAFrame) {
        auto frame = testpeer::ScriptedPeer::frameOf(*LoginReply::SNew(std::int32_t(0), Uint64(1, 2)));
        frame.resize(frame.size() / 2);
        step.raw(frame);
    }
    pressLogin();
    ASSERT_TRUE(until([&] { return account.count<Login>() == 1; }));
    settle();
    loop.advance(1500);
    settle();
    EXPECT_TRUE(waiting());
    loop.advance(c.expectedSeconds * 1000 - 1600);
    settle();
    EXPECT_TRUE(waiting()) << "ended before its time-out";
    EXPECT_FALSE(timedOut());
    loop.advance(200);
    ASSERT_TRUE(within(500, [&] { return timedOut(); }));
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(service().accountSession().IsConnected());
    EXPECT_TRUE(logs.contains("network", "no reply in"));
}

// A second after the login the server sends the first 14 bytes of a 104-byte reply and
// stalls. Kept open, that half frame would swallow the reply to the next login.
TEST_F(SilentServer, AReplyStalledMidFrameLaterOnIsDroppedWithItsConnectionAndTheNextLoginIsAnswered) {
    std::vector<std::uint8_t> body(100, 0);
    auto half = FrameWriter::frame(LoginReply::SFamilyID, LoginReply::SPacketID, body);
    ASSERT_EQ(half.size(), 104u);
    half.resize(14);
    account.expect<Login>().delay(1000).raw(half);
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
    account.expect<ListRequest>().reply(ListEnd::SNew(std::int32_t(0)));
    pressLogin();
    ASSERT_TRUE(until([&] { return account.count<Login>() == 1; }));
    loop.advance(1200);
    settle();
    EXPECT_TRUE(waiting());
    loop.advance(29000);
    ASSERT_TRUE(within(500, [&] { return timedOut(); }));
    EXPECT_FALSE(service().accountSession().IsConnected());

    login()->pressLogin();
    ASSERT_TRUE(until([&] {
        loop.advance(10);
        return select() != nullptr;
    })) << "the reply to the second login was lost";
    ASSERT_EQ(account.count<Login>(), 2u);
    int second = 0;
    for (const auto& f : account.received())
        if (f.family == Login::SFamilyID && f.packet == Login::SPacketID) second = f.connection;
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(account.problems().empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, SilentServer,
                         ::testing::Values(Case{"accepts and says nothing", 0, false, 30},
                                           Case{"stalls mid-frame", 0, true, 30},
                                           Case{"a stored time-out wins", 5, false, 5}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
