// The return to login from whatever the session was showing, in the real client over the
// development server: the lost connection's one warning shows and takes its tap, the login
// screen takes the next one, and nothing of the session stays behind into the next login.
#include <functional>
#include <ostream>
#include <string>

#include "app/home/HomeHarness.h"
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/command/system/BossInfoChangeSignal.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/GreatWaterWayGuWuScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "game/ui/other/GuideHoleOverlay.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/tween/TweenManager.h"
#include "support/FindShown.h"

using hometest::HomeHarness;

namespace {

constexpr const char* kNotice = "重返登录前的公告";

class ReturnToLogin;

struct Row;
void PrintTo(const Row& r, std::ostream* os);

struct Row {
    const char* name;
    bool bothConnections;                              // else the gateway alone
    std::function<void(ReturnToLogin&)> arrange;       // the state the loss meets
    std::function<void(ReturnToLogin&)> atNextLogin;  // what the next login must not inherit
    std::function<void(ReturnToLogin&)> atTheTap = nullptr;  // what has just come as the warning is tapped
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Where a tap's button is looked for: the menu, the shown screen with nothing over it, or
// the newest pop-up once it has faded in.
enum class In { Menu, Screen, PopUp };
struct Tap {
    In in;
    const char* button;
};

class ReturnToLogin : public HomeHarness, public ::testing::WithParamInterface<Row> {
public:
    // Frames are drawn (into nothing), as a window draws them: lists lay out the rows a
    // tap looks for.
    ReturnToLogin() { engine.setBackend(&quiet_); }
    ~ReturnToLogin() override {
        stop();
        engine.setBackend(nullptr);
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logIn()); }
    using HomeHarness::dev;
    using HomeHarness::home;
    using HomeHarness::menu;
    using HomeHarness::pass;
    using LoginHarness::userData;

    rt::TweenManager& tweens() { return injector().getInstance<rt::TweenManager>(); }
    game::LoginScreen* login() { return active<game::LoginScreen>(); }
    template <class T>
    T* popUp() {
        for (const auto& p : uim().popUps().allPop())
            if (auto* v = dynamic_cast<T*>(p.get())) return v;
        return nullptr;
    }
    bool guideDrawn() {
        if (popUp<rt::Callout>()) return true;
        if (auto* root = uim().popUps().root())
            for (const auto& c : root->children())
                if (dynamic_cast<game::GuideHoleOverlay*>(c.get())) return true;
        return false;
    }
    template <class T>
    T* onTop() {
        const auto all = uim().popUps().allPop();
        return all.empty() ? nullptr : dynamic_cast<T*>(all.back().get());
    }
    // Waits for the button in its place and taps it, as a player does once it shows.
    void press(const Tap& t) {
        rt::DisplayObject* b = nullptr;
        ASSERT_TRUE(within(5000, [&] {
            const auto all = uim().popUps().allPop();
            rt::DisplayObject* root = nullptr;
            if (t.in == In::Menu) root = uim().getMainActive();
            if (t.in == In::Screen && all.empty()) root = uim().getNavigatorActive();
            if (t.in == In::PopUp && !all.empty() && all.back()->alpha() >= 1) root = all.back().get();
            auto* ui = dynamic_cast<game::BaseUI*>(root);
            b = ui && ui->isInitialized() ? testsupport::findShown(root, t.button) : nullptr;
            return b != nullptr;
        })) << "no button " << t.button << " on " << (uim().getNavigatorActive() ? uim().getNavigatorActive()->className : "no screen")
                << " under " << uim().popUps().numPopUps() << " pop-ups";
        tap(*b);
    }
    // What the pop-up layer holds (pop-ups, overlays, guide holes) but the interface below
    // it and the kept pop-up screens, which each show puts up again.
    std::vector<std::weak_ptr<rt::DisplayObject>> onPopUpLayer() {
        std::vector<std::weak_ptr<rt::DisplayObject>> held;
        auto kept = [&](const rt::DisplayObject* o) {
            if (o == &uim()) return true;
            for (const auto& [type, view] : uim().popScreen)
                if (view.get() == o) return true;
            return false;
        };
        if (auto* root = uim().popUps().root())
            for (const auto& c : root->children())
                if (!kept(c.get())) held.push_back(c);
        return held;
    }
    bool menuShown() {
        auto* m = uim().getMainActive();
        return m && m->parent() && m->parent()->visible();
    }
    rt::TextField* tickerLabel() { return menu()->find<rt::TextField>("gdt/Label_Gundongtiao"); }
    // A row of the item table changed in one column, kept for the pop-up's use.
    const game::Item& itemLike(int id, const char* column, const std::string& value) {
        const auto* row = injector().getInstance<game::GameAssetManager>().csvManager().getAppointData<game::Item, "ItemID">(
            game::CsvValue(std::int32_t(id)));
        if (!row) throw std::runtime_error("no item " + std::to_string(id));
        items_.push_back(std::make_unique<game::Item>(*row));
        items_.back()->setText(column, value);
        return *items_.back();
    }
    // A tap on an icon bound to the item, as a player inspects it: the pop-up shows the
    // item's card in the plain layout and closes by its own button.
    void inspect(const game::Item& item) {
        auto icon = std::make_shared<rt::Quad>(100, 100, 0x808080);
        icon->setName("icon" + std::to_string(item.ItemID()));
        icon->setPosition(300, 600);
        uim().addChild(icon);
        game::ShowTipManager::setItem(*icon, &item);
        tap(*icon);
        auto* info = popUp<game::InformationScreen>();
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->content(), nullptr) << "an empty modal";
        EXPECT_EQ(info->content()->spriteName, game::InformationScreen::kEquipLayout);
        auto* card = info->content()->find<game::KiroSprite>("head/model");
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->numChildren(), 1);
        EXPECT_EQ(dynamic_cast<game::KiroSprite*>(card->getChildAt(0))->getTextField("label_name")->text(), item.Name());
        auto* close = info->content()->getButton("Btn_close");
        ASSERT_NE(close, nullptr);
        tap(*close);
        EXPECT_EQ(popUp<game::InformationScreen>(), nullptr);
        icon->removeFromParent();
    }

