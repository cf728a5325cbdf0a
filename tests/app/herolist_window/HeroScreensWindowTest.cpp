// The hero bag, the handbook and the formation in a real window, reached as a person
// reaches them: a new player on the in-process development server, then clicks, drags and
// the console from xdotool. Home's hero button, the fragment tab, a compose through the
// exchange dialog; home's handbook button; the formation by the console ("/changeUI":
// the line-up screen that opens it is not in this build) and a drag of a filled position
// onto an empty one. Each step is checked from a screenshot. Needs an X display and
// xdotool: ctest runs it under xvfb-run (cmake/herolist.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/NoticeHttp.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/shell/Game.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/HandBookScreen/HandBookScreen.h"
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"
#include "support/LogCapture.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShotDir = "HEROLIST_SHOT_DIR";
// The backdrops of the three screens (their atlases) and the exchange dialog's back.
constexpr std::uint32_t kListBack = 0x1e2630, kBookBack = 0x2a2430, kFormationBack = 0x22302a;

class Window : public testsupport::DevWindow {
public:
    Window() : DevWindow({kShotDir, false, true}) {}
    // The X screen point of the object's centre, for xdotool.
    std::string at(const rt::DisplayObject& o) const {
        const auto b = o.getBounds(nullptr);
        return std::to_string(w.client.screenX(b.x + b.width / 2)) + " " + std::to_string(w.client.screenY(b.y + b.height / 2));
    }
    bool tapScreen(const std::string& name) {
        return tap([] { return noPopUps() ? screen() : nullptr; }, name);
    }
    using DevWindow::ink;
    // Whether light text is drawn somewhere in the object's box.
    bool lightInk(const rt::DisplayObject& o) const { return DevWindow::ink(o, 0xffffff, 60); }
    // Whether text of that colour is drawn somewhere in the object's box.
    bool inkOf(const rt::DisplayObject& o, std::uint32_t colour) const { return DevWindow::ink(o, colour, 40); }
    // The colours of the last shot in a stage box, a sample every 4 points.
    std::vector<std::uint32_t> box(float x0, float y0, float x1, float y1) const {
        std::vector<std::uint32_t> out;
        for (float y = y0; y < y1; y += 4)
            for (float x = x0; x < x1; x += 4) out.push_back(w.client.at(x, y));
        return out;
    }
    void toHome() { DevWindow::toHome("herolist", "pw-heroes-1"); }

    testsupport::LogCapture log;
};

}  // namespace

