// The formation and the hero list on the real client against a scripted gateway: drags
// and taps are pointer events on the development layouts, the requests they send are
// checked byte for byte, and what the screens show is read from their layouts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/heroes/HeroHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "runtime/display/TextField.h"
#include "support/Hex.h"

namespace {

using namespace battletest;
using namespace herotest;
using Move = GatewayClientAndGameHero_Client2GameMoveHero;
using MoveReply = GatewayClientAndGameHero_Game2ClientMoveHero;
using Compose = GatewayClientAndGameHero_Client2GameCompoundHero;
using ComposeReply = GatewayClientAndGameHero_Game2ClientCompoundHero;

// The account id of kMe as the wire carries it: high half, then low half.
const char* kMeBytes = "44 33 22 11 4d 00 00 00";

SHeroInfoToClient hero(std::int32_t id, std::int32_t pos) {
    SHeroInfoToClient h;
    h.dwHeroID = id;
    h.dwPos = pos;
    h.dwLevel = 5;
    h.dwNum = 1;
    return h;
}

// Every visible object of that name below `root`, in drawing order.
void collect(rt::DisplayObject& root, const std::string& name, std::vector<rt::DisplayObject*>& out) {
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&root);
    if (!c) return;
    for (const auto& child : c->children()) {
        if (!child->visible()) continue;
        if (child->name() == name) out.push_back(child.get());
        collect(*child, name, out);
    }
}

class HeroScreens : public HeroHarness {
protected:
    // Logged in with `sync` at level 12 and the idle battle stopped, so the gateway hears
    // only what the screens send.
    void enter(LoginSync sync) {
        sync.avatar.dwPlayerLevel = 12;
        ASSERT_NO_FATAL_FAILURE(HeroHarness::enter(std::move(sync)));
        fight().stopFight();
    }
    template <class S>
    S* show() {
        uim().ChangeUI<S>();
        S* s = nullptr;
        within(3000, [&] { return (s = active<S>()) && s->isInitialized(); });
        frames(15);
        return s;
    }
    // The body of the i-th frame the gateway heard of that message.
    template <class M>
    std::vector<std::uint8_t> body(std::size_t i = 0) {
        std::size_t n = 0;
        for (const auto& f : gateway.received())
            if (f.family == M::SFamilyID && f.packet == M::SPacketID && n++ == i) return f.body;
        return {};
    }
    void drag(rt::DisplayObject& from, rt::DisplayObject& to) {
        const auto a = from.getBounds(nullptr), b = to.getBounds(nullptr);
        const float ax = a.x + a.width / 2, ay = a.y + a.height / 2, bx = b.x + b.width / 2, by = b.y + b.height / 2;
        engine.pointer(1, rt::TouchPhase::Began, ax, ay, loop.now());
        engine.pointer(1, rt::TouchPhase::Moved, (ax + bx) / 2, (ay + by) / 2, loop.now() + 20);
        engine.pointer(1, rt::TouchPhase::Moved, bx, by, loop.now() + 40);
        engine.pointer(1, rt::TouchPhase::Ended, bx, by, loop.now() + 60);
        loop.advance(60);
    }
    game::YesOrNoDialog* dialog() {
        for (const auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<game::YesOrNoDialog*>(p.get())) return d;
        return nullptr;
    }
};

