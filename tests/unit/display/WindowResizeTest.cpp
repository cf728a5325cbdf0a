// A resized window: the engine stage the screens were laid out on keeps its size and is
// fitted again, and a touch on a control still lands on it.
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"

using namespace rt;

namespace {

struct Size {
    const char* what;
    float width, height;  // window pixels
    double factor;
    double barX, barY;  // letterbox: where the fitted stage begins
    int contentScale;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.what; }

class WindowResize : public ::testing::TestWithParam<Size> {};

TEST_P(WindowResize, TheStageKeepsItsSizeIsFittedWholeAndTouchesLand) {
    const Size& size = GetParam();
    DisplayEngine engine(720, 1280);
    engine.start(StageFit::compute(720, 1280, 720, 1280, 480, true));
    // A button near the bottom right of the design surface.
    auto button = std::make_shared<Quad>(100, 60, 0xff0000);
    button->setPosition(560, 1150);
    engine.stage()->addChild(button);
    int taps = 0;
    auto c = button->onTouch().add([&](TouchEvent&) { ++taps; });

    engine.resize(size.width, size.height);
    const StageFit& fit = engine.fit();
    EXPECT_FLOAT_EQ(engine.stage()->stageWidth(), 720);
    EXPECT_FLOAT_EQ(engine.stage()->stageHeight(), 1280);
    EXPECT_FLOAT_EQ(engine.nativeStage().stageWidth(), size.width);
    EXPECT_NEAR(fit.factor, size.factor, 1e-9);
    EXPECT_NEAR(fit.viewportX, size.barX, 1e-6);
    EXPECT_NEAR(fit.viewportY, size.barY, 1e-6);
    EXPECT_NEAR(fit.viewportWidth, 720 * size.factor, 1e-6);
    EXPECT_EQ(fit.contentScale, size.contentScale);
    EXPECT_EQ(button->parent(), engine.stage()) << "nothing is rebuilt";

    // The centre of the button, in window pixels through the new fit; then a point in the bar.
    const float x = float(fit.viewportX + 610 * fit.factor), y = float(fit.viewportY + 1180 * fit.factor);
    engine.pointer(0, TouchPhase::Began, x, y);
    engine.pointer(0, TouchPhase::Ended, x, y);
    EXPECT_EQ(taps, 2);
    const Point back = engine.screenToStage(x, y);
    EXPECT_NEAR(back.x, 610, 1e-3);
    EXPECT_NEAR(back.y, 1180, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowResize,
    ::testing::Values(Size{"the start size", 720, 1280, 1.0, 0, 0, 2},
                      Size{"half height", 720, 640, 0.5, 180, 0, 1},
                      Size{"wide 1600x900", 1600, 900, 900.0 / 1280, (1600 - 720 * 900.0 / 1280) / 2, 0, 2},
                      Size{"maximised 2560x1440", 2560, 1440, 1440.0 / 1280, (2560 - 720 * 1440.0 / 1280) / 2, 0, 2},
                      Size{"display scale 2 (720x1280 points)", 1440, 2560, 2.0, 0, 0, 2},
                      Size{"narrow and tall", 400, 1280, 400.0 / 720, 0, (1280 - 1280 * 400.0 / 720) / 2, 1}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(WindowResizeEdges, AMinimisedWindowKeepsTheLastFitAndAResizeBeforeTheStartOnlySizesTheScreen) {
    DisplayEngine engine(720, 1280);
    engine.resize(1440, 2560);  // before the stage exists
    EXPECT_FLOAT_EQ(engine.screenWidth(), 1440);
    engine.start(StageFit::compute(engine.screenWidth(), engine.screenHeight(), 720, 1280, 480, true));
    EXPECT_DOUBLE_EQ(engine.fit().factor, 2);
    engine.resize(0, 0);
    EXPECT_DOUBLE_EQ(engine.fit().factor, 2);
    EXPECT_FLOAT_EQ(engine.screenWidth(), 1440);
}

}  // namespace
