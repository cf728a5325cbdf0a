// Families 27, 30, 31, 32, 35, 38, 40, 42, 43, 46 and 47. Sizes and keys are written out by
// hand; golden bytes are hand-written hex, never produced by our encoder.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameChatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameFriendFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameRewardFamily.h"
#include "support/Hex.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serialises one message into a fresh buffer and returns the body alone, without the family and
// packet codes, which travel separately into GetNetPacket. The bytes written so far come back even
// when Write fails, so a caller that must tell a complete body from a partial one passes ok. A
// caller that compares against known bytes can leave it null.
Bytes body(const GNetPacket& m, bool* ok = nullptr) {
    Bytes out;
    ByteWriter w(out);
    const bool good = m.Write(w);
    if (ok) *ok = good;
    return out;
}

// The first argument is the high half and the second the low half. The eight bytes all differ, so
// swapped halves or a wrong byte order inside a half cannot go unnoticed in the comparisons.
const Uint64 kAcc(0x01020304, 0x05060708);
// Each half is little-endian, but the high half goes first. A plain little-endian 64-bit integer
// would instead begin 08 07 06 05, so the two layouts must not be mixed up.
const Bytes kAccBytes = hex("04 03 02 01  08 07 06 05");

// Every registrar of these families, in the order the tests register them.
void registerAll(GNetPacketCreator& c) {
    // Lookups go by family and packet number, so the order here does not change what is found. A
    // registrar may run once per registry, since a repeat throws std::runtime_error. A family
    // added here also needs its rows in goldenTable, because the first test compares the two
    // counts.
    GatewayClientAndGameRewardFamily::RegisterCreator(c);
    GatewayClienAndGameFriendFamily::RegisterCreator(c);
    GatewayClienAndGameMailFamily::RegisterCreator(c);
    GatewayClienAndGameChatFamily::RegisterCreator(c);
    GatewayClienAndGameShopFamily::RegisterCreator(c);
    GatewayClienAndGameAllWorldFamily::RegisterCreator(c);
    GatewayClienAndGameExchangeFamily::RegisterCreator(c);
    GatewayClienAndGameMallBuyCountFamily::RegisterCreator(c);
    GatewayClienAndGamePayFamily::RegisterCreator(c);
    GatewayClienAndGameCoseFamily::RegisterCreator(c);
    GatewayClienAndGameSetFamily::RegisterCreator(c);
}

// The two lists may differ in length, because each is written with its own 32-bit count. With the
// account id in front, the body is 8 + 4 + 4 + 4 + 4 = 24 bytes for two empty lists, plus 4 for
// each element of either list.
SStrangeShopInfoToClient shop(int update, int type, std::vector<std::int32_t> ids, std::vector<std::int32_t> nums) {
    SStrangeShopInfoToClient s;
    s.dwUpdateTime = update;
    s.dwShopType = type;
    s.listStrangeShopID = std::move(ids);
    s.listItemNum = std::move(nums);
    return s;
}

// An attachment is two 32-bit integers, so each one adds 8 bytes to a mail.
SMailAccessoriesInfo accessory(int id, int num) {
    SMailAccessoriesInfo a;
    a.dwAccessoriesID = id;
    a.dwAccessoriesNum = num;
    return a;
}

// Builds a mail in which just the key and the attachments vary. Its body is 314 bytes before
// attachments: account 8, key 4, sender id 8, sender name 37, time, type and read flag 12, text
// 241, and the attachment count 4. The two Chinese characters take six bytes in UTF-8 and the rest
// of the text field is zeros, so the text does not change the size.
SMailInfoToClient mail(int key, std::vector<SMailAccessoriesInfo> acc) {
    SMailInfoToClient m;
    m.dwKey = key;
    m.llSendAccountID = Uint64(0, 9);
    m.szSendName = "GM";
    m.dwCreateTime = 1700000000;
    m.dwMailType = 1;
    m.dwIsRead = 0;
    m.szTextFile = "欢迎";
    m.listAccessories = std::move(acc);
    return m;
}

// The record takes 189 bytes: one each for type and channel, 37 for the target name and 150 for
// the content. That gives 8 + 189 = 197 for 32_1, and 32_2 adds a 37-byte sender name in front of
// the record to reach 234.
SChatInfo chat(int type, const std::string& content) {
    SChatInfo c;
    c.ucType = type;
    c.ucChannel = 3;
    c.szTargetName = "t";
    c.szContent = content;
    return c;
}

// A friend takes 47 bytes: position 1, name 37, online flag 1, then two 32-bit integers. The
// position is a signed byte, which is why the golden table can use -2.
SFriendInfoToClient friendOf(int pos, const std::string& name, int online, int level) {
    SFriendInfoToClient f;
    f.byPos = pos;
    f.szFriendName = name;
    f.byIsOnline = online;
    f.dwCoatID = 7;
    f.dwLevel = level;
    return f;
}

// Four 32-bit integers, 16 bytes in all. The same record appears behind a count in 40_2 and inline
// without one in 40_3, so 40_3 is 8 + 16 = 24 bytes.
SExchangeInfoToClient exchange(int id, int open, int consumption, int number) {
    SExchangeInfoToClient e;
    e.dwExchangeID = id;
    e.dwOpenState = open;
    e.dwConsumption = consumption;
    e.dwNumberOf = number;
    return e;
}

// Two 32-bit integers. As a list in 42_2 they follow a count, while 42_3 carries a single counter
// directly after the account id.
SMallBuyCountInfoToClient counter(int mall, int count) {
    SMallBuyCountInfoToClient c;
    c.dwMallID = mall;
    c.dwBuyCount = count;
    return c;
}

// The flag is written before the id. Swapping the two would keep the size at 8 bytes, so the order
// shows up in the byte comparison for 38_14 and not in the size check.
SAirBorneInfoToClient card(int flag, int id) {
    SAirBorneInfoToClient c;
    c.dwCardsFlag = flag;
    c.dwCardID = id;
    return c;
}

// Item id and then count, 8 bytes. Lists of these follow a result code in 38_21 and 40_6, so an
// empty list still leaves 8 + 4 + 4 = 16 bytes.
SBattleDropItemToClient drop(int item, int count) {
    SBattleDropItemToClient d;
    d.dwItemID = item;
    d.dwItemCnt = count;
    return d;
}

