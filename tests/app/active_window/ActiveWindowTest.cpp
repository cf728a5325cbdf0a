// The activity hub in a real window, reached as a person reaches it after `make run`: a
// new player on the in-process development server, then clicks from xdotool only. The
// menu's activity button, the card flip's start, the shuffle and a card; the strip's
// daily-gift row, its page and its claim. Each step is checked from a screenshot. Needs an
// X display and xdotool: ctest runs it under xvfb-run (cmake/active.cmake); only there
// (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Operation.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "ACTIVE_SHOT_DIR";

class Active : public testsupport::DevWindow {
public:
    Active() : DevWindow({kShots}) {}
    void shoot(const std::string& name) {
        turns(4);
        DevWindow::shoot(name);
    }
};

}  // namespace

TEST(ActiveWindow, NeedsDisplay_CardFlipStartShuffleAndCardThenAnExchangeClaimByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Active t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_TRUE(t.pumpUntil([&] { return Game::runningInjector() && UIManager::Instance() && t.active<LoginScreen>(); }, 400));
    auto menu = [&] { return static_cast<rt::DisplayObject*>(t.ui().getMainActive()); };

    ASSERT_NO_FATAL_FAILURE(t.toHome("active", "pw-active-1"));
    auto& user = Game::runningInjector()->getInstance<UserData>();

    // The hub from the menu, on its card flip with the board dealt.
    ASSERT_TRUE(t.tap(menu, "Btn_Huodong"));
    ActiveScreen* hub = nullptr;
    AirBorneScreen* flip = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] {
        hub = t.active<ActiveScreen>();
        flip = hub && !hub->pages().empty() ? dynamic_cast<AirBorneScreen*>(hub->pages().front()->screen.get()) : nullptr;
        return flip && flip->isInitialized() && flip->hasBoard() && t.still() && t.ui().popUps().allPop().empty();
    }));
    ASSERT_EQ(user.findItemCount(AirBorneScreen::kKeyItem), 12);
    ASSERT_NO_FATAL_FAILURE(t.shoot("hub.png"));
    auto* keys = dynamic_cast<rt::TextField*>(findShown(flip, "label_count"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(), "12");
    EXPECT_TRUE(t.ink(*keys, 0xffffff)) << "the keys are drawn";
    {
        // The bar's own diamonds, not the gold page's price of the same name further down.
        rt::DisplayObject* bar = nullptr;
        std::function<void(rt::DisplayObject*)> walk = [&](rt::DisplayObject* o) {
            if (!o || !o->visible()) return;
            if (o->name() == "label_gold" && (!bar || o->getBounds(nullptr).y < bar->getBounds(nullptr).y)) bar = o;
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o))
                for (int i = 0; i < c->numChildren(); ++i) walk(c->getChildAt(i));
        };
        walk(hub);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(t.ink(*bar, 0xffffff)) << "the diamonds are drawn";
    }
    EXPECT_TRUE(t.ink(*flip->startButton(), 0xffffff)) << "the start button's label is drawn";

    // Start: the free cards turn down and shuffle; then a card.
    ASSERT_EQ(flip->startButton()->label(), AirBorneScreen::START);
    t.click(*flip->startButton());
    ASSERT_TRUE(t.pumpUntil([&] { return flip->startButton()->label() == AirBorneScreen::ALL; }));
    auto* one = dynamic_cast<rt::TextField*>(findShown(flip, "label_one"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->text(), "单次抽牌需要消耗5个钥匙");
    ASSERT_TRUE(t.pumpUntil([&] { return flip->touchable(); }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("shuffled.png"));
    EXPECT_TRUE(t.ink(*one, 0xffffff)) << "the cost is drawn";
    rt::LayoutMovieClip* card = nullptr;
    for (auto* c : flip->cards())
        if (c->currentLabel() == "hui" && !card) card = c;
    ASSERT_NE(card, nullptr);
    t.click(*card);
    ASSERT_TRUE(t.pumpUntil([&] { return flip->startButton()->label() == AirBorneScreen::GOON && t.ui().popUps().allPop().empty(); }));
    EXPECT_EQ(user.findItemCount(AirBorneScreen::kKeyItem), 7);
    ASSERT_TRUE(t.pumpUntil([&] { return card->currentLabel() == "over"; }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("flipped.png"));
    EXPECT_EQ(keys->text(), "7");

    // The strip's daily-gift row, its page and its claim.
    int daily = -1;
    for (std::size_t i = 0; i < hub->pages().size(); ++i)
        if (hub->pages()[i]->operaiton && hub->pages()[i]->operaiton->ID() == 1008) daily = int(i);
    ASSERT_GE(daily, 0);
    auto* row = hub->strip()->rendererForIndex(daily);
    ASSERT_NE(row, nullptr);
    t.click(*row);
    auto* page = dynamic_cast<ExchangeScreen*>(hub->pages()[std::size_t(daily)]->screen.get());
    ASSERT_TRUE(t.pumpUntil([&] {
        return page && page->isInitialized() && hub->pageList()->horizontalPageIndex() == daily && !hub->pageList()->isScrolling();
    }));
    rt::DisplayObject* claim = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] { return (claim = findShown(page, "Btn_dh")) != nullptr; }));
    auto* button = dynamic_cast<FendraButton*>(claim);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label(), "领取");
    ASSERT_TRUE(button->isEnabled());
    ASSERT_NO_FATAL_FAILURE(t.shoot("exchange.png"));
    EXPECT_TRUE(t.ink(*findShown(page, "label_Description"), 0xffffff)) << "the description is drawn";
    EXPECT_TRUE(t.ink(*claim, 0xffffff)) << "the claim's label is drawn";
    const std::int32_t coins = user.AvatarInfo->dwMoney;
    t.click(*claim);
    ASSERT_TRUE(t.pumpUntil([&] { return user.AvatarInfo->dwMoney == coins + 10000 && t.ui().popUps().allPop().empty(); }));
    ASSERT_TRUE(t.pumpUntil([&] {
        auto* b = dynamic_cast<FendraButton*>(findShown(page, "Btn_dh"));
        return b && !b->isEnabled();
    }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("exchange_claimed.png"));
}
