// Records of the commerce and social families: sizes, field-id setters (gaps included),
// SetAllValue and the list copies.
#include <gtest/gtest.h>

#include "game/network/api/FieldValue.h"
#include "game/network/packets/classes/SAirBorneInfoToClient.h"
#include "game/network/packets/classes/SChatInfo.h"
#include "game/network/packets/classes/SExchangeInfoToClient.h"
#include "game/network/packets/classes/SFriendInfoToClient.h"
#include "game/network/packets/classes/SMailAccessoriesInfo.h"
#include "game/network/packets/classes/SMailInfoToClient.h"
#include "game/network/packets/classes/SMallBuyCountInfoToClient.h"
#include "game/network/packets/classes/SStrangeShopInfoToClient.h"
#include "support/Hex.h"

using namespace game;

namespace {

// Sets the four integers in field-id order, 1 to 4, and leaves isFromServer alone, so a test that
// cares about the flag has to set it itself.
SExchangeInfoToClient exchange(int id, int open, int consumption, int number) {
    SExchangeInfoToClient e;
    e.dwExchangeID = id;
    e.dwOpenState = open;
    e.dwConsumption = consumption;
    e.dwNumberOf = number;
    return e;
}

SMailAccessoriesInfo accessory(int id, int num) {
    SMailAccessoriesInfo a;
    a.dwAccessoriesID = id;
    a.dwAccessoriesNum = num;
    return a;
}

// Encodes one record through its static Write, with no count in front, so the result can be
// compared directly with hand-written bytes.
template <class R>
std::vector<std::uint8_t> bytesOf(const R& r) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    R::Write(r, w);
    return out;
}

}  // namespace