private:
    std::vector<std::unique_ptr<game::Item>> items_;
    rt::HeadlessRenderBackend quiet_{false};
};

// Home again, from a screen of the next login.
void backHome(ReturnToLogin& t) {
    if (!t.home()) t.uim().ChangeUI<game::IndexScreen>();
    ASSERT_TRUE(t.within(3000, [&] { return t.home() && t.home()->isInitialized() && t.uim().popUps().allPop().empty(); }));
}
// The world boss screen with its daily window open, entered as its hub does.
void toBossFight(ReturnToLogin& t, game::WorldBossScreen*& boss) {
    boss = t.uim().ChangeUI<game::WorldBossScreen>(true, "_bxlz");
    ASSERT_NE(boss, nullptr);
    boss->setInitFunction([b = boss] { b->setBossID(game::WorldBossScreen::kLingzhu); });
    ASSERT_TRUE(t.within(3000, [&] { return boss->isInitialized() && boss->dwMaxHP > 0; }));
    // The window opens a minute after the login, on the client's clock.
    for (int s = 0; s < 70 && !boss->isOpen; ++s) t.pass(1000);
    ASSERT_TRUE(boss->isOpen);
}
// Two players' hits as the gateway delivers them: they float over the boss.
void hitBoss(ReturnToLogin& t, game::WorldBossScreen& boss) {
    using Hit = game::GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
    const std::size_t before = boss.floatingHits();
    for (auto [name, damage] : {std::pair{"开发者", 32000}, std::pair{"路人甲", 15000}}) {
        auto hit = Hit::SNew(game::Uint64(), game::Uint64(), std::string(name), std::int32_t(damage), boss.bossID(),
                             boss.dwCurHP - damage, std::int32_t(damage), std::int32_t(1));
        t.injector().getInstance<game::BossInfoChangeSignal>().dispatch(static_cast<const Hit&>(*hit));
    }
    ASSERT_EQ(boss.floatingHits(), before + 2) << "the hits do not show";
}
// Runs of one until the development server's encounter (every third run) opens its reward.
void exploreToReward(ReturnToLogin& t, game::ExploreScreen*& explore) {
    explore = t.uim().ChangeUI<game::ExploreScreen>();
    ASSERT_NE(explore, nullptr);
    ASSERT_TRUE(t.within(3000, [&] { return explore->isInitialized(); }));
    ASSERT_TRUE(t.within(30000, [&] {
        if (explore->descovery) return true;
        if (explore->oneButton()->isEnabled()) t.tap(*explore->oneButton());
        return false;
    })) << "no encounter";
    auto shown = [&] { return explore->rewardPopUp() && explore->rewardPopUp()->stage(); };
    for (int s = 0; s < 100 && !shown(); ++s) t.pass(1000);  // the encounter's countdown
    ASSERT_TRUE(shown()) << "the encounter's reward does not show";
}