// Six cards with mixed flags and distinct ids, so a reordered or dropped card changes the body.
// The list gives 38_14 its size of 8 + 4 + 6 * 8 = 60.
std::vector<SAirBorneInfoToClient> board() {
    return {card(0, 1), card(1, 2), card(0, 3), card(0, 4), card(1, 5), card(0, 6)};
}

// One expected row. The message is held through its base class so that a single loop can drive all
// the families, and the other fields are what that loop demands of it.
struct Golden {
    std::shared_ptr<GNetPacket> msg;
    int family;
    int packet;
    const char* key;
    const char* className;
    // Size of the body alone. The family and packet codes are not counted in it.
    std::size_t size;
};

// One row per message of the families, with the body size that the size tables give for
// these values.
std::vector<Golden> goldenTable() {
    using namespace std::string_literals;
    // Sizes follow from a few rules: 8 bytes of account id, 4 for most integers, 4 for a list
    // count, and a set width for text whatever its length. So 43_2 is 8 + 65 = 73 although its
    // order id has five characters, and 43_8 is 8 + 4 + 4 + 3000 = 3016. The narrow exceptions are
    // the one-byte result of 27_2, giving 9, and the 16-bit count of 35_1, giving 8 + 4 + 2 = 14.
    // A new field or a changed width must be added up again by hand here.
    return {
        // 27
        {GatewayClientAndGameReward_Client2GameRewardCommit::SNew(kAcc, 5), 27, 1, "Gateway_ClientAndGameReward_27_1",
         "GatewayClientAndGameReward_Client2GameRewardCommit", 12},
        {GatewayClientAndGameReward_Game2ClientRewardCommit::SNew(kAcc, -1), 27, 2, "Gateway_ClientAndGameReward_27_2",
         "GatewayClientAndGameReward_Game2ClientRewardCommit", 9},
        // 30: two friends make 12 + 2 * 47
        {GatewayClienAndGameFriend_Game2ClienSendFriendInfo::SNew(
             kAcc, std::vector<SFriendInfoToClient>{friendOf(1, "a", 1, 30), friendOf(-2, "好友", 0, 99)}),
         30, 1, "Gateway_ClienAndGameFriend_30_1", "GatewayClienAndGameFriend_Game2ClienSendFriendInfo", 106},
        {GatewayClienAndGameFriend_Game2ClienSendFriendEnd::SNew(kAcc), 30, 11, "Gateway_ClienAndGameFriend_30_11",
         "GatewayClienAndGameFriend_Game2ClienSendFriendEnd", 8},
        // 31: a mail with two attachments is 314 + 16
        {GatewayClienAndGameMail_Game2ClientMailInfo::SNew(kAcc, mail(4, {accessory(1001, 2), accessory(90002, 50)})),
         31, 1, "Gateway_ClienAndGameMail_31_1", "GatewayClienAndGameMail_Game2ClientMailInfo", 330},
        {GatewayClienAndGameMail_GameNotifyClientDeleteMail::SNew(kAcc, 4), 31, 2, "Gateway_ClienAndGameMail_31_2",
         "GatewayClienAndGameMail_GameNotifyClientDeleteMail", 12},
        {GatewayClienAndGameMail_Clien2GameAttachmentMail::SNew(kAcc, 4), 31, 3, "Gateway_ClienAndGameMail_31_3",
         "GatewayClienAndGameMail_Clien2GameAttachmentMail", 12},
        {GatewayClienAndGameMail_Game2ClienAttachmentMail::SNew(kAcc, 0), 31, 4, "Gateway_ClienAndGameMail_31_4",
         "GatewayClienAndGameMail_Game2ClienAttachmentMail", 12},
        // 32
        {GatewayClienAndGameChat_Clien2GameChat::SNew(kAcc, chat(1, "hi")), 32, 1, "Gateway_ClienAndGameChat_32_1",
         "GatewayClienAndGameChat_Clien2GameChat", 197},
        {GatewayClienAndGameChat_Game2ClienChat::SNew(kAcc, "sys"s, chat(2, "1004$id:1001$3")), 32, 2,
         "Gateway_ClienAndGameChat_32_2", "GatewayClienAndGameChat_Game2ClienChat", 234},
        // 35: 35_2 with a two-element list is 16 + 8; the shop record with 2 and 3 elements is 24 + 8 + 12
        {GatewayClienAndGameShop_Clien2GameShopRequstBuyItem::SNew(kAcc, 1001, 10), 35, 1,
         "Gateway_ClienAndGameShop_35_1", "GatewayClienAndGameShop_Clien2GameShopRequstBuyItem", 14},
        {GatewayClienAndGameShop_Game2ClienShopAckBuyItem::SNew(kAcc, 0, std::vector<std::int32_t>{11, 12}), 35, 2,
         "Gateway_ClienAndGameShop_35_2", "GatewayClienAndGameShop_Game2ClienShopAckBuyItem", 24},
        {GatewayClienAndGameShop_Clien2GameStrangeShopInfo::SNew(kAcc, 1), 35, 3, "Gateway_ClienAndGameShop_35_3",
         "GatewayClienAndGameShop_Clien2GameStrangeShopInfo", 12},
        {GatewayClienAndGameShop_Game2ClienStrangeShopInfo::SNew(kAcc, shop(3600, 0, {1, 2}, {5, 0, 9})), 35, 4,
         "Gateway_ClienAndGameShop_35_4", "GatewayClienAndGameShop_Game2ClienStrangeShopInfo", 44},
        {GatewayClienAndGameShop_Clien2GameStrangeShopBuy::SNew(kAcc, 0, 3), 35, 5, "Gateway_ClienAndGameShop_35_5",
         "GatewayClienAndGameShop_Clien2GameStrangeShopBuy", 16},
        {GatewayClienAndGameShop_Game2ClienStrangeShopBuy::SNew(kAcc, 809), 35, 6, "Gateway_ClienAndGameShop_35_6",
         "GatewayClienAndGameShop_Game2ClienStrangeShopBuy", 12},
        {GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate::SNew(kAcc, 1), 35, 7,
         "Gateway_ClienAndGameShop_35_7", "GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate", 12},
        {GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate::SNew(kAcc, 0), 35, 8,
         "Gateway_ClienAndGameShop_35_8", "GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate", 12},
        {GatewayClienAndGameShop_Game2ClienStrangeShopCreate::SNew(kAcc, shop(0, 1, {}, {})), 35, 9,
         "Gateway_ClienAndGameShop_35_9", "GatewayClienAndGameShop_Game2ClienStrangeShopCreate", 24},
        {GatewayClienAndGameShop_Game2ClienStrangeShopUpdate::SNew(kAcc, shop(10, 1, {7}, {1})), 35, 10,
         "Gateway_ClienAndGameShop_35_10", "GatewayClienAndGameShop_Game2ClienStrangeShopUpdate", 32},
        // 38
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward::SNew(kAcc), 38, 1,
         "Gateway_ClienAndGameAllWorld_38_1", "GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward::SNew(kAcc, 1301), 38, 2,
         "Gateway_ClienAndGameAllWorld_38_2", "GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward", 12},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign::SNew(kAcc), 38, 3,
         "Gateway_ClienAndGameAllWorld_38_3", "GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign::SNew(kAcc, 1501), 38, 4,
         "Gateway_ClienAndGameAllWorld_38_4", "GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign", 12},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo::SNew(kAcc), 38, 5,
         "Gateway_ClienAndGameAllWorld_38_5", "GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo::SNew(kAcc, 2003, 0), 38, 6,
         "Gateway_ClienAndGameAllWorld_38_6", "GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo", 16},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive::SNew(kAcc), 38, 7,
         "Gateway_ClienAndGameAllWorld_38_7", "GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive::SNew(kAcc, 0), 38, 8,
         "Gateway_ClienAndGameAllWorld_38_8", "GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive", 12},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive::SNew(kAcc), 38, 9,
         "Gateway_ClienAndGameAllWorld_38_9", "GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive::SNew(kAcc, 35000, 0), 38, 10,
         "Gateway_ClienAndGameAllWorld_38_10", "GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive", 16},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive::SNew(kAcc), 38, 11,
         "Gateway_ClienAndGameAllWorld_38_11", "GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive::SNew(kAcc, 0), 38, 12,
         "Gateway_ClienAndGameAllWorld_38_12", "GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive", 12},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO::SNew(kAcc), 38, 13,
         "Gateway_ClienAndGameAllWorld_38_13", "GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO", 8},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO::SNew(kAcc, board()), 38, 14,
         "Gateway_ClienAndGameAllWorld_38_14", "GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO",
         60},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD::SNew(kAcc, 1), 38, 15,
         "Gateway_ClienAndGameAllWorld_38_15", "GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD",
         12},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH::SNew(kAcc), 38, 16,
         "Gateway_ClienAndGameAllWorld_38_16", "GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH",
         8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD::SNew(kAcc, 3, 0), 38, 17,
         "Gateway_ClienAndGameAllWorld_38_17", "GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD",
         16},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo::SNew(kAcc), 38, 18,
         "Gateway_ClienAndGameAllWorld_38_18", "GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo", 8},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo::SNew(kAcc, 4), 38, 19,
         "Gateway_ClienAndGameAllWorld_38_19", "GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo", 12},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(kAcc, "ABCDEFGH12345678"s), 38, 20,
         "Gateway_ClienAndGameAllWorld_38_20", "GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode", 25},
        {GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode::SNew(
             kAcc, 0, std::vector<SBattleDropItemToClient>{drop(90002, 100)}),
         38, 21, "Gateway_ClienAndGameAllWorld_38_21", "GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode", 24},
        // 40: two records are 12 + 32; an empty drop list leaves 16
        {GatewayClienAndGameExchange_Clien2GameExchangeInfo::SNew(kAcc), 40, 1, "Gateway_ClienAndGameExchange_40_1",
         "GatewayClienAndGameExchange_Clien2GameExchangeInfo", 8},
        {GatewayClienAndGameExchange_Game2ClienExchangeInfo::SNew(
             kAcc, std::vector<SExchangeInfoToClient>{exchange(1, 1, 600, 0), exchange(2, 0, 0, 3)}),
         40, 2, "Gateway_ClienAndGameExchange_40_2", "GatewayClienAndGameExchange_Game2ClienExchangeInfo", 44},
        {GatewayClienAndGameExchange_Game2ClienCreateExchange::SNew(kAcc, exchange(3, 1, 0, 0)), 40, 3,
         "Gateway_ClienAndGameExchange_40_3", "GatewayClienAndGameExchange_Game2ClienCreateExchange", 24},
        {GatewayClienAndGameExchange_Game2ClienUpdateExchange::SNew(kAcc, 3, 4, 2), 40, 4,
         "Gateway_ClienAndGameExchange_40_4", "GatewayClienAndGameExchange_Game2ClienUpdateExchange", 20},
        {GatewayClienAndGameExchange_Clien2GameChangeAward::SNew(kAcc, 3), 40, 5, "Gateway_ClienAndGameExchange_40_5",
         "GatewayClienAndGameExchange_Clien2GameChangeAward", 12},
        {GatewayClienAndGameExchange_Game2ClienChangeAward::SNew(kAcc, 1104, std::vector<SBattleDropItemToClient>{}),
         40, 6, "Gateway_ClienAndGameExchange_40_6", "GatewayClienAndGameExchange_Game2ClienChangeAward", 16},
        // 42: three counters are 12 + 24
        {GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo::SNew(kAcc), 42, 1,
         "Gateway_ClienAndGameMallBuyCount_42_1", "GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo", 8},
        {GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo::SNew(
             kAcc, std::vector<SMallBuyCountInfoToClient>{counter(3001, 1), counter(3002, 0), counter(2001, 5)}),
         42, 2, "Gateway_ClienAndGameMallBuyCount_42_2", "GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo",
         36},
        {GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo::SNew(kAcc, counter(3003, 1)), 42, 3,
         "Gateway_ClienAndGameMallBuyCount_42_3", "GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo",
         16},
        {GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo::SNew(kAcc, 3003, 2), 42, 4,
         "Gateway_ClienAndGameMallBuyCount_42_4", "GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo",
         16},
        // 43
        {GatewayClienAndGamePay_Clien2GameGetPayOrderID::SNew(kAcc, 2, 6, 11), 43, 1, "Gateway_ClienAndGamePay_43_1",
         "GatewayClienAndGamePay_Clien2GameGetPayOrderID", 20},
        {GatewayClienAndGamePay_Game2ClienGetPayOrderID::SNew(kAcc, "ORD-1"s), 43, 2, "Gateway_ClienAndGamePay_43_2",
         "GatewayClienAndGamePay_Game2ClienGetPayOrderID", 73},
        {GatewayClienAndGamePay_Clien2GameCheckPayInfo::SNew(kAcc, 11, "ORD-1"s), 43, 3, "Gateway_ClienAndGamePay_43_3",
         "GatewayClienAndGamePay_Clien2GameCheckPayInfo", 77},
        {GatewayClienAndGamePay_Game2ClienCheckPayInfo::SNew(kAcc, 0), 43, 4, "Gateway_ClienAndGamePay_43_4",
         "GatewayClienAndGamePay_Game2ClienCheckPayInfo", 12},
        {GatewayClienAndGamePay_Client2GameRunrestitution::SNew(kAcc), 43, 5, "Gateway_ClienAndGamePay_43_5",
         "GatewayClienAndGamePay_Client2GameRunrestitution", 8},
        {GatewayClienAndGamePay_Game2ClientRunrestitution::SNew(kAcc, 0, 8), 43, 6, "Gateway_ClienAndGamePay_43_6",
         "GatewayClienAndGamePay_Game2ClientRunrestitution", 16},
        {GatewayClienAndGamePay_Game2Client_to_the_account::SNew(kAcc, "ORD-1"s), 43, 7, "Gateway_ClienAndGamePay_43_7",
         "GatewayClienAndGamePay_Game2Client_to_the_account", 73},
        {GatewayClienAndGamePay_Clien2Game_Check_Receipt::SNew(kAcc, 11, 0, "receipt-bytes"s), 43, 8,
         "Gateway_ClienAndGamePay_43_8", "GatewayClienAndGamePay_Clien2Game_Check_Receipt", 3016},
        {GatewayClienAndGamePay_Game2Client_Check_Receipt::SNew(kAcc, 0, "1000000123456789"s), 43, 9,
         "Gateway_ClienAndGamePay_43_9", "GatewayClienAndGamePay_Game2Client_Check_Receipt", 44},
        // 46
        {GatewayClienAndGameCose_Client2GameCoseWorld::SNew(kAcc, "你好"s), 46, 1, "Gateway_ClienAndGameCose_46_1",
         "GatewayClienAndGameCose_Client2GameCoseWorld", 72},
        {GatewayClienAndGameCose_Game2ClientCoseWorldAck::SNew(kAcc, 0), 46, 2, "Gateway_ClienAndGameCose_46_2",
         "GatewayClienAndGameCose_Game2ClientCoseWorldAck", 12},
        {GatewayClienAndGameCose_Game2ClientCoseWorld::SNew(kAcc, "name"s, "line"s), 46, 3,
         "Gateway_ClienAndGameCose_46_3", "GatewayClienAndGameCose_Game2ClientCoseWorld", 96},
        // 47
        {GatewayClienAndGameSet_Client2GameSetInfo::SNew(kAcc, 1, 5), 47, 1, "Gateway_ClienAndGameSet_47_1",
         "GatewayClienAndGameSet_Client2GameSetInfo", 16},
        {GatewayClienAndGameSet_Game2ClientSetAck::SNew(kAcc, 0), 47, 2, "Gateway_ClienAndGameSet_47_2",
         "GatewayClienAndGameSet_Game2ClientSetAck", 12},
    };
}

}  // namespace

