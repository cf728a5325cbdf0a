// Server-list rules of the server choice: order, newest mark, the two lists, preselection,
// and the Android "zur" filter. (The screen's pages and buttons are tested on its layout,
// in the login app tests.)
#include <gtest/gtest.h>

#include "devserver/ServerInfos.h"
#include "game/command/network/GMCommand.h"
#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/share/Qudao.h"
#include "game/ui/Screen/login/SelectServerScreenMediator.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

using namespace game;

namespace {

// The group is fixed at 1 and the name follows from the id, so the cases vary only what the rules
// look at: state and opening time.
ServerInfo srv(int id, int state, int openTime) {
    return devserver::makeServerInfo(1, id, "S" + std::to_string(id), state, openTime);
}

// Keeps the order of the list, so comparing ids checks the sorting as well as the members.
std::vector<int> ids(const std::vector<ServerInfo>& v) {
    std::vector<int> out;
    for (auto& s : v) out.push_back(s.serverID);
    return out;
}

}  // namespace

TEST(ServerList, ArrangeSortsMarksNewestDerivesListsAndPreselects) {
    struct Case {
        const char* what;
        std::vector<ServerInfo> in;
        std::vector<int> all;
        std::vector<int> newestStates;  // states after arranging, in sorted order
        std::vector<int> played;
        int preselected;  // 0: none
    };
    // The latest opening time comes first, and that server's state is raised by 3: opened at 300
    // with state 2, it becomes 5. Afterwards a server counts as played unless its state is 0 or 3.
    // The preselected one is the last in sorted order whose state is still 1, or else the newest.
    const Case cases[] = {
        {"no state 1: the newest", {srv(1, 0, 100), srv(2, 2, 300), srv(3, 0, 200)}, {2, 3, 1}, {5, 0, 0}, {2}, 2},
        {"newest with state 1 (4) wins alone", {srv(1, 0, 100), srv(2, 1, 300)}, {2, 1}, {4, 0}, {2}, 2},
        {"an older state 1 beats the newest's 4", {srv(1, 1, 100), srv(2, 1, 300), srv(3, 2, 200)}, {2, 3, 1},
         {4, 2, 1}, {2, 3, 1}, 1},
        {"two older state 1: the later (older) one", {srv(1, 1, 100), srv(2, 0, 300), srv(3, 1, 200)}, {2, 3, 1},
         {3, 1, 1}, {3, 1}, 1},
        {"a newest of state 0 is not played", {srv(1, 2, 100), srv(2, 0, 300)}, {2, 1}, {3, 2}, {1}, 2},
        {"equal times keep their order", {srv(1, 0, 100), srv(2, 0, 100), srv(3, 0, 100)}, {1, 2, 3}, {3, 0, 0}, {}, 1},
        {"a state outside 0 to 5 is played", {srv(1, 9, 100), srv(2, 0, 300)}, {2, 1}, {3, 9}, {1}, 2},
        {"empty", {}, {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // arrange() changes the list it is given, so it works on a copy of the constant case.
        auto list = c.in;
        auto a = SelectServerScreenMediator::arrange(list);
        EXPECT_EQ(ids(a.all), c.all);
        std::vector<int> states;
        for (auto& s : a.all) states.push_back(s.dwPlayerLoginState);
        EXPECT_EQ(states, c.newestStates);
        EXPECT_EQ(ids(list), c.all);  // the records themselves changed
        EXPECT_EQ(ids(a.played), c.played);
        // No case uses the id 0, so it can stand for "nothing preselected".
        EXPECT_EQ(a.preselected ? a.preselected->serverID : 0, c.preselected);
    }
}

TEST(ServerList, ArrangeOfAHugeStateDoesNotOverflow) {
    std::vector<ServerInfo> list{srv(1, 0x7FFFFFFF, 1)};
    auto a = SelectServerScreenMediator::arrange(list);
    // Adding 3 to the largest 32-bit value passes the upper end and goes on from the lowest: the
    // third step lands on the minimum plus 2. Plain signed addition would be undefined here.
    EXPECT_EQ(a.all[0].dwPlayerLoginState, std::numeric_limits<std::int32_t>::min() + 2);
}

TEST(ServerList, OnlyAndroidZurBuildsFilterByOpeningTime) {
    // The version text is shared by the whole program, so it is put back at the end for the tests
    // that follow.
    const auto before = Mobile::versionText();
    testsupport::ScopedTempDir dir;
    rt::KeyValueStore store(dir.path(), "config");
    // Config is given the address of a local store, so it has to be cleared again before this
    // function ends.
    Config::setStore(&store);
    struct Case {
        const char* os;
        const char* platform;
        int openTime;
        bool listed;
    };
    // The limit itself is still hidden and one second later is listed. The next rows change only
    // the platform or only the system, and either change is enough to switch the filter off.
    const Case cases[] = {
        {"AND 4.0", "zur", 1414080000, false}, {"AND 4.0", "zur", 1414080001, true},
        {"AND 4.0", "c360", 1414080000, true}, {"IOS 7.0", "zur", 1414080000, true},
        {Mobile::desktopVersionText(), "zur", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + c.platform + " " + std::to_string(c.openTime));
        // listed() takes nothing but the server, so system and platform have to be set beforehand.
        Mobile::setVersionText(c.os);
        store.set("usePlatformName", std::string(c.platform));
        EXPECT_EQ(SelectServerScreenMediator::listed(srv(1, 0, c.openTime)), c.listed);
    }
    Config::setStore(nullptr);
    Mobile::setVersionText(before);
}

TEST(GmText, WordsAndNumbers) {
    // Every single space separates, so n spaces give n + 1 words, some of them empty. Even an
    // empty text gives one word.
    EXPECT_EQ(GMCommand::words("a b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GMCommand::words("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(GMCommand::words(" a"), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(GMCommand::words(""), (std::vector<std::string>{""}));
    struct Case {
        const char* word;
        std::int32_t value;
    };
    // The whole word must be a number, so "12abc" gives 0 and not 12. Fractions are cut towards
    // zero, and values too large for 32 bits stop at the nearest end of the range. The lowest
    // value is written as a subtraction because 2147483648 does not fit an int.
    for (const Case c : {Case{"12", 12}, Case{"-3.9", -3}, Case{"3.9", 3}, Case{"abc", 0}, Case{"", 0},
                         Case{"12abc", 0}, Case{"1e2", 100}, Case{"nan", 0}, Case{"inf", 0},
                         Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(GMCommand::number(c.word), c.value);
    }
}

TEST(Qudao, ChannelIdsAreExactAndCaseSensitive) {
    struct Case {
        const char* channel;
        std::int32_t id;
    };
    // An unknown name gives 0, and a difference in one letter's case is enough to make a name
    // unknown.
    for (const Case c : {Case{"channal_uc", 7}, Case{"Channal_uc", 0}, Case{"", 0}, Case{"Harvell", 0},
                         Case{"channal_yidongMM", 15}, Case{"channal_yidongmm", 0}, Case{"dodazavaz", 32},
                         Case{"91anzuo", 21}}) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Qudao::getID(c.channel), c.id);
    }
}
