// The bag, the equipment list and strengthening in a real window against the development
// server, reached by clicks from xdotool only: home's bag button and a box opened; the
// equipment button, a fragment stack composed through the exchange dialog; a piece's
// strengthen button and the automatic run to the player's level. Each step is checked from
// a screenshot. The player is the development server's new player (its bag, fragments and
// pieces) past the first-hero choice. Needs an X display and xdotool: ctest runs it under
// xvfb-run (cmake/equip.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>

#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "game/components/KiroSprite.h"
#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/components/FendraButton.h"
#include "runtime/controls/Button.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "game/shell/DesktopKeyboard.h"
#include "support/WindowClient.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

UIManager& ui() { return *UIManager::Instance(); }
BaseScreen* active() { return UIManager::Instance() ? ui().getNavigatorActive() : nullptr; }
template <class S>
S* shown() {
    auto* s = dynamic_cast<S*>(active());
    return s && s->isInitialized() ? s : nullptr;
}
UserData& user() { return Game::gameContext->CoreInjector().getInstance<UserData>(); }

// The new player past the first-hero choice, at level 5, with no offline summary to close.
std::string playerFile(const std::string& folder) {
    CsvManager tables;
    tables.init();
    devserver::loadTables(tables, SOURCE_DIR "/assets/bin-assets/pc/Csv");
    devserver::LoginSync p = devserver::newPlayer(tables, "铁匠", 1, 1700000000);
    p.avatar.dwPlayerLevel = 5;
    p.avatar.dwFirstHeroID = devserver::kFirstHeroes[0];
    p.heroes = {devserver::record<SHeroInfoToClient>({devserver::kFirstHeroes[0], 0, 1, 0, 0, 1})};
    p.offlineDrops.clear();
    p.offlineFights = 0;
    const std::string file = folder + "/player.json";
    std::ofstream(file) << p.toJson().dump();
    return file;
}

}  // namespace

