// Inventory, avatar and account records: wire layout from hand-written bytes, field-id
// updates (gaps included), copies.
#include <gtest/gtest.h>

#include <map>

#include "game/network/api/FieldValue.h"
#include "game/network/packets/classes/SAccountInfoToClient.h"
#include "game/network/packets/classes/SAvatarActiveAttribute.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SBebrisInfoToClient.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/network/packets/classes/SItemInfoToClient.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"
#include "support/Hex.h"

using namespace game;

namespace {

// Runs one record through its static Write into an empty buffer and returns the bytes, so a test
// can compare them with hand-written ones. The writer fills the vector it is given, which is why
// the result is taken from out and not from w.
template <class R>
std::vector<std::uint8_t> bytesOf(const R& r) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    R::Write(r, w);
    return out;
}

// The list form of bytesOf: WriteArray puts a four-byte count ahead of the records, so the result
// is four bytes longer than the records alone.
template <class R>
std::vector<std::uint8_t> arrayBytesOf(const std::vector<R>& v) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    R::WriteArray(v, w);
    return out;
}

// Builds a hero from the values the tests vary. dwClass, dwExp, dwNum and isFromServer keep their
// defaults of 0 and false, which the expected texts and the flag check in the copy test count on.
SHeroInfoToClient hero(int id, int pos, int level = 1) {
    SHeroInfoToClient h;
    h.dwHeroID = id;
    h.dwPos = pos;
    h.dwLevel = level;
    return h;
}

}  // namespace

// Compares each record's own constants with figures typed in by hand, looked up by SName, so a
// changed layout cannot pass unnoticed. The size follows from the fields: a hero has six four-byte
// integers, hence 24, and an avatar has a 37-byte name and 52 integers, hence 37 + 208 = 245.
TEST(PlayerRecords, WireSizesAndClassIds) {
    struct Case {
        const char* name;
        std::size_t size;
        int classId;
    };
    const Case cases[] = {
        {SHeroInfoToClient::SName, SHeroInfoToClient::wireMinSize(), SHeroInfoToClient::ClassID},
        {SEquipmentInfoToClient::SName, SEquipmentInfoToClient::wireMinSize(), SEquipmentInfoToClient::ClassID},
        {STreasureInfoToClient::SName, STreasureInfoToClient::wireMinSize(), STreasureInfoToClient::ClassID},
        {SItemInfoToClient::SName, SItemInfoToClient::wireMinSize(), SItemInfoToClient::ClassID},
        {SBebrisInfoToClient::SName, SBebrisInfoToClient::wireMinSize(), SBebrisInfoToClient::ClassID},
        {SBattleDropItemToClient::SName, SBattleDropItemToClient::wireMinSize(), SBattleDropItemToClient::ClassID},
        {SAvatarInfoToClient::SName, SAvatarInfoToClient::wireMinSize(), SAvatarInfoToClient::ClassID},
        {SAccountInfoToClient::SName, SAccountInfoToClient::wireMinSize(), SAccountInfoToClient::ClassID},
        {SAvatarActiveAttribute::SName, SAvatarActiveAttribute::wireMinSize(), SAvatarActiveAttribute::ClassID},
    };
    const std::map<std::string, std::pair<std::size_t, int>> expect = {
        {"SHeroInfoToClient", {24, 22}},      {"SEquipmentInfoToClient", {16, 23}},
        {"STreasureInfoToClient", {16, 24}},  {"SItemInfoToClient", {12, 5}},
        {"SBebrisInfoToClient", {8, 25}},     {"SBattleDropItemToClient", {8, 13}},
        {"SAvatarInfoToClient", {245, 3}},    {"SAccountInfoToClient", {32, 4}},
        {"SAvatarActiveAttribute", {32, 11}},
    };
    for (const auto& c : cases) {
        // Must come before the lookups below: at() throws for a name that is not in the map, while
        // this stops the test and prints the name.
        ASSERT_TRUE(expect.count(c.name)) << c.name;
        EXPECT_EQ(c.size, expect.at(c.name).first) << c.name;
        EXPECT_EQ(c.classId, expect.at(c.name).second) << c.name;
    }
}

