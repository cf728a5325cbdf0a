/*
 * Checks how records are written by field id, copied singly or as arrays, and measured for the
 * wire, with ServerInfo and Uint64 as the samples. Each test builds its own records and needs no
 * loop or peer. Most results are compared through toString, which prints the fields together, so a
 * write that lands in the wrong field shows up too.
 */
#include <gtest/gtest.h>

#include "game/network/api/FieldValue.h"
#include "game/network/packets/classes/ServerInfo.h"
#include "devserver/ServerInfos.h"

using namespace game;

namespace {
using devserver::makeServerInfo;
}  // namespace

TEST(Record, SetValueByFieldId) {
    struct Case {
        int id;
        FieldValue value;
        std::string expect;
    };
    // The text of the record built in the loop below; the rows with an unknown id expect it back
    // unchanged.
    const std::string base = "[ServerInfo groupID=1 serverID=2 serverName=old dwPlayerLoginState=3 dwOpenServerTime=4]";
    const Case cases[] = {
        {ServerInfo::ID_groupID, 9, "[ServerInfo groupID=9 serverID=2 serverName=old dwPlayerLoginState=3 dwOpenServerTime=4]"},
        {ServerInfo::ID_dwOpenServerTime, -5, "[ServerInfo groupID=1 serverID=2 serverName=old dwPlayerLoginState=3 dwOpenServerTime=-5]"},
        {ServerInfo::ID_serverName, "new", "[ServerInfo groupID=1 serverID=2 serverName=new dwPlayerLoginState=3 dwOpenServerTime=4]"},
        // A value of another type: 0 in an integer field, no value in a text field.
        {ServerInfo::ID_serverID, "text", "[ServerInfo groupID=1 serverID=0 serverName=old dwPlayerLoginState=3 dwOpenServerTime=4]"},
        {ServerInfo::ID_serverName, 7, "[ServerInfo groupID=1 serverID=2 serverName= dwPlayerLoginState=3 dwOpenServerTime=4]"},
        {ServerInfo::ID_dwPlayerLoginState, FieldValue(), "[ServerInfo groupID=1 serverID=2 serverName=old dwPlayerLoginState=0 dwOpenServerTime=4]"},
        // An id the record lacks changes nothing.
        {6, 1, base},
        {0, 1, base},
    };
    for (const auto& c : cases) {
        // A fresh record for each row, so that one row's write cannot carry into the next.
        auto s = makeServerInfo(1, 2, "old", 3, 4);
        // Goes through the interface, so the record's own override has to find the field from the
        // id alone.
        ISetValue& target = s;
        target.SetValue(c.id, c.value);
        EXPECT_EQ(s.toString(), c.expect) << "id " << c.id;
    }
}

TEST(Record, Uint64FollowsThePattern) {
    Uint64 id(3, 4);
    id.SetValue(Uint64::ID_low, -1);
    EXPECT_EQ(id.toString(), "[Uint64 high=3 low=-1]");
    Uint64 target(0, 0);
    Uint64::Copy(target, id);
    EXPECT_EQ(target, Uint64(3, -1));
}

TEST(Record, CopyArrayUpdatesInPlaceAndKeepsTheTail) {
    std::vector<ServerInfo> target = {makeServerInfo(1, 1, "a"), makeServerInfo(1, 2, "b"), makeServerInfo(1, 3, "c")};
    // A mark to follow through the copy: element 0 must still carry it after its serverID has gone
    // from 1 to 10.
    target[0].isFromServer = true;
    const std::vector<ServerInfo> source = {makeServerInfo(2, 10, "x"), makeServerInfo(2, 20, "y")};
    auto& out = ServerInfo::CopyArray(target, source);
    EXPECT_EQ(&out, &target);
    ASSERT_EQ(target.size(), 3u);
    EXPECT_EQ(target[0].serverID, 10);
    EXPECT_TRUE(target[0].isFromServer);  // updated in place, not replaced
    EXPECT_EQ(target[1].serverName, "y");
    EXPECT_EQ(target[2].serverName, "c");

    // The opposite case: with one element against two, the target has to grow. The size is
    // asserted first because shorter[1] would otherwise read past the end.
    std::vector<ServerInfo> shorter = {makeServerInfo(0, 0, "p")};
    ServerInfo::CopyArray(shorter, source);
    ASSERT_EQ(shorter.size(), 2u);
    EXPECT_EQ(shorter[1].serverName, "y");
}

TEST(Record, SetAllValueAndCopy) {
    // The two records differ in all five printed fields, so a field the copy skipped would show in
    // the text.
    auto a = makeServerInfo(1, 2, "a", 3, 4);
    auto b = makeServerInfo(5, 6, "b", 7, 8);
    a.SetAllValue(b);
    EXPECT_EQ(a.toString(), b.toString());
    auto c = makeServerInfo(0, 0, "");
    EXPECT_EQ(&ServerInfo::Copy(c, b), &c);
    EXPECT_EQ(c.toString(), b.toString());
}

TEST(Record, FieldWidths) {
    // Widths come back as C strings, so they are compared by content; an id without a field gives
    // a null pointer.
    EXPECT_STREQ(ServerInfo::GetMessage(1), "2");
    EXPECT_STREQ(ServerInfo::GetMessage(3), "25");
    EXPECT_STREQ(ServerInfo::GetMessage(5), "4");
    EXPECT_EQ(ServerInfo::GetMessage(9), nullptr);
    EXPECT_EQ(ServerInfo::wireMinSize(), 37u);
}
