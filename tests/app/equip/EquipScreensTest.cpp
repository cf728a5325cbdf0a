// The bag, the equipment list and strengthening on the real client against a scripted
// gateway: buttons are pressed by pointer events on the development layouts, the requests
// are checked byte for byte, and the automatic strengthening runs on the manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "app/heroes/HeroHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/ground/Config.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "support/Hex.h"

namespace {

using namespace herotest;
using Open = GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN;
using OpenReply = GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT;
using Use = GatewayClienAndGameUse_Clien2GameUseItemNew;
using UseReply = GatewayClienAndGameUse_Game2ClienUseReturn;
using DeleteItem = GatewayClienAndGameItem_Game2ClienDeleteItem;
using UpdateItem = GatewayClienAndGameItem_Game2ClienUpdateItem;
using Compose = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
using ComposeReply = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
using CreateEquipment = GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment;
using DeleteBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
using Uplevel = GatewayClientAndGameEquipment_Client2GameUplevelEquipment;
using UplevelReply = GatewayClientAndGameEquipment_Game2ClientUplevelEquipment;
using UpdateEquipment = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;

// The account id of kMe as the wire carries it: high half, then low half.
const char* kMeBytes = "44 33 22 11 4d 00 00 00";

// Gives v as four hex bytes, lowest first, in the spacing of the expected bodies: 1902 is 0x76e
// and becomes "6e 07 00 00". The cast to unsigned keeps sign bits out of the shifts for negative
// values, so u >> 24 is at most ff, and the 11 characters with their NUL just fill the buffer.
std::string le(std::int32_t v) {
    char out[12];
    const auto u = std::uint32_t(v);
    std::snprintf(out, sizeof out, "%02x %02x %02x %02x", u & 0xff, (u >> 8) & 0xff, (u >> 16) & 0xff, u >> 24);
    return out;
}

// The position matters later: the scripted DeleteItem and UpdateItem in BagUse address a stack by
// it and not by the item id, so the positions given here and those in the replies must agree.
SItemInfoToClient stack(std::int32_t id, std::int32_t pos, std::int32_t num) { return record<SItemInfoToClient>({id, pos, num}); }
SBebrisInfoToClient chip(std::int32_t id, std::int32_t num) { return record<SBebrisInfoToClient>({id, num}); }

std::string devTable(const char* name) {
    std::ifstream in(std::string(SOURCE_DIR) + "/assets/bin-assets/pc/Csv/" + name + ".csv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // A table without a final line break gets one, or the first row that addTestPieces appends
    // would run on into the table's last row. An empty text stays empty.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    return text;
}

// Empties the sample's bag, fragments and offline drops, so that counts and row numbers come from
// what a test puts in. The sample's equipment stays, which is why ChipCompose compares with the
// number of pieces before its request and Strengthen::open replaces the list.
LoginSync player() {
    LoginSync s = LoginSync::sample(kMe, "甲");
    s.avatar.dwPlayerLevel = 10;
    s.avatar.dwMoney = 100000;
    s.items.clear();
    s.fragments.clear();
    s.offlineDrops.clear();
    return s;
}

class ItemScreens : public HeroHarness {
protected:
    void TearDown() override { HeroHarness::TearDown(); }
    void enterWith(LoginSync s) {
        // A fatal failure here leaves this helper but not the calling test, so tests wrap the call
        // in ASSERT_NO_FATAL_FAILURE once more.
        ASSERT_NO_FATAL_FAILURE(enter(std::move(s)));
        fight().stopFight();
        settle();
    }
    template <class S>
    S* show() {
        uim().ChangeUI<S>();
        S* s = nullptr;
        // The condition stores the screen as it polls, so s holds the last lookup when the wait
        // ends. It is null if no screen of this type became active, and callers check that before
        // they use it.
        within(3000, [&] { return (s = active<S>()) && s->isInitialized(); });
        frames();
        return s;
    }
    template <class M>
    std::vector<std::uint8_t> body(std::size_t i = 0) {
        // n moves on only for packets of type M, because the family and packet tests come first in
        // the condition. So i counts M's own requests from 0, whatever was sent between them. With
        // too few of them the result is empty and a byte comparison fails.
        std::size_t n = 0;
        for (const auto& f : gateway.received())
            if (f.family == M::SFamilyID && f.packet == M::SPacketID && n++ == i) return f.body;
        return {};
    }
    game::YesOrNoDialog* dialog() {
        for (const auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<game::YesOrNoDialog*>(p.get())) return d;
        return nullptr;
    }
    static std::string text(KiroSprite* row, const char* name) {
        auto* t = row ? row->optionalChild<rt::TextField>(name) : nullptr;
        return t ? t->text() : "<none>";
    }
    // False for a missing row or button as well as for a hidden one, so EXPECT_FALSE accepts a row
    // laid out without the button.
    static bool shown(KiroSprite* row, const char* name) {
        auto* b = row ? row->optionalChild<FendraButton>(name) : nullptr;
        return b && b->visible();
    }
    CsvManager& tables() { return injector().getInstance<GameAssetManager>().csvManager(); }
};

// ---- the bag ----

struct BagCase {
    const char* what;
    int row;             // in bag order: the boxes first
    const char* button;  // "" for a row without buttons
    const char* sent;    // the request's fields after the account id
    bool open;           // 37_1, else 45_1
};

class BagUse : public ItemScreens, public ::testing::WithParamInterface<BagCase> {};

TEST_P(BagUse, ARowSendsOneRequestForItsCountAndTheListIsRebuiltAfterTheReply) {
    const BagCase& c = GetParam();
    LoginSync s = player();
    // A material, seven boxes, a usable item and an item the tables do not know.
    s.items = {stack(60001, 1, 3), stack(50001, 2, 7), stack(80001, 3, 2), stack(12345, 4, 1)};
    ASSERT_NO_FATAL_FAILURE(enterWith(s));
    auto* bag = show<BagListScreen>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->find<rt::TextField>("label_count")->text(), "4/100");  // stacks, not items
    std::vector<std::int32_t> order;
    for (const auto& st : bag->stacks()) order.push_back(st->dwItemID);
    // The stacks came as 60001, 50001, 80001, 12345 at positions 1 to 4: the box has moved ahead
    // of the material and the other three kept their order. Row numbers below and in the cases
    // follow this order, not the positions.
    EXPECT_EQ(order, (std::vector<std::int32_t>{50001, 60001, 80001, 12345}));
    // Only boxes and usable items have buttons; an unknown item shows its id.
    EXPECT_TRUE(shown(bag->rowView(0), "btn_usedAll"));
    EXPECT_FALSE(shown(bag->rowView(1), "btn_used"));
    EXPECT_TRUE(shown(bag->rowView(2), "btn_used"));
    EXPECT_FALSE(shown(bag->rowView(3), "btn_used"));
    EXPECT_FALSE(shown(bag->rowView(3), "btn_usedAll"));
    EXPECT_EQ(text(bag->rowView(3), "itemname"), "12345");
    // The case without a button ends with the checks of the list; nothing is scripted or sent for
    // it.
    if (!*c.button) return;

    // The replies are scripted before the press, as the request goes out during it. The item push
    // comes ahead of the result: opening removes the stack at position 2, the seven boxes, and
    // using sets the stack at position 3 to one item.
    if (c.open)
        gateway.expect<Open>().reply(DeleteItem::SNew(kMe, std::int32_t(2))).reply(OpenReply::SNew(kMe, std::int32_t(0)));
    else
        gateway.expect<Use>()
            .reply(UpdateItem::SNew(kMe, std::int32_t(3), std::int32_t(SItemInfoToClient::ID_dwNum), std::int32_t(1)))
            .reply(UseReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(press(bag->rowView(c.row), c.button));
    ASSERT_TRUE(within(1000, [&] { return gateway.scriptDone(); }));
    settle();
    frames();
    if (c.open) {
        ASSERT_EQ(gateway.count<Open>(), 1u);
        EXPECT_EQ(gateway.count<Use>(), 0u);
        EXPECT_EQ(body<Open>(), cat({hex(kMeBytes), hex(c.sent)}));
        EXPECT_EQ(bag->stacks().size(), 3u);  // the emptied stack left
        EXPECT_EQ(bag->find<rt::TextField>("label_count")->text(), "3/100");
    } else {
        // Both use cases get the same scripted push, which leaves one item, so the row stays even
        // after the request that names two. The count in the list comes from the server's push and
        // the count under test is the one in the request.
        ASSERT_EQ(gateway.count<Use>(), 1u);
        EXPECT_EQ(gateway.count<Open>(), 0u);
        EXPECT_EQ(body<Use>(), cat({hex(kMeBytes), hex(c.sent)}));
        EXPECT_EQ(bag->stacks().size(), 4u);
    }
    // The streamed text is evaluated only when the expectation fails, and then problems() has an
    // element, so front() is not reached on an empty list.
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

// A box request carries id, position and count; a use request carries id and count without a
// position. 80001 is 0x13881, hence 81 38 01 00, followed by 1 for the single button and by 2, the
// whole stack, for the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagUse,
    ::testing::Values(BagCase{"rows_only", 0, "", "", true},
                      // dwType (the item id 50001), dwPos 2, dwNum 7
                      BagCase{"all_seven_boxes", 0, "btn_usedAll", "51 c3 00 00 02 00 00 00 07 00 00 00", true},
                      BagCase{"one_usable_item", 2, "btn_used", "81 38 01 00 01 00 00 00", false},
                      BagCase{"all_usable_items", 2, "btn_usedAll", "81 38 01 00 02 00 00 00", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ItemScreens, AnEmptyBagCountsNothingAgainstTheLimit) {
    ASSERT_NO_FATAL_FAILURE(enterWith(player()));
    auto* bag = show<BagListScreen>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->find<rt::TextField>("label_count")->text(), "0/100");
    EXPECT_TRUE(bag->stacks().empty());
}

// ---- the equipment list's fragments ----

// Test pieces of 30 fragments: 1901 from a quality-2 fragment item, 1902 and 1903 from
// quality-4 ones. Tables are read once, so the development tables are read again with them
// and handed to the client whole.
void addTestPieces(CsvManager& csv) {
    // The tables refer to each other: item 41901 names piece 1901, and piece 1901 names fragment
    // 41901 with the 30 it takes. An id changed in one table must change in the other. Each row
    // brings its own line break, since the rows are appended as raw text.
    const std::map<std::string, std::string> extra{
        {"Item",
         "41901,2,试碎片二,4,1901,0,icon_41001,0,试,0,0\r\n"
         "41902,4,试碎片四,4,1902,0,icon_41004,0,试,0,0\r\n"
         "41903,4,试碎片满,4,1903,0,icon_41004,0,试,0,0\r\n"
         "21901,2,试剑二,2,1901,0,icon_20101,0,试,0,0\r\n"
         "21902,4,试剑四,2,1902,0,icon_20102,0,试,0,0\r\n"
         "21903,4,试剑满,2,1903,0,icon_20102,0,试,0,0\r\n"},
        {"Equipment",
         "1901,试剑二,1,1~60,1~6,9,1~12,500,0,41901,30,试,21901,1901,0\r\n"
         "1902,试剑四,1,1~60,1~6,9,1~12,500,0,41902,30,试,21902,1902,0\r\n"
         "1903,试剑满,1,1~60,1~6,9,1~12,500,0,41903,30,试,21903,1903,0\r\n"}};
    CsvManager fresh;
    fresh.init();
    // Goes through the whole folder and not just the two extended tables, because the client takes
    // over the complete set from the byte form below.
    for (const auto& f : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/assets/bin-assets/pc/Csv")) {
        if (f.path().extension() != ".csv") continue;
        const std::string name = f.path().stem().string();
        const auto more = extra.find(name);
        fresh.analysisCsv(name, devTable(name.c_str()) + (more == extra.end() ? "" : more->second));
    }
    // Handing over bytes replaces the contents of the client's own manager while the object stays
    // the same. The tests call this after login and before they open the list, so that the screen
    // is built with the added pieces.
    ASSERT_TRUE(csv.readByteArray(fresh.writeByteArray()));
}

struct ChipCase {
    const char* what;
    std::int32_t chip, count;
    std::int32_t universal;  // of item 61994 (and as many 61992/61993 for the quality-2 case)
    bool enabled;
    const char* ask;  // the dialog's text; "" when it sends at once or not at all
    std::int32_t piece;
};

class ChipCompose : public ItemScreens, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(ChipCompose, TheComposeButtonCountsUniversalFragmentsOfTheQualityAndAsksForTheShortfall) {
    const ChipCase& c = GetParam();
    LoginSync s = player();
    // The two other universal items are held at 30 in each case. They must not help: with 25
    // fragments and four of 61994 the quality-4 button stays off although 30 of each of the others
    // lie in the bag.
    s.items = {stack(61992, 1, 30), stack(61993, 2, 30), stack(61994, 3, c.universal)};
    s.fragments = {chip(c.chip, c.count)};
    ASSERT_NO_FATAL_FAILURE(enterWith(s));
    addTestPieces(tables());
    auto* list = show<EquipListScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->chips().size(), 1u);
    list->selectTab(1);
    frames();
    EXPECT_EQ(list->find<rt::TextField>("label_count")->text(), "1/100");
    KiroSprite* row = list->chipRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "Label_count"), std::to_string(c.count) + "/30");
    auto* hc = row->getButton<FendraButton>("Btn_hc");
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->isEnabled(), c.enabled);
    // A disabled button is tapped all the same, to show that neither a dialog nor a request
    // follows. The case returns before anything is scripted, so no expected request is left over.
    if (!c.enabled) {
        tap(*hc);
        settle();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(gateway.count<Compose>(), 0u);
        return;
    }
    // Taken after login and before the request, because the sample player already owns pieces; the
    // list is later compared with this number plus one.
    const std::size_t piecesBefore = userData().listEquipmentInfoToClient.size();
    // One accepted composition: the fragment stack goes, the new piece arrives, and the result 0
    // closes the exchange. The list is checked after all three have been handled.
    gateway.expect<Compose>()
        .reply(DeleteBebris::SNew(kMe, c.chip))
        .reply(CreateEquipment::SNew(kMe, record<SEquipmentInfoToClient>({c.piece, 40, 0, 0})))
        .reply(ComposeReply::SNew(kMe, std::int32_t(0)));
    tap(*hc);
    settle();
    if (*c.ask) {
        ASSERT_TRUE(within(500, [&] { return dialog() != nullptr; }));
        EXPECT_EQ(dialog()->headField()->text(), "碎片兑换");
        EXPECT_EQ(dialog()->containField()->text(), c.ask);
        EXPECT_EQ(gateway.count<Compose>(), 0u);  // nothing before yes
        // Waits for the dialog to finish fading in before yes is tapped.
        within(500, [&] { return dialog()->alpha() >= 1; });
        tap(*dialog()->yesBtn());
    } else {
        EXPECT_EQ(dialog(), nullptr);
    }
    ASSERT_TRUE(within(1000, [&] { return gateway.scriptDone(); }));
    settle();
    frames();
    ASSERT_EQ(gateway.count<Compose>(), 1u);
    // The request names the piece to be made, not the fragment or the number of universal ones:
    // for 1902 the body ends in 6e 07 00 00.
    EXPECT_EQ(body<Compose>(), cat({hex(kMeBytes), hex(le(c.piece))}));
    // Refilled at once: the new piece is a row, the fragment row left, the equipment page shows.
    EXPECT_EQ(list->tab(), 0);
    EXPECT_TRUE(list->chips().empty());
    EXPECT_EQ(list->equips().size(), piecesBefore + 1);
    EXPECT_EQ(list->find<rt::TextField>("label_count")->text(),
              std::to_string(userData().getEquipmentNum()) + "/100");
}