TEST(PlayerRecords, HeroReadsFieldsInWireOrder) {
    // Six little-endian integers with six different values, so two swapped fields would show in
    // the text: 29 23 00 00 is 0x2329 = 9001, and FF FF FF FF has to come back as the signed value
    // -1.
    const auto golden = hex("29 23 00 00  0C 00 00 00  05 00 00 00  02 00 00 00  FF FF FF FF  01 00 00 00");
    ByteReader r(golden.data(), golden.size());
    auto h = SHeroInfoToClient::Read(r);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
    EXPECT_EQ(h.toString(), "[SHeroInfoToClient dwHeroID=9001 dwPos=12 dwLevel=5 dwClass=2 dwExp=-1 dwNum=1]");
    // The flag is set by Read and is no part of the wire form: the six fields account for the 24
    // bytes, and writing the record back gives the same bytes again.
    EXPECT_TRUE(h.isFromServer);
    EXPECT_EQ(bytesOf(h), golden);

    SHeroInfoToClient fresh;
    EXPECT_FALSE(fresh.isFromServer);
    EXPECT_EQ(bytesOf(fresh), zeros(24));
}

TEST(PlayerRecords, ListsCarryACountAndAreReadInFull) {
    // Four bytes of count, then two heroes of 24 bytes.
    EXPECT_EQ(arrayBytesOf(std::vector<SHeroInfoToClient>{hero(1, 0), hero(2, 1)}).size(), 4u + 48u);

    // Twelve item stacks: more than the ten the sender's size hint suggests, all read.
    std::vector<std::uint8_t> body = hex("0C 00 00 00");
    // Appends one 12-byte stack per turn: item 17, position i, number 1. The position doubles as
    // the index, so finding 11 in the last element shows that the reader stayed aligned through
    // the whole list.
    for (int i = 0; i < 12; ++i) body = cat({body, hex("11 00 00 00"), {static_cast<std::uint8_t>(i), 0, 0, 0}, hex("01 00 00 00")});
    ByteReader r(body.data(), body.size());
    auto items = SItemInfoToClient::ReadArray(r);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[11].dwPos, 11);
    EXPECT_TRUE(items[11].isFromServer);

    // A zero count is an empty list that consumes only the count.
    const auto empty = hex("00 00 00 00  AA");
    // The AA byte after the count is bait: if the reader took anything beyond the four count
    // bytes, left() would no longer be 1.
    ByteReader r0(empty.data(), empty.size());
    EXPECT_TRUE(SBebrisInfoToClient::ReadArray(r0).empty());
    EXPECT_TRUE(r0.ok());
    EXPECT_EQ(r0.left(), 1u);
}