TEST(HeroScreensWindow, NeedsDisplay_ComposeThroughTheDialogTheHandbookAndAFormationDrag) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Window t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_NO_FATAL_FAILURE(t.toHome());
    // The server's record of the player, by the account the gateway login named.
    devserver::LoginSync* player = t.dev->players().find(Game::runningInjector()->getInstance<UserData>().IaccountID);
    ASSERT_NE(player, nullptr);

    // 1. Home's hero button: the bag with the first hero, the line-up duplicate and the
    //    heroes to break down.
    ASSERT_TRUE(t.tapScreen("Btn_hero"));
    auto* list = t.shown<HerosListScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(t.shoot("1_heroes.png"));
    EXPECT_LE(channelDiff(t.w.client.at(20, 1100), kListBack), 12) << "the bag's backdrop";
    {
        ASSERT_FALSE(list->heroes().empty());
        auto* first = list->heroList()->rendererForIndex(0);
        ASSERT_NE(first, nullptr);
        auto* name = findShown(first, "heroname");
        ASSERT_NE(name, nullptr);
        const std::uint32_t colour = IntegrateManager::QualRGB[std::size_t(list->heroes().front()->hero()->Qual())];
        EXPECT_TRUE(t.inkOf(*name, colour)) << "the first row's name is not drawn in its quality's colour";
    }

    // 2. The fragment tab; the first stack (composable with universal fragments) composes
    //    through the exchange dialog.
    ASSERT_TRUE(t.tapScreen("Btn_heroChip"));
    t.turns(10);
    ASSERT_FALSE(list->chips().empty());
    const std::int32_t chip = list->chips().front()->dwBebrisID;
    const std::size_t stacks = list->chips().size();
    EXPECT_EQ(chip, 40003) << "the stack the universal fragments make up sorts first";
    ASSERT_NO_FATAL_FAILURE(t.shoot("2_fragments.png"));
    auto* row = list->chipList()->rendererForIndex(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(t.lightInk(*findShown(row, "Label_count"))) << "the count is not drawn";
    auto* hc = findShown(row, "Btn_hc");
    ASSERT_NE(hc, nullptr);
    t.click(*hc);
    YesOrNoDialog* dialog = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] {
        for (const auto& p : t.ui().popUps().allPop())
            if ((dialog = dynamic_cast<YesOrNoDialog*>(p.get())) && dialog->alpha() >= 1) return true;
        return false;
    }));
    EXPECT_EQ(dialog->containField()->text(), "碎片不足需要消耗5个万能碎片。");
    ASSERT_NO_FATAL_FAILURE(t.shoot("3_exchange.png"));
    EXPECT_TRUE(t.lightInk(*dialog->containField())) << "the dialog's text is not drawn";
    const std::size_t heroes = player->heroes.size();
    t.click(*dialog->yesBtn());
    ASSERT_TRUE(t.pumpUntil([&] { return player->heroes.size() == heroes + 1 && t.ui().popUps().allPop().empty(); }));
    EXPECT_EQ(player->heroes.back().dwHeroID, 9003);
    t.turns(6);
    EXPECT_EQ(list->chips().size(), stacks - 1) << "the used-up stack leaves the tab";
    ASSERT_NO_FATAL_FAILURE(t.shoot("4_composed.png"));

    // 3. The handbook from home.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.tapScreen("Btn_handbook"));
    auto* book = t.shown<HandBookScreen>();
    ASSERT_NE(book, nullptr);
    t.turns(6);
    ASSERT_NO_FATAL_FAILURE(t.shoot("5_handbook.png"));
    EXPECT_LE(channelDiff(t.w.client.at(20, 1100), kBookBack), 12) << "the handbook's backdrop";
    ASSERT_FALSE(book->entries().empty());
    auto* entry = book->entryList()->rendererForIndex(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(t.lightInk(*findShown(entry, "label"))) << "the first entry's name is not drawn";

    // 4. The formation: position 1 (the duplicate in the line-up) dragged onto empty 3.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.w.console.execute("/changeUI DoubtfulScreen"));
    auto* formation = t.shown<DoubtfulScreen>();
    ASSERT_NE(formation, nullptr);
    t.turns(30);  // the fight value counts up over a second
    ASSERT_NO_FATAL_FAILURE(t.shoot("6_formation.png"));
    EXPECT_LE(channelDiff(t.w.client.at(20, 1100), kFormationBack), 12) << "the formation's backdrop";
    EXPECT_TRUE(t.lightInk(*formation->position(1)->face())) << "the filled position's card is not drawn";
    auto* from = formation->position(1);
    auto* to = formation->position(3);
    ASSERT_FALSE(from->empty());
    ASSERT_TRUE(to->empty());
    const auto a = from->getBounds(nullptr), b = to->getBounds(nullptr);
    const float mx = (a.x + a.width / 2 + b.x + b.width / 2) / 2, my = (a.y + a.height / 2 + b.y + b.height / 2) / 2;
    // The card is held by its top-left corner half the holder up and left of the pointer.
    const auto before = t.box(mx - 160, my - 160, mx + 40, my + 40);
    testsupport::ConsoleWindow::xdotool("mousemove " + t.at(*from) + " mousedown 1");
    t.turns(3);
    testsupport::ConsoleWindow::xdotool("mousemove " + std::to_string(t.w.client.screenX(mx)) + " " +
                                        std::to_string(t.w.client.screenY(my)));
    t.turns(3);
    EXPECT_EQ(from->model()->alpha(), 0.f) << "the dragged position's card holder is hidden while it is dragged";
    ASSERT_NO_FATAL_FAILURE(t.shoot("7_dragging.png"));
    {
        const auto during = t.box(mx - 160, my - 160, mx + 40, my + 40);
        int changed = 0;
        for (std::size_t i = 0; i < during.size(); ++i) changed += channelDiff(during[i], before[i]) > 24;
        EXPECT_GT(changed * 10, int(during.size())) << "no card follows the pointer";
    }
    testsupport::ConsoleWindow::xdotool("mousemove " + t.at(*to) + " mouseup 1");
    t.turns(3);
    EXPECT_EQ(from->model()->alpha(), 1.f);
    if (t.dev->answers(23, 5)) {
        ASSERT_TRUE(t.pumpUntil([&] {
            return std::any_of(player->heroes.begin(), player->heroes.end(),
                               [](const SHeroInfoToClient& h) { return h.dwHeroID == 9003 && h.dwPos == 3; });
        })) << "the hero never reaches position 3";
        t.turns(6);
        EXPECT_FALSE(formation->position(3)->empty());
        ASSERT_NO_FATAL_FAILURE(t.shoot("8_moved.png"));
    } else {
        // The development server of this build has no line-up moves: the move went out.
        EXPECT_TRUE(t.pumpUntil([&] {
            return std::any_of(t.log.lines.begin(), t.log.lines.end(), [](const auto& l) {
                return l.text.find("Client2GameMoveHero") != std::string::npos;
            });
        }));
    }
}
#endif  // DEV_CONSOLE
