// The hero level-up and advance screens in the real client, logged in at a scripted
// gateway with a player made for each case: what the previews show, the exact bytes of
// 23_7 and 23_9, and what the screens show once the server's pushes and reply are in.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/heroes/HeroHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraProgressBar.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreen.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/Screen/StarUpMaterials.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "runtime/display/TextField.h"
#include "support/Hex.h"

using namespace battletest;

namespace {

using Uplevel = GatewayClientAndGameHero_Client2GameUplevelHero;
using UplevelReply = GatewayClientAndGameHero_Game2ClientUplevelHero;
using Upclass = GatewayClientAndGameHero_Client2GameUpclassHero;
using UpclassReply = GatewayClientAndGameHero_Game2ClientUpclassHero;
using UpdateHero = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
using DeleteHero = GatewayClientAndGameHero_GameNotifyClientDeleteHero;

// The account id of kMe on the wire: the high half, then the low one.
const char* kMeHex = "44 33 22 11 4d 00 00 00";

SHeroInfoToClient hero(std::int32_t id, std::int32_t pos, std::int32_t level, std::int32_t cls = 0, std::int32_t exp = 0) {
    SHeroInfoToClient h;
    h.dwHeroID = id;
    h.dwPos = pos;
    h.dwLevel = level;
    h.dwClass = cls;
    h.dwExp = exp;
    h.dwNum = 1;
    return h;
}

// A player with these heroes at that level, nothing to report from the time away.
LoginSync playerWith(std::vector<SHeroInfoToClient> heroes, std::int32_t level) {
    LoginSync s = LoginSync::sample(kMe, "甲");
    s.heroes = std::move(heroes);
    s.equipment.clear();
    s.treasures.clear();
    s.avatar.dwPlayerLevel = level;
    s.offlineFights = 0;
    s.offlineDrops.clear();
    return s;
}

class HeroGrow : public herotest::HeroHarness {
protected:
    HeroGrow() { game::Config::useGuide = false; }
    ~HeroGrow() override { game::Config::useGuide = true; }

    // Logged in with the idle battle stopped, so the gateway hears only the screens.
    void enter(const LoginSync& sync) {
        ASSERT_NO_FATAL_FAILURE(HeroHarness::enter(sync));
        fight().stopFight();
        within(500, [] { return false; });
        uim().popUps().removeAllPopUp();
    }
    // A text of the screen shown (the hero cards have texts of the same names).
    std::string text(const char* name) {
        auto* v = activeScreen();
        auto* t = v ? v->find<rt::TextField>(name) : nullptr;
        return t ? t->text() : "<no " + std::string(name) + ">";
    }
    FendraButton* button(const char* name) { return dynamic_cast<FendraButton*>(find(name)); }

    // The level-up screen on the hero at `pos`, as its openers show it.
    HeroLevelUpScreen* levelUp(std::int32_t pos) {
        auto* s = uim().ChangeUI<HeroLevelUpScreen>();
        if (!s) return nullptr;
        auto h = userData().getHeroFromPos(pos);
        s->setInitFunction([s, h] { s->setLevelUpHero(h); });
        within(2000, [&] { return active<HeroLevelUpScreen>() && s->isInitialized() && s->hero; });
        within(500, [&] { return uim().popUps().allPop().empty(); });
        return s->hero ? s : nullptr;
    }
    HeroAdvancedScreen* advance(std::vector<std::int32_t> slots, int index) {
        auto* s = uim().ChangeUI<HeroAdvancedScreen>();
        if (!s) return nullptr;
        std::vector<std::shared_ptr<HeroFightInfo>> list;
        for (auto p : slots) list.push_back(userData().getHeroFromPos(p));
        s->setInitFunction([s, list, index] { s->setAdvancedHero(list, index); });
        within(2000, [&] { return active<HeroAdvancedScreen>() && s->isInitialized() && s->hero; });
        within(500, [&] { return uim().popUps().allPop().empty(); });
        return s->hero ? s : nullptr;
    }
    // Waits for the frame count of T at the gateway to reach n and returns the n-th body.
    template <class T>
    std::vector<std::uint8_t> sent(std::size_t n) {
        EXPECT_TRUE(until([&] { return gateway.count<T>() >= n; }));
        std::size_t seen = 0;
        for (const auto& f : gateway.received())
            if (f.family == T::SFamilyID && f.packet == T::SPacketID && ++seen == n) return f.body;
        return {};
    }
};

}  // namespace

