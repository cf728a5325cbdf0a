// Golden bytes are hand-written from the wire format, never produced by our encoder.
#include <gtest/gtest.h>

#include "support/Hex.h"
#include "support/MessageRoundTrip.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

using namespace game;

namespace {

using testsupport::decode;
using testsupport::roundTripFamily;

// Gives the fields alone, without the frame header. The result of Write is handed out only when
// asked for; after a refusal the returned bytes are no complete body and should not be compared.
std::vector<std::uint8_t> body(const GNetPacket& m, bool* ok = nullptr) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    const bool good = m.Write(w);
    if (ok) *ok = good;
    return out;
}

// Takes both ids from the message itself, so a golden frame checks the ids as well as the fields.
std::vector<std::uint8_t> frameOf(const GNetPacket& m) {
    return FrameWriter::frame(m.FamilyID(), m.PacketID(), body(m));
}


}  // namespace

TEST(Frame, EmptyBodiesOfHeartbeatAndEnterGame) {
    // The first two bytes are the length, low byte first. It counts the family byte, the packet
    // byte and the body, but not itself, so an empty body gives 2. Then come family 12 (0C) and
    // packet 2.
    EXPECT_EQ(frameOf(*GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat::SNew()), hex("02 00 0C 02"));
    EXPECT_EQ(frameOf(*GatewayClienAndGatewayLogin_Client2GatewayEnterGame::SNew()), hex("02 00 0B 02"));
}

TEST(Frame, GatewayLoginCarriesTheIdHighHalfFirst) {
    auto m = GatewayClienAndGatewayLogin_Client2GatewayLogin::SNew(Uint64(0, 5));
    // The length is 0A, or 10: two id bytes and eight of body. The high half goes first, yet
    // within each half the low byte leads, so 5 is written as 05 00 00 00.
    EXPECT_EQ(frameOf(*m), hex("0A 00 0B 01  00 00 00 00  05 00 00 00"));
    // Different values in the two halves would show a swap, and -1 in the low half must fill its
    // four bytes without touching the high one.
    auto id = Uint64(1, -1);
    EXPECT_EQ(body(*GatewayClienAndGatewayLogin_Client2GatewayLogin::SNew(id)), hex("01 00 00 00 FF FF FF FF"));
}

TEST(Frame, PlayerInfoWorkedExample) {
    // The body is 8 bytes of id, 1 of NeedCreate and 37 of name, 46 in all; with the two id bytes
    // that makes 48, or 30 in hex. The three letters leave 34 bytes of the name to fill with
    // zeros.
    const auto golden = cat({hex("30 00 0B 04  00 00 00 00  05 00 00 00  01  61 62 63"), zeros(34)});
    auto m = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SNew(Uint64(0, 5), 1, std::string("abc"));
    EXPECT_EQ(frameOf(*m), golden);

    bool ok = false;
    // Decoding starts after the four header bytes: two of length, one of family and one of packet.
    auto back = decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>({golden.begin() + 4, golden.end()}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->AccountID, Uint64(0, 5));
    EXPECT_EQ(back->NeedCreate, 1);
    EXPECT_EQ(back->PlayerName, "abc");
}

TEST(Frame, BodySizesOfFixedMessages) {
    struct Case {
        std::shared_ptr<GNetPacket> msg;
        std::size_t bytes;
    };
    // Texts take their full width whatever they hold, so short or empty ones do for measuring. The
    // request to select a server, for example, is 8 bytes of id and two numbers of 2 bytes each,
    // 12 in all.
    const Case cases[] = {
        {AccountClientAndAccountLogin_Client2AccountLogin::SNew("a", "b", 1), 38},
        {AccountClientAndAccountLogin_Client2AccountSelectServer::SNew(Uint64(), 1, 2), 12},
        {AccountClientAndAccountLogin_Account2ClientSelectServer::SNew(0, Uint64(), "h", 1), 27},
        {AccountClientAndAccountLogin_Client2AccountSDKLogin::SNew(0, 0, "", "", ""), 607},
        {GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer::SNew(Uint64(), 1, "n"), 49},
        {GatewayClienAndGameGM_Clien2GameGMUpdateAvatar::SNew(Uint64(), 5, 100, "0"), 31},
        {GatewayClienAndGameGM_Clien2GameGMCreateItem::SNew(Uint64(), 1, 1), 16},
        {GatewayClienAndGameGM_Clien2GameGMUpdateAccount::SNew(Uint64(), 1, 1), 13},
    };
    for (const auto& c : cases) EXPECT_EQ(body(*c.msg).size(), c.bytes) << c.msg->ClassName();
}

