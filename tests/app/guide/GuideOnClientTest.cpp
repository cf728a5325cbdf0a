// The new-player guide and the story dialogue in the real client over the development
// server: the development Guide rows on the menu, moved on by touches only; the opening
// story with the client's tweens standing still.
#include <set>
#include <string>
#include <vector>

#include "app/home/HomeHarness.h"
#include "game/command/system/EndStorySignal.h"
#include "game/command/system/GuideStep.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/components/FendraCheck.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/PopScreen/SteingSmeltingScreen.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/Screen/GreatWaterWayRankingScreen/GreatWaterWayRankingScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/other/GuideHoleOverlay.h"
#include "game/utils/ServerClock.h"
#include "game/utils/StringUtils.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"

using hometest::HomeHarness;

namespace {

class GuideOnClient : public HomeHarness {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logIn());
        game::Config::useGuide = true;
    }

    game::GuideHoleOverlay* overlay() {
        for (const auto& c : uim().children())
            if (auto* o = dynamic_cast<game::GuideHoleOverlay*>(c.get()); o && o->parent()) return o;
        if (auto* root = uim().popUps().root())
            for (const auto& c : root->children())
                if (auto* o = dynamic_cast<game::GuideHoleOverlay*>(c.get())) return o;
        return nullptr;
    }
    rt::Callout* callout() {
        for (const auto& p : uim().popUps().allPop())
            if (auto* c = dynamic_cast<rt::Callout*>(p.get())) return c;
        return nullptr;
    }
    void touchAt(float x, float y) {
        engine.pointer(1, rt::TouchPhase::Began, x, y, loop.now());
        engine.pointer(1, rt::TouchPhase::Ended, x, y, loop.now() + 50);
        loop.advance(50);
    }
    // The step drawn around the button of that name: its hole is the button's bounds.
    void expectStepOn(const char* button, const char* text) {
        ASSERT_TRUE(within(3000, [&] { return overlay() != nullptr && callout() != nullptr; })) << button;
        auto* target = find(button);
        ASSERT_NE(target, nullptr);
        expectStepOn(*target, text);
    }
    void expectStepOn(rt::DisplayObject& target, const char* text) {
        ASSERT_TRUE(within(3000, [&] { return overlay() != nullptr && callout() != nullptr; })) << text;
        EXPECT_EQ(overlay()->hole(), target.getBounds(nullptr)) << text;
        auto* content = dynamic_cast<game::KiroSprite*>(callout()->content());
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->getTextField("label")->text(), text);
    }
    // Steps 1 to 3 (step 0 is the opening story), moved on by touches only; the last one's
    // tap goes home.
    void walkTheMenu() {
        injector().getInstance<game::StartGuideSignal>().dispatch(1);
        expectStepOn("Btn_Maoxian", "点击“冒险”，开始挂机战斗。");
        EXPECT_TRUE(game::Config::isGuide());
        // Anything but the hole is blocked: the shop button does nothing.
        auto* shop = find("Btn_Shangcheng");
        ASSERT_NE(shop, nullptr);
        tap(*shop);
        settle();
        EXPECT_NE(callout(), nullptr);
        EXPECT_EQ(active<game::AutoFightScreen>(), nullptr);

        tap("Btn_Maoxian");
        ASSERT_TRUE(within(1000, [&] { return active<game::AutoFightScreen>() != nullptr; }));
        expectStepOn("Btn_Duiwu", "点击“队伍”，看看你的英雄。");
        tap("Btn_Duiwu");
        ASSERT_TRUE(within(1000, [&] { return active<game::HerosScreen>() != nullptr; }));
        expectStepOn("Btn_Shouye", "点击“首页”，回到主城。");
        tap("Btn_Shouye");
    }
    // The last step named is the last the server hears.
    void expectTheServerHeard(std::initializer_list<int> steps, const testsupport::LogCapture& log) {
        auto heard = [&](int step) { return log.contains("devserver", "guide step " + std::to_string(step)); };
        ASSERT_TRUE(untilReal([&] { return heard(*(steps.end() - 1)); }));
        for (int step : steps) EXPECT_TRUE(heard(step)) << step;
    }
};

}  // namespace