// Takes each row out and back: identity, encoded size, lookup by codes, decoding through the
// registry, and encoding again. A reader and a writer that share the same mistake would still
// agree with each other here, which is why other tests compare with hand-written bytes.
TEST(CommerceSocialFamilies, GoldenIdentitySizeAndRoundTrip) {
    GNetPacketCreator registry;
    registerAll(registry);
    const auto table = goldenTable();
    // Stops before the loop when a message was registered without a row. The opposite case, a row
    // whose message is not registered, is caught by the lookup inside the loop.
    ASSERT_EQ(table.size(), registry.entries().size()) << "every registered message has a row";
    for (const auto& g : table) {
        // Adds the class name to any failure reported in this pass. Without it, the shared
        // assertions below would not tell which row failed.
        SCOPED_TRACE(g.className);
        EXPECT_EQ(g.msg->FamilyID(), g.family);
        EXPECT_EQ(g.msg->PacketID(), g.packet);
        EXPECT_EQ(g.msg->PacketKey(), g.key);
        EXPECT_EQ(g.msg->ClassName(), g.className);
        bool ok = false;
        const auto bytes = body(*g.msg, &ok);
        // A partial body would make the size and round-trip checks meaningless. An ASSERT here
        // leaves the whole test, so rows after the failing one are not examined in that run.
        ASSERT_TRUE(ok);
        EXPECT_EQ(bytes.size(), g.size);
        // Every body starts with the account id, high half first.
        ASSERT_GE(bytes.size(), 8u);
        // The length check just before this is what makes begin() + 8 valid. On a shorter buffer
        // the iterator would run past the end, which is undefined behaviour.
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), kAccBytes);

        // Through the registry: the frame's codes pick this class, which reads the body whole.
        const auto* entry = registry.find(g.family, g.packet);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->className, g.className);
        // Decoding starts from bare bytes and the two codes, so nothing of the original object can
        // leak into the result.
        auto r = registry.GetNetPacket(g.family, g.packet, bytes.data(), bytes.size());
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        EXPECT_EQ(r.packet->ClassName(), g.className);
        // Equal text shows that the decoded fields match. It is not enough alone, because gift
        // codes and receipts print as a mask whatever their content, and the byte comparison that
        // follows covers those.
        EXPECT_EQ(r.packet->toString(), g.msg->toString());
        EXPECT_EQ(body(*r.packet), bytes);

        // One byte short cannot be read.
        auto shortRead = registry.GetNetPacket(g.family, g.packet, bytes.data(), bytes.size() - 1);
        EXPECT_EQ(shortRead.status, GNetPacketCreator::Status::Malformed);
    }
}

