// The refining, star-up and smelting screens in the real client against a scripted
// gateway: what the buttons offer, the exact bytes of 24_10 and 24_15, and what the screens
// show after the server's pushes and reply.
#include <iterator>
#include <memory>
#include <ostream>

#include "ForgeHarness.h"
#include "app/heroes/StatBox.h"
#include "game/components/FendraImageLoader.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreen.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/StarUpMaterials.h"
#include "support/Hex.h"

using namespace forgetest;

namespace {

using Upclass = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
using UpclassReply = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
using Decompose = GatewayClientAndGameEquipment_Client2GameEquipmentDecompose;
using DecomposeReply = GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose;
using UpdateEquip = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
using DeleteEquip = GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment;

// Tests log in a player made of chosen pieces, items and coins, open a screen and press its
// buttons. Refining and star-up share one request: the position of the piece worked on, then that
// of the duplicate eaten, which is 0 for a star-up; smelting sends a count and that many
// positions. The gateway's answers must be queued with expect before the press that triggers them.
// The pushes change the player's data first and the screen follows, so the tests wait for each of
// the two before reading labels or lists.
class EquipForge : public ForgeHarness {
protected:
    // The refining screen on the piece at `pos`, as its openers show it.
    EquipAdvancedScreen* refining(std::int32_t pos) {
        // ChangeUI returns the screen before it is built, so the init function is set first and
        // the wait in shown comes after it. The piece is looked up here, which means enter must
        // already have logged the player in.
        auto* s = uim().ChangeUI<EquipAdvancedScreen>();
        if (!s) return nullptr;
        auto e = userData().getEquipmentInfoByPos(pos);
        s->setInitFunction([s, e] { s->setAdvancedEquip(e); });
        // A screen that was built but got no piece also counts as a failure, so callers need only
        // one null check before they read equip.
        return shown<EquipAdvancedScreen>() && s->equip ? s : nullptr;
    }
    EquipSmeltScreen* smelting() {
        if (!uim().ChangeUI<EquipSmeltScreen>() || !shown<EquipSmeltScreen>()) return nullptr;
        return active<EquipSmeltScreen>();
    }
};

// Piece 1004 is a four-star piece whose next star is 1007; 1007 has five stars; 1001 has
// three; 1002 is of another kind.
struct ClassCase {
    // Printed by PrintTo as the name of the case when a check fails.
    const char* what;
    SEquipmentInfoToClient piece;
    // Added behind piece in the login data, so the piece under test comes first in the player's
    // equipment.
    std::vector<SEquipmentInfoToClient> others;
    std::vector<SItemInfoToClient> items;
    std::int32_t coins;
    const char* label;
    // Expected for the button and its glow alike; a false value also ends the test before any
    // press.
    bool enabled;
    // The star-up screen's material labels after the press ({} : the press stays here).
    std::vector<std::string> materials;
};
// googletest finds this overload through the argument's type and prints the sentence; without it a
// failing case would be shown as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.what; }

class ClassRule : public EquipForge, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassRule, TheActionFollowsClassQualityDuplicatesAndCoins) {
    const ClassCase& c = GetParam();
    std::vector<SEquipmentInfoToClient> all{c.piece};
    all.insert(all.end(), c.others.begin(), c.others.end());
    ASSERT_NO_FATAL_FAILURE(enter(playerWith(all, {}, c.items, c.coins)));
    EquipAdvancedScreen* s = refining(c.piece.dwPos);
    ASSERT_NE(s, nullptr);
    FendraButton* action = button("Btn_Advanced");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->label(), c.label);
    EXPECT_EQ(action->isEnabled(), c.enabled);
    // A disabled action passes with no glow at all or with a hidden one; an enabled action must
    // have a glow that is visible.
    EXPECT_EQ(action->glow() && action->glow()->visible(), c.enabled);
    if (!c.enabled) return;
    ASSERT_TRUE(tap("Btn_Advanced"));
    if (c.materials.empty()) return;
    ASSERT_TRUE(shown<EquipAdvancedHighScreen>());
    auto* high = active<EquipAdvancedHighScreen>();
    EXPECT_EQ(text("title"), "装备升星");
    // All slots are walked, not just the listed ones: with two materials, slots 0 and 1 must be
    // enabled and labelled, and the slots from 2 on disabled with an empty label.
    for (std::size_t i = 0; i < EquipAdvancedHighScreen::kMaterialSlots; ++i) {
        SCOPED_TRACE(i);
        FendraButton* m = high->material(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->isEnabled(), i < c.materials.size());
        EXPECT_EQ(m->label(), i < c.materials.size() ? c.materials[i] : "");
    }
    EXPECT_FALSE(high->actionButton()->isEnabled());  // short of both
    // The press on the refining screen only opened the star-up screen; no request may go out
    // before that screen's own button is used.
    EXPECT_EQ(gateway.count<Upclass>(), 0u);
}