TEST(Codec, SelectServerReplyWithPortAbove32767) {
    // Res 0, id (0, 7), "127.0.0.1" in 16 bytes, port 40000 = 0x9C40.
    const auto golden = cat({hex("00  00 00 00 00  07 00 00 00"), textBytes("127.0.0.1"), zeros(7), hex("40 9C")});
    // Checks the hand-written bytes first, 1 + 8 + 16 + 2, so that a slip in the test data is not
    // taken for a fault of the decoder.
    ASSERT_EQ(golden.size(), 27u);
    bool ok = false;
    auto m = decode<AccountClientAndAccountLogin_Account2ClientSelectServer>(golden, &ok);
    ASSERT_TRUE(ok);
    // The port is read without a sign. The same two bytes, 40 9C, give -25536 where a field is
    // signed, as in the test of narrow integers.
    EXPECT_EQ(m->Port, 40000);
    EXPECT_EQ(m->IP, "127.0.0.1");
    EXPECT_EQ(m->AccountID, Uint64(0, 7));
    // Writing the decoded message again must give the same bytes, including the zeros after the
    // address.
    EXPECT_EQ(body(*m), golden);
}

TEST(Codec, ServerInfoIs37Bytes) {
    // group 1, server -2, "S1" in 25 bytes, state 2, opened 0x5F5E1000.
    const auto golden = cat({hex("01 00  FE FF"), textBytes("S1"), zeros(23), hex("02 00 00 00  00 10 5E 5F")});
    // Two bytes each for group and server, 25 for the name and four each for state and opening
    // time.
    ASSERT_EQ(golden.size(), 37u);
    ByteReader r(golden.data(), golden.size());
    auto s = ServerInfo::Read(r);
    ASSERT_TRUE(r.ok());
    // Nothing may be left over: records follow one another in a list without separators, so a
    // wrong length would shift every record after the first.
    EXPECT_EQ(r.left(), 0u);
    EXPECT_EQ(s.groupID, 1);
    EXPECT_EQ(s.serverID, -2);
    EXPECT_EQ(s.serverName, "S1");
    EXPECT_EQ(s.dwPlayerLoginState, 2);
    EXPECT_EQ(s.dwOpenServerTime, 0x5F5E1000);
    // The flag has no byte on the wire. Reading sets it, so a record that came in can be told from
    // one made locally, and writing leaves it out, as the comparison below shows.
    EXPECT_TRUE(s.isFromServer);
    EXPECT_FALSE(ServerInfo().isFromServer);

    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    ServerInfo::Write(s, w);
    EXPECT_EQ(out, golden);
}

TEST(Codec, SignExtensionOfNarrowIntegers) {
    // NeedCreate byte 0xFF reads -1; an i16 0x9C40 reads -25536.
    auto info = decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>(cat({zeros(8), hex("FF"), zeros(37)}));
    EXPECT_EQ(info->NeedCreate, -1);
    auto sel = decode<AccountClientAndAccountLogin_Client2AccountSelectServer>(cat({zeros(8), hex("40 9C  FF 7F")}));
    EXPECT_EQ(sel->GroupID, -25536);
    EXPECT_EQ(sel->ServerID, 32767);

    // Written as their low bits: 200 -> C8 reads back -56; 40000 -> 40 9C reads back -25536.
    auto gm = GatewayClienAndGameGM_Clien2GameGMUpdateAccount::SNew(Uint64(), 200, 0);
    // Byte 8 is the first after the id. C8 is 200, and read back as a signed byte it is 200 - 256
    // = -56.
    EXPECT_EQ(body(*gm)[8], 0xC8);
    auto gm2 = decode<GatewayClienAndGameGM_Clien2GameGMUpdateAccount>(body(*gm));
    EXPECT_EQ(gm2->byType, -56);
    auto s2 = decode<AccountClientAndAccountLogin_Client2AccountSelectServer>(
        body(*AccountClientAndAccountLogin_Client2AccountSelectServer::SNew(Uint64(), 40000, 0)));
    // The value does not survive the round trip: 40000 - 65536 = -25536. Only numbers from -32768
    // to 32767 come back unchanged from such a field.
    EXPECT_EQ(s2->GroupID, -25536);
}

