// Families 21 to 26, 37 and 45. Sizes and bytes are written by hand from the message
// tables, never taken from our encoder.
#include <gtest/gtest.h>

#include "game/network/api/FieldValue.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "support/Hex.h"
#include "support/MessageRoundTrip.h"

using namespace game;

namespace {

using testsupport::bodyOf;
using testsupport::decode;
using testsupport::roundTripFamily;

// On the wire the account id is two little-endian 32-bit halves, the high one first, so this value
// gives 00 00 00 00 01 00 00 00 at the start of the bodies below.
const Uint64 kId(0, 1);

// Builds n records that differ in field id 1 (100, 101, 102 and so on) and keep their defaults
// elsewhere, so a list read back in the wrong order changes the log text. R needs a default
// constructor and SetValue; n must not be negative, because it is cast to an unsigned size.
template <class R>
std::vector<R> several(int n) {
    std::vector<R> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)].SetValue(1, 100 + i);
    return v;
}

// The name is outside ASCII to take multi-byte text through the round trip. It is stored in a
// fixed 37-byte field, so its length has no effect on the size of message 21_1.
SAvatarInfoToClient avatar() {
    SAvatarInfoToClient a;
    a.szPlayerName = "玩家";
    a.dwPlayerLevel = 12;
    return a;
}

// One row of the table: a message built with sample arguments and what it must report about
// itself. The pointer is to the base class, so messages of all families fit in one list and are
// checked through the common interface.
struct Golden {
    std::shared_ptr<GNetPacket> msg;
    int family;
    int packet;
    const char* key;
    // Size of the body alone, account id included. The family and packet codes are not part of it;
    // the registry receives them as separate arguments.
    std::size_t bytes;
};

