// The line-up screen in the real client at a scripted gateway: what its pages and pickers
// offer, and the exact moves it sends; the gateway answers as a server does, pushes first.
#include <algorithm>
#include <string>
#include <vector>

#include "HeroHarness.h"
#include "game/components/FendraList.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "runtime/display/TextField.h"
#include "support/Hex.h"

using namespace herotest;

namespace {

using MoveHero = GatewayClientAndGameHero_Client2GameMoveHero;
using MoveHeroReply = GatewayClientAndGameHero_Game2ClientMoveHero;
using HeroSlot = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
using MoveTreasure = GatewayClientAndGameTreasure_Client2GameMoveTreasure;
using MoveTreasureReply = GatewayClientAndGameTreasure_Game2ClientMoveTreasure;
using TreasureSlot = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
using MoveEquipment = GatewayClientAndGameEquipment_Client2GameMoveEquipment;

// Each 32-bit half is written low byte first: 44 33 22 11 is 0x11223344 and 4D 00 00 00 is 0x4D.
// The expected move bodies below begin with these eight bytes, followed by two 32-bit positions in
// the same byte order.
const std::string kMeHex = "44 33 22 11  4D 00 00 00";  // kMe, high half first

// Helpers that play one move as a player does: open() reaches the line-up, pressOnPage() opens a
// picker from the shown page, picker() waits for it, pressRow() chooses a row by store position,
// and bodyOf() reads back what was sent. The tests then push the gateway's answer themselves.
class Lineup : public HeroHarness {
protected:
    // Home's menu button, as a player opens the screen.
    HerosScreen* open() {
        if (!menu()) return nullptr;
        tap(*menu()->layout()->find<rt::DisplayObject>("Btn_Duiwu"));
        auto* heroes = active<HerosScreen>();
        // The lambda assigns heroes anew on each poll, since the screen is not necessarily active
        // right after the tap. A wait that runs out records a failure but still returns the
        // pointer, possibly null, so callers check it before use.
        EXPECT_TRUE(within(3000, [&] { return (heroes = active<HerosScreen>()) && heroes->isInitialized() && heroes->pageView(0); }))
            << (activeScreen() ? activeScreen()->className : "none") << " " << (heroes && heroes->pages() ? heroes->pages()->numRenderers() : -1) << " " << (heroes && heroes->pages() ? heroes->pages()->dataProvider()->length() : -1);
        // 20 frames of 20 ms are 400 ms on the manual clock, twice the scroll's length.
        frames(20);  // the strip's 0.2 s scroll
        return heroes;
    }
    // Call it after the press that opens the picker. As in open(), the pointer is fetched again on
    // each poll and may be null after a time-out.
    ChooseScreen* picker() {
        auto* p = active<ChooseScreen>();
        EXPECT_TRUE(within(3000, [&] { return (p = active<ChooseScreen>()) && p->isInitialized(); }));
        frames(20);
        return p;
    }
    // The slot button of the shown page.
    bool pressOnPage(HerosScreen& heroes, const std::string& name) {
        // The name is looked up inside the selected page's own view, so the press acts on the
        // selected hero and not on a neighbouring page.
        return press(heroes.pageView(heroes.selectedIndex()), name);
    }
    // Kinds in the order of the rows, duplicates kept, so the comparison covers both the order and
    // how often a kind is offered.
    std::vector<std::int32_t> treasureKinds(const ChooseScreen& p) {
        std::vector<std::int32_t> kinds;
        for (auto pos : p.positions()) kinds.push_back(userData().getTreasureFromPos(pos)->ID());
        return kinds;
    }
    // A row's index is the index of its store position in positions(); -1 when that position is
    // not offered.
    int rowOf(const ChooseScreen& p, std::int32_t pos) {
        const auto all = p.positions();
        auto it = std::find(all.begin(), all.end(), pos);
        return it == all.end() ? -1 : int(it - all.begin());
    }
    // The body of the i-th frame of class T the gateway received.
    template <class T>
    std::vector<std::uint8_t> bodyOf(std::size_t i = 0) {
        // The i-- runs only for frames of T, because the && tests family and packet first. With i
        // = 1 the first match lowers i to 0 and the second is returned. Too few matches give an
        // empty body, which equals no expected one.
        for (const auto& f : gateway.received())
            if (f.family == T::SFamilyID && f.packet == T::SPacketID && i-- == 0) return f.body;
        return {};
    }
    bool pressRow(ChooseScreen& p, std::int32_t pos, const std::string& button) {
        const int row = rowOf(p, pos);
        if (row < 0) return false;
        // The row is scrolled to and given three frames first, because lists lay their rows out as
        // they are drawn and rowView() is read right after.
        p.list()->scrollToDisplayIndex(row, 0);
        frames(3);
        return press(p.rowView(row), button);
    }
};

}  // namespace

