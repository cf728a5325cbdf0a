// The reward list and the information pop-up in a real window, checked from screenshots
// (quality frames, the stand under the big card) and kept for a person to look at (colours,
// frames, Chinese names). Needs an X display: ctest runs it under xvfb-run (cmake/icons.cmake).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "support/WindowClient.h"

using namespace game;

using Probe = testsupport::WindowClient::Probe;

TEST(IconsWindow, NeedsDisplay_DropListThenHeroInformation) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    ASSERT_TRUE(client.startToLogin());
    UIManager& ui = *UIManager::Instance();
    auto shoot = [&](const std::string& name, const std::vector<Probe>& probes) {
        client.shootAndCheck(name, "ICONS_SHOT_DIR", probes);
    };

    // 1. Three rewards: the list's rows, each an icon box in its quality's frame.
    ui.ShowDropItem(90002, 300);  // diamonds, quality 5
    ui.ShowDropItem(60002, 2);    // quality 3
    ui.ShowDropItem(40012, 5);    // a quality-5 hero fragment, with its overlay
    client.loop.advance(1500);
    shoot("1_drops.png", {{"first row's frame, quality 5", 106, 447, 0xe08020},
                          {"second row's frame, quality 3", 106, 557, 0x4060d0},
                          {"the pop-up's back beside the list", 80, 900, 0x283040}});

    // 2. A hero over it: the big card on the stand of its quality, its class as "+5".
    auto record = std::make_shared<SHeroInfoToClient>();
    record->dwHeroID = 9003;  // quality 4
    record->dwLevel = 30;
    record->dwClass = 15;
    auto* csv = &ui.assetManager()->csvManager();
    auto hero = std::make_shared<HeroFightInfo>(record, std::nullopt, std::nullopt, HeroFightInfo::HeroIds{}, csv, nullptr);
    auto info = ui.ShowPopScreen<InformationScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    info->setHero(hero);
    client.loop.advance(1100);
    shoot("2_hero.png", {{"stand of quality 4", 70, 380, 0x9040c0}, {"the pop-up's back", 60, 1000, 0x1e2838}});
}