// clang-format off
std::vector<Golden> goldenTable() {
    using V = std::vector<std::int32_t>;
    // Sizes are sums of field widths: 8 for the account id, 4 for an integer, 4 for a list count,
    // 1 for a field id sent as a byte. So 22_5 is 8 + 4 + 1 + 4 = 17, and 23_15 is 8 + 4 + 4 + 4
    // for account, result, amount and count, plus 4 * 4 for its list. Where a message carries a
    // list, the fixed part and the elements are kept apart in the expression. A new message needs
    // a row here, and the per-family counts in the tests below go up with it.
    return {
        // 21 player data
        {GatewayClienAndGameData_Game2ClienSendAvatarInfo::SNew(kId, "2026-01-01 00:00:00", "1", 1700000000, avatar()), 21, 1, "Gateway_ClienAndGameData_21_1", 309},
        {GatewayClienAndGameData_Game2ClienUpdateAvatarInfo::SNew(kId, 5, 13), 21, 2, "Gateway_ClienAndGameData_21_2", 16},
        {GatewayClienAndGameData_Game2ClienSendAccountInfo::SNew(kId, SAccountInfoToClient()), 21, 3, "Gateway_ClienAndGameData_21_3", 40},
        {GatewayClienAndGameData_Game2ClienUpdateAccountInfo::SNew(kId, 1, 500), 21, 4, "Gateway_ClienAndGameData_21_4", 16},
        {GatewayClienAndGameData_Game2ClienDataFinished::SNew(kId), 21, 5, "Gateway_ClienAndGameData_21_5", 8},
        {GatewayClienAndGameData_Clien2GameUpdateNewerGuideID::SNew(kId, 1001), 21, 6, "Gateway_ClienAndGameData_21_6", 12},
        {GatewayClienAndGameData_Client2GameUpdateFirstHeroID::SNew(kId, 9007), 21, 7, "Gateway_ClienAndGameData_21_7", 12},
        {GatewayClienAndGameData_Game2ClientUpdateFirstHeroID::SNew(kId, 0), 21, 8, "Gateway_ClienAndGameData_21_8", 12},
        // 22 items
        {GatewayClienAndGameItem_Clien2GameRequestItemInfo::SNew(kId), 22, 1, "Gateway_ClienAndGameItem_22_1", 8},
        {GatewayClienAndGameItem_Game2ClienSendItemInfo::SNew(kId, several<SItemInfoToClient>(3)), 22, 2, "Gateway_ClienAndGameItem_22_2", 12 + 12 * 3},
        {GatewayClienAndGameItem_Game2ClienDeleteItem::SNew(kId, 40), 22, 3, "Gateway_ClienAndGameItem_22_3", 12},
        {GatewayClienAndGameItem_Game2ClienCreateItem::SNew(kId, SItemInfoToClient()), 22, 4, "Gateway_ClienAndGameItem_22_4", 20},
        {GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kId, 40, 3, 7), 22, 5, "Gateway_ClienAndGameItem_22_5", 17},
        {GatewayClienAndGameItem_Clien2GameMoveItem::SNew(kId, 40, 41), 22, 6, "Gateway_ClienAndGameItem_22_6", 16},
        {GatewayClienAndGameItem_Game2ClienMoveItem::SNew(kId, 0), 22, 7, "Gateway_ClienAndGameItem_22_7", 12},
        {GatewayClienAndGameItem_Clien2GameUseItem::SNew(kId, 40), 22, 8, "Gateway_ClienAndGameItem_22_8", 12},
        {GatewayClienAndGameItem_Game2ClienUseItem::SNew(kId, 0), 22, 9, "Gateway_ClienAndGameItem_22_9", 12},
        {GatewayClienAndGameItem_Game2Clien_Popup_Window::SNew(kId, 90001, 500), 22, 10, "Gateway_ClienAndGameItem_22_10", 16},
        // 23 heroes
        {GatewayClientAndGameHero_Client2GameHeroInfo::SNew(kId), 23, 1, "Gateway_ClientAndGameHero_23_1", 8},
        {GatewayClientAndGameHero_Game2ClientHeroInfo::SNew(kId, several<SHeroInfoToClient>(2)), 23, 2, "Gateway_ClientAndGameHero_23_2", 12 + 24 * 2},
        {GatewayClientAndGameHero_Client2GameCompoundHero::SNew(kId, 9001), 23, 3, "Gateway_ClientAndGameHero_23_3", 12},
        {GatewayClientAndGameHero_Game2ClientCompoundHero::SNew(kId, 0), 23, 4, "Gateway_ClientAndGameHero_23_4", 12},
        {GatewayClientAndGameHero_Client2GameMoveHero::SNew(kId, 0, 12), 23, 5, "Gateway_ClientAndGameHero_23_5", 16},
        {GatewayClientAndGameHero_Game2ClientMoveHero::SNew(kId, 0), 23, 6, "Gateway_ClientAndGameHero_23_6", 12},
        {GatewayClientAndGameHero_Client2GameUplevelHero::SNew(kId, 1, V{12, 13, 14}), 23, 7, "Gateway_ClientAndGameHero_23_7", 16 + 4 * 3},
        {GatewayClientAndGameHero_Game2ClientUplevelHero::SNew(kId, 0), 23, 8, "Gateway_ClientAndGameHero_23_8", 12},
        {GatewayClientAndGameHero_Client2GameUpclassHero::SNew(kId, 1, 20), 23, 9, "Gateway_ClientAndGameHero_23_9", 16},
        {GatewayClientAndGameHero_Game2ClientUpclassHero::SNew(kId, 0), 23, 10, "Gateway_ClientAndGameHero_23_10", 12},
        {GatewayClientAndGameHero_GameNotifyClientCreateHero::SNew(kId, SHeroInfoToClient()), 23, 11, "Gateway_ClientAndGameHero_23_11", 32},
        {GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(kId, 3, 2, 1004), 23, 12, "Gateway_ClientAndGameHero_23_12", 17},
        {GatewayClientAndGameHero_GameNotifyClientDeleteHero::SNew(kId, 13), 23, 13, "Gateway_ClientAndGameHero_23_13", 12},
        {GatewayClientAndGameHero_Client2GameHeroDecompose::SNew(kId, V{12, 13}), 23, 14, "Gateway_ClientAndGameHero_23_14", 12 + 4 * 2},
        {GatewayClientAndGameHero_Game2ClientHeroDecompose::SNew(kId, 0, 300, V{1, 2, 3, 4}), 23, 15, "Gateway_ClientAndGameHero_23_15", 20 + 4 * 4},
        {GatewayClientAndGameHero_Client2GameUpsoaringHero::SNew(kId, 2), 23, 16, "Gateway_ClientAndGameHero_23_16", 12},
        {GatewayClientAndGameHero_Game2ClientUpsoaringHero::SNew(kId, 0), 23, 17, "Gateway_ClientAndGameHero_23_17", 12},
        {GatewayClientAndGameHero_ClientGameOut2InBattle::SNew(kId, 12, 0), 23, 18, "Gateway_ClientAndGameHero_23_18", 16},
        {GatewayClientAndGameHero_Game2ClientOut2InBattle::SNew(kId, 0), 23, 19, "Gateway_ClientAndGameHero_23_19", 12},
        {GatewayClientAndGameHero_ClientGameOut2Assist::SNew(kId, 12, 6), 23, 20, "Gateway_ClientAndGameHero_23_20", 16},
        {GatewayClientAndGameHero_Game2ClientOut2Assist::SNew(kId, 0), 23, 21, "Gateway_ClientAndGameHero_23_21", 12},
        {GatewayClientAndGameHero_ClientGameInBattle2InBattle::SNew(kId, 0, 1), 23, 22, "Gateway_ClientAndGameHero_23_22", 16},
        {GatewayClientAndGameHero_Game2ClientInBattle2InBattle::SNew(kId, 0), 23, 23, "Gateway_ClientAndGameHero_23_23", 12},
        {GatewayClientAndGameHero_ClientGameAssist2Assist::SNew(kId, 6, 7), 23, 24, "Gateway_ClientAndGameHero_23_24", 16},
        {GatewayClientAndGameHero_Game2ClientAssist2Assist::SNew(kId, 0), 23, 25, "Gateway_ClientAndGameHero_23_25", 12},
        // 24 equipment
        {GatewayClientAndGameEquipment_Client2GameEquipmentInfo::SNew(kId), 24, 1, "Gateway_ClientAndGameEquipment_24_1", 8},
        {GatewayClientAndGameEquipment_Game2ClientEquipmentInfo::SNew(kId, several<SEquipmentInfoToClient>(2)), 24, 2, "Gateway_ClientAndGameEquipment_24_2", 12 + 16 * 2},
        {GatewayClientAndGameEquipment_Client2GameCompoundEquipment::SNew(kId, 1101), 24, 3, "Gateway_ClientAndGameEquipment_24_3", 12},
        {GatewayClientAndGameEquipment_Game2ClientCompoundEquipment::SNew(kId, 0), 24, 4, "Gateway_ClientAndGameEquipment_24_4", 12},
        {GatewayClientAndGameEquipment_Client2GameMoveEquipment::SNew(kId, 36, 4), 24, 5, "Gateway_ClientAndGameEquipment_24_5", 16},
        {GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SNew(kId, 0), 24, 6, "Gateway_ClientAndGameEquipment_24_6", 12},
        {GatewayClientAndGameEquipment_Client2GameUplevelEquipment::SNew(kId, 4), 24, 7, "Gateway_ClientAndGameEquipment_24_7", 12},
        {GatewayClientAndGameEquipment_Client2GameMaxUplevelEquipment::SNew(kId, 4), 24, 8, "Gateway_ClientAndGameEquipment_24_8", 12},
        {GatewayClientAndGameEquipment_Game2ClientUplevelEquipment::SNew(kId, 0, 2), 24, 9, "Gateway_ClientAndGameEquipment_24_9", 16},
        {GatewayClientAndGameEquipment_Client2GameUpclassEquipment::SNew(kId, 4, 40), 24, 10, "Gateway_ClientAndGameEquipment_24_10", 16},
        {GatewayClientAndGameEquipment_Game2ClientUpclassEquipment::SNew(kId, 0), 24, 11, "Gateway_ClientAndGameEquipment_24_11", 12},
        {GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment::SNew(kId, SEquipmentInfoToClient()), 24, 12, "Gateway_ClientAndGameEquipment_24_12", 24},
        {GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment::SNew(kId, 4, 3, 10, 0), 24, 13, "Gateway_ClientAndGameEquipment_24_13", 21},
        {GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment::SNew(kId, 40), 24, 14, "Gateway_ClientAndGameEquipment_24_14", 12},
        {GatewayClientAndGameEquipment_Client2GameEquipmentDecompose::SNew(kId, V{18, 19, 36, 37, 38, 39}), 24, 15, "Gateway_ClientAndGameEquipment_24_15", 12 + 4 * 6},
        {GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose::SNew(kId, 0, 100, several<SBattleDropItemToClient>(3)), 24, 16, "Gateway_ClientAndGameEquipment_24_16", 20 + 8 * 3},
        // 25 treasures
        {GatewayClientAndGameTreasure_Client2GameTreasureInfo::SNew(kId), 25, 1, "Gateway_ClientAndGameTreasure_25_1", 8},
        {GatewayClientAndGameTreasure_Game2ClientTreasureInfo::SNew(kId, several<STreasureInfoToClient>(3)), 25, 2, "Gateway_ClientAndGameTreasure_25_2", 12 + 16 * 3},
        {GatewayClientAndGameTreasure_Client2GameCompoundTreasure::SNew(kId, 2001), 25, 3, "Gateway_ClientAndGameTreasure_25_3", 12},
        {GatewayClientAndGameTreasure_Game2ClientCompoundTreasure::SNew(kId, 0), 25, 4, "Gateway_ClientAndGameTreasure_25_4", 12},
        {GatewayClientAndGameTreasure_Client2GameMoveTreasure::SNew(kId, 40, 7), 25, 5, "Gateway_ClientAndGameTreasure_25_5", 16},
        {GatewayClientAndGameTreasure_Game2ClientMoveTreasure::SNew(kId, 0), 25, 6, "Gateway_ClientAndGameTreasure_25_6", 12},
        {GatewayClientAndGameTreasure_Client2GameUpclassTreasure::SNew(kId, 7, V{36, 37}), 25, 7, "Gateway_ClientAndGameTreasure_25_7", 16 + 4 * 2},
        {GatewayClientAndGameTreasure_Game2ClientUpclassTreasure::SNew(kId, 0), 25, 8, "Gateway_ClientAndGameTreasure_25_8", 12},
        {GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure::SNew(kId, STreasureInfoToClient()), 25, 9, "Gateway_ClientAndGameTreasure_25_9", 24},
        {GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure::SNew(kId, 7, 4, 120, 1), 25, 10, "Gateway_ClientAndGameTreasure_25_10", 21},
        {GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure::SNew(kId, 36), 25, 11, "Gateway_ClientAndGameTreasure_25_11", 12},
        // 26 fragments
        {GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo::SNew(kId), 26, 1, "Gateway_ClientAndGameBebrisInfo_26_1", 8},
        {GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo::SNew(kId, several<SBebrisInfoToClient>(4)), 26, 2, "Gateway_ClientAndGameBebrisInfo_26_2", 12 + 8 * 4},
        {GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris::SNew(kId, SBebrisInfoToClient()), 26, 3, "Gateway_ClientAndGameBebrisInfo_26_3", 16},
        {GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SNew(kId, 420001, 2, 5), 26, 4, "Gateway_ClientAndGameBebrisInfo_26_4", 17},
        {GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris::SNew(kId, 420001), 26, 5, "Gateway_ClientAndGameBebrisInfo_26_5", 12},
        // 37 box opening, 45 item use
        {GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN::SNew(kId, 50001, 36, 3), 37, 1, "Gateway_ClienAndGameOpencommit_37_1", 20},
        {GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT::SNew(kId, 0), 37, 2, "Gateway_ClienAndGameOpencommit_37_2", 12},
        {GatewayClienAndGameUse_Clien2GameUseItemNew::SNew(kId, 80001, 1), 45, 1, "Gateway_ClienAndGameUse_45_1", 16},
        {GatewayClienAndGameUse_Game2ClienUseReturn::SNew(kId, 0), 45, 2, "Gateway_ClienAndGameUse_45_2", 12},
    };
}
// clang-format on

}  // namespace