// The first case holds 3 of item 60008 and none of the second material, hence "3/5" and "0/10",
// and its action is enabled with 0 coins. The second has a duplicate and plenty of coins, so only
// its five stars at class 9 can disable it. In the third the sole duplicate sits at position 0 and
// does not count. The fourth has a usable duplicate at 37, but 100 coins are too few.
INSTANTIATE_TEST_SUITE_P(
    EquipAdvanced, ClassRule,
    ::testing::Values(
        ClassCase{"class 9, four stars, no duplicate, no coins: star-up", piece(1004, 36, 9), {}, {stack(60008, 1, 3)}, 0,
                  "升 星", true, {"3/5", "0/10"}},
        ClassCase{"class 9, five stars: complete", piece(1007, 36, 9), {piece(1007, 37)}, {}, 10000000, "精 炼", false, {}},
        ClassCase{"a duplicate worn by a formation hero only", piece(1001, 36, 3), {piece(1001, 0)}, {}, 10000000,
                  "精 炼", false, {}},
        ClassCase{"a duplicate, coins short", piece(1001, 36, 3), {piece(1001, 37)}, {}, 100, "精 炼", false, {}}));

// Positions 37, 39 and 40 hold the usable duplicates of the piece at 36. The one at 0 is worn and
// the one at 38 is of another kind, so both must stay out of the proposal and of the picker.
TEST_F(EquipForge, ALaterDuplicateChosenInThePickerIsEatenAndTheFirstRemainingOneIsProposedAfter) {
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({piece(1001, 36), piece(1001, 0), piece(1001, 37), piece(1002, 38),
                                              piece(1001, 39), piece(1001, 40)},
                                             {}, {}, 10000000)));
    EquipAdvancedScreen* s = refining(36);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->targetPos, 37);
    ASSERT_TRUE(tap("advancedEquip"));
    ASSERT_TRUE(shown<ChooseScreen>());
    auto* picker = active<ChooseScreen>();
    // The list lays out its rows while it is drawn, so rowView has nothing dependable to return
    // until some frames have run.
    frames();
    ASSERT_EQ(picker->positions(), (std::vector<std::int32_t>{37, 39, 40}));
    for (int i = 0; i < 3; ++i)  // each row's own stats within it, the last row's too
        EXPECT_EQ(herotest::statBox(*picker->rowView(i)),
                  herotest::asRows(userData().getEquipmentInfoByPos(picker->positions()[std::size_t(i)])->getNatureValue()))
            << i;
    // Row 1 is position 39. Taking a row other than the first tells a real choice apart from the
    // default proposal of 37.
    KiroSprite* row = picker->rowView(1);
    ASSERT_NE(row, nullptr);
    auto* choose = row->find<rt::DisplayObject>("Btn_xz");
    ASSERT_NE(choose, nullptr);
    tap(*choose);
    ASSERT_TRUE(shown<EquipAdvancedScreen>());
    EXPECT_EQ(s->targetPos, 39);  // the show from the picker does not fill the screen again

    // The pushes come in the order deletion, new class, reply: the piece at 39 disappears, the one
    // at 36 becomes class 1, and the closing reply carries 0.
    gateway.expect<Upclass>()
        .reply(DeleteEquip::SNew(kMe, std::int32_t(39)))
        .reply(UpdateEquip::SNew(kMe, std::int32_t(36), std::int32_t(SEquipmentInfoToClient::ID_dwClass), std::int32_t(1),
                                 std::int32_t(0)))
        .reply(UpclassReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("Btn_Advanced"));
    // Both numbers are little-endian 32-bit integers: 24 hex is position 36, the refined piece,
    // and 27 hex is 39, the chosen duplicate.
    EXPECT_EQ(sent<Upclass>(1), hex(std::string(kMeHex) + "24 00 00 00  27 00 00 00"));
    ASSERT_TRUE(until([&] { return userData().getEquipmentInfoByPos(36)->sEquipmentInfoToClient->dwClass == 1; }));
    // The class change in the player's data does not prove that the screen has caught up, so the
    // new proposal gets a wait of its own. With 39 eaten, the first one left is 37.
    ASSERT_TRUE(within(500, [&] { return s->targetPos == 37; }));
    // The screen's own candidate list must have lost 39 and kept its order, or the next refining
    // could offer a piece that no longer exists.
    std::vector<std::int32_t> left;
    for (auto& e : s->equipFromIdVectory) left.push_back(e->sEquipmentInfoToClient->dwPos);
    EXPECT_EQ(left, (std::vector<std::int32_t>{37, 40}));
    EXPECT_EQ(text("equipname"), "青锋剑+1");
}

