// The return to login from whatever the session was showing, in the real client over the
// development server: the lost connection's one warning shows and takes its tap, the login
// screen takes the next one, and nothing of the session stays behind into the next login.
#include <functional>
#include <ostream>
#include <string>

#include "app/home/HomeHarness.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "game/ui/other/GuideHoleOverlay.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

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
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class ReturnToLogin : public HomeHarness, public ::testing::WithParamInterface<Row> {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logIn()); }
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
};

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
    if (row.bothConnections)
        service().CloseTimedOut(std::nullopt, 0);  // what a time-out of a wait on no named session does
    else
        service().serverSession().Connection().CloseAsLost("the gateway went away");
    // The warning fades in on the dialogs' clock, which the story's pause does not stop.
    ASSERT_TRUE(within(1500, [&] { return prompts().size() == 1 && prompts()[0]->alpha() >= 1.f; }));
    pass(2000);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->headField()->text(), "警告");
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
    if (row.atNextLogin) row.atNextLogin(*this);
    // The home carousel turns by itself again.
    const double at = home()->turntableList->pos;
    pass(int((game::TurntableList::kAutoTurnSeconds + game::TurntableList::kStepSeconds) * 1000) + 500);
    EXPECT_NE(home()->turntableList->pos, at);
}

// The same loss with each screen of the player's heroes, things, adventures, mail and awards up.
std::vector<Row> withScreens() {
    std::vector<Row> rows = kStates;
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