TEST(PlayerRecords, InventorySetValueByFieldId) {
    struct Case {
        int id;
        FieldValue value;
        std::string expect;
    };
    // The valid ids here are 1 to 3, so 4, 0 and -1 try both sides of the range and must leave the
    // record as it was. A text given to an integer field does not leave the old value in place:
    // dwNum goes from 3 to 0.
    const Case cases[] = {
        {SItemInfoToClient::ID_dwPos, 40, "[SItemInfoToClient dwItemID=7 dwPos=40 dwNum=3]"},
        {SItemInfoToClient::ID_dwNum, 9, "[SItemInfoToClient dwItemID=7 dwPos=2 dwNum=9]"},
        {SItemInfoToClient::ID_dwItemID, 60993, "[SItemInfoToClient dwItemID=60993 dwPos=2 dwNum=3]"},
        {SItemInfoToClient::ID_dwNum, "text", "[SItemInfoToClient dwItemID=7 dwPos=2 dwNum=0]"},
        {4, 1, "[SItemInfoToClient dwItemID=7 dwPos=2 dwNum=3]"},
        {0, 1, "[SItemInfoToClient dwItemID=7 dwPos=2 dwNum=3]"},
        {-1, 1, "[SItemInfoToClient dwItemID=7 dwPos=2 dwNum=3]"},
    };
    for (const auto& c : cases) {
        SItemInfoToClient s;
        s.dwItemID = 7;
        s.dwPos = 2;
        s.dwNum = 3;
        // The cast makes the call go through the ISetValue interface, for callers that hold a
        // record without knowing its concrete type.
        static_cast<ISetValue&>(s).SetValue(c.id, c.value);
        EXPECT_EQ(s.toString(), c.expect) << "id " << c.id;
    }

    // Each record: its last field id sets the last field; the next id changes nothing.
    auto h = hero(9001, 3);
    h.SetValue(SHeroInfoToClient::ID_dwNum, 4);
    h.SetValue(7, 99);
    EXPECT_EQ(h.toString(), "[SHeroInfoToClient dwHeroID=9001 dwPos=3 dwLevel=1 dwClass=0 dwExp=0 dwNum=4]");
    h.SetValue(SHeroInfoToClient::ID_dwPos, 2147483647);  // a slot in transit is kept as sent
    EXPECT_EQ(h.dwPos, 2147483647);

    SEquipmentInfoToClient e;
    e.SetValue(SEquipmentInfoToClient::ID_dwClass, 9);
    e.SetValue(5, 1);
    EXPECT_EQ(e.toString(), "[SEquipmentInfoToClient dwEquipmentID=0 dwPos=0 dwLevel=0 dwClass=9]");

    STreasureInfoToClient t;
    // The two fields are set in the opposite order to their layout, and the text still shows
    // dwClass=2 before dwExp=120: the id picks the field, not the order of the updates.
    t.SetValue(STreasureInfoToClient::ID_dwExp, 120);
    t.SetValue(STreasureInfoToClient::ID_dwClass, 2);
    t.SetValue(5, 1);
    EXPECT_EQ(t.toString(), "[STreasureInfoToClient dwTreasureID=0 dwPos=0 dwClass=2 dwExp=120]");

    SBebrisInfoToClient b;
    b.dwBebrisID = 420001;
    b.SetValue(SBebrisInfoToClient::ID_dwNum, 15);
    b.SetValue(3, 1);
    EXPECT_EQ(b.toString(), "[SBebrisInfoToClient dwBebrisID=420001 dwNum=15]");
}

