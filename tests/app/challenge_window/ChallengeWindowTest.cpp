// The challenge hub, the chapter choice and a purchase in a real window, reached as a
// person reaches them: the development server, clicks and typing from xdotool from the
// login on; the menu's "Btn_Zhengba" to the hub, the battle screen's "Btn_worldmap" to the
// chapters, and the chapter screen's buy button to a boss-fight purchase confirmed with
// "确定". Each step is checked from a screenshot. Needs an X display and xdotool: ctest runs
// it under xvfb-run (cmake/challenge.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "game/command/system/BuySysCommand.h"
#include "game/components/FendraButton.h"
#include "game/manager/UIManager.h"
#include "game/shell/Config.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "support/WindowClient.h"

using namespace game;
using testsupport::channelDiff;

namespace {

constexpr const char* kShotDir = "CHALLENGE_SHOT_DIR";

UIManager& ui() { return *UIManager::Instance(); }

BaseScreen* screenIs(const std::string& id) {
    auto* s = UIManager::Instance() ? ui().getNavigatorActive() : nullptr;
    return s && s->className == id && s->isInitialized() ? s : nullptr;
}

// The shown object of that name below `root`, depth first.
rt::DisplayObject* findShown(rt::DisplayObject* root, const std::string& name) {
    if (!root || !root->visible()) return nullptr;
    if (root->name() == name) return root;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* f = findShown(c->getChildAt(i), name)) return f;
    return nullptr;
}

template <class T>
T* popUp() {
    for (auto& p : ui().popUps().allPop())
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
}

// Placeholder texture colours of the development atlases.
constexpr std::uint32_t kExploreTile = 0x2f7a5a, kArenaTile = 0x8a3a3a, kLockedTile = 0x3a3e46;
constexpr std::uint32_t kChapterScene = 0x3a6a3a, kLockedChapter = 0x30343c;

}  // namespace