TEST(CommerceSocialRecords, FixedSizesAndClassIds) {
    // The totals can be added up by hand: the exchange record is four 4-byte integers, so 16, and
    // the friend record is 1 + 37 + 1 + 4 + 4 = 47. Adding or widening a field moves them.
    EXPECT_EQ(SStrangeShopInfoToClient::wireMinSize(), 16u);
    EXPECT_EQ(SMallBuyCountInfoToClient::wireMinSize(), 8u);
    EXPECT_EQ(SAirBorneInfoToClient::wireMinSize(), 8u);
    EXPECT_EQ(SMailAccessoriesInfo::wireMinSize(), 8u);
    EXPECT_EQ(SMailInfoToClient::wireMinSize(), 306u);
    EXPECT_EQ(SExchangeInfoToClient::wireMinSize(), 16u);
    EXPECT_EQ(SChatInfo::wireMinSize(), 189u);
    EXPECT_EQ(SFriendInfoToClient::wireMinSize(), 47u);

    const int ids[] = {SStrangeShopInfoToClient::ClassID,
                       SMallBuyCountInfoToClient::ClassID,
                       SAirBorneInfoToClient::ClassID,
                       SMailAccessoriesInfo::ClassID,
                       SMailInfoToClient::ClassID,
                       SExchangeInfoToClient::ClassID,
                       SChatInfo::ClassID,
                       SFriendInfoToClient::ClassID};
    // Paired with ids by position. The loop is bounded by the length of ids alone, so a new class
    // needs an entry at the same place in both arrays.
    const int expect[] = {28, 36, 31, 8, 9, 34, 12, 7};
    for (std::size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(ids[i], expect[i]) << i;

    // GetMessage gives the width of a field in bytes, as text: "37" is the fixed width of the
    // friend name. An id that falls in a gap gives a null pointer instead.
    EXPECT_STREQ(SMailInfoToClient::GetMessage(SMailInfoToClient::ID_szTextFile), "241");
    EXPECT_STREQ(SChatInfo::GetMessage(SChatInfo::ID_ucType), "1");
    EXPECT_STREQ(SFriendInfoToClient::GetMessage(SFriendInfoToClient::ID_szFriendName), "37");
    EXPECT_STREQ(SMailAccessoriesInfo::GetMessage(9), "4");
    EXPECT_EQ(SMailAccessoriesInfo::GetMessage(2), nullptr);
}

// The exchange record is what push 40_4 updates: field ids 1 to 4, nothing else.
TEST(CommerceSocialRecords, ExchangeSetValueByFieldId) {
    // expect holds the text of the whole record, so a value that lands in the wrong field fails
    // the case as well as one that is lost.
    struct Case {
        int id;
        FieldValue value;
        std::string expect;
    };
    const std::string base = "[SExchangeInfoToClient dwExchangeID=10 dwOpenState=1 dwConsumption=200 dwNumberOf=3]";
    const Case cases[] = {
        {1, 11, "[SExchangeInfoToClient dwExchangeID=11 dwOpenState=1 dwConsumption=200 dwNumberOf=3]"},
        {2, 0, "[SExchangeInfoToClient dwExchangeID=10 dwOpenState=0 dwConsumption=200 dwNumberOf=3]"},
        {3, -7, "[SExchangeInfoToClient dwExchangeID=10 dwOpenState=1 dwConsumption=-7 dwNumberOf=3]"},
        {4, 5, "[SExchangeInfoToClient dwExchangeID=10 dwOpenState=1 dwConsumption=200 dwNumberOf=5]"},
        {0, 99, base},
        {5, 99, base},
        {-1, 99, base},
        // a text aimed at an integer field leaves 0
        {3, "x", "[SExchangeInfoToClient dwExchangeID=10 dwOpenState=1 dwConsumption=0 dwNumberOf=3]"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, since a value set by an earlier case would otherwise show
        // up in the text of the next.
        auto e = exchange(10, 1, 200, 3);
        // The call goes through the ISetValue base, so it also proves that the record can be
        // updated by code that knows only the interface.
        static_cast<ISetValue&>(e).SetValue(c.id, c.value);
        EXPECT_EQ(e.toString(), c.expect) << "id " << c.id;
    }
}

// The attachment record numbers its fields 1 and 9; 2 to 8 are a gap.
TEST(CommerceSocialRecords, AttachmentFieldIdsSkipTwoToEight) {
    // The range runs one past each end of the ids in use. At id 5, for example, both fields must
    // still read 1001 and 2; at id 9 only the second becomes 77.
    for (int id = 0; id <= 10; ++id) {
        auto a = accessory(1001, 2);
        a.SetValue(id, 77);
        EXPECT_EQ(a.dwAccessoriesID, id == 1 ? 77 : 1001) << id;
        EXPECT_EQ(a.dwAccessoriesNum, id == 9 ? 77 : 2) << id;
    }
}

// An integer aimed at a 64-bit id, a text or a list does not leave the old content in place: the
// field is reset to zero or empty. The fields are filled first so that the reset can be seen.
TEST(CommerceSocialRecords, SetValueOnTextIdAndListFieldsLeavesNoValue) {
    SMailInfoToClient m;
    m.llSendAccountID = Uint64(1, 2);
    m.szSendName = "GM";
    m.listAccessories = {accessory(1, 1)};
    m.SetValue(SMailInfoToClient::ID_llSendAccountID, 5);
    m.SetValue(SMailInfoToClient::ID_szSendName, 5);
    m.SetValue(SMailInfoToClient::ID_listAccessories, 5);
    EXPECT_EQ(m.llSendAccountID, Uint64(0, 0));
    EXPECT_EQ(m.szSendName, "");
    EXPECT_TRUE(m.listAccessories.empty());
    // A value of the matching kind is stored as usual, which shows that the clearing above comes
    // from the mismatch and not from the field id.
    m.SetValue(SMailInfoToClient::ID_szTextFile, std::string("new"));
    EXPECT_EQ(m.szTextFile, "new");

    SStrangeShopInfoToClient s;
    s.listItemNum = {1, 2};
    s.SetValue(SStrangeShopInfoToClient::ID_listItemNum, 3);
    EXPECT_TRUE(s.listItemNum.empty());
    s.SetValue(SStrangeShopInfoToClient::ID_dwUpdateTime, 30);
    EXPECT_EQ(s.dwUpdateTime, 30);

    SChatInfo c;
    c.SetValue(SChatInfo::ID_ucType, 2);
    c.SetValue(SChatInfo::ID_szContent, std::string("1004$id:1"));
    // Fields that were never set print their defaults, 0 and an empty text, and the $ and : in the
    // content are printed unchanged.
    EXPECT_EQ(c.toString(), "[SChatInfo ucType=2 ucChannel=0 szTargetName= szContent=1004$id:1]");
}

// CopyArray works by index: elements present in both lists are updated, surplus target elements
// stay, and surplus source elements are appended. A shorter source therefore never shrinks the
// target.
TEST(CommerceSocialRecords, CopyArrayUpdatesInPlaceAndKeepsTheTail) {
    std::vector<SExchangeInfoToClient> target = {exchange(1, 0, 0, 0), exchange(2, 0, 0, 0), exchange(3, 1, 1, 1)};
    // Set on the target alone. That it is still true after the copy shows that the fields are
    // written into the existing element and the flag is not taken along.
    target[0].isFromServer = true;
    const std::vector<SExchangeInfoToClient> source = {exchange(7, 1, 100, 2), exchange(8, 1, 50, 0)};
    auto& out = SExchangeInfoToClient::CopyArray(target, source);
    EXPECT_EQ(&out, &target);
    ASSERT_EQ(target.size(), 3u);
    EXPECT_EQ(target[0].toString(), source[0].toString());
    EXPECT_TRUE(target[0].isFromServer);
    EXPECT_EQ(target[1].dwExchangeID, 8);
    EXPECT_EQ(target[2].dwExchangeID, 3);

    // The source is longer here: element 0 is updated and element 1 is added, giving a size of 2.
    std::vector<SExchangeInfoToClient> one = {exchange(0, 0, 0, 0)};
    SExchangeInfoToClient::CopyArray(one, source);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].dwConsumption, 50);
}