// Ids run from 2 to 56 with 49 and 55 left out, which gives 53 fields: the name and the 52
// integers of the wire layout. Because of the gaps an id cannot be worked out from a field's
// position, so the constants on either side of them are pinned here.
TEST(PlayerRecords, AvatarFieldIdsHaveGaps) {
    EXPECT_EQ(SAvatarInfoToClient::ID_szPlayerName, 2);
    EXPECT_EQ(SAvatarInfoToClient::ID_dwAirBorneActive_Card_6, 29);
    EXPECT_EQ(SAvatarInfoToClient::ID_dwPVP_MIN_Record, 48);
    EXPECT_EQ(SAvatarInfoToClient::ID_dwOfflineSectionID, 50);
    EXPECT_EQ(SAvatarInfoToClient::ID_dwIsCosePointOut, 54);
    EXPECT_EQ(SAvatarInfoToClient::ID_dwAutoSmelting, 56);

    SAvatarInfoToClient a;
    a.szPlayerName = "name";
    // The text shows the name and the integer fields, so comparing it before and after an update
    // reveals a write to the wrong field as well as to the expected one.
    const std::string before = a.toString();
    for (int missing : {0, 1, 49, 55, 57, 300}) {
        a.SetValue(missing, 7);
        EXPECT_EQ(a.toString(), before) << "id " << missing;
    }

    struct Case {
        int id;
        std::int32_t SAvatarInfoToClient::*member;
    };
    // Pairs literal ids with member pointers instead of using the ID_ constants, so a constant and
    // its field cannot drift together unseen. Ids 48, 50, 54 and 56 sit right beside the gaps,
    // where an off-by-one would first show.
    const Case cases[] = {
        {3, &SAvatarInfoToClient::dwHeadPic},
        {5, &SAvatarInfoToClient::dwPlayerLevel},
        {11, &SAvatarInfoToClient::dwMapID},
        {23, &SAvatarInfoToClient::dwAirBorneActive_CardFlags},
        {24, &SAvatarInfoToClient::dwAirBorneActive_Card_1},
        {30, &SAvatarInfoToClient::dwGrabSurplus},
        {34, &SAvatarInfoToClient::dwNewerGuideID},
        {47, &SAvatarInfoToClient::llFreeHeroDrawoffTimeNext},
        {48, &SAvatarInfoToClient::dwPVP_MIN_Record},
        {50, &SAvatarInfoToClient::dwOfflineSectionID},
        {52, &SAvatarInfoToClient::dwBossSurplus},
        {54, &SAvatarInfoToClient::dwIsCosePointOut},
        {56, &SAvatarInfoToClient::dwAutoSmelting},
    };
    for (const auto& c : cases) {
        SAvatarInfoToClient fresh;
        // The value has to differ from the default 0, or an update that did nothing would pass.
        fresh.SetValue(c.id, 3);
        EXPECT_EQ(fresh.*c.member, 3) << "id " << c.id;
        // Exactly one field changed: every other integer field still 0.
        SAvatarInfoToClient other;
        other.*c.member = 3;
        EXPECT_EQ(fresh.toString(), other.toString()) << "id " << c.id;
    }

    // The name takes a text; a number (what 21_2 carries) leaves it empty.
    a.SetValue(SAvatarInfoToClient::ID_szPlayerName, "新名字");
    EXPECT_EQ(a.szPlayerName, "新名字");
    a.SetValue(SAvatarInfoToClient::ID_szPlayerName, 5);
    EXPECT_EQ(a.szPlayerName, "");

    // GetMessage gives a field's width on the wire as text: 37 for the name, 4 for an integer. An
    // id in a gap has no entry and gives a null pointer, so that result must be checked before it
    // is used as a string.
    EXPECT_STREQ(SAvatarInfoToClient::GetMessage(2), "37");
    EXPECT_STREQ(SAvatarInfoToClient::GetMessage(56), "4");
    EXPECT_EQ(SAvatarInfoToClient::GetMessage(49), nullptr);
}

TEST(PlayerRecords, AvatarWireLayout) {
    // Name "abc" in 37 bytes, then 52 i32: dwHeadPic 100, dwFirstHeroID 9001, ...,
    // dwAutoSmelting (the last) 6.
    SAvatarInfoToClient a;
    a.szPlayerName = "abc";
    a.dwHeadPic = 100;
    a.dwFirstHeroID = 9001;
    a.dwAutoSmelting = 6;
    // The three letters and 34 zeros fill the 37-byte name. Then come 100 and 9001, 49 untouched
    // integers and the final 6: 37 + 8 + 196 + 4 = 245. A field added or dropped in the middle
    // would push the last value out of place.
    const auto golden = cat({textBytes("abc"), zeros(34), hex("64 00 00 00  29 23 00 00"), zeros(4 * 49), hex("06 00 00 00")});
    ASSERT_EQ(golden.size(), 245u);
    EXPECT_EQ(bytesOf(a), golden);
    ByteReader r(golden.data(), golden.size());
    auto back = SAvatarInfoToClient::Read(r);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(back.toString(), a.toString());
    EXPECT_TRUE(back.isFromServer);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test on the text.
    EXPECT_EQ(back.toString().rfind("[SAvatarInfoToClient szPlayerName=abc dwHeadPic=100 dwFirstHeroID=9001 ", 0), 0u);
}