TEST(ChallengeWindow, DISABLED_TheMenuLeadsToTheHubTheBattleToTheChaptersAndABossFightIsBought) {
    Config::useGuide = false;
    struct GuideBackOn {
        ~GuideBackOn() { Config::useGuide = true; }
    } guideBackOn;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    rt::SdlTextInputHost host(*client.engine);
    DesktopKeyboard keyboard(*client.engine, &host, nullptr);
    rt::NetContext net(client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    devserver::DevServer dev(net, o);  // the recorded player: level 12, VIP 1, 520 diamonds
    client.config.set("ip", std::string("127.0.0.1"));
    client.config.set("port", std::int64_t(dev.accountPort()));

    auto pumpUntil = [&](const std::function<bool()>& done, int turns = 300) {
        for (int i = 0; i < turns && !done(); ++i) {
            client.platform->poll();
            client.loop.advance(50);
            if (!done()) SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    };
    auto xdotool = [&](const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; };
    auto click = [&](float x, float y) {
        xdotool("mousemove " + std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y)) + " click 1");
        pumpUntil([] { return false; }, 4);
    };
    auto clickOn = [&](rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    };
    auto menuButton = [&](const char* name) -> rt::DisplayObject* { return findShown(ui().getMainActive(), name); };
    // Whether text of that colour is drawn somewhere in the box.
    auto ink = [&](float x0, float y0, float x1, float y1, std::uint32_t colour = 0xffffff) {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (channelDiff(client.at(x, y), colour) < 60) return true;
        return false;
    };
    auto near = [&](float x, float y, std::uint32_t colour) { return channelDiff(client.at(x, y), colour) <= 12; };

    // Login, server choice, notice: home.
    ASSERT_TRUE(pumpUntil([] { return screenIs("LoginScreen") != nullptr; }, 400));
    click(360, 727);
    xdotool("type --delay 20 hubber");
    click(360, 807);
    xdotool("type --delay 20 pw-hub-1");
    click(360, 919);
    ASSERT_TRUE(pumpUntil([] { return screenIs("SelectServerScreen") != nullptr; }));
    pumpUntil([] { return ui().popUps().allPop().empty(); });
    click(360, 900);
    auto notice = [] {
        auto* gg = dynamic_cast<GongGaoScreen*>(ui().getNavigatorActive());
        return gg && gg->isInitialized() && gg->closeButton && ui().popUps().allPop().empty() ? gg : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    clickOn(*notice()->closeButton);
    auto homeReady = [] {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        return screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing();
    };
    ASSERT_TRUE(pumpUntil(homeReady));
    // The report of the fights while away, if it came, closes with its button.
    if (!ui().popUps().allPop().empty()) {
        if (auto* yes = findShown(ui().popUps().allPop().back().get(), "yes")) {
            pumpUntil([&] { return ui().popUps().allPop().back()->alpha() >= 1; }, 40);
            clickOn(*yes);
        }
        ASSERT_TRUE(pumpUntil([] { return ui().popUps().allPop().empty(); }));
    }

    // 1. The menu's "Btn_Zhengba": the hub, its open tiles with their tries.
    auto* zhengba = menuButton("Btn_Zhengba");
    ASSERT_NE(zhengba, nullptr);
    clickOn(*zhengba);
    ASSERT_TRUE(pumpUntil([] { return screenIs("TiaozhanScreen") != nullptr; }));
    pumpUntil([] { return false; }, 10);
    ASSERT_NO_FATAL_FAILURE(client.shoot("1_hub.png", kShotDir));
    // Tile 0 (exploration) and 1 (arena) open, tile 4 (no mode) locked.
    EXPECT_TRUE(near(60, 190, kExploreTile)) << std::hex << client.at(60, 190);
    EXPECT_TRUE(near(60, 340, kArenaTile)) << std::hex << client.at(60, 340);
    EXPECT_TRUE(near(60, 790, kLockedTile)) << std::hex << client.at(60, 790);
    EXPECT_TRUE(ink(420, 262, 680, 298)) << "no tries on the exploration tile";
    EXPECT_TRUE(ink(300, 210, 420, 260)) << "no name on the exploration tile";

    // 2. The battle screen's "Btn_worldmap": the chapters, the first one current and its
    // boss icon, the next one locked.
    clickOn(*menuButton("Btn_Maoxian"));
    ASSERT_TRUE(pumpUntil([] { return screenIs("AutoFightScreen") != nullptr; }));
    rt::DisplayObject* worldmap = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (worldmap = findShown(screenIs("AutoFightScreen"), "Btn_worldmap")) != nullptr; }));
    clickOn(*worldmap);
    ASSERT_TRUE(pumpUntil([] { return screenIs("PveScreen") != nullptr; }));
    pumpUntil([] { return false; }, 10);
    auto* pve = dynamic_cast<PveScreen*>(screenIs("PveScreen"));
    ASSERT_TRUE(pve && pve->countText());
    const std::string fightsBefore = pve->countText()->text();
    ASSERT_NO_FATAL_FAILURE(client.shoot("2_chapters.png", kShotDir));
    EXPECT_TRUE(near(600, 240, kChapterScene)) << std::hex << client.at(600, 240);
    EXPECT_TRUE(near(600, 420, kLockedChapter)) << std::hex << client.at(600, 420);
    EXPECT_TRUE(ink(170, 140, 400, 175, 0xffe080)) << "no chapter name";
    EXPECT_TRUE(ink(260, 1052, 380, 1088, 0xffe080)) << "no boss fights count";

    // 3. The buy button: the boss-fight offer; "确定" buys it, "购买成功！" shows and the
    // count the server pushed is drawn.
    clickOn(*pve->buyButton());
    ASSERT_TRUE(pumpUntil([] { return popUp<YesOrNoDialog>() && popUp<YesOrNoDialog>()->alpha() >= 1; }));
    auto* offer = popUp<YesOrNoDialog>();
    EXPECT_EQ(offer->headField()->text(), "购买BOSS次数");
    ASSERT_NO_FATAL_FAILURE(client.shoot("3_offer.png", kShotDir));
    const auto head = offer->headField()->getBounds(nullptr);
    EXPECT_TRUE(ink(head.x, head.y, head.x + head.width, head.y + head.height, 0xffe080)) << "no dialog head drawn";
    clickOn(*offer->yesBtn());
    auto bought = [] {
        for (auto& p : ui().popUps().allPop())
            if (auto* m = dynamic_cast<BaseMessage*>(p.get()); m && m->text().rfind(BuySysCommand::kBoughtText, 0) == 0)
                return m;
        return static_cast<BaseMessage*>(nullptr);
    };
    ASSERT_TRUE(pumpUntil([&] { return bought() && popUp<YesOrNoDialog>() == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return pve->countText()->text() != fightsBefore; }));
    EXPECT_EQ(pve->countText()->text(), std::to_string(std::stoi(fightsBefore) + 1));
    pumpUntil([&] { return bought()->alpha() >= 1; }, 20);
    ASSERT_NO_FATAL_FAILURE(client.shoot("4_bought.png", kShotDir));
    const auto toast = bought()->getBounds(nullptr);
    EXPECT_TRUE(ink(toast.x, toast.y, toast.x + toast.width, toast.y + toast.height)) << "no toast text drawn";
    EXPECT_TRUE(ink(260, 1052, 380, 1088, 0xffe080)) << "no boss fights count";
}