// The deify screen's material icons at its very first opening: each shows its item and,
// while the bag holds too few, the short tint.
TEST_F(HeroGrow, TheDeifyMaterialIconsShowTheirItemsTintedShortAtTheFirstOpening) {
    LoginSync s = playerWith({hero(9012, 0, 10, 9)}, 12);
    SItemInfoToClient stones;
    stones.dwItemID = 60005;
    stones.dwPos = 1;
    stones.dwNum = 20;
    s.items = {stones};
    ASSERT_NO_FATAL_FAILURE(enter(s));
    ASSERT_NE(advance({0}, 0), nullptr);
    tap(*button("Btn_Advanced"));
    auto* high = active<HeroAdvancedHighScreen>();
    ASSERT_TRUE(within(3000, [&] { return (high = active<HeroAdvancedHighScreen>()) && high->isInitialized() && high->hero; }));
    frames();
    const std::uint32_t tints[] = {StarUpMaterials::kWhite, StarUpMaterials::kShortTint, StarUpMaterials::kShortTint,
                                   StarUpMaterials::kShortTint};
    const char* counts[] = {"20/20", "0/20", "0/8", "0/8"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        FendraButton* m = high->material(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->label(), counts[i]);
        auto* icon = dynamic_cast<FendraImageLoader*>(m->currentIcon());  // the icon drawn
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isLoaded());
        EXPECT_EQ(icon->color(), tints[i]);
    }
}

// Hero 岚行者 (9001, three stars) needs 300, 600, 900, 1200 for its levels 1 to 4; a
// two-star hero at level 20 gives 2000, a one-star one at level 6 gives 300; neither
// quality has a row above level 20.
struct PreviewCase {
    const char* what;
    SHeroInfoToClient levelled;
    SHeroInfoToClient food;
    std::int32_t playerLevel;
    const char* lv;
    const char* total;
    const char* next;
    float bar;
    bool up;
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.what; }

class Preview : public HeroGrow, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(Preview, StopsAtThePlayersLevelAndTheLastRowWhileTheTotalShowsAllThatIsFed) {
    const PreviewCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({c.levelled, c.food}, c.playerLevel)));
    HeroLevelUpScreen* s = levelUp(0);
    ASSERT_NE(s, nullptr);
    // The automatic choice takes the one hero to eat; at the player's level it refuses, and
    // the array is filled as the picker fills it.
    if (c.levelled.dwLevel < c.playerLevel) {
        ASSERT_TRUE(tap("Btn_auto"));
    } else {
        ASSERT_TRUE(tap("Btn_auto"));
        EXPECT_EQ(toasts(), std::vector<std::string>{HeroLevelUpScreen::kAtPlayerLevelText});
        *s->addheros = {c.food.dwPos};
        s->updateHeros();
    }
    within(400, [] { return false; });
    EXPECT_EQ(*s->addheros, std::vector<std::int32_t>{c.food.dwPos});
    EXPECT_EQ(text("t_lv"), c.lv);
    EXPECT_EQ(text("label_exp"), c.total);
    EXPECT_EQ(text("label_nextexp"), c.next);
    auto* bar = dynamic_cast<FendraProgressBar*>(find("exp"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->value(), c.bar, 1e-4);
    EXPECT_EQ(find("lv_up") != nullptr, c.up);
    EXPECT_EQ(find("lv_up2") != nullptr, c.up);
}

INSTANTIATE_TEST_SUITE_P(
    HeroLevelUp, Preview,
    ::testing::Values(
        PreviewCase{"more than the levels up to the player's need", hero(9001, 0, 1, 0, 100), hero(9004, 12, 20), 3,
                    "1-->3", "2100", "300", 100.f / 300, true},
        PreviewCase{"below the player's level", hero(9001, 0, 1, 0, 100), hero(9010, 12, 6), 10, "1-->2", "400", "300",
                    100.f / 300, true},
        PreviewCase{"at the player's level", hero(9001, 0, 3), hero(9010, 12, 6), 3, "3-->3", "300", "900", 0, false},
        PreviewCase{"no row at the hero's level: nothing needed, a full bar", hero(9001, 0, 25, 0, 50),
                    hero(9010, 12, 6), 30, "25-->25", "350", "0", 1, false},
        PreviewCase{"a fed hero without a row gives nothing", hero(9001, 0, 1, 0, 100), hero(9010, 12, 40), 10,
                    "1-->1", "100", "300", 100.f / 300, false}));