TEST_F(Lineup, ATreasureKindWornInSlotZeroIsOfferedOnlyForSlotZeroWhereTheWornOneIsTheCurrentRow) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* heroes = open();
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    constexpr std::int32_t kT = 2001;  // worn in slot 0 by the hero in line-up slot 0
    struct Case {
        const char* slot;
        std::int32_t pos;
        std::vector<std::int32_t> kinds;  // in slot order: the worn treasures first, then the bag
    };
    // Slot 1 comes first because its round leaves the picker by the back button. The slot 0 round
    // leaves its picker open, and the choice after the loop is made there.
    const Case cases[] = {
        {"treasure_1", 1, {2002, 3001}},
        {"treasure_0", 0, {kT, kT, 2002, 3001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(pressOnPage(*heroes, c.slot));
        auto* p = picker();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pos, c.pos);
        EXPECT_EQ(p->title(), "请选择宝物");
        EXPECT_EQ(treasureKinds(*p), c.kinds);
        // For slot 1 no offered position equals 1, so every row has the list symbol; for slot 0
        // only the row of position 0 has the other one.
        for (int i = 0; i < int(p->positions().size()); ++i)
            EXPECT_EQ(p->rowSymbol(i), p->positions()[std::size_t(i)] == c.pos ? "spr_treasureIcon" : "spr_listTreasureIcon");
        if (c.pos == 1) {
            ASSERT_TRUE(press(p->layout(), "Btn_fanhui"));
            ASSERT_TRUE(within(2000, [&] { return active<HerosScreen>() != nullptr; }));
            frames(20);
        }
    }
    // The other treasure of kind T goes into slot 0: source the chosen one, destination the slot.
    auto* p = active<ChooseScreen>();
    ASSERT_TRUE(pressRow(*p, 36, "Btn_xz"));
    ASSERT_TRUE(until([&] { return gateway.count<MoveTreasure>() == 1; }));
    // 0x24 is 36, the bag position of the second 2001, and the zero after it is the slot it goes
    // to.
    EXPECT_EQ(bodyOf<MoveTreasure>(), hex(kMeHex + " 24 00 00 00  00 00 00 00"));
    EXPECT_NE(active<ChooseScreen>(), nullptr) << "the picker waits for the reply";
    constexpr std::int32_t kSlot = STreasureInfoToClient::ID_dwPos;
    // The swap takes three pushes through the spare position 1036: 36 to 1036, 0 to 36, 1036 to 0.
    // Each push names a treasure by its current position, so without the spare one two treasures
    // would share a position halfway. The reply follows last, so the store is already up to date
    // when the picker closes.
    gateway.push(TreasureSlot::SNew(kMe, std::int32_t(36), kSlot, std::int32_t(1036), std::int32_t(0)));
    gateway.push(TreasureSlot::SNew(kMe, std::int32_t(0), kSlot, std::int32_t(36), std::int32_t(0)));
    gateway.push(TreasureSlot::SNew(kMe, std::int32_t(1036), kSlot, std::int32_t(0), std::int32_t(0)));
    gateway.push(MoveTreasureReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(until([&] { return active<HerosScreen>() != nullptr; }));
    frames(20);
    EXPECT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    // The refilled page shows the treasure of the store: the one that was in the bag.
    auto worn = userData().getTreasureFromPos(0);
    ASSERT_NE(worn, nullptr);
    // Both treasures are of kind 2001, so the class tells them apart: the one first worn has class
    // 1, the one from the bag class 0.
    EXPECT_EQ(worn->sTquipmentInfoToClient->dwClass, 0);
    EXPECT_EQ(userData().getTreasureFromPos(36)->sTquipmentInfoToClient->dwClass, 1);
}

// The page shown is the page the buttons act on, the last one included, however it is
// reached: a strip icon, home's carousel (scrollToPos) or a drag.
TEST_F(Lineup, EveryHeroPageIsShownWhenItsStripIconIsTappedWhenHomeScrollsToItAndWhenDraggedTo) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* heroes = open();
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->pages()->dataProvider()->length(), 3);
    EXPECT_EQ(shownPage(heroes->pages()), 0);
    // The order covers a step forward, a step onto the last page, a jump back over a page and a
    // jump from the first page to the last.
    for (int i : {1, 2, 0, 2}) {
        SCOPED_TRACE(i);
        auto* icon = heroes->littleList->rendererForIndex(i);
        ASSERT_NE(icon, nullptr);
        tap(*icon);
        frames(20);
        EXPECT_EQ(heroes->selectedIndex(), i);
        EXPECT_EQ(shownPage(heroes->pages()), i);
    }
    heroes->scrollToPos(1, 0);
    frames(20);
    EXPECT_EQ(shownPage(heroes->pages()), 1);
    const rt::Rectangle b = heroes->pages()->getBounds(nullptr);
    // The drag starts on page 1, where scrollToPos left the list, so 300 pixels leftwards should
    // end on page 2, the last one.
    drag(b.x + 500, b.y + 400, b.x + 200, b.y + 400);  // leftwards: the next page
    frames(40);
    EXPECT_EQ(shownPage(heroes->pages()), 2);
    EXPECT_EQ(heroes->selectedIndex(), 2);
    // The level-up opens for the hero shown.
    ASSERT_TRUE(press(heroes->layout(), "Btn_sj"));
    auto* levelUp = active<HeroLevelUpScreen>();
    // Waits for the hero as well as the screen, since the next line reads through it.
    ASSERT_TRUE(within(3000, [&] { return (levelUp = active<HeroLevelUpScreen>()) && levelUp->hero; }));
    EXPECT_EQ(levelUp->hero->sHeroInfoToClient->dwPos, 2);
}