// Each piece takes 30. 29 of quality 2 stay short even with 30 of each universal item; 25 + 5
// reaches 30 and asks about the 5; 25 + 4 is 29 and stays off; 35 needs no universal fragments, so
// it is sent without a question.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChipCompose,
    ::testing::Values(ChipCase{"quality_2_short_by_one", 41901, 29, 30, false, "", 1901},
                      ChipCase{"quality_4_made_up", 41902, 25, 5, true, "碎片不足需要消耗5个万能碎片。", 1902},
                      ChipCase{"quality_4_short_of_universal", 41902, 25, 4, false, "", 1902},
                      ChipCase{"more_than_needed", 41903, 35, 0, true, "", 1903}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ItemScreens, FragmentsSortComposableFirstThenQualityThenIdAndEqualOnesKeepTheirOrder) {
    LoginSync s = player();
    s.items = {stack(61994, 1, 5)};
    // 41001 q3 short, 41004 q4 short, 41002 q3 short, 41003 q3 complete, 41902 q4 made up.
    s.fragments = {chip(41001, 1), chip(41004, 1), chip(41002, 1), chip(41003, 10), chip(41902, 25)};
    ASSERT_NO_FATAL_FAILURE(enterWith(s));
    addTestPieces(tables());
    auto* list = show<EquipListScreen>();
    ASSERT_NE(list, nullptr);
    std::vector<std::int32_t> ids;
    for (const auto& c : list->chips()) ids.push_back(c->dwBebrisID);
    // 41902 leads because 25 and the five universal fragments make 30, and it outranks the
    // complete 41003 by quality. Of the short ones 41004 comes first with quality 4. 41002 stands
    // before 41001 although it arrived later, so the higher id goes first.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{41902, 41003, 41004, 41002, 41001}));
}