const std::vector<Row> kStates = {
    {"GuideStepUp", false,
     [](ReturnToLogin& t) {
         game::Config::useGuide = true;
         t.injector().getInstance<game::StartGuideSignal>().dispatch(1);  // the first menu step (step 0 is the opening story)
         ASSERT_TRUE(t.within(3000, [&] { return t.guideDrawn(); }));
         ASSERT_TRUE(game::Config::isGuide());
     },
     nullptr},
    {"StoryUp", false,
     [](ReturnToLogin& t) {
         t.injector().getInstance<game::StartStorySignal>().dispatch("id", 100101);
         t.settle();
         ASSERT_NE(t.find("Message"), nullptr);
         ASSERT_EQ(t.tweens().timeScale(), 0);
     },
     nullptr},
    {"TickerMidNotice", false,
     [](ReturnToLogin& t) {
         t.userData().pushGdtChatInfo(kNotice, true);
         t.pass(1000);
         ASSERT_TRUE(t.menu()->tickerRunning());
         ASSERT_EQ(t.tickerLabel()->text(), kNotice);
     },
     [](ReturnToLogin& t) {
         t.pass(1000);
         EXPECT_NE(t.tickerLabel()->text(), kNotice) << "the notice stood frozen into the next login";
     }},
    {"BothConnectionsLost", true, [](ReturnToLogin&) {}, nullptr},
    // The world boss's fight under way (the window opens a minute after the login, on the
    // client's clock), a hit report awaited.
    {"WorldBossFightUnderWay", false,
     [](ReturnToLogin& t) {
         auto* boss = t.uim().ChangeUI<game::WorldBossScreen>(true, "_bxlz");
         ASSERT_NE(boss, nullptr);
         boss->setInitFunction([boss] { boss->setBossID(game::WorldBossScreen::kLingzhu); });
         ASSERT_TRUE(t.within(3000, [&] { return boss->isInitialized() && boss->dwMaxHP > 0; }));
         t.pass(61000);
         ASSERT_TRUE(boss->isOpen);
         t.tap(*boss->fightButton());
         ASSERT_TRUE(t.userData()._haveAttBoss);
         t.pass(1500);  // the first hit report is under way
     },
     nullptr},
    // Hit texts float over the boss as the warning is tapped (they landed just before the
    // loss; they float for two seconds and a half); the next login's boss screen shows none
    // of them, and its own hits float and fade.
    {"WorldBossHitsFloating", false,
     [](ReturnToLogin& t) {
         game::WorldBossScreen* boss = nullptr;
         ASSERT_NO_FATAL_FAILURE(toBossFight(t, boss));
     },
     [](ReturnToLogin& t) {
         game::WorldBossScreen* boss = nullptr;
         ASSERT_NO_FATAL_FAILURE(toBossFight(t, boss));
         EXPECT_EQ(boss->floatingHits(), 0u) << "the last session's hits float on";
         ASSERT_NO_FATAL_FAILURE(hitBoss(t, *boss));
         EXPECT_TRUE(t.within(4000, [&] { return boss->floatingHits() == 0; })) << "the hits do not fade out";
     },
     [](ReturnToLogin& t) {
         auto* boss = dynamic_cast<game::WorldBossScreen*>(t.uim().uiSingletonDic.at(game::WorldBossScreen::NAME).get());
         ASSERT_NE(boss, nullptr);
         boss->showHit("开发者: -32000");
         boss->showHit("路人甲: -15000");
         ASSERT_EQ(boss->floatingHits(), 2u);
     }},
    // An encounter's reward is up as the connection goes; the next login's encounter
    // opens its own.
    {"ExplorationRewardUp", false,
     [](ReturnToLogin& t) {
         game::ExploreScreen* explore = nullptr;
         ASSERT_NO_FATAL_FAILURE(exploreToReward(t, explore));
     },
     [](ReturnToLogin& t) {
         game::ExploreScreen* explore = nullptr;
         ASSERT_NO_FATAL_FAILURE(exploreToReward(t, explore));
         t.pass(1000);  // its entrance
         t.tap(*explore->rewardPopUp()->getSprite("down")->getButton("btn_hq"));
         EXPECT_EQ(explore->rewardPopUp(), nullptr);
         EXPECT_TRUE(explore->oneButton()->isEnabled());
     }},
    {"EmptyInformationEntry", false,
     [](ReturnToLogin& t) {
         // A fragment whose id's second digit names no kind, then a hero card without its row.
         ASSERT_NO_FATAL_FAILURE(t.inspect(t.itemLike(40003, "ItemID", "45003")));
         ASSERT_NO_FATAL_FAILURE(t.inspect(t.itemLike(11003, "TypeValues", "99999")));
     },
     nullptr},
};

