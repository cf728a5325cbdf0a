// The session's log lines: built only when read, and then in the messages' exact text.
#include <gtest/gtest.h>

#include "game/network/impl/GNetSession.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "support/Hex.h"

using namespace game;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;

namespace {

// A network session wired to its own loop, clock and listeners, with log output collected in
// `lines`. The members are declared in dependency order: the loop takes the clock, the net context
// takes the loop, and the session takes the four before it. The log target captures `this`, so an
// instance must stay where it was built.
struct Session {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    GNetPacketCreator creator;
    MessageListeners listeners;
    ClientNetworkConfig settings;
    GNetSession session{net, &settings, listeners, creator, "GateWay"};
    std::vector<rt::LogLine> lines;
    rt::LogTarget previous;
    Session(bool readAll) {
        creator.RegisterPacketClass<PlayerInfo>();
        // Without `readAll` the filter turns away "network" lines below priority 10, so the
        // priority 4 line of a received frame is not collected.
        previous = rt::setLogTarget({[this](const rt::LogLine& l) { lines.push_back(l); },
                                     readAll ? rt::LogFilter{} : [](std::string_view channel, int priority) {
                                         return channel != "network" || priority >= 10;
                                     }});
    }
    // Puts the earlier target back while `lines` still exists. Overlapping sessions must end in
    // reverse order, as scoped locals do.
    ~Session() { rt::setLogTarget(std::move(previous)); }
};

const char* kInfoText = "[GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo_11_4 AccountID=[Uint64 high=0 low=5] "
                        "NeedCreate=1 PlayerName=abc]";

}  // namespace

TEST(SessionLog, ReceivedFramesAreDispatchedAndLoggedOnlyWhenRead) {
    for (bool readAll : {false, true}) {
        Session s(readAll);
        int heard = 0;
        auto l = makeListener([&](const GNetPacket&) { ++heard; });
        s.listeners.add(PlayerInfo::SPacketKey(), l, false);
        DataPacket frame;
        frame.PrimaryCode = PlayerInfo::SFamilyID;
        frame.SecondaryCode = PlayerInfo::SPacketID;
        std::vector<std::uint8_t> body;
        ByteWriter w(body);
        PlayerInfo::SNew(Uint64(0, 5), 1, std::string("abc"))->Write(w);
        frame.Data = body;
        frame.DataSize = int(body.size()) + 2;
        s.session.HandleFrame(frame);
        EXPECT_EQ(heard, 1);
        if (readAll) {
            ASSERT_EQ(s.lines.size(), 1u);
            EXPECT_EQ(s.lines[0].channel, "network");
            EXPECT_EQ(s.lines[0].priority, 4);
            EXPECT_EQ(s.lines[0].text, std::string("pckR-\t") + kInfoText);
        } else {
            EXPECT_TRUE(s.lines.empty());
        }
        // A frame no listener takes is a warning, read either way.
        Session unheard(readAll);
        unheard.session.HandleFrame(frame);
        // With everything read, the warning comes after one other line, hence 2 and the check on
        // `back()`; otherwise the warning stands alone.
        ASSERT_EQ(unheard.lines.size(), readAll ? 2u : 1u);
        EXPECT_EQ(unheard.lines.back().text, std::string("Wrong\t没发现回调") + kInfoText);
    }
}

TEST(SessionLog, BuildFrameAppendsTheFrameAndLogsTheSendWhenRead) {
    for (bool readAll : {false, true}) {
        Session s(readAll);
        std::vector<std::uint8_t> frame{0xAA};  // appended after what is there
        ASSERT_TRUE(s.session.BuildFrame(PlayerInfo::SNew(Uint64(0, 5), 1, std::string("abc")), frame));
        // The 0xAA stays in front. The length 30 00 is 48, low byte first: 2 code bytes (0B 04,
        // the 11_4 of the text) plus a 46-byte body. The body is 8 bytes of account id, 1 flag
        // byte, and "abc" with 34 zeros; `MaxUpBytesLen` is those 46 bytes.
        EXPECT_EQ(frame, cat({hex("AA 30 00 0B 04 00 00 00 00 05 00 00 00 01 61 62 63"), zeros(34)}));
        EXPECT_EQ(s.session.Stat().MaxUpBytesLen, 46u);
        ASSERT_EQ(s.lines.size(), readAll ? 1u : 0u);
        if (readAll) {
            EXPECT_EQ(s.lines[0].text, std::string("pckS-\t") + kInfoText);
        }
    }
}