// ---- strengthening ----

class Strengthen : public ItemScreens {
protected:
    // Piece 1001 (quality 3) at `level` in the bag, the player at level 10.
    EquipLevelUpScreen* open(std::int32_t level, std::int32_t money) {
        LoginSync s = player();
        s.avatar.dwMoney = money;
        // 36 is the number by which the server knows this piece: answer() pushes the new level to
        // it and the requests carry it as 24 00 00 00. The list is replaced, so row 0 is this
        // piece.
        s.equipment = {record<SEquipmentInfoToClient>({1001, 36, level, 0})};
        enterWith(s);
        auto* list = show<EquipListScreen>();
        // Failures come back as null, since gtest's fatal assertions cannot be used in a function
        // that returns a value. Each test checks the pointer first.
        if (!list || !list->equipRow(0)) return nullptr;
        press(list->equipRow(0), "Btn_qh");
        EquipLevelUpScreen* up = nullptr;
        // The screen is ready once it also has its piece, so the wait includes equip and not just
        // the initialization.
        within(3000, [&] { return (up = active<EquipLevelUpScreen>()) && up->isInitialized() && up->equip; });
        frames();
        return up;
    }
    bool touchable() { return engine.stage()->touchable(); }
    // One successful strengthening as the server answers it: the level push, then the reply.
    void answer(std::int32_t newLevel) {
        // Scripts a single exchange, so it has to be called once for each expected request and
        // before that request goes out. The level is in both messages: pushed to piece 36 and
        // repeated in the reply after the result 0.
        gateway.expect<Uplevel>()
            .reply(UpdateEquipment::SNew(kMe, std::int32_t(36), std::int32_t(SEquipmentInfoToClient::ID_dwLevel),
                                         newLevel, std::int32_t(0)))
            .reply(UplevelReply::SNew(kMe, std::int32_t(0), newLevel));
    }
    std::size_t sent() const { return gateway.count<Uplevel>(); }
    // A press whose events come at the clock's present, so that what follows is timed from it.
    bool pressNow(KiroSprite* in, const std::string& path) {
        // Presses the middle of the object's box and returns false when the path names nothing, so
        // a renamed button fails in the caller's ASSERT_TRUE.
        auto* b = in ? in->find<rt::DisplayObject>(path) : nullptr;
        if (!b) return false;
        const auto r = b->getBounds(nullptr);
        engine.pointer(1, rt::TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2, loop.now());
        engine.pointer(1, rt::TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2, loop.now());
        settle();
        return true;
    }
    void replies() {
        // Waits for the scripted replies without advancing the manual clock itself; the checks at
        // 490 and 500 ms count from the success handled here.
        untilReal([&] { return gateway.scriptDone(); });
        settle();
    }
};