TEST_P(ReturnToLogin, OneWarningThenTheLoginScreenTakesTheNextTapAndNothingIsLeftOver) {
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(row.arrange(*this));
    const auto shownAtLoss = onPopUpLayer();
    auto* screenAtLoss = uim().getNavigatorActive();
    const std::string screenName = screenAtLoss ? screenAtLoss->className : "";
    if (row.bothConnections)
        service().CloseTimedOut(std::nullopt, 0);  // what a time-out of a wait on no named session does
    else
        service().serverSession().Connection().CloseAsLost("the gateway went away");
    // The warning fades in on the dialogs' clock, which the story's pause does not stop.
    ASSERT_TRUE(within(1500, [&] { return prompts().size() == 1 && prompts()[0]->alpha() >= 1.f; }));
    pass(2000);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->headField()->text(), "警告");
    if (row.atTheTap) {
        ASSERT_NO_FATAL_FAILURE(row.atTheTap(*this));
    }
    tap(*prompts()[0]->yesBtn());
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
    settle();
    EXPECT_TRUE(uim().popUps().allPop().empty());
    EXPECT_FALSE(guideDrawn());
    EXPECT_FALSE(game::Config::isGuide());
    EXPECT_TRUE(engine.stage()->touchable());
    EXPECT_EQ(find("Message"), nullptr);
    EXPECT_EQ(tweens().timeScale(), 1);

    game::Config::useGuide = false;  // the recorded player would meet the guide's first step again
    ASSERT_NO_FATAL_FAILURE(toHome());
    if (row.atNextLogin) {
        ASSERT_NO_FATAL_FAILURE(row.atNextLogin(*this));
    }
    ASSERT_NO_FATAL_FAILURE(backHome(*this));
    // The home carousel turns by itself again.
    const double at = home()->turntableList->pos;
    pass(int((game::TurntableList::kAutoTurnSeconds + game::TurntableList::kStepSeconds) * 1000) + 500);
    EXPECT_NE(home()->turntableList->pos, at);

    // What the pop-up layer held at the loss is on no layer, the screen of the loss shown again.
    if (auto* again = screenName.empty() ? nullptr : uim().ChangeUI(screenName)) {
        ASSERT_TRUE(within(3000, [&] { return again->isInitialized(); })) << screenName;
        pass(1000);
    }
    for (const auto& w : shownAtLoss)
        if (auto o = w.lock()) {
            const rt::DisplayObject& left = *o;
            EXPECT_EQ(left.stage(), nullptr) << "a " << typeid(left).name() << " of the last session is up";
        }
}

// A pop-up up as the loss meets it: reached by the taps from home, then by `open` when given
// (for one no button of the client opens), and `up` holds.
struct PopUpCase {
    const char* name;
    std::vector<Tap> taps;
    std::function<void(ReturnToLogin&)> open;
    std::function<bool(ReturnToLogin&)> up;
    std::function<void(ReturnToLogin&)> atNextLogin = nullptr;
};

template <class P>
bool fullyIn(ReturnToLogin& t) {
    auto* p = t.onTop<P>();
    return p && p->isInitialized() && p->alpha() >= 1;
}

