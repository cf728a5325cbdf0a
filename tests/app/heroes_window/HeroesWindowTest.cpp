// The line-up screen in a real window, reached as a person reaches it: the development
// server with its recorded player, then clicks from xdotool: the menu's team button, a hero
// replaced through the picker, a piece put into an empty slot through the picker. Each step
// is checked from a screenshot and from the player the server now keeps. Needs an X display
// and xdotool: ctest runs it under xvfb-run (cmake/heroes.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Config.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "support/WindowClient.h"

using namespace game;
using testsupport::channelDiff;

namespace {

template <class T>
T* active() {
    auto* ui = UIManager::Instance();
    auto* s = ui ? dynamic_cast<T*>(ui->getNavigatorActive()) : nullptr;
    return s && s->isInitialized() ? s : nullptr;
}

// The development layouts' colours: a line-up page, a picker row.
constexpr std::uint32_t kPage = 0x2a3448, kPickerRow = 0x2c3a50;

}  // namespace

TEST(HeroesWindow, DISABLED_TheTeamButtonThenAHeroReplacedAndAPiecePutOnThroughThePicker) {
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
    o.playerFile = SOURCE_DIR "/tools/devserver/player.json";
    devserver::DevServer dev(net, o);
    client.config.set("ip", std::string("127.0.0.1"));
    client.config.set("port", std::int64_t(dev.accountPort()));

    auto pumpUntil = [&](const std::function<bool()>& done, int turns = 300) { return client.pumpUntil(done, turns); };
    auto click = [&](float x, float y) {
        const std::string to = std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y));
        ASSERT_EQ(std::system(("xdotool mousemove " + to + " click 1").c_str()), 0) << to;
        pumpUntil([] { return false; }, 4);
    };
    auto type = [&](const std::string& text) {
        ASSERT_EQ(std::system(("xdotool type --delay 20 " + text).c_str()), 0) << text;
    };
    auto clickOn = [&](rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const auto b = o->getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    };
    auto shoot = [&](const std::string& name, const std::vector<testsupport::WindowClient::Probe>& probes) {
        ASSERT_NO_FATAL_FAILURE(client.shootAndCheck(name, "HEROES_SHOT_DIR", probes));
    };
    // Whether light text is drawn somewhere in the box (stage points).
    auto ink = [&](const rt::Rectangle& b) {
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(client.at(x, y), 0xffffff) < 80) return true;
        return false;
    };
    // Whether anything but the page's own colour is drawn in the box (coloured text).
    auto drawn = [&](const rt::Rectangle& b) {
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(client.at(x, y), kPage) > 40) return true;
        return false;
    };

    // Login and server choice by their buttons; the notice's close leads home.
    ASSERT_TRUE(client.startToLogin());
    click(360, 727);
    type("heroes");
    click(360, 807);
    type("pw-heroes-1");
    click(360, 919);
    ASSERT_TRUE(pumpUntil([] {
        auto* s = UIManager::Instance()->getNavigatorActive();
        return s && s->className == "SelectServerScreen" && s->isInitialized();
    }));
    pumpUntil([] { return UIManager::Instance()->popUps().allPop().empty(); });
    click(360, 900);
    auto notice = [] {
        auto* gg = active<GongGaoScreen>();
        return gg && gg->closeButton && UIManager::Instance()->popUps().allPop().empty() ? gg : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    clickOn(notice()->closeButton);
    // Back after time away: the report of the offline fights; its button closes it.
    auto report = []() -> BaseDialog* {
        for (const auto& p : UIManager::Instance()->popUps().allPop())
            if (auto* d = dynamic_cast<FastFightDialog*>(p.get()); d && d->yesBtn()) return d;
        return nullptr;
    };
    if (pumpUntil([&] { return report() != nullptr; }, 100)) clickOn(report()->yesBtn());
    auto menu = [] { return dynamic_cast<MenuScreen*>(UIManager::Instance()->getMainActive()); };
    ASSERT_TRUE(pumpUntil([&] {
        auto* s = UIManager::Instance()->getNavigatorActive();
        return s && s->className == "IndexScreen" && menu() && menu()->isInitialized() && !menu()->headClip()->playing() &&
               UIManager::Instance()->popUps().allPop().empty();
    }));
    auto& user = UIManager::Instance()->injector().getInstance<UserData>();

    // 1. The team button: the first line-up hero's page, its name in the strip.
    click(180, 1220);
    ASSERT_TRUE(pumpUntil([] { return active<HerosScreen>() && active<HerosScreen>()->pageView(0); }));
    pumpUntil([] { return false; }, 10);  // the strip's and the pages' 0.2 s scrolls
    auto* heroes = active<HerosScreen>();
    ASSERT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    shoot("1_lineup.png", {{"page", 650, 300, kPage}});
    EXPECT_TRUE(drawn(heroes->pageView(0)->getTextField("label_fight")->getBounds(nullptr))) << "no fight value";
    EXPECT_TRUE(ink(heroes->pageView(0)->getTextField("label_atk")->getBounds(nullptr))) << "no attack";
    const std::int32_t before = user.getHeroFromPos(0)->sHeroInfoToClient->dwLevel;

    // 2. "Btn_hj": the picker, the replaced hero first and marked; the next row's button chooses.
    clickOn(heroes->button("Btn_hj"));
    ASSERT_TRUE(pumpUntil([] { return active<ChooseScreen>() && active<ChooseScreen>()->rowView(1); }));
    pumpUntil([] { return false; }, 6);
    auto* picker = active<ChooseScreen>();
    ASSERT_GE(picker->positions().size(), 2u);
    EXPECT_EQ(picker->positions()[0], 0);
    const std::int32_t chosen = picker->positions()[1];
    shoot("2_picker.png", {{"row", 400, 330, kPickerRow}});
    EXPECT_TRUE(ink(picker->rowView(1)->getTextField("heroname")->getBounds(nullptr))) << "no hero name";
    clickOn(picker->rowView(1)->getButton<FendraButton>("Btn_sz"));
    ASSERT_TRUE(pumpUntil([] { return active<HerosScreen>() != nullptr; }));
    pumpUntil([] { return false; }, 10);
    EXPECT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    EXPECT_NE(user.getHeroFromPos(0)->sHeroInfoToClient->dwLevel, before) << "the hero of slot " << chosen << " came in";
    shoot("3_replaced.png", {{"page", 650, 300, kPage}});

    // 3. The empty third equipment slot: the picker of that part; its piece goes in.
    ASSERT_EQ(user.getEquipmentInfoByPos(2), nullptr);
    clickOn(heroes->pageView(heroes->selectedIndex())->getButton<FendraButton>("equip_2"));
    ASSERT_TRUE(pumpUntil([] { return active<ChooseScreen>() && active<ChooseScreen>()->rowView(0); }));
    pumpUntil([] { return false; }, 6);
    picker = active<ChooseScreen>();
    ASSERT_FALSE(picker->positions().empty());
    const std::int32_t piece = picker->positions()[0];
    shoot("4_pieces.png", {{"row", 400, 330, kPickerRow}});
    clickOn(picker->rowView(0)->getButton<FendraButton>("Btn_xz"));
    ASSERT_TRUE(pumpUntil([] { return active<HerosScreen>() != nullptr; }));
    pumpUntil([] { return false; }, 10);
    ASSERT_NE(user.getEquipmentInfoByPos(2), nullptr) << "the piece of slot " << piece << " is worn";
    auto* label = heroes->pageView(heroes->selectedIndex())->getTextField("label_equip_2");
    shoot("5_worn.png", {{"page", 650, 300, kPage}});
    EXPECT_FALSE(label->text().empty());
    EXPECT_TRUE(drawn(label->getBounds(nullptr))) << "the piece's name is not drawn";
}