TEST(EquipWindow, DISABLED_BagBoxComposeAndAutomaticStrengtheningByClicks) {
    Config::useGuide = false;
    struct GuideBackOn {
        ~GuideBackOn() { Config::useGuide = true; }
    } guideBackOn;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    // The desktop program's keyboard: typed text reaches the focused input.
    rt::SdlTextInputHost host(*client.engine);
    DesktopKeyboard keyboard(*client.engine, &host, nullptr);
    rt::NetContext net(client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    o.playerFile = playerFile(client.storage.path().string());
    devserver::DevServer dev(net, o);
    client.config.set("ip", std::string("127.0.0.1"));
    client.config.set("port", std::int64_t(dev.accountPort()));

    auto pumpUntil = [&](const std::function<bool()>& done, int turns = 300) { return client.pumpUntil(done, turns); };
    auto xdotool = [&](const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; };
    auto clickAt = [&](float x, float y) {
        xdotool("mousemove " + std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y)) + " click 1");
        pumpUntil([] { return false; }, 4);
    };
    auto click = [&](rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const auto b = o->getBounds(nullptr);
        clickAt(b.x + b.width / 2, b.y + b.height / 2);
    };
    // The visible object of that name in the active screen, once the screen is still.
    auto inScreen = [&](const std::string& name) {
        rt::DisplayObject* o = nullptr;
        pumpUntil([&] { return ui().popUps().allPop().empty() && (o = findShown(active(), name)); });
        return o;
    };
    // Drawn text in the object's box: some pixel far from the colour at its left edge.
    auto ink = [&](rt::DisplayObject* o) {
        if (!o) return false;
        const auto b = o->getBounds(nullptr);
        const auto back = client.at(b.x + 1, b.y + b.height / 2);
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(client.at(x, y), back) > 60) return true;
        return false;
    };
    auto colourAt = [&](rt::DisplayObject* o, std::uint32_t want, const char* what) {
        ASSERT_NE(o, nullptr) << what;
        const auto b = o->getBounds(nullptr);
        EXPECT_LE(channelDiff(client.at(b.x + 4, b.y + 4), want), 12) << what << ": " << std::hex << client.at(b.x + 4, b.y + 4);
    };
    auto homeReady = [] {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        return shown<BaseScreen>() && active()->className == "IndexScreen" && menu && menu->isInitialized() &&
               !menu->headClip()->playing() && ui().popUps().allPop().empty();
    };
    auto home = [&] {
        click(findShown(ui().getMainActive(), "Btn_Shouye"));
        ASSERT_TRUE(pumpUntil(homeReady)) << (active() ? active()->className : std::string("none")) << " with "
                                          << ui().popUps().allPop().size() << " pop-ups"
                                          << (ui().popUps().allPop().empty() ? "" : typeid(*ui().popUps().allPop().back()).name());
    };

    // In: login, server, notice, home.
    ASSERT_TRUE(pumpUntil([] { return active() && active()->className == "LoginScreen" && active()->isInitialized(); }, 400));
    clickAt(360, 727);
    xdotool("type --delay 20 smith");
    clickAt(360, 807);
    xdotool("type --delay 20 pw-window-2");
    clickAt(360, 919);
    ASSERT_TRUE(pumpUntil([] { return active() && active()->className == "SelectServerScreen" && active()->isInitialized(); }));
    pumpUntil([] { return ui().popUps().allPop().empty(); });
    clickAt(360, 900);
    GongGaoScreen* notice = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        notice = shown<GongGaoScreen>();
        return notice && notice->closeButton && ui().popUps().allPop().empty();
    })) << (active() ? active()->className : std::string("none")) << " with " << ui().popUps().allPop().size()
        << " pop-ups";
    click(static_cast<rt::DisplayObject*>(notice->closeButton));
    ASSERT_TRUE(pumpUntil(homeReady));

    // 1. The bag: boxes first; one box of seven opened.
    click(inScreen("Btn_bag"));
    ASSERT_TRUE(pumpUntil([] { return shown<BagListScreen>() && !shown<BagListScreen>()->stacks().empty(); }));
    auto* bag = shown<BagListScreen>();
    ASSERT_EQ(bag->stacks().front()->dwItemID, 50001);
    pumpUntil([&] { return bag->rowView(0) != nullptr; });
    const std::int32_t coins = user().AvatarInfo->dwMoney;
    click(bag->rowView(0)->find<rt::DisplayObject>("btn_used"));
    ASSERT_TRUE(pumpUntil([&] { return user().AvatarInfo->dwMoney > coins && user().netMessageCount() == 0; }));
    pumpUntil([] { return false; }, 6);
    EXPECT_EQ(bag->stacks().front()->dwNum, 6);
    ASSERT_NO_FATAL_FAILURE(client.shoot("1_bag.png", "EQUIP_SHOT_DIR"));
    colourAt(bag->rowView(0)->find<rt::DisplayObject>("back"), 0x2c3a50, "a bag row");
    EXPECT_TRUE(ink(bag->rowView(0)->find<rt::DisplayObject>("itemname"))) << "no item name drawn";
    EXPECT_TRUE(ink(bag->find<rt::DisplayObject>("label_count"))) << "no count drawn";
    ASSERT_NO_FATAL_FAILURE(home());

    // 2. Strengthening: the first piece's strengthen button, then the automatic run to level 5.
    click(inScreen("Btn_equip"));
    ASSERT_TRUE(pumpUntil([] { return shown<EquipListScreen>() && shown<EquipListScreen>()->equipRow(0); }));
    click(shown<EquipListScreen>()->equipRow(0)->find<rt::DisplayObject>("Btn_qh"));
    ASSERT_TRUE(pumpUntil([] { return shown<EquipLevelUpScreen>() && shown<EquipLevelUpScreen>()->equip; }));
    auto* up = shown<EquipLevelUpScreen>();
    auto* level = up->find<rt::TextField>("Level");
    ASSERT_EQ(level->text(), "0");
    click(inScreen("Btn_auto"));
    ASSERT_TRUE(pumpUntil([&] { return level->text() == "5" && client.engine->stage()->touchable(); }, 400));
    pumpUntil([] { return false; }, 30);  // the gain label's tween ends
    EXPECT_EQ(up->equip->sEquipmentInfoToClient->dwLevel, 5);
    ASSERT_NO_FATAL_FAILURE(client.shoot("2_strengthened.png", "EQUIP_SHOT_DIR"));
    EXPECT_TRUE(ink(level)) << "no level drawn";
    EXPECT_TRUE(ink(up->find<rt::DisplayObject>("label_sx1"))) << "no stat drawn";
    EXPECT_TRUE(ink(up->find<rt::DisplayObject>("equipname"))) << "no name drawn";
    ASSERT_NO_FATAL_FAILURE(home());

    // 3. The equipment list's fragment page: the stack made up by universal fragments asks first.
    click(inScreen("Btn_equip"));
    ASSERT_TRUE(pumpUntil([] { return shown<EquipListScreen>() != nullptr; }));
    auto* list = shown<EquipListScreen>();
    click(inScreen("Btn_equipChip"));
    ASSERT_TRUE(pumpUntil([&] { return list->tab() == 1 && list->chipRow(0); }));
    ASSERT_EQ(list->chips().front()->dwBebrisID, 41007);  // 25 of 30 with five universal fragments
    click(list->chipRow(0)->find<rt::DisplayObject>("Btn_hc"));
    YesOrNoDialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& p : ui().popUps().allPop())
            if ((dialog = dynamic_cast<YesOrNoDialog*>(p.get())) && dialog->alpha() >= 1) return true;
        return false;
    }));
    EXPECT_EQ(dialog->containField()->text(), "碎片不足需要消耗5个万能碎片。");
    ASSERT_NO_FATAL_FAILURE(client.shoot("3_compose_dialog.png", "EQUIP_SHOT_DIR"));
    EXPECT_TRUE(ink(dialog->containField())) << "no dialog text drawn";
    click(static_cast<rt::DisplayObject*>(dialog->yesBtn()));
    // The server composes the piece: the stack leaves the refilled fragment page.
    EXPECT_TRUE(pumpUntil([&] {
        for (const auto& c : list->chips())
            if (c->dwBebrisID == 41007) return false;
        return user().netMessageCount() == 0;
    }));
    ASSERT_NO_FATAL_FAILURE(client.shoot("4_composed.png", "EQUIP_SHOT_DIR"));
}