TEST_F(Strengthen, TheScreenShowsTheLevelTheCostAndTheStatsAgainstOneRefiningClassMore) {
    auto* up = open(5, 100000);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->find<rt::TextField>("Level")->text(), "5");
    EXPECT_EQ(up->find<rt::TextField>("label_money")->text(), "270");  // (25 + 5) x 9
    // 60 + 8 x 6 now, 60 + 8 x (6 + 12) with one class more
    EXPECT_EQ(up->find<rt::TextField>("label_sx1")->text(), "108/204");
    EXPECT_FALSE(up->find<FendraImageLoader>("shux_2")->visible());
    EXPECT_TRUE(up->find<FendraButton>("Btn_levelUp")->isEnabled());
    // White means that the coins cover the cost. With 100 coins against the same 270 the icon
    // turns 0xFF0080, as the refusal test checks.
    EXPECT_EQ(up->find<rt::Image>("icon_yb")->color(), 0xFFFFFFu);
}

TEST_F(Strengthen, AutomaticRunsSendHalfASecondAfterEachSuccessWithInputBlockedUntilTheCap) {
    auto* up = open(7, 100000);
    ASSERT_NE(up, nullptr);
    answer(8);
    ASSERT_TRUE(pressNow(up->layout(), "Btn_auto"));
    // From level 7 to the cap, the player's level 10, takes three requests. Each pass first
    // handles the success that reached `level`, so level - 7 requests have gone by then: one at
    // level 8, two at 9, three at 10.
    for (std::int32_t level = 8; level <= 10; ++level) {
        replies();
        ASSERT_EQ(sent(), std::size_t(level - 7)) << "level " << level;
        EXPECT_EQ(up->find<rt::TextField>("Level")->text(), std::to_string(level));
        // Leaves before another answer is scripted, because at the cap no further request may
        // come.
        if (level == 10) break;
        EXPECT_FALSE(touchable());
        // Scripted before the clock moves, so that the gateway has its answer when the pause ends
        // and the next request goes out.
        answer(level + 1);
        loop.advance(490);
        settle();
        EXPECT_EQ(sent(), std::size_t(level - 7)) << "before the pause ended";
        EXPECT_FALSE(touchable());
        loop.advance(10);
        settle();
        EXPECT_TRUE(untilReal([&] { return sent() == std::size_t(level - 6); })) << "at 500 ms";
    }
    // At the cap: input is back, nothing more goes.
    EXPECT_TRUE(touchable());
    // Four times the pause, so a run that had not stopped at the cap would show up as a fourth
    // request.
    loop.advance(2000);
    settle();
    EXPECT_EQ(sent(), 3u);
    EXPECT_EQ(body<Uplevel>(2), cat({hex(kMeBytes), hex("24 00 00 00")}));
    // Both buttons only tell of the cap now.
    ASSERT_TRUE(press(up->layout(), "Btn_levelUp"));
    ASSERT_TRUE(press(up->layout(), "Btn_auto"));
    settle();
    EXPECT_EQ(sent(), 3u);
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

TEST_F(Strengthen, ShortOfCoinsTheSingleButtonIsOffButAutoSendsAndTheRefusalEndsTheRun) {
    auto* up = open(5, 100);
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(up->find<FendraButton>("Btn_levelUp")->isEnabled());
    EXPECT_EQ(up->find<rt::Image>("icon_yb")->color(), 0xFF0080u);
    // 210 stands where a success carries 0, and no level push comes before it. The run has to end
    // on the result alone.
    gateway.expect<Uplevel>().reply(UplevelReply::SNew(kMe, std::int32_t(210), std::int32_t(0)));
    ASSERT_TRUE(press(up->layout(), "Btn_auto"));
    replies();
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(body<Uplevel>(), cat({hex(kMeBytes), hex("24 00 00 00")}));
    EXPECT_TRUE(touchable());
    loop.advance(2000);
    settle();
    EXPECT_EQ(sent(), 1u);
}

TEST_F(Strengthen, ASilentServerEndsTheAutomaticRunAtTheTimeOut) {
    auto* up = open(5, 100000);
    ASSERT_NE(up, nullptr);
    gateway.expect<Uplevel>().noReply();
    ASSERT_TRUE(press(up->layout(), "Btn_auto"));
    untilReal([&] { return sent() == 1u; });
    settle();
    EXPECT_FALSE(touchable());
    // RTimeOut() is in seconds and the clock in milliseconds. The two steps stop 100 ms before the
    // limit and 100 ms after it, so input must still be blocked at the first and free at the
    // second.
    loop.advance(std::int64_t(Config::RTimeOut()) * 1000 - 100);
    settle();
    EXPECT_FALSE(touchable());
    loop.advance(200);
    settle();
    EXPECT_TRUE(touchable());
    // Input coming back is not enough: the run must not start again after the time-out, so the
    // count stays at one.
    loop.advance(2000);
    settle();
    EXPECT_EQ(sent(), 1u);
}

TEST_F(Strengthen, LeavingDuringTheRunEndsItAndGivesInputBack) {
    auto* up = open(5, 100000);
    ASSERT_NE(up, nullptr);
    answer(6);
    ASSERT_TRUE(press(up->layout(), "Btn_auto"));
    replies();
    // The first success is in and the half-second pause is running, which is when the screen is
    // taken away. The 1000 ms below outlast that pause, so a timer that survived the screen would
    // send a second request.
    EXPECT_FALSE(touchable());
    uim().ChangeUI<EquipListScreen>();  // as a return to login takes the screen away
    settle();
    loop.advance(1000);
    settle();
    EXPECT_TRUE(touchable());
    EXPECT_EQ(sent(), 1u);
}

}  // namespace