// Positions 0 and 1 hold heroes, 2 to 5 are empty.
struct DragCase {
    const char* what;
    int from, to;
    const char* sent;  // the move's positions on the wire; empty: nothing is sent
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class FormationDrag : public HeroScreens, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FormationDrag, SendsTheMoveOfTheTwoPositionsUnlessBothAreEmpty) {
    const DragCase& c = GetParam();
    LoginSync sync = LoginSync::sample(kMe, "甲");
    sync.heroes = {hero(9001, 0), hero(9007, 1), hero(9009, 12)};
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* formation = show<DoubtfulScreen>();
    ASSERT_NE(formation, nullptr);
    ASSERT_TRUE(formation->position(c.from) && formation->position(c.to));
    if (*c.sent) gateway.expect<Move>().reply(MoveReply::SNew(kMe, std::int32_t(0)));
    drag(*formation->position(c.from), *formation->position(c.to));
    within(500, [&] { return gateway.count<Move>() > 0; });
    settle();
    if (*c.sent) {
        ASSERT_EQ(gateway.count<Move>(), 1u);
        EXPECT_EQ(body<Move>(), cat({hex(kMeBytes), hex(c.sent)}));
        EXPECT_TRUE(within(500, [&] { return gateway.scriptDone(); }));
    } else {
        EXPECT_EQ(gateway.count<Move>(), 0u);
    }
    // The dragged card is gone and the source's card holder shows again.
    EXPECT_EQ(formation->position(c.from)->model()->alpha(), 1.f);
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormationDrag,
    ::testing::Values(DragCase{"filled onto empty", 0, 3, "00 00 00 00 03 00 00 00"},
                      DragCase{"empty onto filled", 4, 1, "04 00 00 00 01 00 00 00"},
                      DragCase{"empty onto empty", 3, 5, ""}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// One hero fragment stack of the hero list with the universal fragments held.
struct ChipCase {
    const char* what;
    std::int32_t chip, count;     // the stack
    std::int32_t universal, held;  // the universal fragment item and how many
    const char* note;              // "Label_WNcount"
    bool enabled;                  // "Btn_hc"
    const char* asks;              // the dialog's text; empty: the request goes at once
    const char* heroID;            // 23_3's hero id on the wire; empty: nothing is sent
};

void PrintTo(const ChipCase& c, std::ostream* os) { *os << c.what; }

class FragmentRow : public HeroScreens, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(FragmentRow, NoteButtonAndDialogFollowTheShortfall) {
    const ChipCase& c = GetParam();
    LoginSync sync = LoginSync::sample(kMe, "甲");
    SBebrisInfoToClient chip;
    chip.dwBebrisID = c.chip;
    chip.dwNum = c.count;
    sync.fragments = {chip};
    SItemInfoToClient wn;
    wn.dwItemID = c.universal;
    wn.dwPos = 1;
    wn.dwNum = c.held;
    sync.items = {wn};
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* list = show<HerosListScreen>();
    ASSERT_NE(list, nullptr);
    list->selectTab(1);
    frames(15);
    std::vector<rt::DisplayObject*> notes, buttons;
    collect(*list->chipList(), "Label_WNcount", notes);
    collect(*list->chipList(), "Btn_hc", buttons);
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(static_cast<rt::TextField*>(notes[0])->text(), c.note);
    auto* hc = static_cast<FendraButton*>(buttons[0]);
    EXPECT_EQ(hc->isEnabled(), c.enabled);
    if (!c.enabled) return;
    if (*c.heroID) gateway.expect<Compose>().reply(ComposeReply::SNew(kMe, std::int32_t(0)));
    tap(*hc);
    settle();
    if (*c.asks) {
        ASSERT_TRUE(within(500, [&] { return dialog() != nullptr; }));
        EXPECT_EQ(dialog()->headField()->text(), "碎片兑换");
        EXPECT_EQ(dialog()->containField()->text(), c.asks);
        EXPECT_EQ(gateway.count<Compose>(), 0u) << "nothing goes before the yes";
        within(500, [&] { return dialog()->alpha() >= 1; });
        tap(*dialog()->yesBtn());
    }
    ASSERT_TRUE(within(500, [&] { return gateway.count<Compose>() == 1; }));
    EXPECT_EQ(body<Compose>(), cat({hex(kMeBytes), hex(c.heroID)}));
    EXPECT_TRUE(within(500, [&] { return gateway.scriptDone(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FragmentRow,
    ::testing::Values(
        // A four-star hero (9003, 50 needed) five short with five four-star universal fragments.
        ChipCase{"four_star_made_up", 40003, 45, 60994, 5, "注:合成英雄备需消耗5个4星万能碎片", true,
                 "碎片不足需要消耗5个万能碎片。", "2b 23 00 00"},
        ChipCase{"four_star_one_universal_short", 40003, 45, 60994, 4, "注:合成英雄备需消耗5个4星万能碎片", false, "", ""},
        // A two-star hero (9004, 20 needed) has no universal fragment and no note.
        ChipCase{"two_star_short", 40004, 8, 60993, 30, "", false, "", ""},
        // Exactly enough own fragments: no dialog.
        ChipCase{"exactly_enough", 40002, 30, 60993, 0, "", true, "", "2a 23 00 00"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeroScreens, FragmentStacksSortComposableFirstThenByHeroQuality) {
    LoginSync sync = LoginSync::sample(kMe, "甲");
    auto chip = [](std::int32_t id, std::int32_t n) {
        SBebrisInfoToClient c;
        c.dwBebrisID = id;
        c.dwNum = n;
        return c;
    };
    // 40004 two-star short, 40012 five-star short, 40002 three-star complete, 40011
    // four-star short, 40009 three-star complete: the complete ones first in their order.
    sync.fragments = {chip(40004, 1), chip(40012, 2), chip(40002, 30), chip(40011, 3), chip(40009, 30)};
    sync.items.clear();
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* list = show<HerosListScreen>();
    ASSERT_NE(list, nullptr);
    std::vector<std::int32_t> order;
    for (const auto& c : list->chips()) order.push_back(c->dwBebrisID);
    EXPECT_EQ(order, (std::vector<std::int32_t>{40002, 40009, 40012, 40011, 40004}));
}

TEST_F(HeroScreens, AnAdvanceWhoseOnlyDuplicateStandsInTheLineUpIsRefusedWithItsGlowOn) {
    LoginSync sync = LoginSync::sample(kMe, "甲");
    sync.heroes = {hero(9001, 0), hero(9003, 1), hero(9003, 12)};
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* list = show<HerosListScreen>();
    ASSERT_NE(list, nullptr);
    // The bag hero's row is the one without the line-up mark.
    std::vector<rt::DisplayObject*> rows;
    ASSERT_NE(list->heroList(), nullptr);
    collect(*list->heroList(), "Btn_jj", rows);
    ASSERT_EQ(rows.size(), 3u);
    FendraButton* bagJj = nullptr;
    for (auto* b : rows) {
        auto* row = dynamic_cast<KiroSprite*>(b->parent());
        ASSERT_NE(row, nullptr);
        auto* name = row->getTextField("heroname");
        auto* mark = row->getChild<rt::DisplayObject>("sz_img");
        if (name && name->text() == "赤焰客" && mark && !mark->visible()) bagJj = static_cast<FendraButton*>(b);
    }
    ASSERT_NE(bagJj, nullptr);
    ASSERT_NE(bagJj->glow(), nullptr);
    EXPECT_TRUE(bagJj->glow()->visible());
    tap(*bagJj);
    EXPECT_TRUE(within(500, [&] {
        const auto t = toasts();
        return std::find(t.begin(), t.end(), "目标参战中,无法做为进阶材料。") != t.end();
    }));
    EXPECT_NE(active<HerosListScreen>(), nullptr) << "the advance screen stays closed";
}

// The decompose picker over the heroes outside the line-up: back sends nothing and leaves
// no selection; the quick-select of three-star heroes and confirm sends their positions,
// and the reply, which comes while the hero list shows again, takes them off its list.
TEST_F(HeroScreens, DecomposeSendsThePickedPositionsAndItsReplyRefillsTheShownList) {
    using Decompose = GatewayClientAndGameHero_Client2GameHeroDecompose;
    using DecomposeReply = GatewayClientAndGameHero_Game2ClientHeroDecompose;
    using Gone = GatewayClientAndGameHero_GameNotifyClientDeleteHero;
    LoginSync sync = LoginSync::sample(kMe, "甲");
    // Three-star 9002 and 9009 in the bag, four-star 9003 beside them.
    sync.heroes = {hero(9001, 0), hero(9002, 12), hero(9003, 13), hero(9009, 14)};
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* list = show<HerosListScreen>();
    ASSERT_NE(list, nullptr);
    auto openPicker = [&]() -> ChoosesScreen* {
        if (!press(list->layout(), "screen/spr_HeroList/Btn_fj")) return nullptr;
        ChoosesScreen* picker = nullptr;
        within(3000, [&] { return (picker = active<ChoosesScreen>()) && picker->isInitialized(); });
        frames(15);
        return picker;
    };
    auto slots = [&] {
        std::vector<std::int32_t> out;
        for (const auto& h : list->heroes()) out.push_back(h->sHeroInfoToClient->dwPos);
        return out;
    };
    auto* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(press(picker->layout(), "Btn_all"));
    ASSERT_TRUE(press(picker->layout(), "Btn_fanhui"));
    ASSERT_TRUE(within(3000, [&] { return active<HerosListScreen>() == list; }));
    frames(15);
    EXPECT_TRUE(list->addFjheros->empty());
    EXPECT_EQ(gateway.count<Decompose>(), 0u);

    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(press(picker->layout(), "Btn_all"));
    gateway.expect<Decompose>()
        .delay(1000)
        .reply(Gone::SNew(kMe, std::int32_t(12)))
        .reply(Gone::SNew(kMe, std::int32_t(14)))
        .reply(DecomposeReply::SNew(kMe, std::int32_t(0), std::int32_t(500), std::vector<std::int32_t>{}));
    ASSERT_TRUE(press(picker->layout(), "Btn_queding"));
    ASSERT_TRUE(within(500, [&] { return gateway.count<Decompose>() == 1; }));
    EXPECT_EQ(body<Decompose>(), cat({hex(kMeBytes), hex("02 00 00 00 0c 00 00 00 0e 00 00 00")}));
    frames(15);
    ASSERT_EQ(active<HerosListScreen>(), list) << "back on the hero list before the reply";
    EXPECT_EQ(slots().size(), 4u);
    ASSERT_TRUE(within(2000, [&] { return gateway.scriptDone(); }));
    frames(15);
    EXPECT_EQ(slots(), (std::vector<std::int32_t>{0, 13})) << "the decomposed heroes left the shown list";
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

}  // namespace
