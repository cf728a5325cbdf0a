/*
 * Renders the demo scene without a window and checks it by probing single pixels for the colour of
 * the texture that should be there. The scene's root goes on an engine's stage, the frames run
 * into a headless backend, and the probes then read that backend. What colours can't show, such as
 * page counts, renderer counts and live particles, is asked of the components themselves.
 */
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/MaskClip.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/SnapshotProbes.h"

namespace {
// Drops the lowest byte of a pixel so that it compares with an 0xRRGGBB value: 0x6d4c41ff becomes
// 0x6d4c41.
std::uint32_t rgb(const rt::HeadlessRenderBackend& b, int x, int y) { return b.pixel(x, y) >> 8; }
}  // namespace

// The demo layout drawn headless at 720 x 1280: every component where the layout puts it.
TEST(DemoLayout, SnapshotShowsEveryComponent) {
    DemoScene demo;
    ASSERT_NE(demo.root, nullptr);
    rt::DisplayEngine engine(720, 1280);
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    engine.stage()->addChild(demo.root);
    rt::HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    for (int i = 0; i < 30; ++i) engine.frame(16);  // past the navigator's fade
    // The sums keep a component's origin apart from the offset inside it. Rows start at 490 and
    // repeat every 70, so 490 + 65 = 555 falls in the gap and 490 + 70 + 5 = 565 in the second
    // row.
    testsupport::expectPixels(backend, "controls_demo.png", {
        {"background", 5, 5, DemoScene::colourOf("bg")},
        {"button up skin", 70, 70, DemoScene::colourOf("btn_up")},
        {"check box selected", 335, 95, DemoScene::colourOf("chk_on")},
        {"inactive button", 410, 120, DemoScene::colourOf("btn_off")},
        {"badge on the button", 60 + 200 - 30 + 5, 60 + 5, DemoScene::colourOf("badge")},
        {"tab 0 up", 70, 170, DemoScene::colourOf("tab_up")},
        {"tab 1 selected", 60 + 190 + 10, 170, DemoScene::colourOf("tab_on")},
        {"input background", 600, 300, DemoScene::colourOf("input_bg")},
        {"bar fill at a quarter", 60 + 150, 355, DemoScene::colourOf("bar_fill")},
        {"bar empty at three quarters", 60 + 450, 355, DemoScene::colourOf("bar_bg")},
        {"star 3", 60 + 140 + 30, 430, DemoScene::colourOf("star")},
        {"star 4 clipped", 60 + 210 + 30, 430, DemoScene::colourOf("bg")},
        {"row 1 skin", 60 + 200, 490 + 5, DemoScene::colourOf("row_bg")},
        {"row 2 selected", 60 + 200, 490 + 70 + 5, DemoScene::colourOf("row_sel")},
        {"row icon", 60 + 20, 490 + 20, DemoScene::colourOf("icon")},
        {"selected row's icon mark", 60 + 6 + 40, 490 + 70 + 6 + 4, DemoScene::colourOf("icon_sel")},
        {"row gap", 60 + 200, 490 + 65, DemoScene::colourOf("bg")},
        {"panel first child", 100, 950, DemoScene::colourOf("panel_a")},
        {"panel clipped below 150", 100, 920 + 160, DemoScene::colourOf("bg")},
        {"image loader", 440, 980, DemoScene::colourOf("loaded")},
        {"navigator screen a", 590, 990, DemoScene::colourOf("screen_a")},
    });

    // Tiles: 280 wide pages of three 80-wide columns (gap 10), centred: x 0 at 380 + 5.
    EXPECT_EQ(rgb(backend, 380 + 5 + 40, 490 + 40), DemoScene::colourOf("tile"));
    // The column starts at 385 and is 80 wide, so it ends at 465. The next starts at 475, and x =
    // 470 is midway between them.
    EXPECT_EQ(rgb(backend, 380 + 5 + 85, 490 + 40), DemoScene::colourOf("bg"));  // the gap
    EXPECT_EQ(demo.tiles->horizontalPageCount(), 2);  // 3 x 4 a page, 20 tiles
    // The list holds 1000 rows, so this bound fails if renderers are made per item and not per
    // visible row.
    EXPECT_LE(demo.rows->numRenderers(), 8);
    auto* fire = demo.root->getPD("fire");
    // A fatal check, as the lines after it go through the pointer.
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(fire->pd, nullptr);
    EXPECT_GT(fire->pd->numParticles(), 0);
}