TEST(Codec, FixedTextZeroFillAndFullWidth) {
    // 37 bytes of text, no terminator: read back whole.
    const std::string exact = "一二三四五六七八九十一二x";  // 36 + 1
    // Each of the twelve Chinese characters takes 3 bytes in UTF-8, and the x fills the last
    // place. A reader that expected a closing zero would lose it or run past the field.
    ASSERT_EQ(exact.size(), 37u);
    // The nine zeros stand for the id and NeedCreate, so the text begins exactly where the name
    // does.
    auto m = decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>(cat({zeros(9), textBytes(exact)}));
    EXPECT_EQ(m->PlayerName, exact);
    // Four bytes then zeros: those four bytes.
    auto m2 = decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>(cat({zeros(9), textBytes("abcd"), zeros(33)}));
    EXPECT_EQ(m2->PlayerName, "abcd");
    // A str17 with a 5-byte text: the text and 12 zeros.
    auto login = AccountClientAndAccountLogin_Client2AccountLogin::SNew("hello", "", 0);
    auto b = body(*login);
    // The name is the first field, so its 17 bytes can be cut from the front of the body.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 17), cat({textBytes("hello"), zeros(12)}));
}

TEST(Codec, OverlongTextIsRefusedNotCut) {
    struct Case {
        std::string name;
        bool fits;
    };
    // The limit is 17 bytes, not 17 characters, and no place is kept for a closing zero. Five
    // Chinese characters need 15 bytes and fit, while six need 18 and do not.
    const Case cases[] = {
        {std::string(17, 'a'), true},
        {std::string(18, 'a'), false},
        {"一二三四五", true},     // 15 bytes
        {"一二三四五六", false},  // 18 bytes: cutting would split a character
    };
    for (const auto& c : cases) {
        bool ok = false;
        auto out = body(*AccountClientAndAccountLogin_Client2AccountLogin::SNew(c.name, "pw", 0), &ok);
        EXPECT_EQ(ok, c.fits) << c.name;
    }
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    EXPECT_FALSE(AccountClientAndAccountLogin_Client2AccountLogin::SNew(std::string(18, 'a'), "", 0)->Write(w));
    // The writer remembers which field was refused, so a caller can say what was too long. The
    // password is empty here, which leaves the name as the only possible cause.
    EXPECT_STREQ(w.failedField(), "Name");
}

TEST(Codec, ArraysCarryACountFirst) {
    auto empty = AccountClientAndAccountLogin_Account2ClientServerListInfo::SNew(std::vector<ServerInfo>{});
    // An empty list still writes its count, four zero bytes; a body without any bytes is
    // malformed, as the next test shows.
    EXPECT_EQ(body(*empty), hex("00 00 00 00"));
    std::vector<ServerInfo> list(3);
    for (int i = 0; i < 3; ++i) list[i].serverID = i + 1;
    auto three = AccountClientAndAccountLogin_Account2ClientServerListInfo::SNew(list);
    auto b = body(*three);
    // Three records of 37 bytes after a count of 4 make 115 bytes.
    EXPECT_EQ(b.size(), 4u + 37u * 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 4), hex("03 00 00 00"));
}