TEST_F(EquipForge, TheStarUpEatsNothingAndTheRefiningScreenShowsTheNextStarPieceAfterTheClip) {
    // Exactly 5 and 10 of the two materials are in the bag, the smallest amounts that enable the
    // button, and the player has no coins.
    ASSERT_NO_FATAL_FAILURE(
        enter(playerWith({piece(1004, 36, 9)}, {}, {stack(60008, 1, 5), stack(60005, 2, 10)}, 0)));
    ASSERT_NE(refining(36), nullptr);
    ASSERT_TRUE(tap("Btn_Advanced"));
    ASSERT_TRUE(shown<EquipAdvancedHighScreen>());
    ASSERT_TRUE(button("Btn_levelUp")->isEnabled());
    // No deletion is queued here. The piece keeps position 36 while its ID changes from 1004 to
    // 1007 and its class goes back to 0.
    gateway.expect<Upclass>()
        .reply(UpdateEquip::SNew(kMe, std::int32_t(36), std::int32_t(SEquipmentInfoToClient::ID_dwEquipmentID),
                                 std::int32_t(1007), std::int32_t(0)))
        .reply(UpdateEquip::SNew(kMe, std::int32_t(36), std::int32_t(SEquipmentInfoToClient::ID_dwClass), std::int32_t(0),
                                 std::int32_t(0)))
        .reply(UpclassReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("Btn_levelUp"));
    // The second number is 0 because a star-up names no duplicate to eat.
    EXPECT_EQ(sent<Upclass>(1), hex(std::string(kMeHex) + "24 00 00 00  00 00 00 00"));
    // Nothing is pressed after the star-up button, so the refining screen has to come back by
    // itself; the long limit leaves room for the clip to play out.
    ASSERT_TRUE(within(5000, [&] { return active<EquipAdvancedScreen>() != nullptr; }));
    ASSERT_TRUE(shown<EquipAdvancedScreen>());
    EXPECT_EQ(active<EquipAdvancedScreen>()->equip->ID(), 1007);
    // At class 0 the name has no "+" suffix, unlike the "+1" a class 1 piece shows.
    EXPECT_EQ(text("equipname"), "破军刃");
}

// The star-up's material icons at the screen's very first opening: each shows its item and,
// while the bag holds too few, the short tint.
TEST_F(EquipForge, TheStarUpsMaterialIconsShowTheirItemsTintedShortAtTheFirstOpening) {
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({piece(1004, 36, 9)}, {}, {stack(60008, 1, 5), stack(60005, 2, 3)}, 0)));
    ASSERT_NE(refining(36), nullptr);
    ASSERT_TRUE(tap("Btn_Advanced"));
    ASSERT_TRUE(shown<EquipAdvancedHighScreen>());
    auto* high = active<EquipAdvancedHighScreen>();
    // The first opening is the point of this test, so frames are run only to let the icons load
    // and the screen is not reopened.
    frames();
    struct Slot {
        const char* count;
        std::uint32_t tint;
    };
    // 5 of 5 is enough and stays white; 3 of 10 is short and gets the tint, so one opening covers
    // both colours.
    const Slot slots[] = {{"5/5", StarUpMaterials::kWhite}, {"3/10", StarUpMaterials::kShortTint}};
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        SCOPED_TRACE(i);
        FendraButton* m = high->material(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->label(), slots[i].count);
        // The cast gives null for any other kind of icon, and the assertion after it stops the
        // test before isLoaded and color are called on it.
        auto* icon = dynamic_cast<FendraImageLoader*>(m->currentIcon());  // the icon drawn
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isLoaded());
        EXPECT_EQ(icon->color(), slots[i].tint);
    }
}