// Each picker row shows its own record's stats, within the row, the last row too.
TEST_F(Lineup, EachPickerRowShowsItsOwnStatsWithinItself) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* heroes = open();
    ASSERT_NE(heroes, nullptr);
    for (const char* slot : {"equip_0", "treasure_0"}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(pressOnPage(*heroes, slot));
        auto* p = picker();
        ASSERT_NE(p, nullptr);
        const auto all = p->positions();
        // With a single row, a row showing another record's stats could not be noticed.
        ASSERT_GE(all.size(), 2u);
        for (int i = 0; i < int(all.size()); ++i) {
            SCOPED_TRACE(i);
            p->list()->scrollToDisplayIndex(i, 0);
            frames(3);
            KiroSprite* row = p->rowView(i);
            ASSERT_NE(row, nullptr);
            const std::int32_t pos = all[std::size_t(i)];
            // The first letter of the slot name picks the store to read: 'e' for equipment,
            // otherwise treasures. The expected rows come from the record at this row's own
            // position.
            EXPECT_EQ(statBox(*row), asRows(slot[0] == 'e' ? userData().getEquipmentInfoByPos(pos)->getNatureValue()
                                                            : userData().getTreasureFromPos(pos)->getNatureValue()));
        }
        ASSERT_TRUE(press(p->layout(), "Btn_fanhui"));
        ASSERT_TRUE(within(2000, [&] { return active<HerosScreen>() != nullptr; }));
        frames(20);
    }
}

TEST_F(Lineup, ReplacingAHeroOffersItsCopiesButNoSecondHeroOfALineUpBaseAndNamesTheSlotFirst) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* what;
        std::int32_t result;  // of 23_6
        const char* toast;    // shown back on the line-up screen, or none
    };
    // The order matters: the refused round starts from the line-up the accepted one has swapped.
    const Case cases[] = {
        {"accepted", 0, nullptr},
        {"refused", ErrorCode::RESULTCODE_HERO_ABNORMAL_DESTINATPOS, ErrorCode::GetMessage(ErrorCode::RESULTCODE_HERO_ABNORMAL_DESTINATPOS)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* heroes = open();
        ASSERT_NE(heroes, nullptr);
        ASSERT_TRUE(press(heroes->layout(), "Btn_hj"));
        auto* p = picker();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pos, 0);
        // 9101 is another form of the replaced 9001; 9107 shares its base with 9007 of slot 1.
        std::vector<std::int32_t> ids;
        for (auto pos : p->positions()) ids.push_back(userData().getHeroFromPos(pos)->HeroID());
        // Sorted because only the set of heroes offered matters here, not their order. 9001
        // appears twice: the replaced hero and its copy in the bag.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::int32_t>{9001, 9001, 9004, 9010, 9101}));
        // The replaced hero itself is listed, marked and not to be chosen.
        const int self = rowOf(*p, 0);
        ASSERT_GE(self, 0);
        auto* own = p->rowView(self);
        ASSERT_NE(own, nullptr);
        EXPECT_FALSE(own->getButton<FendraButton>("Btn_sz")->isEnabled());
        EXPECT_TRUE(own->getImage("sz_img")->visible());
        // The gateway keeps the frames of earlier rounds, so the count before the press is also
        // the zero-based index of the frame this press sends.
        const std::size_t sent = gateway.count<MoveHero>();
        // Read anew each round, before the move. First they are 12 and 5, and acceptance puts 5 in
        // slot 0; in the second round they are 5 and 12, and refusal leaves 5 there.
        const std::int32_t levels[2] = {userData().getHeroFromPos(0)->sHeroInfoToClient->dwLevel,
                                        userData().getHeroFromPos(12)->sHeroInfoToClient->dwLevel};
        ASSERT_TRUE(pressRow(*p, 12, "Btn_sz"));
        ASSERT_TRUE(until([&] { return gateway.count<MoveHero>() == sent + 1; }));
        // The line-up slot 0 comes first and the chosen position 12 (0x0C) second, the reverse of
        // the treasure move, which names the chosen one first.
        EXPECT_EQ(bodyOf<MoveHero>(sent), hex(kMeHex + " 00 00 00 00  0C 00 00 00"));
        if (c.result == 0) {
            constexpr std::int32_t kSlot = SHeroInfoToClient::ID_dwPos;
            // The same three-step swap as for treasures, here through position 1000. A refusal
            // pushes no position changes, only the reply.
            gateway.push(HeroSlot::SNew(kMe, std::int32_t(0), kSlot, std::int32_t(1000)));
            gateway.push(HeroSlot::SNew(kMe, std::int32_t(12), kSlot, std::int32_t(0)));
            gateway.push(HeroSlot::SNew(kMe, std::int32_t(1000), kSlot, std::int32_t(12)));
        }
        gateway.push(MoveHeroReply::SNew(kMe, c.result));
        ASSERT_TRUE(until([&] { return active<HerosScreen>() != nullptr; }));
        frames(20);
        EXPECT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
        // Swapped or not, slot 0 holds a 9001: the level tells them apart.
        EXPECT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwLevel, levels[c.result == 0 ? 1 : 0]);
        const auto toasts = this->toasts();
        if (c.toast) {
            EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
        }
        loop.advance(3000);  // the toast goes
    }
}