TEST(PlayerRecords, AccountFieldIdsHaveGaps) {
    SAccountInfoToClient s;
    s.dwGold = 50;
    const std::string before = s.toString();
    // Takes ids below, between and above the used ones. Ids 6 and 16, set further down, are real
    // fields right next to the gaps at 7 and 15.
    for (int missing : {0, 7, 10, 15, 18}) {
        s.SetValue(missing, 5);
        EXPECT_EQ(s.toString(), before) << "id " << missing;
    }
    s.SetValue(SAccountInfoToClient::ID_llMonthCardFinishTime, 86400);
    s.SetValue(16, 3);
    s.SetValue(6, 2);
    EXPECT_EQ(s.toString(),
              "[SAccountInfoToClient dwGold=50 dwVIPLevel=0 dwTotalConsumption=0 dwCountConsumption=0 "
              "dwConsumptionGold=0 dwRestitutionMultiplying=2 dwFirstDepositFlag=3 llMonthCardFinishTime=86400]");
    // The record is 4 + 16 + 12 = 32 bytes. 86400 is 0x00015180, written as 80 51 01 00: despite
    // its ll prefix the last field takes four bytes, like the others.
    EXPECT_EQ(bytesOf(s), cat({hex("32 00 00 00"), zeros(16), hex("02 00 00 00  03 00 00 00  80 51 01 00")}));
    EXPECT_EQ(arrayBytesOf(std::vector<SAccountInfoToClient>(2)).size(), 4u + 64u);
}

TEST(PlayerRecords, ActiveAttributeIdsOneToEight) {
    SAvatarActiveAttribute a;
    // A different value for each id (1 gives 10, 8 gives 80) shows that every id reaches its own
    // field and that the printed order is the id order. Id 9 is past the end and changes nothing.
    for (int id = 1; id <= 8; ++id) a.SetValue(id, id * 10);
    a.SetValue(9, 1);
    EXPECT_EQ(a.toString(),
              "[SAvatarActiveAttribute GOLD=10 WOOD=20 WATER=30 FIRE=40 SOIL=50 ATK=60 DEF=70 HP=80]");
}

TEST(PlayerRecords, CopyArrayGrowsButNeverShrinks) {
    // Two into three: first two updated in place, third kept.
    std::vector<SHeroInfoToClient> three = {hero(1, 0), hero(2, 1), hero(3, 2)};
    three[0].isFromServer = true;
    // The source heroes have isFromServer false, yet three[0] keeps its true below: copying moves
    // the data fields and leaves the target's flag alone.
    SHeroInfoToClient::CopyArray(three, {hero(10, 5, 7), hero(20, 6, 8)});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].toString(), hero(10, 5, 7).toString());
    EXPECT_TRUE(three[0].isFromServer);
    EXPECT_EQ(three[1].dwHeroID, 20);
    EXPECT_EQ(three[2].dwHeroID, 3);

    // Three into one: first updated, the other two appended.
    std::vector<SHeroInfoToClient> one = {hero(1, 0)};
    // Index 0 is overwritten and indexes 1 and 2 are added from the source, so one[2] is hero 30
    // at position 7.
    SHeroInfoToClient::CopyArray(one, {hero(10, 5), hero(20, 6), hero(30, 7)});
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].dwHeroID, 10);
    EXPECT_EQ(one[2].dwPos, 7);

    SAvatarInfoToClient a, b;
    b.szPlayerName = "b";
    b.dwAutoSmelting = 2;
    // The name is the first field and dwAutoSmelting the last, so setting both in b catches a copy
    // that misses either end.
    a.SetAllValue(b);
    EXPECT_EQ(a.toString(), b.toString());
    SAccountInfoToClient c, d;
    d.llMonthCardFinishTime = 9;
    // Copy takes the target first and the source second, and its result carries the source's
    // values.
    EXPECT_EQ(SAccountInfoToClient::Copy(c, d).llMonthCardFinishTime, 9);
}