TEST_F(GuideOnClient, TheDevelopmentGuideWalksTheMenuByTouches) {
    testsupport::LogCapture log;
    // Below the level of the steps that follow, the guide stops at home.
    injector().getInstance<game::UserData>().AvatarInfo->dwPlayerLevel = 1;
    ASSERT_NO_FATAL_FAILURE(walkTheMenu());
    ASSERT_TRUE(within(1000, [&] { return home() != nullptr; }));
    settle();
    EXPECT_EQ(callout(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(game::Config::isGuide());
    // The server keeps the gated step, where a level-up resumes the guide.
    expectTheServerHeard({1, 2, 3, 4}, log);
}

TEST_F(GuideOnClient, AtTheNewPlayersLevelTheGuideLeadsToTheVoyageItsRankingAndTheStorehouse) {
    testsupport::LogCapture log;
    ASSERT_GE(injector().getInstance<game::UserData>().AvatarInfo->dwPlayerLevel, 2);
    ASSERT_NO_FATAL_FAILURE(walkTheMenu());

    // At the new player's level the guide goes on to the screens nothing else opens: the
    // voyage entry, its challenge taken by the tap that ends the step.
    ASSERT_TRUE(within(3000, [&] {
        return active<game::GreatWaterWayScreen>() != nullptr && find(game::GreatWaterWayScreen::kChallenge);
    }));
    expectStepOn(game::GreatWaterWayScreen::kChallenge, "点击“挑战”，开始远航试炼。");
    tap(game::GreatWaterWayScreen::kChallenge);
    // Then the voyage ranking, which only shows its layout: the callout points at the
    // player's own rank, a button that takes no tap, and closes by itself a second later.
    ASSERT_TRUE(within(3000, [&] {
        return active<game::GreatWaterWayRankingScreen>() != nullptr && callout() != nullptr;
    }));
    auto* mine = dynamic_cast<rt::Button*>(find("btn_mine"));
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->isEnabled());
    ASSERT_NO_FATAL_FAILURE(expectStepOn(*mine, "这是远航排行：通关越多，排名越前。"));
    loop.advance(900);
    EXPECT_NE(callout(), nullptr);
    EXPECT_NE(active<game::GreatWaterWayRankingScreen>(), nullptr);
    // Then the storehouse dungeon list, the callout on its first dungeon's button; that
    // tap, the guide's last, asks the dungeon's difficulty as the list always does.
    auto* pve = active<game::SpecialPveScreen>();
    ASSERT_TRUE(within(3000, [&] {
        pve = active<game::SpecialPveScreen>();
        return pve && pve->list() && pve->list()->dataProvider() && pve->list()->dataProvider()->length() > 0;
    }));
    pve->list()->validate();
    auto* first = pve->list()->rendererForIndex(0);
    ASSERT_NE(first, nullptr);
    first->validate();
    auto* row = dynamic_cast<game::KiroSprite*>(first->currentIcon());
    ASSERT_NE(row, nullptr);
    auto* fight = row->getButton(game::SpecialPveScreen::kFight);
    ASSERT_NE(fight, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectStepOn(*fight, "点击“挑战”，进入大秘宝。"));
    tap(*fight);
    settle();
    auto picker = uim().cachedPopScreen<game::HardSelectScreen>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(uim().popUps().isPopUp(picker.get()));
    EXPECT_EQ(callout(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(game::Config::isGuide());
    // The server heard every step and the end marker.
    expectTheServerHeard({1, 2, 3, 4, 6, 5, game::GuideStep::kEndMarker}, log);
}

TEST_F(GuideOnClient, TheOpeningStoryStopsTweensUntilItsLastLine) {
    auto& tweens = injector().getInstance<rt::TweenManager>();
    int ended = 0;
    auto c = injector().getInstance<game::EndStorySignal>().add([&] { ++ended; });
    injector().getInstance<game::StartStorySignal>().dispatch("id", 100101);
    settle();
    EXPECT_EQ(tweens.timeScale(), 0);
    auto* message = dynamic_cast<rt::TextField*>(find("Message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "年轻人，你终于醒了。");
    int taps = 0;
    while (ended == 0 && taps < 10) {
        auto* view = find("Message");
        ASSERT_NE(view, nullptr);
        tap(*view);
        ++taps;
    }
    EXPECT_EQ(taps, 4);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tweens.timeScale(), 1);
    EXPECT_EQ(find("Message"), nullptr);
}

TEST_F(GuideOnClient, TheSmeltPanelReportsItsCheckBoxesOnSave) {
    auto panel = uim().ShowPopScreen<game::SteingSmeltingScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    panel->setMask(0);
    settle();
    std::vector<std::int32_t> saved;
    auto c = panel->bcSignal->add([&](std::int32_t m) { saved.push_back(m); });
    for (int k : {0, 2}) {
        ASSERT_NE(panel->check(k), nullptr) << k;
        tap(*panel->check(k));
    }
    // Each box names what it stands for and shows whether it is ticked.
    auto& assets = injector().getInstance<game::GameAssetManager>();
    std::set<std::string> captions;
    for (int k = 0; k < 4; ++k) {
        auto* box = panel->check(k);
        ASSERT_NE(box, nullptr) << k;
        captions.insert(box->label());
        box->validate();
        auto* look = dynamic_cast<rt::Image*>(box->currentIcon());
        ASSERT_NE(look, nullptr) << k;
        const bool ticked = k == 0 || k == 2;
        EXPECT_EQ(look->texture().region(), assets.getTexture(ticked ? "check_box_on" : "check_box").region()) << k;
    }
    EXPECT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions.count(""), 0u);
    tap(*panel->kiro_index()->getButton("btn_bc"));
    EXPECT_EQ(saved, std::vector<std::int32_t>{5});
    EXPECT_FALSE(uim().popUps().isPopUp(panel.get()));
    // Preset from a mask, saved unchanged: the same mask.
    uim().ShowPopScreen<game::SteingSmeltingScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    panel->setMask(15);
    settle();
    tap(*panel->kiro_index()->getButton("btn_bc"));
    EXPECT_EQ(saved, (std::vector<std::int32_t>{5, 15}));
}

TEST_F(GuideOnClient, TheVipPopUpShowsTheWayToTheNextLevel) {
    auto& user = injector().getInstance<game::UserData>();
    user.AccountInfo->dwVIPLevel = 1;
    user.AccountInfo->dwTotalConsumption = 35;
    auto vip = uim().ShowPopScreen<game::VipScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    settle();
    ASSERT_NE(vip->layout(), nullptr);
    EXPECT_EQ(vip->layout()->getTextField("label_money")->text(), "再充值6.5元，可享受vip-2特权");
    EXPECT_FLOAT_EQ(vip->layout()->getProgressBar("bar")->value(), 0.35f);

    // One row per VIP level in table order; the player's own marked, the others plain.
    auto* list = vip->list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->dataProvider()->length(), 10);
    auto row = [&](int i) -> game::KiroSprite* {
        auto* r = list->rendererForIndex(i);
        if (r) r->validate();  // headless: nothing renders, which is where rows lay out
        return r ? dynamic_cast<game::KiroSprite*>(r->currentIcon()) : nullptr;
    };
    auto expectRow = [&](int i, bool own) {
        SCOPED_TRACE(i);
        auto* r = row(i);
        ASSERT_NE(r, nullptr);
        const std::string top = "VIP-" + std::to_string(i + 1);
        EXPECT_EQ(r->getTextField("label_top")->text(), own ? game::IntegrateManager::GetColorText(top, 4) : top);
        EXPECT_EQ(r->getTextField("label_top")->richText(), own);
        EXPECT_EQ(r->getImage("biaoqian")->visible(), own);
    };
    expectRow(0, true);
    expectRow(1, false);
    EXPECT_EQ(row(1)->getTextField("label_contain")->text(), "VIP2特权：每日快速战斗4次");
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    // Shown again at VIP 4: every row drawn anew, the list glides to the own row in 0.3 s.
    vip->close();
    user.AccountInfo->dwVIPLevel = 4;
    uim().ShowPopScreen<game::VipScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    settle();
    expectRow(0, false);
    expectRow(3, true);
    const float target = row(3)->parent()->y();
    ASSERT_GT(target, 0);
    loop.advance(100);
    settle();
    EXPECT_GT(list->verticalScrollPosition(), 0);
    EXPECT_LT(list->verticalScrollPosition(), target);
    loop.advance(200);
    settle();
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), target);
}

