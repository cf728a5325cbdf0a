// The world boss in a real window against the development server, reached and played by
// xdotool's clicks as a person does it: the challenge hub's boss tile, the picker's first
// boss, the wait for the window that opens a minute after the login (the server's clock
// follows the client's loop, so the minute passes in game time), the fight with its hits
// floating, the ranking and the last fight's report. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/boss.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Config.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "BOSS_SHOT_DIR";
// The development layout's backdrop, the first boss's art and the ranking's rows.
constexpr std::uint32_t kBossBack = 0x2a1c24, kLingzhuArt = 0x6a3a2a, kRow = 0x403650;

struct GuideOff {
    GuideOff() { Config::useGuide = false; }
    ~GuideOff() { Config::useGuide = true; }
};

class Play {
public:
    UIManager& ui() const { return *UIManager::Instance(); }
    UserData& user() const { return ui().injector().getInstance<UserData>(); }
    BaseScreen* screen() const { return ui().getNavigatorActive(); }
    bool screenIs(const char* id) const { return testsupport::ConsoleWindow::screenIs(id); }
    template <class T>
    T* popUp() const {
        for (const auto& p : ui().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    bool pumpUntil(const std::function<bool()>& done, int turns = 300) {
        for (int i = 0; i < turns; ++i) {
            w.client.platform->poll();
            if (done()) return true;
            w.client.loop.advance(50);
            if (done()) return true;
            SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    }
    void turns(int n) { pumpUntil([] { return false; }, n); }
    void click(float x, float y) {
        testsupport::ConsoleWindow::xdotool("mousemove " + std::to_string(w.client.screenX(x)) + " " +
                                            std::to_string(w.client.screenY(y)) + " click 1");
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }
    bool noPopUps() const { return ui().popUps().allPop().empty(); }
    // Waits for a shown object of that name below `root` and clicks it.
    bool clickShown(rt::DisplayObject* root, const std::string& name) {
        rt::DisplayObject* b = nullptr;
        if (!pumpUntil([&] { return (b = findShown(root, name)) != nullptr; })) return false;
        click(*b);
        return true;
    }
    // Text of that colour drawn somewhere in the object's box.
    bool inkIn(const rt::DisplayObject& o, std::uint32_t colour) {
        const auto b = o.getBounds(nullptr);
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(w.client.at(x, y), colour) < 60) return true;
        return false;
    }
    void shoot(const std::string& name) { ASSERT_NO_FATAL_FAILURE(w.client.shoot(name, kShots)); }
    void expectColour(const char* what, float x, float y, std::uint32_t colour) {
        EXPECT_LE(channelDiff(w.client.at(x, y), colour), 12) << what << " at " << x << "," << y << ": " << std::hex
                                                              << w.client.at(x, y);
    }

    GuideOff guideOff;
    testsupport::ConsoleWindow w;
};

}  // namespace

TEST(BossWindow, DISABLED_HubTilePickerFightHitsRankingAndReportByClicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Play p;
    ASSERT_TRUE(p.w.ready());
    if (const char* d = std::getenv(kShots)) std::filesystem::create_directories(d);
    rt::NetContext net(p.w.client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    // The server's clock runs on the client's loop: the minute to the window's opening is
    // game time.
    const std::int64_t base = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t loopStart = p.w.client.loop.now();
    o.now = [&p, base, loopStart] { return base + (p.w.client.loop.now() - loopStart) / 1000; };
    devserver::DevServer dev(net, o);  // the recorded player of level 12
    p.w.client.config.set("ip", std::string("127.0.0.1"));
    p.w.client.config.set("port", std::int64_t(dev.accountPort()));

    // Login, server, notice, home.
    ASSERT_TRUE(p.pumpUntil([&] { return UIManager::Instance() && p.screenIs("LoginScreen"); }, 400));
    p.click(360, 727);
    testsupport::ConsoleWindow::xdotool("type --delay 20 bossfighter");
    p.click(360, 807);
    testsupport::ConsoleWindow::xdotool("type --delay 20 pw-boss-1");
    p.click(360, 919);
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs("SelectServerScreen") && p.noPopUps(); }));
    p.turns(4);
    p.click(360, 900);
    ASSERT_TRUE(p.pumpUntil([&] {
        auto* gg = dynamic_cast<GongGaoScreen*>(p.screen());
        return gg && gg->isInitialized() && gg->closeButton && p.noPopUps();
    }));
    p.click(*dynamic_cast<GongGaoScreen*>(p.screen())->closeButton);
    auto home = [&] {
        auto* menu = dynamic_cast<MenuScreen*>(p.ui().getMainActive());
        return p.screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing();
    };
    ASSERT_TRUE(p.pumpUntil([&] {
        if (!home()) return false;
        for (const auto& pop : p.ui().popUps().allPop())
            if (auto* d = dynamic_cast<FastFightDialog*>(pop.get()); d && d->yesBtn() && d->alpha() >= 1) {
                p.click(*d->yesBtn());
                return false;
            }
        return p.noPopUps();
    }, 600));

    // 1. The hub's boss tile, the picker, its first boss: the wait for the opening.
    ASSERT_TRUE(p.clickShown(p.ui().getMainActive(), "Btn_Zhengba"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs("TiaozhanScreen") && p.noPopUps(); }));
    p.turns(6);
    ASSERT_TRUE(p.clickShown(p.screen(), "img_boss"));
    BossListScreen* picker = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] { return (picker = p.popUp<BossListScreen>()) && picker->isInitialized(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("1_picker.png"));
    EXPECT_TRUE(p.inkIn(*picker->find("btn_2/icon/t_lv"), 0xffffff)) << "no opening level on the second boss";
    ASSERT_TRUE(p.clickShown(picker, "btn_1"));
    WorldBossScreen* boss = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        boss = dynamic_cast<WorldBossScreen*>(p.screen());
        return boss && boss->isInitialized() && boss->dwMaxHP > 0 && p.noPopUps();
    }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("2_waiting.png"));
    p.expectColour("boss backdrop", 20, 600, kBossBack);
    p.expectColour("the first boss's art", 160, 270, kLingzhuArt);
    EXPECT_EQ(boss->lastTimeLabel()->text(), WorldBossScreen::kWaiting);
    EXPECT_TRUE(p.inkIn(*boss->timeLabel(), WorldBossScreen::kWaitingColor)) << "no orange countdown";
    EXPECT_TRUE(p.inkIn(*boss->find("bossName"), 0xffe080)) << "no boss name";

    // 2. A minute on the window opens: the escape countdown in red; the fight starts.
    ASSERT_TRUE(p.pumpUntil([&] { return boss->isOpen; }, 1500));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("3_open.png"));
    EXPECT_EQ(boss->lastTimeLabel()->text(), WorldBossScreen::kEscape);
    EXPECT_TRUE(p.inkIn(*boss->timeLabel(), WorldBossScreen::kEscapeColor)) << "no red countdown";
    ASSERT_TRUE(p.clickShown(boss, "btn_zhandou"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.user()._haveAttBoss; }));
    ASSERT_TRUE(p.pumpUntil([&] { return boss->dwDamageBoss > 0 && boss->floatingHits() > 0 && p.noPopUps(); }, 200));
    ASSERT_NO_FATAL_FAILURE(p.shoot("4_hits.png"));
    EXPECT_FALSE(boss->fightButton()->isEnabled());
    EXPECT_TRUE(p.inkIn(*boss->damageLabel(), 0xffffff)) << "no own damage";
    bool hitDrawn = false;
    for (int i = 0; i < boss->contain().numChildren() && !hitDrawn; ++i)
        if (auto* h = dynamic_cast<KiroSprite*>(boss->contain().getChildAt(i)); h && h->getTextField("label"))
            hitDrawn = p.inkIn(*h->getTextField("label"), 0xff0000);
    EXPECT_TRUE(hitDrawn) << "no floating hit drawn";

    // 3. The ranking: the player first, by its damage.
    ASSERT_TRUE(p.clickShown(boss, "btn_now"));
    NowDamageScreen* ranking = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        return (ranking = p.popUp<NowDamageScreen>()) && ranking->isInitialized() && ranking->rows().size() >= 2 &&
               ranking->alpha() >= 1;
    }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("5_ranking.png"));
    EXPECT_EQ(ranking->rows()[0].szName, p.user().AvatarInfo->szPlayerName);
    {
        auto* first = ranking->list()->rendererForIndex(0);
        ASSERT_NE(first, nullptr);
        const auto b = first->getBounds(nullptr);
        p.expectColour("a ranking row", b.x + b.width - 10, b.y + 4, kRow);
        EXPECT_TRUE(p.inkIn(*first, 0xffffff)) << "no text in the first row";
    }
    ASSERT_TRUE(p.clickShown(ranking, "btn_close"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.noPopUps(); }));

    // 4. The last fight's report.
    ASSERT_TRUE(p.clickShown(boss, "btn_old"));
    KillInfoScreen* report = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        return (report = p.popUp<KillInfoScreen>()) && report->isInitialized() && !report->topRows().empty();
    }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("6_report.png"));
    EXPECT_TRUE(p.inkIn(*report->find("label_palyerName"), 0xffffff)) << "no killer's name";
    EXPECT_TRUE(p.inkIn(*report->find("label_infoTime"), 0xffffff)) << "no fight length";
    ASSERT_TRUE(p.clickShown(report, "btn_close"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.noPopUps(); }));
    EXPECT_TRUE(p.user()._haveAttBoss) << "the fight goes on behind the pop-ups";
}
#endif  // DEV_CONSOLE
