// The hero level-up and advance screens in a real window, reached and played as a person
// does: the development server with a player of the new player's growth kit, the login by
// clicks and typing from xdotool, the line-up from the menu, then its level-up and advance
// buttons and those of the two screens. Each step is checked from a screenshot. Needs an X
// display and xdotool: ctest runs it under xvfb-run (cmake/herogrow.cmake); only there
// (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/components/FendraButton.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"
#include "support/WindowClient.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

BaseScreen* shown() {
    auto* ui = UIManager::Instance();
    return ui ? ui->getNavigatorActive() : nullptr;
}
bool screenIs(const std::string& id) {
    auto* s = shown();
    return s && s->className == id && s->isInitialized() && UIManager::Instance()->popUps().allPop().empty();
}

constexpr std::uint32_t kBack = 0x1e2630, kEmptySlot = 0x4a5a70, kUpMark = 0x40e040;

}  // namespace

#ifdef DEV_CONSOLE
TEST(HeroGrowWindow, NeedsDisplay_TheLineUpsHeroLevelsUpOnTheAutomaticChoiceAndAdvancesEatingItsLowestDuplicate) {
    Config::useGuide = false;
    struct GuideBackOn {
        ~GuideBackOn() { Config::useGuide = true; }
    } guideBackOn;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::ConsoleWindow w;
    ASSERT_TRUE(w.ready());
    auto& client = w.client;

    // The player: its first hero at level 1 under a level-12 player, and what a new
    // character is given for these screens.
    devserver::LoginSync player = devserver::LoginSync::sample(game::Uint64(1, 1), "开发者");
    player.heroes = {devserver::record<SHeroInfoToClient>({9001, 0, 1, 0, 0, 1})};
    player.offlineFights = 0;
    player.offlineDrops.clear();
    CsvManager tables;
    devserver::loadTables(tables, SOURCE_DIR "/assets/bin-assets/pc/Csv");
    devserver::addGrowthHeroes(tables, player);
    const auto file = client.storage.path() / "grow-player.json";
    std::ofstream(file, std::ios::binary) << player.toJson().dump(1);
    rt::NetContext net(client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    o.playerFile = file.string();
    devserver::DevServer dev(net, o);
    client.config.set("ip", std::string("127.0.0.1"));
    client.config.set("port", std::int64_t(dev.accountPort()));

    auto pumpUntil = [&](const std::function<bool()>& done, int turns = 300) { return client.pumpUntil(done, turns); };
    auto xdotool = testsupport::ConsoleWindow::xdotool;
    auto click = [&](float x, float y) {
        xdotool("mousemove " + std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y)) + " click 1");
        pumpUntil([] { return false; }, 4);
    };
    // A click on the centre of the shown object of that name on the active screen or the menu.
    auto press = [&](const std::string& name) {
        rt::DisplayObject* o = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            o = findShown(shown(), name);
            if (!o) o = findShown(UIManager::Instance()->getMainActive(), name);
            return o != nullptr;
        }, 60)) << name;
        const auto b = o->getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    };
    auto shoot = [&](const std::string& name, const std::vector<testsupport::WindowClient::Probe>& probes) {
        ASSERT_NO_FATAL_FAILURE(client.shootAndCheck(name, "HEROGROW_SHOT_DIR", probes));
    };
    // Whether something unlike the screen's back is drawn in the box: its text.
    auto ink = [&](float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (channelDiff(client.at(x, y), kBack) > 90) ++n;
        return n > 20;
    };

    ASSERT_TRUE(pumpUntil([] { return screenIs("LoginScreen"); }, 400));
    click(360, 727);
    xdotool("type --delay 20 grower");
    click(360, 807);
    xdotool("type --delay 20 pw-grow-1");
    click(360, 919);
    ASSERT_TRUE(pumpUntil([] { return screenIs("SelectServerScreen"); }));
    click(360, 900);
    auto notice = [] {
        auto* gg = dynamic_cast<GongGaoScreen*>(shown());
        return gg && gg->isInitialized() && gg->closeButton && UIManager::Instance()->popUps().allPop().empty() ? gg
                                                                                                                : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    {
        const auto b = notice()->closeButton->getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }
    ASSERT_TRUE(pumpUntil([] { return screenIs("IndexScreen"); }));

    // The line-up from the menu, then its level-up button.
    press("Btn_Duiwu");
    ASSERT_TRUE(pumpUntil([] { return screenIs("HerosScreen"); }));
    press("Btn_sj");
    ASSERT_TRUE(pumpUntil([] { return screenIs("HeroLevelUpScreen"); }));
    auto* levelUp = dynamic_cast<HeroLevelUpScreen*>(shown());
    ASSERT_TRUE(levelUp && levelUp->hero);
    pumpUntil([] { return false; }, 10);
    // 1. The hero with empty feed slots, its level, attack and hit points.
    shoot("1_levelup.png", {{"the screen's back", 20, 520, kBack}, {"an empty feed slot", 85, 845, kEmptySlot}});
    EXPECT_TRUE(ink(180, 560, 480, 594)) << "no level line";
    EXPECT_TRUE(ink(160, 160, 560, 200)) << "no hero name";

    // 2. The automatic choice fills slots with one- and two-star heroes.
    press("Btn_auto");
    pumpUntil([] { return false; }, 10);
    ASSERT_FALSE(levelUp->addheros->empty());
    shoot("2_auto.png", {{"the screen's back", 20, 520, kBack}});
    EXPECT_GT(channelDiff(client.at(85, 845), kEmptySlot), 12) << "the first slot still shows the empty mark";
    EXPECT_TRUE(ink(210, 736, 370, 766)) << "no experience total";

    // 3. The level-up: the hero gains its levels and the slots are empty again.
    const std::int32_t before = levelUp->hero->sHeroInfoToClient->dwLevel;
    press("Btn_levelUp");
    ASSERT_TRUE(pumpUntil([&] {
        return levelUp->hero->sHeroInfoToClient->dwLevel > before && levelUp->addheros->empty() && levelUp->touchable();
    }));
    pumpUntil([] { return false; }, 10);
    shoot("3_levelled.png", {{"the screen's back", 20, 520, kBack}, {"an empty feed slot", 85, 845, kEmptySlot}});
    EXPECT_TRUE(ink(180, 560, 480, 594)) << "no level line";

    // 4. Back to the line-up, then its advance button: the hero and its duplicate to eat.
    press("Btn_fanhui");
    ASSERT_TRUE(pumpUntil([] { return screenIs("HerosScreen"); }));
    press("Btn_jj");
    ASSERT_TRUE(pumpUntil([] { return screenIs("HeroAdvancedScreen"); }));
    auto* advance = dynamic_cast<HeroAdvancedScreen*>(shown());
    ASSERT_TRUE(advance && advance->hero);
    pumpUntil([] { return false; }, 10);
    const std::int32_t cls = advance->hero->sHeroInfoToClient->dwClass;
    const std::int32_t eaten = advance->targetPos;
    shoot("4_advance.png", {{"the screen's back", 20, 800, kBack}});
    EXPECT_TRUE(ink(360, 906, 580, 940)) << "no advance cost";
    EXPECT_TRUE(ink(180, 645, 480, 679)) << "no level line";

    // 5. The advance eats the lowest-class duplicate; the class mark shows once it has played.
    press("Btn_Advanced");
    ASSERT_TRUE(pumpUntil([&] { return advance->hero->sHeroInfoToClient->dwClass == cls + 1; }));
    ASSERT_TRUE(pumpUntil([&] { return findShown(advance, "advancedHero") != nullptr; }));
    EXPECT_NE(advance->targetPos, eaten);
    pumpUntil([] { return false; }, 10);
    shoot("5_advanced.png", {{"the screen's back", 20, 800, kBack}, {"the class mark", 613, 556, kUpMark}});
}
#endif  // DEV_CONSOLE