TEST(Codec, MalformedBodiesAreRefused) {
    // One complete record: group 1, server 2 and 33 zeros for the name, the state and the opening
    // time.
    const auto oneServer = cat({hex("01 00 02 00"), zeros(33)});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // A count is believed only as far as the bytes bear it out: negative, far too large, or just
    // one more than the records present. The last case lacks a single byte of its one record.
    const Case cases[] = {
        {"empty", {}},
        {"count only", hex("01 00 00 00")},
        {"negative count", cat({hex("FF FF FF FF"), oneServer})},
        {"huge count", cat({hex("FF FF FF 7F"), oneServer})},
        {"count past the bytes", cat({hex("02 00 00 00"), oneServer})},
        {"short record", cat({hex("01 00 00 00"), zeros(36)})},
    };
    for (const auto& c : cases) {
        // Starts as true, so the check passes only if decoding really reports the failure.
        bool ok = true;
        auto m = decode<AccountClientAndAccountLogin_Account2ClientServerListInfo>(c.bytes, &ok);
        EXPECT_FALSE(ok) << c.what;
        // A message object comes back even after a failure, and its list must be empty, so no
        // half-read records are passed on.
        EXPECT_TRUE(m->ServerList.empty()) << c.what;
    }
    bool ok = false;
    // The same record with a matching count is accepted, which shows that the cases above failed
    // because of their counts and lengths.
    auto m = decode<AccountClientAndAccountLogin_Account2ClientServerListInfo>(cat({hex("01 00 00 00"), oneServer}), &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(m->ServerList.size(), 1u);
    EXPECT_EQ(m->ServerList[0].serverID, 2);

    // One byte short of 11_4; extra bytes after the last field are ignored.
    decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>(zeros(45), &ok);
    EXPECT_FALSE(ok);
    decode<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo>(zeros(50), &ok);
    EXPECT_TRUE(ok);
}

TEST(Message, KeysAndLogNames) {
    // The key ends in the family and packet numbers. Token(), checked at the end, is those two
    // numbers alone.
    EXPECT_EQ(AccountClientAndAccountLogin_Account2ClientLogin::SPacketKey(), "Account_ClientAndAccountLogin_1_6");
    EXPECT_EQ(GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SPacketKey(), "Gateway_ClienAndGatewayLogin_11_4");
    EXPECT_EQ(GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat::SPacketKey(),
              "Gateway_ClienAndGatewayHeartBeat_12_1");
    EXPECT_EQ(GatewayClienAndGameGM_Clien2GameGMUpdateAvatar::SPacketKey(), "Gateway_ClienAndGameGM_33_3");
    // A message without fields prints only its name and ids, with no blank before the closing
    // bracket.
    EXPECT_EQ(GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat().toString(),
              "[GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat_12_1]");
    auto info = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SNew(Uint64(0, 5), 1, std::string("abc"));
    EXPECT_EQ(info->toString(),
              "[GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo_11_4 AccountID=[Uint64 high=0 low=5] "
              "NeedCreate=1 PlayerName=abc]");
    EXPECT_EQ(info->Token(), "11_4");
}

TEST(Message, CredentialsAreMaskedWhateverTheirLength) {
    auto a = AccountClientAndAccountLogin_Client2AccountLogin::SNew("bob", "x", 3)->toString();
    auto b = AccountClientAndAccountLogin_Client2AccountLogin::SNew("bob", "a-much-longer-pw", 3)->toString();
    // The two passwords differ in length, so equal texts show that the log does not give away even
    // how long a password is.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, "[AccountClientAndAccountLogin_Client2AccountLogin_1_4 Name=bob PassWord=****** dwPlt=3]");
    // Both tokens must be missing from the text, while the user id stays readable so that a log
    // line can still be matched to a player.
    auto sdk = AccountClientAndAccountLogin_Client2AccountSDKLogin::SNew(1, 2, "SESSIONTOKEN", "user7", "ADDTOKEN")
                   ->toString();
    EXPECT_EQ(sdk.find("SESSIONTOKEN"), std::string::npos);
    EXPECT_EQ(sdk.find("ADDTOKEN"), std::string::npos);
    EXPECT_NE(sdk.find("szUserId=user7"), std::string::npos);
}

TEST(Message, ServerListLogJoinsRecordsWithCommas) {
    // The records are default-made apart from their names, so the numbers in the expected text are
    // all 0.
    std::vector<ServerInfo> list(2);
    list[0].serverName = "A";
    list[1].serverName = "B";
    auto text = AccountClientAndAccountLogin_Account2ClientServerListInfo::SNew(list)->toString();
    EXPECT_NE(text.find("ServerList=[ServerInfo groupID=0 serverID=0 serverName=A dwPlayerLoginState=0 "
                        "dwOpenServerTime=0],[ServerInfo"),
              std::string::npos)
        << text;
}


TEST(Message, EveryMessageReadsBackWhatItWrote) {
    // The null pointers carry only a type, from which the helper learns which messages to try. No
    // family object exists, so the pointer must not be followed.
    roundTripFamily(static_cast<AccountClientAndAccountLoginFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGatewayLoginFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGatewayHeartBeatFamily*>(nullptr));
    // The GM messages are named one by one, as there is no family type for them here to pass on.
    roundTripFamily(static_cast<FamilyRegistrar<GatewayClienAndGameGM_Clien2GameGMCreateItem,
                                                 GatewayClienAndGameGM_Clien2GameGMUpdateAvatar,
                                                 GatewayClienAndGameGM_Clien2GameGMUpdateAccount>*>(nullptr));
}

TEST(Registry, FamiliesRegisterInOrderAndOnlyOnce) {
    GNetPacketCreator creator;
    NetworkFamilies::RegisterAll(creator);
    const auto& list = NetworkFamilies::list();
    // The fixed positions checked below hold only while the list keeps these rows in this order; a
    // new family changes this number.
    ASSERT_EQ(list.size(), 29u);
    EXPECT_STREQ(list[0].registrar, "AccountClientAndAccountLoginFamily");
    EXPECT_STREQ(list[2].registrar, "GatewayClienAndGatewayLoginFamily");
    EXPECT_STREQ(list[21].registrar, "GatewayClienAndGatewayHeartBeatFamily");
    EXPECT_STREQ(list[28].registrar, "GatewayClienAndGameSetFamily");
    for (const auto& row : list) EXPECT_NE(row.registerCreator, nullptr) << row.registrar;

    // Classes are registered family by family in the list's order, packets ascending.
    auto rank = [&](int family) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].family == family) return static_cast<int>(i);
        return -1;
    };
    const auto& e = creator.entries();
    // A lower bound, so messages added later do not break the test.
    ASSERT_GE(e.size(), 11u + 6u + 2u);
    for (std::size_t i = 1; i < e.size(); ++i) {
        const int a = rank(e[i - 1].family), b = rank(e[i].family);
        ASSERT_GE(a, 0);
        // Within a family the packet number must really grow, so a packet entered twice would fail
        // as well. A family missing from the list gets rank -1 and fails here too, since the one
        // before it has at least 0.
        EXPECT_TRUE(a < b || (a == b && e[i - 1].packet < e[i].packet)) << e[i].className;
    }
    EXPECT_EQ(e.front().className, "AccountClientAndAccountLogin_Client2AccountReqregister");
    EXPECT_EQ(creator.find(33, 1), nullptr);  // GM requests are only sent
    ASSERT_NE(creator.find(1, 13), nullptr);
    EXPECT_EQ(creator.find(11, 3), nullptr);

    // The creator already holds this family, so the very first class registered again must throw,
    // and the message names that class. Without an exception FAIL() ends the test.
    try {
        GatewayClienAndGatewayLoginFamily::RegisterCreator(creator);
        FAIL() << "second registration accepted";
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Class exist : GatewayClienAndGatewayLogin_Client2GatewayLogin");
    }
}

TEST(Registry, GetNetPacketTellsNotFoundFromMalformed) {
    GNetPacketCreator creator;
    NetworkFamilies::RegisterAll(creator);
    // The ids are looked up before the body matters, so an unknown family is reported even with no
    // bytes at all.
    auto nf = creator.GetNetPacket(99, 1, nullptr, 0);
    EXPECT_EQ(nf.status, GNetPacketCreator::Status::NotFound);
    // The ids are known here, but one byte is far short of the 46 this message needs. The status
    // tells this from an unknown message, and no half-read packet is returned.
    auto bad = creator.GetNetPacket(11, 4, hex("00").data(), 1);
    EXPECT_EQ(bad.status, GNetPacketCreator::Status::Malformed);
    EXPECT_EQ(bad.packet, nullptr);
    const auto hb = std::vector<std::uint8_t>{};
    // This heartbeat has no fields, so a length of 0 is a complete body and not a malformed one.
    auto ok = creator.GetNetPacket(12, 1, hb.data(), 0);
    ASSERT_EQ(ok.status, GNetPacketCreator::Status::Ok);
    EXPECT_EQ(ok.packet->PacketKey(), "Gateway_ClienAndGatewayHeartBeat_12_1");
}