// The voyage stage of a run under way, as the entry screen hands over to it.
void toVoyageStage(ReturnToLogin& t, bool cardPending) {
    auto state = std::make_shared<game::SKlotskiInfoToClient>();
    state->dwLevel = 1;
    state->dwDoing = 1;
    t.userData().setKlotskiInfo(state);
    if (cardPending) t.userData().couldKlotskCard = 1;
    t.uim().ChangeUI("GreatWaterWayCheckPointScreen");
    ASSERT_TRUE(t.within(3000, [&] {
        auto* s = t.active<game::GreatWaterWayCheckPointScreen>();
        return s && s->isInitialized();
    }));
}

// The challenge hub's boss tile opens the picker, whose first boss opens the boss screen.
const std::vector<Tap> kToPicker = {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_boss"}};
std::vector<Tap> overBoss(const char* button) {
    auto taps = kToPicker;
    taps.push_back({In::PopUp, "btn_1"});
    taps.push_back({In::Screen, button});
    return taps;
}
const std::vector<Tap> kToDraw = {{In::Menu, "Btn_Shangcheng"}, {In::Screen, "img_tj"}};
// Diamonds enough for a ten-draw, on the server's record of the player and on the client's.
void richForTenDraws(ReturnToLogin& t) {
    constexpr std::int32_t kDiamonds = 10000;
    auto* kept = t.dev->players().find(t.userData().IaccountID);
    ASSERT_NE(kept, nullptr);
    kept->accountInfo.dwGold = kDiamonds;
    t.userData().AccountInfo->dwGold = kDiamonds;
}
// The reveals hide the menu; the next login's home has it again.
void menuShownAgain(ReturnToLogin& t) { EXPECT_TRUE(t.menuShown()) << "the menu stayed hidden into the next login"; }
// The cards lying in the ten-draw reveal's grids.
std::size_t cardsDealt(game::DianjiangScreen& draw) {
    std::size_t n = 0;
    rt::LayoutMovieClip* clip = draw.tenReveal();
    for (int f = 0; clip && f < clip->totalFrames(); ++f)
        if (auto* frame = dynamic_cast<game::KiroSprite*>(clip->frameContent(f)))
            if (auto* grid = frame->optionalChild<rt::DisplayObjectContainer>("herosContain")) n += std::size_t(grid->numChildren());
    return n;
}
// The next login's ten-draw deals its own ten cards into an empty grid.
void nextTenDrawDealsTen(ReturnToLogin& t) {
    menuShownAgain(t);
    ASSERT_NO_FATAL_FAILURE(richForTenDraws(t));
    for (const Tap& tap : kToDraw) ASSERT_NO_FATAL_FAILURE(t.press(tap));
    ASSERT_NO_FATAL_FAILURE(t.press({In::PopUp, "btn_2"}));
    game::DianjiangScreen* draw = nullptr;
    ASSERT_TRUE(t.within(10000, [&] {
        draw = t.popUp<game::DianjiangScreen>();
        return draw && draw->tenReveal() && draw->tenReveal()->stage() && draw->tenReveal()->currentLabel() == "over";
    }));
    EXPECT_EQ(cardsDealt(*draw), 10u) << "the last session's cards lie in the grid";
    ASSERT_NO_FATAL_FAILURE(t.press({In::PopUp, "btn_close"}));
    EXPECT_TRUE(t.menuShown());
    draw->close();
}

const std::vector<PopUpCase> kPopUps = {
    {"BossListPicker", kToPicker, nullptr, fullyIn<game::BossListScreen>},
    {"BossDamageRanking", overBoss("btn_now"), nullptr, fullyIn<game::NowDamageScreen>},
    {"BossKillReport", overBoss("btn_old"), nullptr, fullyIn<game::KillInfoScreen>},
    {"VoyageCard", {}, [](ReturnToLogin& t) { toVoyageStage(t, true); }, fullyIn<game::GreatWaterWayCardScreen>},
    // Nothing in the client shows the cheer: it is shown over the stage that keeps it.
    {"VoyageCheer", {},
     [](ReturnToLogin& t) {
         ASSERT_NO_FATAL_FAILURE(toVoyageStage(t, false));
         t.uim().ShowPopScreen<game::GreatWaterWayGuWuScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
     },
     fullyIn<game::GreatWaterWayGuWuScreen>},
    // The development server's fresh dungeon has no difficulty yet: its challenge asks for one.
    {"VoyageDifficulty", {},
     [](ReturnToLogin& t) {
         t.uim().ChangeUI("SpecialPveScreen");
         rt::DisplayObject* challenge = nullptr;
         ASSERT_TRUE(t.within(5000, [&] {
             auto* s = t.active<game::SpecialPveScreen>();
             challenge = s && s->isInitialized() && t.uim().popUps().allPop().empty()
                             ? testsupport::findShown(s->list(), "Btn_tz")
                             : nullptr;
             return challenge != nullptr;
         }));
         t.tap(*challenge);
     },
     fullyIn<game::HardSelectScreen>},
    // A single draw brings one hero.
    {"DrawOneHeroReveal", kToDraw, [](ReturnToLogin& t) { t.press({In::PopUp, "btn_1"}); },
     [](ReturnToLogin& t) {
         auto* draw = t.popUp<game::DianjiangScreen>();
         return draw && draw->oneReveal() && draw->oneReveal()->stage() && !t.menuShown();
     },
     menuShownAgain},
    // The ten heroes are still being dealt.
    {"DrawTenCardReveal", kToDraw,
     [](ReturnToLogin& t) {
         ASSERT_NO_FATAL_FAILURE(richForTenDraws(t));
         t.press({In::PopUp, "btn_2"});
     },
     [](ReturnToLogin& t) {
         auto* draw = t.popUp<game::DianjiangScreen>();
         return draw && draw->tenReveal() && draw->tenReveal()->stage() && !draw->dealtSlots().empty() &&
                draw->dealtSlots().size() < 10 && !t.menuShown();
     },
     nextTenDrawDealsTen},
};

// The same loss with each screen of the player's heroes, things, adventures, mail and awards
// up, and with each pop-up of the world boss, the voyage and the draw.
std::vector<Row> withScreens() {
    std::vector<Row> rows = kStates;
    for (const PopUpCase& c : kPopUps)
        rows.push_back({c.name, false,
                        [c](ReturnToLogin& t) {
                            for (const Tap& tap : c.taps) ASSERT_NO_FATAL_FAILURE(t.press(tap));
                            if (c.open) {
                                ASSERT_NO_FATAL_FAILURE(c.open(t));
                            }
                            ASSERT_TRUE(t.within(5000, [&] { return c.up(t); })) << c.name << " is not up";
                        },
                        c.atNextLogin});
    for (const char* name :
         {"HerosScreen", "ChooseScreen", "ChoosesScreen", "DoubtfulScreen", "ContrastHeroInfoScreen", "HerosListScreen",
          "HandBookScreen", "HeroLevelUpScreen", "HeroAdvancedScreen", "HeroAdvancedHighScreen", "BagListScreen",
          "EquipListScreen", "EquipLevelUpScreen", "EquipAdvancedScreen", "EquipAdvancedHighScreen", "EquipSmeltScreen",
          "TreasureListScreen", "TreasureAdvancedScreen", "TiaozhanScreen", "PveScreen", "PvpScreen", "PlunderedScreen",
          "RoberScreen", "ExploreScreen", "MailScreen", "ChatScreen", "GuildScreen", "SongShouBanScreen",
          "ShopScreen", "ActiveScreen", "AirBorneScreen", "ExchangeScreen", "ZhaocaiScreen", "TurntableScreen", "StengthAwardScreen", "LoginAwardScreen", "SalaryAwardScreen",
          "LevelAwardScreen",
          "GreatWaterWayScreen", "GreatWaterWayCheckPointScreen", "GreatWaterWayRankingScreen", "SpecialPveScreen",
          "MapScreen", "ZhuzhenScreen",
          "DianjiangScreen", "HappyShopScreen", "HappyShopIIScreen"})
        rows.push_back({name, false,
                        [name](ReturnToLogin& t) {
                            t.uim().ChangeUI(name);
                            ASSERT_TRUE(t.within(3000, [&] {
                                auto* s = t.uim().getNavigatorActive();
                                return s && s->className == name && s->isInitialized();
                            }));
                            t.pass(1000);
                        },
                        nullptr});
    return rows;
}
const std::vector<Row> kRows = withScreens();

INSTANTIATE_TEST_SUITE_P(FromEachState, ReturnToLogin, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