// Takes each message out and back: codes and key first, then the encoded size, then decoding
// through the registry. Building the packet from its codes alone proves that the registration
// points at the right class, which a direct decode would not show.
TEST(InventoryFamilies, EveryMessageFamilyPacketKeyAndBodySize) {
    const auto table = goldenTable();
    // One term per family, in table order, 79 in total, so a lost row shows up here before
    // anything else is compared.
    ASSERT_EQ(table.size(), 8u + 10u + 25u + 16u + 11u + 5u + 2u + 2u);
    // One registry holds all eight families, so this also shows that their codes can live side by
    // side without a clash.
    GNetPacketCreator creator;
    GatewayClienAndGameDataFamily::RegisterCreator(creator);
    GatewayClienAndGameItemFamily::RegisterCreator(creator);
    GatewayClientAndGameHeroFamily::RegisterCreator(creator);
    GatewayClientAndGameEquipmentFamily::RegisterCreator(creator);
    GatewayClientAndGameTreasureFamily::RegisterCreator(creator);
    GatewayClientAndGameBebrisInfoFamily::RegisterCreator(creator);
    GatewayClienAndGameOpencommitFamily::RegisterCreator(creator);
    GatewayClienAndGameUseFamily::RegisterCreator(creator);
    // The table and the registry must have the same size. Together with the lookup of each row
    // below, this catches a class that is registered but has no row.
    ASSERT_EQ(creator.entries().size(), table.size());
    for (const auto& g : table) {
        // Adds the packet key to any failure inside the loop, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(g.key);
        EXPECT_EQ(g.msg->FamilyID(), g.family);
        EXPECT_EQ(g.msg->PacketID(), g.packet);
        EXPECT_EQ(g.msg->PacketKey(), g.key);
        // Starts as false for each row, so a success has to be reported by this encoding and
        // cannot be left over from the previous one.
        bool ok = false;
        const auto bytes = bodyOf(*g.msg, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(bytes.size(), g.bytes);

        // The registry builds the same class from the codes and reads the body back to
        // the same log text.
        auto got = creator.GetNetPacket(g.family, g.packet, bytes.data(), bytes.size());
        // Fatal because the next lines dereference the packet. It ends the whole test, so the rows
        // after a failing one are not checked in that run.
        ASSERT_EQ(got.status, GNetPacketCreator::Status::Ok);
        EXPECT_EQ(got.packet->ClassName(), g.msg->ClassName());
        // The log text lists the fields with their values, so one comparison covers the content of
        // any message without code for its type.
        EXPECT_EQ(got.packet->toString(), g.msg->toString());
        // One byte short is refused.
        auto shortBody = creator.GetNetPacket(g.family, g.packet, bytes.data(), bytes.size() - 1);
        // For 22_2 this leaves 47 bytes: the count still says 3, but the third record has only 11
        // of its 12 bytes. The subtraction cannot wrap, as the shortest body in the table is 8
        // bytes.
        EXPECT_EQ(shortBody.status, GNetPacketCreator::Status::Malformed);
    }
}

// The names are irregular (Clien next to Client, underscores in some, a missing 2 in others) and
// they appear in log texts and in the error for a duplicate registration. Tidying the spelling of
// a class would change those outputs, so a few of the odd ones are pinned here.
TEST(InventoryFamilies, ClassNamesKeepTheirSpelling) {
    EXPECT_EQ(GatewayClienAndGameItem_Game2Clien_Popup_Window::SClassName(),
              "GatewayClienAndGameItem_Game2Clien_Popup_Window");
    EXPECT_EQ(GatewayClienAndGameData_Client2GameUpdateFirstHeroID::SClassName(),
              "GatewayClienAndGameData_Client2GameUpdateFirstHeroID");
    EXPECT_EQ(GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN::SClassName(),
              "GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN");
    // The hero requests for moving between places begin with ClientGame, while their replies begin
    // with Game2Client, so one name cannot be derived from the other.
    EXPECT_EQ(GatewayClientAndGameHero_ClientGameOut2InBattle::SClassName(),
              "GatewayClientAndGameHero_ClientGameOut2InBattle");
    EXPECT_EQ(GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SClassName(),
              "GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris");
}

// Pins the width of the field id in the update messages. It is a single signed byte in families 22
// to 26 and a 4-byte integer in 21_2 and 21_4, so the two layouts must not be swapped for one
// another.
TEST(InventoryFamilies, FieldUpdatesCarryAOneByteFieldId) {
    struct Case {
        // Label printed when a case fails, since the bytes alone do not say which message they
        // belong to.
        const char* what;
        std::shared_ptr<GNetPacket> msg;
        std::vector<std::uint8_t> golden;
    };
    // The spacing in the hex texts marks the field borders: account id, slot or item id, field id,
    // value and, for 24_13 and 25_10, the follow flag. Integers are little-endian, so 86400 =
    // 0x00015180 is written 80 51 01 00.
    const Case cases[] = {
        // account (0, 1), slot 40, field 3, value 7
        {"22_5", GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kId, 40, 3, 7),
         hex("00 00 00 00 01 00 00 00  28 00 00 00  03  07 00 00 00")},
        // slot 3, field 2 (move) into transit slot 2147483647
        {"23_12", GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(kId, 3, 2, 2147483647),
         hex("00 00 00 00 01 00 00 00  03 00 00 00  02  FF FF FF 7F")},
        // slot 4, field 3 (level) 10, not following a hero
        {"24_13", GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment::SNew(kId, 4, 3, 10, 0),
         hex("00 00 00 00 01 00 00 00  04 00 00 00  03  0A 00 00 00  00 00 00 00")},
        // slot 7, field 4 (experience) 120, following a hero
        {"25_10", GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure::SNew(kId, 7, 4, 120, 1),
         hex("00 00 00 00 01 00 00 00  07 00 00 00  04  78 00 00 00  01 00 00 00")},
        // fragment 420001 = 0x000668A1, field 2 (count) 5
        {"26_4", GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SNew(kId, 420001, 2, 5),
         hex("00 00 00 00 01 00 00 00  A1 68 06 00  02  05 00 00 00")},
        // 21_2 and 21_4 carry a four-byte field id: 300 = 2C 01 00 00
        {"21_2", GatewayClienAndGameData_Game2ClienUpdateAvatarInfo::SNew(kId, 300, -1),
         hex("00 00 00 00 01 00 00 00  2C 01 00 00  FF FF FF FF")},
        {"21_4", GatewayClienAndGameData_Game2ClienUpdateAccountInfo::SNew(kId, 17, 86400),
         hex("00 00 00 00 01 00 00 00  11 00 00 00  80 51 01 00")},
    };
    for (const auto& c : cases) EXPECT_EQ(bodyOf(*c.msg), c.golden) << c.what;

    // Read from the wire: the byte sits between two i32, so the later fields land right.
    bool ok = false;
    // The values are chosen to differ from one another, so two swapped fields cannot pass
    // unnoticed. 13 is slot 19 and E8 03 is 1000.
    auto eq = decode<GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment>(
        hex("00 00 00 02 05 00 00 00  13 00 00 00  02  E8 03 00 00  01 00 00 00"), &ok);
    ASSERT_TRUE(ok);
    // The first four bytes, 00 00 00 02, are the high half. Read as little-endian they give
    // 0x02000000, while the low half gives 5; with the halves exchanged the result would be a
    // different account.
    EXPECT_EQ(eq->llAccountID, Uint64(0x02000000, 5));
    EXPECT_EQ(eq->dwEquipmentPos, 19);
    EXPECT_EQ(eq->byType, 2);
    EXPECT_EQ(eq->dwValue, 1000);
    EXPECT_EQ(eq->dwIsFollowHero, 1);
    // A field id byte 0xFF reads as -1, which no record has.
    auto hero = decode<GatewayClientAndGameHero_GameNotifyClientUpdateHero>(
        hex("00 00 00 00 01 00 00 00  03 00 00 00  FF  07 00 00 00"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(hero->byType, -1);
    // Carries the odd field id through to a record, the way an update is applied: byType selects
    // the field and dwValue is the new content. SetValue has no field -1, so the 7 goes nowhere.
    SHeroInfoToClient h;
    h.dwPos = 3;
    // Taken after dwPos is set, so the comparison covers a record that holds something and not
    // just the defaults.
    const auto before = h.toString();
    h.SetValue(hero->byType, hero->dwValue);
    EXPECT_EQ(h.toString(), before);

    // Bytes from a sender that wrote the field id as an i32: the value lands three bytes
    // early, which is why the width is part of the declaration.
    auto shifted = decode<GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment>(
        hex("00 00 00 00 01 00 00 00  04 00 00 00  03 00 00 00  0A 00 00 00  00 00 00"), &ok);
    // Decoding still succeeds: the message needs 21 bytes and gets 23, and the two left over are
    // not an error. A wrong width therefore shows only in the values, not in ok.
    EXPECT_TRUE(ok);
    EXPECT_EQ(shifted->byType, 3);
    // After the 03 the reader takes 00 00 00 0A as the value. The 10 that was meant sits in the
    // top byte, which makes it 0x0A000000, or 167772160.
    EXPECT_EQ(shifted->dwValue, 0x0A000000);
    EXPECT_EQ(shifted->dwIsFollowHero, 0);
}

// Fixes the order of the fields in requests, where a round trip would not help: an encoder and a
// decoder that both swap two integers still agree with each other. Only bytes written by hand
// reveal that.
TEST(InventoryFamilies, RequestBodies) {
    struct Case {
        const char* what;
        std::shared_ptr<GNetPacket> msg;
        std::vector<std::uint8_t> golden;
    };
    using V = std::vector<std::int32_t>;
    // Lists go out as a 4-byte count and then their elements, so 23_7 ends with 03 and the three
    // slots. In the last case the low half of the account is -1 and appears as FF FF FF FF behind
    // the high half 1, and 9012 = 0x2334 becomes 34 23 00 00.
    const Case cases[] = {
        // hero slot 1 eats slots 12, 13, 14: count 3 then the slots
        {"23_7", GatewayClientAndGameHero_Client2GameUplevelHero::SNew(kId, 1, V{12, 13, 14}),
         hex("00 00 00 00 01 00 00 00  01 00 00 00  03 00 00 00  0C 00 00 00 0D 00 00 00 0E 00 00 00")},
        // treasure from bag slot 40 onto hero 2, button 1: source first, then gear slot 7
        {"25_5", GatewayClientAndGameTreasure_Client2GameMoveTreasure::SNew(kId, 40, 7),
         hex("00 00 00 00 01 00 00 00  28 00 00 00  07 00 00 00")},
        // refining with nothing eaten still goes out, with a zero count
        {"25_7", GatewayClientAndGameTreasure_Client2GameUpclassTreasure::SNew(kId, 7, V{}),
         hex("00 00 00 00 01 00 00 00  07 00 00 00  00 00 00 00")},
        // box item 50001 = 0xC351 in slot 36, open 3
        {"37_1", GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN::SNew(kId, 50001, 36, 3),
         hex("00 00 00 00 01 00 00 00  51 C3 00 00  24 00 00 00  03 00 00 00")},
        // item 80001 = 0x013881, one
        {"45_1", GatewayClienAndGameUse_Clien2GameUseItemNew::SNew(kId, 80001, 1),
         hex("00 00 00 00 01 00 00 00  81 38 01 00  01 00 00 00")},
        {"21_7", GatewayClienAndGameData_Client2GameUpdateFirstHeroID::SNew(Uint64(1, -1), 9012),
         hex("01 00 00 00 FF FF FF FF  34 23 00 00")},
    };
    // Vectors are compared whole, so a body that is too long or too short fails just like a wrong
    // byte.
    for (const auto& c : cases) EXPECT_EQ(bodyOf(*c.msg), c.golden) << c.what;
}

// Decodes server lists from bytes that did not come from the encoder: a filled list, an empty one,
// one whose count is too high, and a message with a whole record in its middle.
TEST(InventoryFamilies, ListPushesFromHandWrittenBytes) {
    // 24_16: result 0, money 100, two reward lines (90001 x 500, 41001 x 2).
    bool ok = false;
    // The fixed part is 8 + 4 + 4 + 4 = 20 bytes, and each reward line adds two integers. 90001 =
    // 0x00015F91 gives 91 5F 01 00, and its amount of 500 gives F4 01 00 00.
    auto smelt = decode<GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose>(
        hex("00 00 00 00 01 00 00 00  00 00 00 00  64 00 00 00  02 00 00 00"
            "91 5F 01 00 F4 01 00 00  29 A0 00 00 02 00 00 00"),
        &ok);
    ASSERT_TRUE(ok);
    // Fatal, because the checks that follow index into the list.
    ASSERT_EQ(smelt->listItem.size(), 2u);
    EXPECT_EQ(smelt->listItem[0].toString(), "[SBattleDropItemToClient dwItemID=90001 dwItemCnt=500]");
    EXPECT_EQ(smelt->listItem[1].dwItemID, 41001);
    // Records inside a message get the flag as well, not only those read on their own.
    EXPECT_TRUE(smelt->listItem[1].isFromServer);

    // 23_2 with a count of 0 is 12 bytes and empty; a count beyond the bytes is refused.
    auto none = decode<GatewayClientAndGameHero_Game2ClientHeroInfo>(hex("00 00 00 00 01 00 00 00  00 00 00 00"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(none->listHeroInfoToClient.empty());
    // The count promises two heroes of 24 bytes each, 48 in total, but only 47 follow. That is the
    // tightest case: a check that merely asked for some remaining bytes would let it through.
    auto lying = decode<GatewayClientAndGameHero_Game2ClientHeroInfo>(
        cat({hex("00 00 00 00 01 00 00 00  02 00 00 00"), zeros(24 + 23)}), &ok);
    EXPECT_FALSE(ok);
    // Although the first hero is complete, it is not kept. A failed decode still hands back a
    // message object, and its list is empty rather than half filled.
    EXPECT_TRUE(lying->listHeroInfoToClient.empty());

    // 21_1: 8 + 27 + 25 + 4 + 245 bytes, the avatar record inline at offset 64.
    const auto golden = cat({hex("00 00 00 00 05 00 00 00"), textBytes("2026"), zeros(23), textBytes("5"), zeros(24),
                             hex("00 F1 53 65"), textBytes("abc"), zeros(34), hex("64 00 00 00"), zeros(4 * 51)});
    // Checks the hand-made input before it is used. The texts and their padding give 4 + 23 = 27
    // and 1 + 24 = 25 bytes, and the avatar is 37 for the name, 4 for the picture and 4 * 51 for
    // the rest, 245 in all.
    ASSERT_EQ(golden.size(), 309u);
    auto info = decode<GatewayClienAndGameData_Game2ClienSendAvatarInfo>(golden, &ok);
    ASSERT_TRUE(ok);
    // The zeros that fill the fixed width are not part of the text: the value ends at the first of
    // them.
    EXPECT_EQ(info->szOpenServerTime, "2026");
    EXPECT_EQ(info->szAccountID, "5");
    // The bytes 00 F1 53 65 in little-endian order, 1700000000 in decimal, which still fits a
    // signed 32-bit integer.
    EXPECT_EQ(info->dwNowTime, 0x6553F100);
    // In memory the record is reached through a pointer, but on the wire it has neither a length
    // nor a marker in front: its name starts right after the time, at 8 + 27 + 25 + 4 = 64.
    EXPECT_EQ(info->stAvatarInfoToClient->szPlayerName, "abc");
    EXPECT_EQ(info->stAvatarInfoToClient->dwHeadPic, 100);
    EXPECT_TRUE(info->stAvatarInfoToClient->isFromServer);
    // Writing the message again must restore the padding too, so the zeros after each text are
    // compared along with the values.
    EXPECT_EQ(bodyOf(*info), golden);
}

// The texts are compared in full, because the tests above use toString as their measure of
// equality. The format is the class name with family and packet codes attached, then name=value
// pairs separated by spaces.
TEST(InventoryFamilies, LogTexts) {
    EXPECT_EQ(GatewayClienAndGameData_Game2ClienDataFinished::SNew(Uint64(0, 5))->toString(),
              "[GatewayClienAndGameData_Game2ClienDataFinished_21_5 AccountID=[Uint64 high=0 low=5]]");
    // The three values differ, so the text shows which field each of them reached. The nested
    // record prints its own brackets inside those of the message.
    SItemInfoToClient item;
    item.dwItemID = 7;
    item.dwPos = 36;
    item.dwNum = 2;
    EXPECT_EQ(GatewayClienAndGameItem_Game2ClienCreateItem::SNew(kId, item)->toString(),
              "[GatewayClienAndGameItem_Game2ClienCreateItem_22_4 AccountID=[Uint64 high=0 low=1] "
              "pItemInfoToClient=[SItemInfoToClient dwItemID=7 dwPos=36 dwNum=2]]");
    // The label of the account field depends on the message: llAccountID here, AccountID in the
    // two above. A list of integers is joined with commas and has no spaces or brackets.
    EXPECT_EQ(GatewayClientAndGameHero_Client2GameHeroDecompose::SNew(kId, std::vector<std::int32_t>{12, 13})->toString(),
              "[GatewayClientAndGameHero_Client2GameHeroDecompose_23_14 llAccountID=[Uint64 high=0 low=1] "
              "listHeroPos=12,13]");
}


// Runs the shared round-trip helper for each family. The null pointer only carries the family type
// into the call; there is no object behind it. A new family needs its own line here, since nothing
// collects them automatically.
TEST(InventoryFamilies, EveryMessageReadsBackWhatItWrote) {
    roundTripFamily(static_cast<GatewayClienAndGameDataFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameItemFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClientAndGameHeroFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClientAndGameEquipmentFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClientAndGameTreasureFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClientAndGameBebrisInfoFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameOpencommitFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameUseFamily*>(nullptr));
}

// Checks each registrar on its own: packet ids run from 1 without gaps, in order, and registering
// the same family a second time is refused with an exception.
TEST(InventoryFamilies, RegistrarsRegisterInPacketOrderOnce) {
    struct Case {
        // A plain function pointer is enough, because RegisterCreator is called without a family
        // object.
        void (*registerCreator)(GNetPacketCreator&);
        int family;
        int count;
        // The class registered as packet 1. It labels the case in failures and is also the name
        // expected in the duplicate error.
        const char* firstClass;
    };
    const Case cases[] = {
        {&GatewayClienAndGameDataFamily::RegisterCreator, 21, 8, "GatewayClienAndGameData_Game2ClienSendAvatarInfo"},
        {&GatewayClienAndGameItemFamily::RegisterCreator, 22, 10, "GatewayClienAndGameItem_Clien2GameRequestItemInfo"},
        {&GatewayClientAndGameHeroFamily::RegisterCreator, 23, 25, "GatewayClientAndGameHero_Client2GameHeroInfo"},
        {&GatewayClientAndGameEquipmentFamily::RegisterCreator, 24, 16,
         "GatewayClientAndGameEquipment_Client2GameEquipmentInfo"},
        {&GatewayClientAndGameTreasureFamily::RegisterCreator, 25, 11,
         "GatewayClientAndGameTreasure_Client2GameTreasureInfo"},
        {&GatewayClientAndGameBebrisInfoFamily::RegisterCreator, 26, 5,
         "GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo"},
        {&GatewayClienAndGameOpencommitFamily::RegisterCreator, 37, 2,
         "GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN"},
        {&GatewayClienAndGameUseFamily::RegisterCreator, 45, 2, "GatewayClienAndGameUse_Clien2GameUseItemNew"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstClass);
        // A new registry for each family, so that index i in its entries can be matched with
        // packet i + 1 and no other family shifts the positions.
        GNetPacketCreator creator;
        c.registerCreator(creator);
        const auto& entries = creator.entries();
        // Fatal, because the loop below indexes up to count and would read past the end of a
        // shorter list.
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].family, c.family);
            EXPECT_EQ(entries[static_cast<std::size_t>(i)].packet, i + 1);
        }
        // The ids just outside the range, 0 and count + 1, must not be found. For family 22 that
        // means 0 and 11.
        EXPECT_EQ(creator.find(c.family, 0), nullptr);
        EXPECT_EQ(creator.find(c.family, c.count + 1), nullptr);
        try {
            c.registerCreator(creator);
            // Reached only if the second call returned normally. By default FAIL records the
            // failure and leaves the test with a return, so the catch below does not swallow it.
            FAIL() << "second registration accepted";
        } catch (const std::exception& e) {
            // The error names the class of packet 1, which shows that the second run is stopped at
            // its very first entry. The space before the colon is part of the text.
            EXPECT_EQ(std::string(e.what()), std::string("Class exist : ") + c.firstClass);
        }
    }
}
