// The activity hub in a real window, reached as a person reaches it after `make run`: a
// new player on the in-process development server, then clicks from xdotool only. The
// menu's activity button, the card flip's start, the shuffle and a card; the strip's
// daily-gift row, its page and its claim. Each step is checked from a screenshot. Needs an
// X display and xdotool: ctest runs it under xvfb-run (cmake/active.cmake); disabled for
// plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraTextInput.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Operation.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Config.h"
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
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "ACTIVE_SHOT_DIR";

struct GuideOff {
    GuideOff() { Config::useGuide = false; }
    ~GuideOff() { Config::useGuide = true; }
};

class Active {
public:
    Active() {
        if (!w.ready()) return;
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = (w.client.storage.path() / "devserver").string();
        std::filesystem::create_directories(o.dataFolder);
        dev = std::make_unique<devserver::DevServer>(net, o);
        w.client.config.set("ip", std::string("127.0.0.1"));
        w.client.config.set("port", std::int64_t(dev->accountPort()));
        if (const char* d = std::getenv(kShots)) std::filesystem::create_directories(d);
    }
    UIManager& ui() const { return *UIManager::Instance(); }
    template <class T>
    T* active() const {
        auto* s = dynamic_cast<T*>(ui().getNavigatorActive());
        return s && s->isInitialized() ? s : nullptr;
    }
    bool pumpUntil(const std::function<bool()>& done, int turns = 300) {
        auto& c = w.client;
        for (int i = 0; i < turns; ++i) {
            c.platform->poll();
            if (done()) return true;
            c.loop.advance(50);
            if (done()) return true;
            SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        w.click(b.x + b.width / 2, b.y + b.height / 2);
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    bool still() const {
        for (const auto& r : ui().catalogue().rows)
            if (r.navigator && r.navigator->isTransitioning()) return false;
        return true;
    }
    bool clickOn(const std::function<rt::DisplayObject*()>& root, const char* name) {
        rt::DisplayObject* o = nullptr;
        if (!pumpUntil([&] { return still() && (o = findShown(root(), name)) != nullptr; })) return false;
        click(*o);
        return true;
    }
    bool homeReady() const {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        auto* s = ui().getNavigatorActive();
        return s && s->className == "IndexScreen" && s->isInitialized() && menu && menu->isInitialized() &&
               !menu->headClip()->playing() && ui().popUps().allPop().empty() && still();
    }
    // Whether the last shot has a pixel near `color` in the stage box of `o`.
    bool ink(const rt::DisplayObject& o, std::uint32_t color, int within = 40) const {
        const auto b = o.getBounds(nullptr);
        for (float y = b.y; y < b.y + b.height; y += 1)
            for (float x = b.x; x < b.x + b.width; x += 1)
                if (channelDiff(w.client.at(x, y), color) < within) return true;
        return false;
    }
    void shoot(const std::string& name) {
        pumpUntil([] { return false; }, 4);
        w.client.shoot(name, kShots);
    }

    GuideOff guideOff;
    testsupport::ConsoleWindow w;
    rt::NetContext net{w.client.loop};
    std::unique_ptr<devserver::DevServer> dev;
};

}  // namespace

TEST(ActiveWindow, DISABLED_CardFlipStartShuffleAndCardThenAnExchangeClaimByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Active t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_TRUE(t.pumpUntil([&] { return Game::runningInjector() && UIManager::Instance() && t.active<LoginScreen>(); }, 400));
    auto screen = [&] { return static_cast<rt::DisplayObject*>(t.ui().getNavigatorActive()); };
    auto menu = [&] { return static_cast<rt::DisplayObject*>(t.ui().getMainActive()); };

    // A new account's way in.
    {
        auto* login = t.active<LoginScreen>();
        t.click(*login->userName);
        testsupport::ConsoleWindow::xdotool("type --delay 20 active");
        t.click(*login->userPassword);
        testsupport::ConsoleWindow::xdotool("type --delay 20 pw-active-1");
        ASSERT_TRUE(t.pumpUntil([&] { return login->userPassword->text() == "pw-active-1"; }));
        t.click(*login->okButton);
    }
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<SelectServerScreen>() && t.active<SelectServerScreen>()->chosen(); }));
    ASSERT_TRUE(t.pumpUntil([&] { return t.ui().popUps().allPop().empty(); }));
    t.click(*t.active<SelectServerScreen>()->okButton);
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<CreatPlayerScreen>() != nullptr; }));
    ASSERT_TRUE(t.clickOn(screen, "Btn_ok"));
    ASSERT_TRUE(t.clickOn(screen, "Btn_1"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<GongGaoScreen>() && t.ui().popUps().allPop().empty(); }));
    t.click(*t.active<GongGaoScreen>()->closeButton);
    ASSERT_TRUE(t.pumpUntil([&] { return t.homeReady(); }));
    auto& user = Game::runningInjector()->getInstance<UserData>();

    // The hub from the menu, on its card flip with the board dealt.
    ASSERT_TRUE(t.clickOn(menu, "Btn_Huodong"));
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
    EXPECT_TRUE(t.ink(*findShown(hub, "label_gold"), 0xffffff)) << "the diamonds are drawn";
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