// A double click on the action refines once, the reply coming between the two clicks; the
// action takes the next click once the refining movie is over.
TEST_F(EquipForge, ADoubleClickRefinesOnceWhenTheReplyComesBetweenTheClicks) {
    // Three duplicates are supplied so that a second request would still have a piece to eat; with
    // only one, the second click could be harmless merely for lack of material.
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({piece(1001, 36), piece(1001, 37), piece(1001, 38), piece(1001, 39)}, {},
                                             {}, 10000000)));
    EquipAdvancedScreen* s = refining(36);
    ASSERT_NE(s, nullptr);
    // Queues the answers for one refining of the piece at 36 and must be called before the press
    // it belongs to. The arguments are the position eaten and the class reached.
    auto refined = [&](std::int32_t eaten, std::int32_t cls) {
        gateway.expect<Upclass>()
            .reply(DeleteEquip::SNew(kMe, eaten))
            .reply(UpdateEquip::SNew(kMe, std::int32_t(36), std::int32_t(SEquipmentInfoToClient::ID_dwClass), cls,
                                     std::int32_t(0)))
            .reply(UpclassReply::SNew(kMe, std::int32_t(0)));
    };
    refined(37, 1);
    ASSERT_TRUE(tap("Btn_Advanced"));
    // Class 1 in the player's data shows that the first answer has arrived, which places the
    // second press after the reply and not before it.
    ASSERT_TRUE(until([&] { return userData().getEquipmentInfoByPos(36)->sEquipmentInfoToClient->dwClass == 1; }));
    settle(5);
    loop.advance(29);
    ASSERT_TRUE(tap("Btn_Advanced"));  // the double click's second press
    // The wait runs its full length unless a second request turns up; looking at the count at once
    // could miss one still on its way.
    EXPECT_FALSE(within(300, [&] { return gateway.count<Upclass>() > 1; }));
    // 50 frames of 20 each move the clock on by 1000.
    frames(50);  // the movie is over
    refined(38, 2);
    ASSERT_TRUE(tap("Btn_Advanced"));
    // 26 hex is position 38: with 37 eaten by the first refining, the next duplicate in order was
    // proposed. The request is the second in total, so the double click added none.
    EXPECT_EQ(sent<Upclass>(2), hex(std::string(kMeHex) + "24 00 00 00  26 00 00 00"));
}

// Pieces at 36 (three stars), 37 (three stars) and 40 (five stars); 99 is owned by nobody.
struct SmeltCase {
    const char* what;
    // Positions written straight into the screen's selection; -1 marks an empty entry.
    std::vector<std::int32_t> selection;
    // Whether a confirmation must appear before anything is sent.
    bool warned;
    const char* sent;  // the body after the account id
};
void PrintTo(const SmeltCase& c, std::ostream* os) { *os << c.what; }

class Smelt : public EquipForge, public ::testing::WithParamInterface<SmeltCase> {};

TEST_P(Smelt, EmptyEntriesAreDroppedAndAFiveStarPieceAnywhereRaisesTheWarning) {
    const SmeltCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({piece(1001, 36), piece(1001, 37), piece(1007, 40)}, {}, {}, 0)));
    EquipSmeltScreen* s = smelting();
    ASSERT_NE(s, nullptr);
    *s->addEquip = c.selection;
    // Queued before the press because an unwarned case sends its request right away; in a warned
    // case the script waits until the dialog is accepted.
    gateway.expect<Decompose>().reply(DecomposeReply::SNew(kMe, std::int32_t(0), std::int32_t(0),
                                                           std::vector<SBattleDropItemToClient>{}));
    ASSERT_TRUE(tap("Btn_Smelt"));
    // The predicate never holds, so this runs the full time and gives a dialog the chance to open.
    // Without it, a missing warning could not be told from a late one.
    within(200, [] { return false; });
    auto* ask = popUp<YesOrNoDialog>();
    ASSERT_EQ(ask != nullptr, c.warned);
    if (ask) {
        EXPECT_EQ(ask->headField()->text(), "熔炼装备");
        // While the question is open nothing may have been sent; the request checked below can
        // then only come from the yes button.
        EXPECT_EQ(gateway.count<Decompose>(), 0u);
        ASSERT_TRUE(ask->yesBtn());
        tap(*ask->yesBtn());
    }
    EXPECT_EQ(sent<Decompose>(1), hex(std::string(kMeHex) + c.sent));
    ASSERT_TRUE(until([&] { return s->addEquip->empty(); }));  // emptied by the effect
}