// Runs each registrar alone in an empty registry, so a packet that ended up under another family's
// registrar shows here, although registerAll would hide it.
TEST(CommerceSocialFamilies, RegistrarsListTheirPacketsInOrder) {
    struct Case {
        const char* name;
        // The registrars are static functions with one signature, so a plain function pointer lets
        // a single loop call them all.
        void (*reg)(GNetPacketCreator&);
        int family;
        // Must be in registration order, because it is compared element by element with entries().
        // It must also be ascending, since the check past the end takes back() as the highest
        // number.
        std::vector<int> packets;
    };
    const Case cases[] = {
        {"27", &GatewayClientAndGameRewardFamily::RegisterCreator, 27, {1, 2}},
        {"30", &GatewayClienAndGameFriendFamily::RegisterCreator, 30, {1, 11}},
        {"31", &GatewayClienAndGameMailFamily::RegisterCreator, 31, {1, 2, 3, 4}},
        {"32", &GatewayClienAndGameChatFamily::RegisterCreator, 32, {1, 2}},
        {"35", &GatewayClienAndGameShopFamily::RegisterCreator, 35, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"38", &GatewayClienAndGameAllWorldFamily::RegisterCreator, 38, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"40", &GatewayClienAndGameExchangeFamily::RegisterCreator, 40, {1, 2, 3, 4, 5, 6}},
        {"42", &GatewayClienAndGameMallBuyCountFamily::RegisterCreator, 42, {1, 2, 3, 4}},
        {"43", &GatewayClienAndGamePayFamily::RegisterCreator, 43, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"46", &GatewayClienAndGameCoseFamily::RegisterCreator, 46, {1, 2, 3}},
        {"47", &GatewayClienAndGameSetFamily::RegisterCreator, 47, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GNetPacketCreator registry;
        c.reg(registry);
        std::vector<int> got;
        for (const auto& e : registry.entries()) {
            // The family is checked on each entry, while the packet numbers are gathered and
            // compared once. This way a missing, extra or misplaced packet prints the two complete
            // lists.
            EXPECT_EQ(e.family, c.family);
            got.push_back(e.packet);
        }
        EXPECT_EQ(got, c.packets);
        // The gap between 30_1 and 30_11 and packets past the end have no class.
        EXPECT_EQ(registry.find(c.family, c.packets.back() + 1), nullptr);

        // A second call refuses the first class again.
        try {
            c.reg(registry);
            // Reached when the second call returns normally. ADD_FAILURE records the failure and
            // lets the remaining checks go on.
            ADD_FAILURE() << "second registration accepted";
        } catch (const std::runtime_error& e) {
            // The message names the first entry, so the refusal came at the first packet of the
            // registrar and not part way through. The text is compared exactly, including the
            // space before the colon, so a change of wording breaks this test.
            EXPECT_EQ(std::string(e.what()), "Class exist : " + registry.entries().front().className);
        }
        // The refused call must leave the registry as it was, with no second copy of an entry and
        // none lost.
        EXPECT_EQ(registry.entries().size(), c.packets.size());
    }
    GNetPacketCreator friends;
    GatewayClienAndGameFriendFamily::RegisterCreator(friends);
    // Family 30 is the one in this table with a hole in its numbering. The check inside the loop
    // looks just past the last packet, at 12, so the numbers 2 to 10 need their own pass.
    for (int p = 2; p <= 10; ++p) EXPECT_EQ(friends.find(30, p), nullptr) << p;
}

// Pins the exact bytes that are sent. Field order, byte order, width and padding are fixed
// independently of the reader, so a change made to both Write and Read alike still fails here.
TEST(CommerceSocialFamilies, HandWrittenBodies) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::shared_ptr<GNetPacket> msg;
        Bytes golden;
    };
    // Integers are little-endian: 1002 is 0x3EA and appears as EA 03 00 00, 90001 is 0x15F91 and
    // appears as 91 5F 01 00, and -1 is four FF bytes. Text is followed by zeros up to its width,
    // so "ab" takes 22 more bytes in a 24-byte name and "c" takes 63 in a 64-byte line. A list
    // starts with its 32-bit count, and an empty one is that count alone.
    const Case cases[] = {
        {"27_1", GatewayClientAndGameReward_Client2GameRewardCommit::SNew(kAcc, 0x1234),
         cat({kAccBytes, hex("34 12 00 00")})},
        {"35_1 ten-draw, 16-bit count", GatewayClienAndGameShop_Clien2GameShopRequstBuyItem::SNew(kAcc, 1002, 10),
         cat({kAccBytes, hex("EA 03 00 00  0A 00")})},
        {"35_4 lists after the two integers",
         GatewayClienAndGameShop_Game2ClienStrangeShopInfo::SNew(kAcc, shop(60, 1, {101, 102}, {3})),
         cat({kAccBytes,
              hex("3C 00 00 00  01 00 00 00  02 00 00 00 65 00 00 00 66 00 00 00  01 00 00 00 03 00 00 00")})},
        {"38_10 coins before the result",
         GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive::SNew(kAcc, 30500, 0),
         cat({kAccBytes, hex("24 77 00 00  00 00 00 00")})},
        {"38_14 cards",
         GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO::SNew(
             kAcc, std::vector<SAirBorneInfoToClient>{card(1, 7), card(0, 8)}),
         cat({kAccBytes, hex("02 00 00 00  01 00 00 00 07 00 00 00  00 00 00 00 08 00 00 00")})},
        {"38_20 sixteen-character gift code leaves one zero byte",
         GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(kAcc, "ABCDEFGH12345678"s),
         cat({kAccBytes, textBytes("ABCDEFGH12345678"), hex("00")})},
        {"40_4 field id as i32", GatewayClienAndGameExchange_Game2ClienUpdateExchange::SNew(kAcc, 1003, 3, -1),
         cat({kAccBytes, hex("EB 03 00 00  03 00 00 00  FF FF FF FF")})},
        {"40_6 drops",
         GatewayClienAndGameExchange_Game2ClienChangeAward::SNew(
             kAcc, 0, std::vector<SBattleDropItemToClient>{drop(90001, 500)}),
         cat({kAccBytes, hex("00 00 00 00  01 00 00 00  91 5F 01 00  F4 01 00 00")})},
        {"42_3 counter inline, no count",
         GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo::SNew(kAcc, counter(3001, 1)),
         cat({kAccBytes, hex("B9 0B 00 00  01 00 00 00")})},
        {"43_6", GatewayClienAndGamePay_Game2ClientRunrestitution::SNew(kAcc, 0, 12),
         cat({kAccBytes, hex("00 00 00 00  0C 00 00 00")})},
        {"46_3 name and line", GatewayClienAndGameCose_Game2ClientCoseWorld::SNew(kAcc, "ab"s, "c"s),
         cat({kAccBytes, textBytes("ab"), zeros(22), textBytes("c"), zeros(63)})},
        {"47_1 both settings", GatewayClienAndGameSet_Client2GameSetInfo::SNew(kAcc, 1, 15),
         cat({kAccBytes, hex("01 00 00 00  0F 00 00 00")})},
        {"30_1 empty list",
         GatewayClienAndGameFriend_Game2ClienSendFriendInfo::SNew(kAcc, std::vector<SFriendInfoToClient>{}),
         cat({kAccBytes, hex("00 00 00 00")})},
        {"30_1 one friend",
         GatewayClienAndGameFriend_Game2ClienSendFriendInfo::SNew(
             kAcc, std::vector<SFriendInfoToClient>{friendOf(2, "x", 1, 40)}),
         cat({kAccBytes, hex("01 00 00 00  02"), textBytes("x"), zeros(36), hex("01  07 00 00 00  28 00 00 00")})},
        {"32_2 sender, then the record", GatewayClienAndGameChat_Game2ClienChat::SNew(kAcc, "s"s, chat(2, "n")),
         cat({kAccBytes, textBytes("s"), zeros(36), hex("02 03"), textBytes("t"), zeros(36), textBytes("n"),
              zeros(149)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The success flag is not asked for, because the whole body is compared and a body cut
        // short by a refused field would differ in length.
        EXPECT_EQ(body(*c.msg), c.golden);
    }
}

// Goes the other way from the previous test, from hand-written bytes to fields. It reads through
// ByteReader directly, so the registry plays no part in the result.
TEST(CommerceSocialFamilies, MailPushDecodesFromHandWrittenBytes) {
    // key 4, sender (0, 9), "GM", time 0x6553F100, type 1, unread, text "hi", one attachment 1001 x 2.
    const auto golden = cat({kAccBytes, hex("04 00 00 00  00 00 00 00 09 00 00 00"), textBytes("GM"), zeros(35),
                             hex("00 F1 53 65  01 00 00 00  00 00 00 00"), textBytes("hi"), zeros(239),
                             hex("01 00 00 00  E9 03 00 00  02 00 00 00")});
    // Checks the test data before the message is involved. The paddings must fill the widths, 2 +
    // 35 = 37 for the name and 2 + 239 = 241 for the text, and the single attachment adds the last
    // 8 bytes.
    ASSERT_EQ(golden.size(), 314u + 8u);
    GatewayClienAndGameMail_Game2ClientMailInfo m;
    ByteReader r(golden.data(), golden.size());
    ASSERT_TRUE(m.Read(r));
    // Read can succeed with bytes left over, so this is a separate check that the layout accounts
    // for the whole input.
    EXPECT_EQ(r.left(), 0u);
    // The nested record is held through a pointer that is dereferenced on the next line. The
    // ASSERT ends the test here if Read left it empty.
    ASSERT_TRUE(m.stMailInfoToClient);
    const auto& mail = *m.stMailInfoToClient;
    EXPECT_EQ(mail.dwKey, 4);
    EXPECT_EQ(mail.llSendAccountID, Uint64(0, 9));
    EXPECT_EQ(mail.szSendName, "GM");
    EXPECT_EQ(mail.dwCreateTime, 0x6553F100);
    EXPECT_EQ(mail.dwMailType, 1);
    EXPECT_EQ(mail.szTextFile, "hi");
    ASSERT_EQ(mail.listAccessories.size(), 1u);
    EXPECT_EQ(mail.listAccessories[0].dwAccessoriesID, 1001);
    EXPECT_EQ(mail.listAccessories[0].dwAccessoriesNum, 2);
    // Decoding sets this flag on the mail and on each attachment inside it. The helpers that build
    // records by hand in these tests do not touch it, so a true value here comes from Read.
    EXPECT_TRUE(mail.isFromServer);
    EXPECT_TRUE(mail.listAccessories[0].isFromServer);
    // Writing the decoded message again also covers what was not compared above, such as the
    // account id and the read flag, since a wrong value there would change the bytes.
    EXPECT_EQ(body(m), golden);
}

// Fields narrower than 32 bits are signed, so the top bit of the narrow value must carry over when
// it is compared as an int. Read as unsigned, 0xFF would be 255 instead of -1.
TEST(CommerceSocialFamilies, SignedNarrowFields) {
    struct Case {
        std::uint8_t byte;
        int value;
    };
    // The interesting pair is 0x7F and 0x80, where the value jumps from 127 to -128. Zero and 0xFF
    // are the remaining ends of the two halves.
    const Case cases[] = {{0x00, 0}, {0x7F, 127}, {0x80, -128}, {0xFF, -1}};
    for (const auto& c : cases) {
        const auto b = cat({kAccBytes, Bytes{c.byte}});
        GatewayClientAndGameReward_Game2ClientRewardCommit m;
        ByteReader r(b.data(), b.size());
        ASSERT_TRUE(m.Read(r));
        // The cast makes the failure message show a number. A std::uint8_t streamed as it is would
        // print as a character.
        EXPECT_EQ(m.byResult, c.value) << int(c.byte);
    }
    // wItemNum is 16 bits: 40000 goes out as 40 9C and reads back -25536.
    auto buy = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem::SNew(kAcc, 1, 40000);
    const auto b = body(*buy);
    // The 16-bit count is the last field, so it sits in the final two bytes of the 14-byte body,
    // low byte first: 40000 is 0x9C40.
    EXPECT_EQ(Bytes(b.end() - 2, b.end()), hex("40 9C"));
    GatewayClienAndGameShop_Clien2GameShopRequstBuyItem back;
    ByteReader r(b.data(), b.size());
    ASSERT_TRUE(back.Read(r));
    // A number too large for its field is not refused as overlong text is. It keeps its low 16
    // bits, and 40000 - 65536 gives -25536, so a caller has to keep counts within 32767 to read
    // back what was sent.
    EXPECT_EQ(back.wItemNum, -25536);
}

// Text fields have a set width in bytes and need no closing zero when they are full. The first
// part sends full fields through the registry and back, the rest tries lengths just inside and
// just beyond the limit.
TEST(CommerceSocialFamilies, FullWidthTextsReadWholeAndOverlongRefused) {
    // Exactly the width of the order id field. A reader that reserved the last byte for a zero
    // would return 64 characters.
    const std::string order65(65, 'o');
    const std::string tx32(32, '9');
    const std::string name24 = "一二三四五六七八";  // 24 bytes
    // The last character differs from the others, so losing or overwriting the final byte of the
    // 241-byte field is visible in the comparison.
    const std::string text241 = std::string(240, 'a') + "b";
    // Widths count bytes and not characters: eight characters of three bytes each make 24. This
    // also guards against the literal being compiled in another encoding, which would leave the
    // name short of its field.
    ASSERT_EQ(name24.size(), 24u);

    // Encodes a message and decodes it with a complete registry, choosing the class by the
    // message's own codes. The buffer b is gone once the lambda returns, so the packet in the
    // result must own its text and not point into those bytes.
    auto orderBack = [&](const std::shared_ptr<GNetPacket>& m) {
        GNetPacketCreator registry;
        registerAll(registry);
        const auto b = body(*m);
        return registry.GetNetPacket(m->FamilyID(), m->PacketID(), b.data(), b.size());
    };
    {
        auto r = orderBack(GatewayClienAndGamePay_Game2ClienGetPayOrderID::SNew(kAcc, order65));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        // static_cast does no check at run time. It is valid because the status was Ok and the
        // codes taken from this same message select its class.
        EXPECT_EQ(static_cast<const GatewayClienAndGamePay_Game2ClienGetPayOrderID&>(*r.packet).szOrderID, order65);
    }
    {
        // Here the order id comes after a 32-bit integer, so the full text starts at byte 12 and
        // ends with the 77-byte body.
        auto r = orderBack(GatewayClienAndGamePay_Clien2GameCheckPayInfo::SNew(kAcc, 3, order65));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        EXPECT_EQ(static_cast<const GatewayClienAndGamePay_Clien2GameCheckPayInfo&>(*r.packet).szOrderID, order65);
    }
    {
        auto r = orderBack(GatewayClienAndGamePay_Game2Client_to_the_account::SNew(kAcc, order65));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        EXPECT_EQ(static_cast<const GatewayClienAndGamePay_Game2Client_to_the_account&>(*r.packet).szOrderID, order65);
    }
    {
        auto r = orderBack(GatewayClienAndGamePay_Game2Client_Check_Receipt::SNew(kAcc, 0, tx32));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        EXPECT_EQ(static_cast<const GatewayClienAndGamePay_Game2Client_Check_Receipt&>(*r.packet).szTransaction_id,
                  tx32);
    }
    {
        // Both texts are full, so no zero byte separates them. The reader must split them by width
        // alone, 24 bytes and then 64, or the line would run into the name.
        auto r = orderBack(GatewayClienAndGameCose_Game2ClientCoseWorld::SNew(kAcc, name24, std::string(64, 'm')));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        const auto& m = static_cast<const GatewayClienAndGameCose_Game2ClientCoseWorld&>(*r.packet);
        EXPECT_EQ(m.szName, name24);
        EXPECT_EQ(m.szMessage, std::string(64, 'm'));
    }
    {
        // Without attachments the body is the bare 314 bytes. The full name runs straight into the
        // creation time and the full text into the attachment count, so reading past either field
        // would spoil its neighbour.
        SMailInfoToClient full = mail(1, {});
        full.szTextFile = text241;
        full.szSendName = std::string(37, 'n');
        auto r = orderBack(GatewayClienAndGameMail_Game2ClientMailInfo::SNew(kAcc, full));
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok);
        const auto& m = static_cast<const GatewayClienAndGameMail_Game2ClientMailInfo&>(*r.packet);
        EXPECT_EQ(m.stMailInfoToClient->szTextFile, text241);
        EXPECT_EQ(m.stMailInfoToClient->szSendName, std::string(37, 'n'));
    }

    // A line of twenty three-byte characters fits the 64-byte field.
    std::string line;
    for (int i = 0; i < 20; ++i) line += "字";
    bool ok = false;
    const auto lineBody = body(*GatewayClienAndGameCose_Client2GameCoseWorld::SNew(kAcc, line), &ok);
    EXPECT_TRUE(ok);
    // Twenty characters of three bytes are 60 bytes, so the text occupies bytes 8 to 67 of the
    // 72-byte body and four padding zeros remain.
    EXPECT_EQ(Bytes(lineBody.begin() + 8, lineBody.begin() + 68), textBytes(line));
    EXPECT_EQ(Bytes(lineBody.begin() + 68, lineBody.end()), zeros(4));

    // Texts wider than their field are refused, never cut.
    struct Over {
        std::shared_ptr<GNetPacket> msg;
        const char* field;
    };
    // The first three texts are one byte too long: 18 for a field of 17, 66 for 65, and 3001 for
    // 3000. The last has 22 characters, which sounds short for a 64-byte field but makes 66 bytes.
    const Over over[] = {
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(kAcc, std::string(18, 'c')), "szCodeShow"},
        {GatewayClienAndGamePay_Clien2GameCheckPayInfo::SNew(kAcc, 0, std::string(66, 'o')), "szOrderID"},
        {GatewayClienAndGamePay_Clien2Game_Check_Receipt::SNew(kAcc, 0, 0, std::string(3001, 'r')), "szReceipt"},
        {GatewayClienAndGameCose_Client2GameCoseWorld::SNew(kAcc, line + "字字"), "szMessage"},  // 66 bytes
    };
    for (const auto& o : over) {
        Bytes out;
        ByteWriter w(out);
        // Uses its own ByteWriter instead of body(), because the name of the refused field has to
        // be read from the writer after Write returns false.
        EXPECT_FALSE(o.msg->Write(w)) << o.field;
        // Compares the characters of the two C strings. EXPECT_EQ would compare the pointers,
        // which may differ for equal text.
        EXPECT_STREQ(w.failedField(), o.field);
    }
    // Seventeen bytes fill the gift-code field with no zero byte.
    EXPECT_TRUE([&] {
        bool good = false;
        // The boundary on the accepting side, 8 + 17 = 25 bytes. Together with the refused 18-byte
        // code above, it fixes the limit at exactly 17.
        body(*GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(kAcc, std::string(17, 'c')), &good);
        return good;
    }());
}