TEST_F(GuideOnClient, ThePlayerPopUpShowsExperienceCurrenciesAndTheArenaRefill) {
    auto& a = *injector().getInstance<game::UserData>().AvatarInfo;
    a.dwPlayerLevel = 2;  // the development table asks 400 at level 2
    a.dwExp = 100;
    a.dwPVPCount = 1;
    auto player = uim().ShowPopScreen<game::PlayerInfoScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    settle();
    auto* layout = player->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->getProgressBar("exp")->value(), 0.25f);
    auto& assets = injector().getInstance<game::GameAssetManager>();
    for (auto [loader, texture] : {std::pair{"icon_zs", "img_currency1"}, std::pair{"icon_jb", "img_currency2"},
                                   std::pair{"icon_sw", "img_sw"}}) {
        auto* icon = layout->getImageLoader(loader);
        ASSERT_NE(icon, nullptr) << loader;
        ASSERT_TRUE(icon->isLoaded()) << loader;
        EXPECT_EQ(icon->texture().region(), assets.getTexture(texture).region()) << loader;
    }

    // 14 of 15 left: the countdown runs to the next full hour of the server clock.
    auto* refill = layout->getTextField("label_zbhf");
    EXPECT_EQ(layout->getTextField("label_zb")->text(), "14/15");
    const int toHour = injector().getInstance<game::ServerClock>().secondsToFullHour();
    EXPECT_EQ(refill->text(), game::StringUtils::GetTime(toHour));
    loop.advance(1000);
    EXPECT_EQ(refill->text(), game::StringUtils::GetTime(toHour - 1));

    // Every show starts it again from the player's state: all 15 left, it stands at zero.
    player->close();
    a.dwPVPCount = 0;
    uim().ShowPopScreen<game::PlayerInfoScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    settle();
    EXPECT_EQ(layout->getTextField("label_zb")->text(), "15/15");
    EXPECT_EQ(refill->text(), "00:00:00");
    ASSERT_NE(player->refillCountdown(), nullptr);
    EXPECT_FALSE(player->refillCountdown()->running());
    player->close();
    a.dwPVPCount = 3;
    uim().ShowPopScreen<game::PlayerInfoScreen>(game::PopUpInstance::Cached, game::PopUpMode::Modal);
    settle();
    EXPECT_TRUE(player->refillCountdown()->running());
}
