// The voyage trial and the storehouse dungeons in a real window against the development
// server, reached as a person reaches them by xdotool's clicks and keys: the console opens the
// voyage entry by name, its challenge leads to the routes with the card draw the run brought,
// a card is drawn; the console opens the dungeon list by name, a fresh dungeon's difficulty is
// chosen, its checkpoint map opens and the dungeon is given up. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run (cmake/voyage.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Pve.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/shell/Config.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;

namespace {

constexpr const char* kShots = "VOYAGE_SHOT_DIR";
// The development layouts' backdrops and rows.
constexpr std::uint32_t kVoyageBack = 0x18304a, kEasyRoute = 0x2e5a3a, kCardBack = 0x4a3a7a, kCardFace = 0xd0c090,
                        kDungeonRow = 0x34405a, kMapBack = 0x3a3022, kDialogBack = 0x283040;

rt::DisplayObject* findShown(rt::DisplayObject* root, const std::string& name) {
    if (!root || !root->visible()) return nullptr;
    if (root->name() == name) return root;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* f = findShown(c->getChildAt(i), name)) return f;
    return nullptr;
}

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
    // Waits for a shown object of that name on the active screen, no pop-up over it, and clicks it.
    bool clickShown(const std::string& name, rt::DisplayObject* root = nullptr) {
        rt::DisplayObject* b = nullptr;
        if (!pumpUntil([&] { return noPopUps() && (b = findShown(root ? root : screen(), name)) != nullptr; })) return false;
        click(*b);
        return true;
    }
    // Types a console command: the console key, the command, Return, the key again.
    void console(const std::string& command) {
        click(360, 1000);
        testsupport::ConsoleWindow::xdotool("key grave");
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->isOpen(); }));
        testsupport::ConsoleWindow::xdotool("type --delay 20 '" + command + "'");
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->commandLine().text() == command; })) << w.overlay->commandLine().text();
        testsupport::ConsoleWindow::xdotool("key Return");
        turns(2);
        testsupport::ConsoleWindow::xdotool("key grave");
        ASSERT_TRUE(pumpUntil([&] { return !w.overlay->isOpen(); }));
    }
    void open(const char* id) {
        ASSERT_TRUE(clearPopUps());
        ASSERT_NO_FATAL_FAILURE(console(std::string("changeUI ") + id));
        ASSERT_TRUE(pumpUntil([&] { return screenIs(id) && noPopUps(); })) << id;
        turns(6);
    }
    // Text of that colour (white unless given) drawn somewhere in the box.
    bool ink(float x0, float y0, float x1, float y1, std::uint32_t colour = 0xffffff) {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (channelDiff(w.client.at(x, y), colour) < 60) return true;
        return false;
    }
    // Every pop-up taken away by its own way out (a level-up after a won fight, a report).
    bool clearPopUps() {
        for (int i = 0; i < 6 && !noPopUps(); ++i) {
            const rt::DisplayObjectPtr top = ui().popUps().allPop().back();
            rt::DisplayObject* out = nullptr;
            for (const char* name : {"Btn_close", "btn_Close", "btn_bc", "Btn_ok", "btn_queding", "no", "yes"})
                if (!out) out = findShown(top.get(), name);
            pumpUntil([&] { return top->alpha() >= 1; }, 40);
            if (out) click(*out);
            pumpUntil([&] {
                const auto all = ui().popUps().allPop();
                return std::none_of(all.begin(), all.end(), [&](const auto& q) { return q == top; });
            });
        }
        return noPopUps();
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

TEST(VoyageWindow, DISABLED_VoyageRoutesACardDrawAndAStorehouseDungeonChosenAndGivenUpByInputEvents) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Play p;
    ASSERT_TRUE(p.w.ready());
    if (const char* d = std::getenv(kShots)) std::filesystem::create_directories(d);
    rt::NetContext net(p.w.client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    devserver::DevServer dev(net, o);  // the recorded player
    p.w.client.config.set("ip", std::string("127.0.0.1"));
    p.w.client.config.set("port", std::int64_t(dev.accountPort()));

    // Login, server, notice, home.
    ASSERT_TRUE(p.pumpUntil([&] { return UIManager::Instance() && p.screenIs("LoginScreen"); }, 400));
    p.click(360, 727);
    testsupport::ConsoleWindow::xdotool("type --delay 20 voyager");
    p.click(360, 807);
    testsupport::ConsoleWindow::xdotool("type --delay 20 pw-voyage-1");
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

    // 1. The voyage entry by name: its stage, attempts and progress.
    ASSERT_NO_FATAL_FAILURE(p.open(GreatWaterWayScreen::NAME));
    auto* entry = dynamic_cast<GreatWaterWayScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().klotskiInfo != nullptr; }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("1_voyage.png"));
    p.expectColour("voyage backdrop", 20, 260, kVoyageBack);
    {
        const auto b = entry->find("label_guan")->getBounds(nullptr);
        EXPECT_TRUE(p.ink(b.x, b.y, b.x + b.width, b.y + b.height, 0xffe080)) << "no stage drawn";
    }
    ASSERT_TRUE(entry->challengeButton()->isEnabled());

    // 2. The challenge: the run's card offer comes with it, over the routes.
    ASSERT_TRUE(p.clickShown(GreatWaterWayScreen::kChallenge));
    auto card = p.ui().cachedPopScreen<GreatWaterWayCardScreen>();
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(GreatWaterWayCheckPointScreen::NAME) && p.ui().popUps().isPopUp(card.get()); }));
    p.pumpUntil([&] { return card->alpha() >= 1; }, 40);
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("2_card_offer.png"));
    ASSERT_EQ(card->cards().size(), 4u);
    {
        const auto b = card->cards()[1]->getBounds(nullptr);
        p.expectColour("a face-down card", b.x + 6, b.y + 6, kCardBack);
        EXPECT_TRUE(p.ink(b.x, b.y + b.height - 60, b.x + b.width, b.y + b.height)) << "no 点击抽取";
    }
    p.click(*card->cards()[1]);
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().couldKlotskCard == UserData::kNoCard && card->itemOn(1) != nullptr; }));
    p.turns(16);  // every card turned (300 to 600 ms)
    ASSERT_NO_FATAL_FAILURE(p.shoot("3_card_drawn.png"));
    for (std::size_t c = 0; c < 3; ++c) {
        const auto b = card->cards()[c]->getBounds(nullptr);
        p.expectColour("a turned card", b.x + 6, b.y + 6, kCardFace);
    }
    ASSERT_TRUE(p.pumpUntil([&] { return !p.ui().popUps().isPopUp(card.get()); }, 120)) << "closes 2 s after the reveal";

    // 3. The routes of stage 1; a route's fight ends without a battle.
    auto* stage = dynamic_cast<GreatWaterWayCheckPointScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return stage->list()->dataProvider()->length() == 3 && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("4_routes.png"));
    p.expectColour("the easy route", 40, 300, kEasyRoute);
    EXPECT_TRUE(p.ink(230, 290, 480, 330, 0xffe080)) << "no difficulty text";
    ASSERT_TRUE(p.clickShown("btn_cg", stage));
    p.turns(10);
    EXPECT_TRUE(p.screenIs(GreatWaterWayCheckPointScreen::NAME));

    // 4. The storehouse dungeons by name, at a level that opens the first two difficulties.
    ASSERT_NO_FATAL_FAILURE(p.console("gm UpdateAvatar " + std::to_string(SAvatarInfoToClient::ID_dwPlayerLevel) + " 45"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().AvatarInfo->dwPlayerLevel == 45; }));
    ASSERT_TRUE(p.clearPopUps());
    ASSERT_NO_FATAL_FAILURE(p.open(SpecialPveScreen::NAME));
    auto* list = dynamic_cast<SpecialPveScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return list->list()->dataProvider()->length() == 4 && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("5_dungeons.png"));
    p.expectColour("a dungeon row", 40 + 600, 210 + 130, kDungeonRow);
    EXPECT_TRUE(p.ink(150, 218, 420, 256, 0xffe080)) << "no dungeon name";
    ASSERT_TRUE(p.clickShown("Btn_tz", list));  // the fresh one, first
    auto picker = p.ui().cachedPopScreen<HardSelectScreen>();
    ASSERT_TRUE(p.pumpUntil([&] { return p.ui().popUps().isPopUp(picker.get()) && picker->alpha() >= 1; }));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("6_difficulty.png"));
    EXPECT_TRUE(picker->button(2)->isEnabled());
    EXPECT_FALSE(picker->button(3)->isEnabled());
    EXPECT_EQ(picker->button(3)->label(), "60级开放");
    {
        const auto b = picker->getBounds(nullptr);
        EXPECT_TRUE(p.ink(b.x, b.y + 20, b.x + b.width, b.y + 64, 0xffe080)) << "no 选择难度";
    }
    p.click(*picker->button(2));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(MapScreen::NAME) && p.noPopUps(); }));
    auto* map = dynamic_cast<MapScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return map->list()->dataProvider()->length() == 5; }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("7_map.png"));
    p.expectColour("map backdrop", 20, 200, kMapBack);
    EXPECT_EQ(map->pve()->SectionID(), 2002);
    EXPECT_TRUE(p.ink(300, 140, 420, 190, 0xffe080)) << "no 大秘宝";
    EXPECT_TRUE(p.ink(120, 220, 500, 260, 0xffe080)) << "no map name";

    // 5. Giving up: the dialog, its yes, back to the list.
    ASSERT_TRUE(p.clickShown("Btn_fq", map));
    YesOrNoDialog* dialog = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        for (const auto& pop : p.ui().popUps().allPop())
            if (auto* d = dynamic_cast<YesOrNoDialog*>(pop.get()); d && d->alpha() >= 1) dialog = d;
        return dialog != nullptr;
    }));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("8_give_up.png"));
    {
        const auto b = dialog->getBounds(nullptr);
        p.expectColour("the dialog", b.x + 20, b.y + 120, kDialogBack);
        EXPECT_TRUE(p.ink(b.x, b.y + 70, b.x + b.width, b.y + 250)) << "no question";
    }
    p.click(*dialog->yesBtn());
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(SpecialPveScreen::NAME) && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("9_given_up.png"));
    EXPECT_EQ(p.user().listStorehousePVEToClient[0]->dwhard, 0) << "fresh again after the push";
    EXPECT_EQ(p.user().listStorehousePVEToClient[0]->dwIsOpen, 2);
}

#endif