// Gift codes and receipts must not reach the log, while other fields stay readable there. The full
// strings are compared, so a change of spacing, field order or class name in toString also fails
// here.
TEST(CommerceSocialFamilies, LogTextMasksGiftCodesAndReceipts) {
    using namespace std::string_literals;
    const std::string code = "SECRETCODE123";
    const std::string receipt = "MIIT-receipt-payload";
    const auto gift = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(Uint64(0, 5), code);
    const auto shortGift = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode::SNew(Uint64(0, 5), "A"s);
    EXPECT_EQ(gift->toString(),
              "[GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode_38_20 AccountID=[Uint64 high=0 low=5] "
              "szCodeShow=******]");
    // One character and thirteen characters give the same line, so the mask is a constant and not
    // one asterisk per character.
    EXPECT_EQ(shortGift->toString(), gift->toString()) << "the length does not show either";
    const auto rc = GatewayClienAndGamePay_Clien2Game_Check_Receipt::SNew(Uint64(0, 5), 11, 0, receipt);
    // Searches the whole line, not just the field's place in it. The next check is needed as well,
    // because this one would also pass if the field were simply left out.
    EXPECT_EQ(rc->toString().find(receipt), std::string::npos);
    EXPECT_NE(rc->toString().find("szReceipt=******"), std::string::npos);
    // Masking is only in the log text: the bytes carry the code.
    const auto b = body(*gift);
    // The account id takes the first 8 bytes, so the code starts at offset 8 and is sent in full.
    EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 8 + code.size()), textBytes(code));

    // Other fields show as they are, records as their own text, lists joined by commas.
    EXPECT_EQ(
        GatewayClienAndGameShop_Game2ClienStrangeShopUpdate::SNew(Uint64(0, 1), shop(5, 0, {1, 2}, {3}))->toString(),
        "[GatewayClienAndGameShop_Game2ClienStrangeShopUpdate_35_10 AccountID=[Uint64 high=0 low=1] "
        "stStrangeShopInfoToClient=[SStrangeShopInfoToClient dwUpdateTime=5 dwShopType=0 listStrangeShopID=1,2 "
        "listItemNum=3]]");
    // A message with no fields of its own still shows its class, its codes and the account id. The
    // differing halves 2 and 3 show that high and low are not swapped in the text.
    EXPECT_EQ(GatewayClienAndGameFriend_Game2ClienSendFriendEnd::SNew(Uint64(2, 3))->toString(),
              "[GatewayClienAndGameFriend_Game2ClienSendFriendEnd_30_11 AccountID=[Uint64 high=2 low=3]]");
}