TEST(CommerceSocialRecords, MailSetAllValueMergesAttachmentsAndCopiesTheId) {
    SMailInfoToClient target;
    target.listAccessories = {accessory(1, 1), accessory(2, 2), accessory(3, 3)};
    SMailInfoToClient source;
    source.dwKey = 9;
    source.llSendAccountID = Uint64(4, 5);
    source.szTextFile = "t";
    source.listAccessories = {accessory(10, 100)};
    target.SetAllValue(source);
    EXPECT_EQ(target.dwKey, 9);
    EXPECT_EQ(target.llSendAccountID, Uint64(4, 5));
    EXPECT_EQ(target.szTextFile, "t");
    // A record list is merged: the first element updated, the rest kept.
    ASSERT_EQ(target.listAccessories.size(), 3u);
    EXPECT_EQ(target.listAccessories[0].dwAccessoriesID, 10);
    EXPECT_EQ(target.listAccessories[2].dwAccessoriesID, 3);

    // The destination starts with an empty attachment list, so merging into it gives exactly the
    // source's list and the two texts match. Copy returns its destination by reference.
    SMailInfoToClient copy;
    EXPECT_EQ(&SMailInfoToClient::Copy(copy, source), &copy);
    EXPECT_EQ(copy.toString(), source.toString());

    // An integer list is taken whole.
    SStrangeShopInfoToClient a, b;
    a.listStrangeShopID = {1, 2, 3};
    b.listStrangeShopID = {9};
    // Merging by index would have left 9, 2, 3; the expected result is 9 alone.
    a.SetAllValue(b);
    EXPECT_EQ(a.listStrangeShopID, std::vector<std::int32_t>{9});
}

TEST(CommerceSocialRecords, FriendRecordIs47BytesWithSignedBytes) {
    // One byte, a 37-byte name (6 bytes of UTF-8 and 31 zeros), one byte, then two little-endian
    // integers: 10 is 16 and 2C 01 is 300. FE and 81 have the top bit set, so as signed bytes they
    // read as -2 and -127.
    const auto golden = cat({hex("FE"), textBytes("张三"), zeros(31), hex("81  10 00 00 00  2C 01 00 00")});
    ASSERT_EQ(golden.size(), 47u);
    ByteReader r(golden.data(), golden.size());
    const auto f = SFriendInfoToClient::Read(r);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
    EXPECT_EQ(f.byPos, -2);
    EXPECT_EQ(f.szFriendName, "张三");
    EXPECT_EQ(f.byIsOnline, -127);
    EXPECT_EQ(f.dwCoatID, 16);
    EXPECT_EQ(f.dwLevel, 300);
    // Read sets the flag while a record built locally starts with false. It takes no room on the
    // wire: the 47 bytes are used up by the fields, and writing the record again gives the same
    // bytes.
    EXPECT_TRUE(f.isFromServer);
    EXPECT_FALSE(SFriendInfoToClient().isFromServer);
    EXPECT_EQ(bytesOf(f), golden);
}

TEST(CommerceSocialRecords, RecordListsCarryACount) {
    std::vector<SMallBuyCountInfoToClient> list(2);
    list[0].dwMallID = 3001;
    list[0].dwBuyCount = 1;
    list[1].dwMallID = 3002;
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    SMallBuyCountInfoToClient::WriteArray(list, w);
    // A 4-byte count comes first, then 8 bytes for each record, 20 in all. 3001 is 0x0BB9, hence
    // B9 0B; the buy count that was never set goes out as 0.
    EXPECT_EQ(out, hex("02 00 00 00  B9 0B 00 00 01 00 00 00  BA 0B 00 00 00 00 00 00"));
    ByteReader r(out.data(), out.size());
    const auto back = SMallBuyCountInfoToClient::ReadArray(r);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].dwMallID, 3002);
    EXPECT_TRUE(back[0].isFromServer);
}