TEST_F(HeroGrow, ALevelUpSendsTheFeedArrayAndRedrawsFromThePushesAfterOneFillPerLevel) {
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({hero(9001, 0, 1, 0, 100), hero(9004, 12, 20), hero(9010, 13, 1)}, 3)));
    HeroLevelUpScreen* s = levelUp(0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(tap("Btn_auto"));
    ASSERT_EQ(*s->addheros, std::vector<std::int32_t>{12});
    // A refusal leaves the feed and the preview as they were.
    gateway.expect<Uplevel>().reply(UplevelReply::SNew(kMe, std::int32_t(ErrorCode::RESULTCODE_HERO_UPLEVEL_OVERPLAYER)));
    ASSERT_TRUE(tap("Btn_levelUp"));
    EXPECT_EQ(sent<Uplevel>(1), hex(std::string(kMeHex) + "00 00 00 00  01 00 00 00  0c 00 00 00"));
    ASSERT_TRUE(until([&] { return !toasts().empty(); }));
    EXPECT_EQ(*s->addheros, std::vector<std::int32_t>{12});
    EXPECT_EQ(text("t_lv"), "1-->3");

    gateway.expect<Uplevel>()
        .reply(DeleteHero::SNew(kMe, std::int32_t(12)))
        .reply(UpdateHero::SNew(kMe, std::int32_t(0), std::int32_t(SHeroInfoToClient::ID_dwLevel), std::int32_t(3)))
        .reply(UpdateHero::SNew(kMe, std::int32_t(0), std::int32_t(SHeroInfoToClient::ID_dwExp), std::int32_t(899)))
        .reply(UplevelReply::SNew(kMe, std::int32_t(0)));
    within(3000, [&] { return toasts().empty(); });
    ASSERT_TRUE(tap("Btn_levelUp"));
    EXPECT_EQ(sent<Uplevel>(2), hex(std::string(kMeHex) + "00 00 00 00  01 00 00 00  0c 00 00 00"));
    ASSERT_TRUE(until([&] { return userData().getHeroFromPos(0)->sHeroInfoToClient->dwLevel == 3 && !s->touchable(); }));
    // Two levels: two fills 0.3 s apart, then the redraw at 0.6 s gives touches back.
    loop.advance(500);
    EXPECT_FALSE(s->touchable());
    EXPECT_EQ(*s->addheros, std::vector<std::int32_t>{12});
    within(200, [&] { return s->touchable(); });
    EXPECT_TRUE(s->touchable());
    EXPECT_TRUE(s->addheros->empty());
    EXPECT_EQ(text("t_lv"), "3-->3");
    EXPECT_EQ(text("label_exp"), "899");
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

// The feed slots open the multi-select picker on the feed array; coming back redraws, and a
// fed position whose hero went meanwhile is dropped.
TEST_F(HeroGrow, ThePickerFillsTheFeedArrayAndAPositionWithoutAHeroIsDropped) {
    ASSERT_NO_FATAL_FAILURE(
        enter(playerWith({hero(9001, 0, 1), hero(9010, 12, 6), hero(9004, 13, 1), hero(9008, 14, 1)}, 10)));
    HeroLevelUpScreen* s = levelUp(0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(tap("hero_3"));
    ChoosesScreen* picker = nullptr;
    ASSERT_TRUE(within(3000, [&] { return (picker = active<ChoosesScreen>()) && picker->isInitialized() && picker->rowView(2); }));
    frames();
    // The bag heroes, never the hero itself.
    const auto rows = picker->positions();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 0), 0);
    ASSERT_TRUE(press(picker->rowView(0), "Btn_xz"));
    ASSERT_TRUE(press(picker->rowView(1), "Btn_xz"));
    // The first one chosen goes before the picker is left.
    gateway.push(DeleteHero::SNew(kMe, rows[0]));
    ASSERT_TRUE(until([&] { return !userData().getHeroFromPos(rows[0]); }));
    ASSERT_TRUE(press(picker->layout(), "Btn_queding"));
    ASSERT_TRUE(within(2000, [&] { return active<HeroLevelUpScreen>() && s->isInitialized(); }));
    settle();
    EXPECT_EQ(*s->addheros, std::vector<std::int32_t>{rows[1]});
    auto* first = dynamic_cast<rt::DisplayObjectContainer*>(s->slot(0)->currentIcon());
    auto* second = dynamic_cast<rt::DisplayObjectContainer*>(s->slot(1)->currentIcon());
    ASSERT_TRUE(first && second);
    auto shows = [](rt::DisplayObjectContainer* slot) {
        auto* k = slot->numChildren() ? dynamic_cast<KiroSprite*>(slot->getChildAt(0)) : nullptr;
        return k ? k->spriteName : std::string("?");
    };
    EXPECT_EQ(shows(first), "spr_iconContain");  // the fed hero's icon
    EXPECT_EQ(shows(second), "spr_tianjia");
}

