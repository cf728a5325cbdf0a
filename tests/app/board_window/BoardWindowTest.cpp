// The board screen in a real window, opened through the on-screen console as a tester does
// ("changeUI FightScreen"), and a group of tiles cleared by a click from xdotool; checked
// from screenshots. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/board.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/board/GameConfig.h"
#include "game/board/ModelData.h"
#include "game/board/QuadViewObject.h"
#include "game/manager/UIManager.h"
#include "game/ui/Screen/FightScreen/FightScreenMediator.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "support/ConsoleWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;

namespace {

bool screenIs(const char* id) { return testsupport::ConsoleWindow::screenIs(id); }

int cleared(const ModelData& b) {
    const FightData& d = b.fightData;
    return d.GOLD + d.WOOD + d.WATER + d.FIRE + d.SOIL;
}

}  // namespace

TEST(BoardWindow, NeedsDisplay_TheConsoleOpensTheBoardAndAClickClearsAGroup) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::ConsoleWindow w;
    ASSERT_TRUE(w.ready());
    auto& client = w.client;
    auto* overlay = w.overlay;
    auto pumpUntil = [&w](const std::function<bool()>& done, int turns = 200) { return w.pumpUntil(done, turns); };
    auto xdotool = [](const std::string& args) { testsupport::ConsoleWindow::xdotool(args); };
    ASSERT_TRUE(pumpUntil([] { return screenIs("LoginScreen"); }, 400));
    // Code asks for the board screen in vain: it is not registered for the game.
    EXPECT_EQ(UIManager::Instance()->ChangeUI("FightScreen"), nullptr);

    w.click(360, 100);  // the pointer over the window gives it the keys
    xdotool("key grave");
    ASSERT_TRUE(pumpUntil([&] { return overlay->isOpen(); }));
    xdotool("type --delay 20 'changeUI FightScreen'");
    ASSERT_TRUE(pumpUntil([&] { return overlay->commandLine().text() == "changeUI FightScreen"; }));
    xdotool("key Return");
    ASSERT_TRUE(pumpUntil([] { return screenIs("FightScreen"); }));
    xdotool("key grave");
    ASSERT_TRUE(pumpUntil([&] { return !overlay->isOpen(); }));

    ModelData& board = UIManager::Instance()->injector().getInstance<ModelData>();
    ASSERT_NE(board.gameConfig, nullptr);
    // The tiles fall in and taps are accepted 1.5 s after the start.
    ASSERT_TRUE(pumpUntil([&] { return board.couldTouch(); }));
    client.loop.advance(1500);
    ASSERT_FALSE(board.currentBest.empty());
    const QuadViewObject* first = board.currentBest.front();
    const int kind = first->mineColorType();
    const auto size = int(board.currentBest.size());
    const float x = FightScreenMediator::kBoardX + float(board.gameConfig->centreX(first->col));
    const float y = FightScreenMediator::kBoardY + float(board.gameConfig->centreY(first->row));
    ASSERT_NO_FATAL_FAILURE(client.shoot("1_board.png", "BOARD_SHOT_DIR"));
    EXPECT_LE(channelDiff(client.at(x + 20, y + 20), QuadViewObject::colors[std::size_t(kind)]), 16)
        << "the tile of the best group shows its kind";

    w.click(x + 20, y + 20);
    ASSERT_TRUE(pumpUntil([&] { return cleared(board) > 0; }));
    EXPECT_EQ(cleared(board), size);
    EXPECT_EQ(board.roundType, ModelData::ROUNDSTART);
    client.loop.advance(600);  // the fall and the refill
    ASSERT_NO_FATAL_FAILURE(client.shoot("2_cleared.png", "BOARD_SHOT_DIR"));
}
#endif  // DEV_CONSOLE