// A list count comes from the received bytes and must be checked against what is really left
// before elements are read. Each case has to come back as Malformed, neither accepted nor thrown.
TEST(CommerceSocialFamilies, ImpossibleCountsAreRefused) {
    GNetPacketCreator registry;
    registerAll(registry);
    struct Case {
        const char* what;
        int family;
        int packet;
        Bytes bytes;
    };
    // The byte counts are chosen close to the limit: 46 bytes for a 47-byte friend, 15 for a
    // 16-byte record, 8 for two attachments that need 16. In 35_4 the first list is validly empty
    // and the second claims 3 elements, 12 bytes, with 8 present. The largest positive count in
    // 38_14, times 8 bytes per card, does not fit in 32 bits, so a size computed in that width
    // would wrap.
    const Case cases[] = {
        {"30_1 negative count", 30, 1, cat({kAccBytes, hex("FF FF FF FF")})},
        {"30_1 count past the bytes", 30, 1, cat({kAccBytes, hex("01 00 00 00"), zeros(46)})},
        {"31_1 attachments past the bytes", 31, 1, cat({kAccBytes, zeros(302), hex("02 00 00 00"), zeros(8)})},
        {"35_4 second list cut", 35, 4, cat({kAccBytes, zeros(8), hex("00 00 00 00  03 00 00 00"), zeros(8)})},
        {"38_14 huge count", 38, 14, cat({kAccBytes, hex("FF FF FF 7F"), zeros(8)})},
        {"40_2 record cut", 40, 2, cat({kAccBytes, hex("01 00 00 00"), zeros(15)})},
        {"42_2 count only", 42, 2, cat({kAccBytes, hex("01 00 00 00")})},
        {"35_2 empty", 35, 2, {}},
    };
    for (const auto& c : cases) {
        // The last case passes a size of zero, and data() of an empty vector may be null, so the
        // size must be respected before the pointer is used.
        auto r = registry.GetNetPacket(c.family, c.packet, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.status, GNetPacketCreator::Status::Malformed) << c.what;
        // A refused body must leave no packet behind, so a caller cannot pick up a half-filled
        // message by overlooking the status.
        EXPECT_EQ(r.packet, nullptr) << c.what;
    }
    // Bytes after the last field are ignored.
    const auto extra = cat({kAccBytes, hex("00 00 00 00  AA BB")});
    // The body is complete after 12 bytes with a count of zero, and two more follow. A short body
    // is an error but a long one is not, so a caller cannot take Ok to mean that the length
    // matched exactly.
    auto r = registry.GetNetPacket(30, 1, extra.data(), extra.size());
    EXPECT_EQ(r.status, GNetPacketCreator::Status::Ok);
}