// Duplicates of the line-up hero 9001: bag copies at classes 2, 0 and 1 (slots 12 to 14)
// and one in the line-up (slot 1), which is never offered nor eaten.
TEST_F(HeroGrow, TheLowestClassDuplicateIsEatenAndAfterAnAdvanceTheLowestLeft) {
    ASSERT_NO_FATAL_FAILURE(enter(playerWith(
        {hero(9001, 0, 10), hero(9001, 1, 5), hero(9001, 12, 1, 2), hero(9001, 13, 1, 0), hero(9001, 14, 1, 1)}, 12)));
    HeroAdvancedScreen* s = advance({0, 1}, 0);
    ASSERT_NE(s, nullptr);
    std::vector<std::int32_t> offered;
    for (auto& d : s->heroFromIdVectory) offered.push_back(d->sHeroInfoToClient->dwPos);
    EXPECT_EQ(offered, (std::vector<std::int32_t>{13, 14, 12}));
    EXPECT_EQ(s->targetPos, 13);
    EXPECT_EQ(button("Btn_Advanced")->label(), "进 阶");
    EXPECT_TRUE(button("Btn_Advanced")->isEnabled());
    EXPECT_EQ(text("label_lv"), "10->10");
    EXPECT_FALSE(find("pj_up"));

    gateway.expect<Upclass>()
        .reply(DeleteHero::SNew(kMe, std::int32_t(13)))
        .reply(UpdateHero::SNew(kMe, std::int32_t(0), std::int32_t(SHeroInfoToClient::ID_dwClass), std::int32_t(1)))
        .reply(UpclassReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("Btn_Advanced"));
    EXPECT_EQ(sent<Upclass>(1), hex(std::string(kMeHex) + "00 00 00 00  0d 00 00 00"));
    ASSERT_TRUE(until([&] { return s->targetPos == 14; }));
    EXPECT_TRUE(find("pj_up"));
    EXPECT_FALSE(find("advancedHero")) << "hidden while the advance plays";
    within(2000, [&] { return find("advancedHero") != nullptr; });
    // The picker offers the duplicates left, lowest class first; the one chosen there is in
    // force when the screen shows again and is the one the next advance eats.
    ASSERT_TRUE(tap("advancedHero"));
    auto* picker = active<ChooseScreen>();
    ASSERT_TRUE(within(3000, [&] { return (picker = active<ChooseScreen>()) && picker->isInitialized() && picker->rowView(1); }));
    frames();
    EXPECT_EQ(picker->positions(), (std::vector<std::int32_t>{14, 12}));
    ASSERT_TRUE(press(picker->rowView(1), "Btn_xz"));
    ASSERT_TRUE(within(2000, [&] { return active<HeroAdvancedScreen>() && active<HeroAdvancedScreen>()->isInitialized(); }));
    EXPECT_EQ(s->targetPos, 12);
    EXPECT_FALSE(find("pj_up"));
    gateway.expect<Upclass>().reply(UpclassReply::SNew(kMe, std::int32_t(ErrorCode::RESULTCODE_HERO_UPCLASS_MISSIONMONEY)));
    ASSERT_TRUE(tap("Btn_Advanced"));
    EXPECT_EQ(sent<Upclass>(2), hex(std::string(kMeHex) + "00 00 00 00  0c 00 00 00"));
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems().front();
}

// Class and quality decide the action: the rows of the advance view's table, each hero
// alone (no duplicate: the duplicate icon tinted and its picker closed).
struct ActionCase {
    SHeroInfoToClient h;
    const char* label;
    bool enabled;
    const char* other;
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.h.dwHeroID << " class " << c.h.dwClass; }

class Action : public HeroGrow, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Action, FollowsClassAndQuality) {
    const ActionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({c.h}, 12)));
    HeroAdvancedScreen* s = advance({0}, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(button("Btn_Advanced")->label(), c.label);
    EXPECT_EQ(button("Btn_Advanced")->isEnabled(), c.enabled);
    EXPECT_EQ(text("label_other"), c.other);
    EXPECT_FALSE(button("advancedHero")->isEnabled());
    auto* icon = dynamic_cast<FendraImageLoader*>(button("advancedHero")->currentIcon());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->color(), HeroAdvancedScreen::kShortTint);
}

INSTANTIATE_TEST_SUITE_P(
    HeroAdvance, Action,
    ::testing::Values(ActionCase{hero(9012, 0, 10, 9), "封 神", true, "进阶已满，可以进行封神，获得神级技能。"},
                      ActionCase{hero(9007, 0, 10, 9), "突 破", true, "进阶已满，可以进行突破。"},
                      ActionCase{hero(9010, 0, 10, 9), "满 阶", false, "进阶已满。"},
                      ActionCase{hero(9012, 0, 10, 19), "封 圣", true, "进阶已满，可以进行封圣，获得圣级技能。"},
                      ActionCase{hero(9007, 0, 10, 19), "满 阶", false, "进阶已满。"},
                      ActionCase{hero(9012, 0, 10, 20), "满 阶", false, "进阶已满。"},
                      ActionCase{hero(9007, 0, 10, 4), "进 阶", false, ""}));