// The count in the body covers only the entries that remain: {36, -1, -1, 37} sends 2, then 24 and
// 25 hex. Two empty entries side by side show that dropping one does not skip its neighbour.
// Position 99 has no piece and is dropped as well, so {36, 99, 40} also sends 2, and 40 still
// raises the warning.
INSTANTIATE_TEST_SUITE_P(
    EquipSmelt, Smelt,
    ::testing::Values(SmeltCase{"two empty entries in a row", {36, -1, -1, 37}, false,
                                "02 00 00 00  24 00 00 00  25 00 00 00"},
                      SmeltCase{"a five-star piece right after an empty entry", {-1, 40}, true,
                                "01 00 00 00  28 00 00 00"},
                      SmeltCase{"a gone piece, then a five-star one", {36, 99, 40}, true,
                                "02 00 00 00  24 00 00 00  28 00 00 00"}));

TEST_F(EquipForge, TheSelectionSurvivesThePickerAndNotTheHomeScreen) {
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({piece(1001, 36), piece(1002, 37), piece(1003, 38)}, {}, {}, 0)));
    uim().ChangeUI<IndexScreen>();
    ASSERT_TRUE(shown<IndexScreen>());
    ASSERT_TRUE(tap("btn_rl"));
    ASSERT_TRUE(shown<EquipSmeltScreen>());
    auto* s = active<EquipSmeltScreen>();
    ASSERT_TRUE(tap("Equip_0"));
    // The active picker is tested before rowView is called on it, since it is null until the
    // screen has changed. Row 1 must exist because the loop below ticks rows 0 and 1.
    ASSERT_TRUE(within(3000, [&] { return active<ChoosesScreen>() && active<ChoosesScreen>()->rowView(1); }));
    auto* picker = active<ChoosesScreen>();
    frames();
    // The order is read from the picker and not assumed, so the later checks hold however it sorts
    // the pieces.
    const auto rows = picker->positions();
    ASSERT_EQ(rows.size(), 3u);
    for (int r : {0, 1}) {
        auto* box = picker->rowView(r)->find<rt::DisplayObject>("Btn_xz");
        ASSERT_NE(box, nullptr);
        tap(*box);
        settle(5);
    }
    ASSERT_TRUE(tap("Btn_queding"));
    ASSERT_TRUE(shown<EquipSmeltScreen>());
    // Confirming must carry over the ticked positions in the order they were ticked, with the
    // unticked third row left out.
    EXPECT_EQ(*s->addEquip, (std::vector<std::int32_t>{rows[0], rows[1]}));
    for (int k : {0, 1})
        EXPECT_EQ(text(k ? "label_1" : "label_0"),
                  std::string(userData().getEquipmentInfoByPos(rows[std::size_t(k)])->equipment()->EquipmentName()));
    EXPECT_EQ(text("label_2"), "");

    ASSERT_TRUE(tap("Btn_fanhui"));
    ASSERT_TRUE(shown<IndexScreen>());
    ASSERT_TRUE(tap("btn_rl"));
    ASSERT_TRUE(shown<EquipSmeltScreen>());
    // The screen object is read again through the pointer taken before the visit to the home
    // screen, so it has to be the same object, now with an emptied selection.
    EXPECT_TRUE(s->addEquip->empty());
    for (const char* l : {"label_0", "label_1", "label_2", "label_3", "label_4", "label_5"}) EXPECT_EQ(text(l), "") << l;
}

}  // namespace
