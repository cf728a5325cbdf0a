// The shop screens in a real window, reached as a person reaches them after `make run`:
// a new player on the in-process development server, then clicks from xdotool only. The
// menu's shop button on the draw tab; a draw row, the free single draw's one-hero reveal
// over the hidden menu, the ten-draw's ten dealt cards; a mall row and a pack bought; the
// head bar's recharge button on the recharge tab and a row whose order reaches the server;
// the mystery and prestige tabs' purchases; the hub's prestige tile and home's mystery
// button on the strange-shop screen. Each step is checked from a screenshot. Needs an X
// display and xdotool: ctest runs it under xvfb-run (cmake/shop.cmake).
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
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"
#include "support/LogCapture.h"

using namespace game;
using testsupport::channelDiff;

namespace {

constexpr const char* kShots = "SHOP_SHOT_DIR";
using testsupport::findShown;

struct ShopWalk : testsupport::DevWindow {
    ShopWalk() : DevWindow({kShots}) {}
};

}  // namespace

TEST(ShopWindow, NeedsDisplay_DrawsMallPacksRechargeAndStrangeShopsByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ShopWalk t;
    ASSERT_TRUE(t.w.ready());
    testsupport::LogCapture logs;
    auto screen = [&] { return static_cast<rt::DisplayObject*>(t.ui().getNavigatorActive()); };
    auto menu = [&] { return static_cast<rt::DisplayObject*>(t.ui().getMainActive()); };
    auto top = [&]() -> rt::DisplayObject* {
        const auto all = t.ui().popUps().allPop();
        return all.empty() ? nullptr : all.back().get();
    };
    auto toast = [&](const std::string& text) {
        for (auto& p : t.ui().popUps().allPop())
            if (auto* m = dynamic_cast<BaseMessage*>(p.get()); m && m->text().find(text) != std::string::npos) return true;
        return false;
    };

    ASSERT_NO_FATAL_FAILURE(t.toHome("shopper", "pw-shop-1"));
    auto& user = Game::runningInjector()->getInstance<UserData>();

    // The menu's shop button: the draw tab.
    ASSERT_TRUE(t.tap(menu, "Btn_Shangcheng"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<ShopScreen>() && t.still() && t.ui().popUps().allPop().empty(); }));
    ShopScreen* shop = t.active<ShopScreen>();
    EXPECT_EQ(shop->selectedTab(), "Btn_dj");
    t.pumpUntil([] { return false; }, 4);
    ASSERT_NO_FATAL_FAILURE(t.shoot("shop_draw.png"));
    EXPECT_TRUE(t.ink(*findShown(shop, "label_tq"), 0xa0a0a0, 80)) << "the VIP line is drawn";

    // A draw row, the free single draw: one card over a transparent overlay, the menu hidden.
    ASSERT_TRUE(t.tap(screen, "img_tj"));
    auto draw = [&] { return dynamic_cast<DianjiangScreen*>(top()); };
    ASSERT_TRUE(t.pumpUntil([&] { return draw() && draw()->isInitialized() && draw()->alpha() >= 1; }));
    DianjiangScreen* dj = draw();
    ASSERT_NO_FATAL_FAILURE(t.shoot("draw.png"));
    EXPECT_TRUE(dj->couldFree);
    ASSERT_TRUE(t.tap([&] { return dj; }, "btn_1"));
    ASSERT_TRUE(t.pumpUntil([&] { return dj->oneReveal() && dj->oneReveal()->stage() && t.still(); }));
    EXPECT_FALSE(menu()->parent()->visible());
    t.pumpUntil([] { return false; }, 10);
    ASSERT_NO_FATAL_FAILURE(t.shoot("draw_one.png"));
    EXPECT_TRUE(t.ink(*findShown(dj->oneReveal(), "heroInfo"), 0xffffff, 60)) << "the hero's card is drawn";
    ASSERT_TRUE(t.tap([&] { return dj->oneReveal(); }, "btn_close"));
    ASSERT_TRUE(t.pumpUntil([&] { return !dj->oneReveal()->stage() && menu()->parent()->visible(); }));

    // The ten-draw: ten cards dealt onto the grid.
    ASSERT_TRUE(t.tap([&] { return dj; }, "btn_2"));
    ASSERT_TRUE(t.pumpUntil([&] { return dj->tenReveal() && dj->tenReveal()->stage(); }));
    ASSERT_TRUE(t.pumpUntil([&] { return dj->dealtSlots().size() == 10u && dj->tenReveal()->currentLabel() == "over"; }, 600));
    t.pumpUntil([] { return false; }, 10);
    ASSERT_NO_FATAL_FAILURE(t.shoot("draw_ten.png"));
    ASSERT_TRUE(t.tap([&] { return dj->tenReveal(); }, "btn_close"));
    ASSERT_TRUE(t.pumpUntil([&] { return !dj->tenReveal()->stage(); }));
    ASSERT_TRUE(t.tap([&] { return dj; }, "btn_close"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }));

    // A mall row and a pack.
    // Clicks the buy button of the first row in view whose button is enabled.
    auto buyFirst = [&](FendraList* list, const char* button) {
        ASSERT_TRUE(t.pumpUntil([&] { return list->rendererForIndex(0) && t.still(); }));
        t.pumpUntil([] { return false; }, 4);
        for (int i = 0; i < list->numActiveRenderers(); ++i) {
            auto* b = dynamic_cast<rt::Button*>(findShown(list->rendererForIndex(i), button));
            if (b && b->isEnabled()) {
                t.click(*b);
                return;
            }
        }
        FAIL() << "no row to buy";
    };
    ASSERT_TRUE(t.tap(screen, "Btn_sc"));
    ASSERT_NO_FATAL_FAILURE(buyFirst(shop->shopList(), "btn_buy"));
    ASSERT_TRUE(t.pumpUntil([&] { return toast("购买成功！"); }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("shop_mall.png"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }, 400));
    ASSERT_TRUE(t.tap(screen, "Btn_lb"));
    ASSERT_NO_FATAL_FAILURE(buyFirst(shop->shopList(), "btn_buy"));
    ASSERT_TRUE(t.pumpUntil([&] {
        auto* label = dynamic_cast<rt::TextField*>(findShown(shop->shopList()->rendererForIndex(0), "label2"));
        return label && label->text() == ShopScreen::kBought;
    }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("shop_pack.png"));
    EXPECT_TRUE(t.ink(*findShown(shop->shopList()->rendererForIndex(0), "label2"), 0xa0a0a0, 80));
    ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }, 400));

    // The head bar's recharge button: the recharge tab; a row's order reaches the server.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.tap(menu, "Btn_YuanbaoAdd"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<ShopScreen>() && shop->selectedTab() == "Btn_chongzhi" && t.still(); }));
    ASSERT_NO_FATAL_FAILURE(buyFirst(shop->rechargeList(), "btn_buy"));
    ASSERT_TRUE(t.pumpUntil([&] { return logs.contains("devserver", "for the row 1001"); }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("shop_recharge.png"));

    // The mystery and prestige tabs: a purchase each.
    for (const char* tab : {"Btn_sm", "Btn_yx"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }, 400));
        ASSERT_TRUE(t.tap(screen, tab));
        ASSERT_TRUE(t.pumpUntil([&] { return shop->activePage() == "screen_sm" && !shop->strangeEntries().empty(); }));
        ASSERT_NO_FATAL_FAILURE(buyFirst(shop->strangeList(), "btn_buy"));
        ASSERT_TRUE(t.pumpUntil([&] { return toast("购买成功！"); })) << [&] {
            std::string all;
            for (auto& p : t.ui().popUps().allPop())
                if (auto* m = dynamic_cast<BaseMessage*>(p.get())) all += m->text() + "|";
            return all + " entries " + std::to_string(shop->strangeEntries().size()) + " index " + std::to_string(shop->index);
        }();
        ASSERT_NO_FATAL_FAILURE(t.shoot(std::string("shop_") + tab + ".png"));
        EXPECT_TRUE(t.ink(*findShown(shop->strangeList()->rendererForIndex(0), "label_name"), 0xffffff, 200));
    }
    (void)user;

    // The hub's prestige tile and home's mystery button: the strange-shop screen.
    ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }, 400));
    ASSERT_TRUE(t.tap(menu, "Btn_Zhengba"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<TiaozhanScreen>() && t.still() && t.ui().popUps().allPop().empty(); }));
    {
        // The prestige tile is the seventh: the wheel brings it into view, then a click.
        auto* hub = t.active<TiaozhanScreen>();
        const auto box = hub->list()->getBounds(nullptr);
        auto tile = [&]() -> rt::DisplayObject* {
            auto* r = hub->list()->rendererForIndex(6);
            if (!r || !r->visible()) return nullptr;
            const auto b = r->getBounds(nullptr);
            return b.y + b.height <= box.y + box.height + 1 ? r : nullptr;
        };
        for (int i = 0; i < 12 && !tile(); ++i) {
            testsupport::ConsoleWindow::xdotool("mousemove " + std::to_string(t.w.client.screenX(box.x + box.width / 2)) + " " +
                                                std::to_string(t.w.client.screenY(box.y + box.height / 2)) + " click 5");
            t.pumpUntil([] { return false; }, 6);
        }
        ASSERT_TRUE(t.pumpUntil([&] { return tile() && t.still(); }));
        t.pumpUntil([] { return false; }, 10);
        t.click(*tile());
    }
    auto happy = [&] { return t.active<HappyShopScreen>(); };
    ASSERT_TRUE(t.pumpUntil([&] { return happy() && !happy()->entries().empty() && t.still(); }));
    EXPECT_EQ(happy()->index(), 1);
    ASSERT_NO_FATAL_FAILURE(t.shoot("happy_prestige.png"));
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.tap(screen, "Btn_smsd"));
    ASSERT_TRUE(t.pumpUntil([&] { return happy() && happy()->index() == 0 && !happy()->entries().empty() && t.still(); }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("happy_mystery.png"));
    EXPECT_TRUE(t.ink(*happy()->refreshLabel(), 0xffffff, 200)) << "the token count is drawn";
}