TEST_F(Lineup, AMoveWhoseReplyNeverComesEndsItsListenerSoALateReplyChangesNothing) {
    // The value counts seconds: the 4000 ms advanced below go past a time-out of 3.
    config->set("rTimeOut", std::int64_t(3));
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* heroes = open();
    ASSERT_NE(heroes, nullptr);
    ASSERT_TRUE(pressOnPage(*heroes, "equip_0"));
    auto* p = picker();
    ASSERT_NE(p, nullptr);
    // First-part pieces, the worn one first as the row that refines and strengthens.
    auto listed = p->positions();
    // Positions 0, 36 and 38 hold 1001, 1004 and 1007. The pieces at 1 and 37 are of other parts
    // and not offered.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], 0);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::int32_t>{0, 36, 38}));
    EXPECT_EQ(p->rowSymbol(0), "spr_equipIcon");
    const auto listening = [&] {
        return service().listeners().count(GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SPacketKey());
    };
    // The count before the move is the baseline, so the test holds even if other listeners for
    // this reply stand all the time.
    const std::size_t standing = listening();
    ASSERT_TRUE(pressRow(*p, 38, "Btn_xz"));
    ASSERT_TRUE(until([&] { return gateway.count<MoveEquipment>() == 1; }));
    EXPECT_EQ(bodyOf<MoveEquipment>(), hex(kMeHex + " 26 00 00 00  00 00 00 00"));
    EXPECT_GT(listening(), standing);
    loop.advance(4000);  // past the time-out
    settle();
    EXPECT_EQ(listening(), standing);
    // A reply of success, the result that would close the picker if anything still listened. The
    // settling and the 100 ms after it give it time to take effect before the check.
    gateway.push(GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SNew(kMe, std::int32_t(0)));
    settle(50);
    loop.advance(100);
    EXPECT_NE(active<ChooseScreen>(), nullptr) << "the late reply took nobody back";
}

// Three heroes: a fourth position opens at level 10.
struct FormationCase {
    // The player's level, and whether the button should look active at it. At 9 the three heroes
    // fill the open positions; at 10 a fourth is open and free.
    std::int32_t level;
    bool up;
};
class Formation : public Lineup, public ::testing::WithParamInterface<FormationCase> {};

TEST_P(Formation, TheButtonLooksDisabledExactlyWhileAFreePositionIsOpenAndWorksInBothLooks) {
    auto p = pickerPlayer();
    p.avatar.dwPlayerLevel = GetParam().level;
    ASSERT_NO_FATAL_FAILURE(enter(p));
    auto* heroes = open();
    ASSERT_NE(heroes, nullptr);
    // isActive() is only the look here: the press that follows must open the formation screen in
    // both cases.
    EXPECT_EQ(heroes->button("Btn_bz")->isActive(), GetParam().up);
    ASSERT_TRUE(press(heroes->layout(), "Btn_bz"));
    EXPECT_TRUE(within(2000, [&] { return activeScreen() && activeScreen()->className == "DoubtfulScreen"; }));
}

// The suffix names the cases level9 and level10, the two sides of the boundary.
INSTANTIATE_TEST_SUITE_P(Levels, Formation, ::testing::Values(FormationCase{9, true}, FormationCase{10, false}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });
