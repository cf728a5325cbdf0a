// The board screen's effects in the headless client on the development tree: opened
// through the console's route, black-outs, flying stars and the guide, on the manual clock.
#include "app/login/LoginHarness.h"
#include "BuildPaths.h"
#include "../../unit/skill/FightFixture.h"
#include "game/board/ModelData.h"
#include "game/board/QuickSprite.h"
#include "game/manager/UIManager.h"
#include "game/ui/Screen/FightScreen/FightScreen.h"
#include "game/ui/Screen/FightScreen/XingxingBatch.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"

#ifdef DEV_CONSOLE
using namespace game;
using namespace logintest;

namespace {

class BoardScreen : public LoginHarness {
protected:
    BoardScreen() : LoginHarness(DEFAULT_APP_DIR) {}
    void SetUp() override {
        runFrames();  // the stars are drawn on enter-frame
        startClient();
        UIManager& ui = injector().getInstance<UIManager>();
        EXPECT_EQ(ui.ChangeUI(FightScreen::NAME), nullptr) << "code gets no board screen";
        ASSERT_TRUE(ui.changeUIByConsole(FightScreen::NAME));
        // Gives the screen at most 100 steps of 50 ms, 5 s of the manual clock in all, and stops
        // as soon as it is ready.
        for (int i = 0; i < 100 && !built(); ++i) loop.advance(50);
        ASSERT_TRUE(built());
        // Cast only once built() has confirmed the class name; the tests use the pointer without a
        // null test.
        screen = dynamic_cast<FightScreen*>(ui.getNavigatorActive());
    }
    bool built() {
        auto* s = injector().getInstance<UIManager>().getNavigatorActive();
        return s && s->className == FightScreen::NAME && s->isInitialized();
    }
    FightScreen* screen = nullptr;
};

}  // namespace

TEST_F(BoardScreen, ShowsTheLayoutAndTheBoardWithoutAReport) {
    EXPECT_FALSE(logs.contains("layout", ""));
    for (const char* name : {"fightContain", "ready", "gkmz", "blackquad", "bigmodel", "btn_1s", "btn_2s", "btn_auto",
                             "btn_skip", "Btn_pause"})
        EXPECT_NE(screen->find<rt::DisplayObject>(name), nullptr) << name;
    EXPECT_EQ(screen->quadContain().numChildren(), 80);  // 40 tiles, then 40 bursts
    EXPECT_NE(injector().getInstance<ModelData>().gameConfig, nullptr);
}

TEST_F(BoardScreen, AChangeColorBlackOutStepsThroughItsColoursAndGivesThePiecesBack) {
    auto piece = screen->find<rt::DisplayObject>("gkmz")->self();
    auto parked = screen->find<rt::DisplayObject>("ready")->self();
    // Parent and index are noted before the move, to compare with when the black-out is over.
    auto* home = piece->parent();
    const int index = home->getChildIndex(piece.get());
    screen->pushInBlack(parked, true, "");  // stays until a black-out ends
    EXPECT_EQ(parked->parent(), screen->blackLayer());
    EXPECT_FALSE(screen->blackLayer()->visible());
    // The piece pushed with false starts the black-out at once, while parked, pushed with true,
    // only waited in the hidden layer. The backing takes the first colour listed, 1.
    screen->pushInBlack(piece, false, "changeColor:1&2&3");
    EXPECT_EQ(screen->blackBacking()->color(), 1u);
    EXPECT_TRUE(screen->blackLayer()->visible());
    // Filled over 110 steps of 10 ms, noting a colour only when it changes. After the opening 1
    // the list is walked from its end, 3, 2, 1, and the layer is hidden again within the 1100 ms.
    std::vector<std::uint32_t> seen;
    for (int ms = 0; ms < 1100; ms += 10) {
        loop.advance(10);
        if (seen.empty() || seen.back() != screen->blackBacking()->color()) seen.push_back(screen->blackBacking()->color());
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3, 2, 1}));
    EXPECT_FALSE(screen->blackLayer()->visible());
    EXPECT_EQ(piece->parent(), home);
    EXPECT_EQ(home->getChildIndex(piece.get()), index);
    EXPECT_NE(parked->parent(), screen->blackLayer());
}

TEST_F(BoardScreen, AStarEndsOnItsEndPointTwinklesThereAndGoes) {
    fighttest::ScriptedRandom random;
    random.rest = 0.3;  // totalTime 800 ms
    // The screen holds a plain pointer and outlives this test's local generator, so the pointer is
    // cleared at the end.
    screen->random = &random;
    auto* target = screen->find<rt::DisplayObject>("gkmz");
    // Bounds in the coordinates of contain(), in which the stars' copies are placed too, so the
    // centres can be compared.
    const rt::Rectangle b = target->getBounds(&screen->contain());
    screen->startXingxing(*target, 100, 900, 0xFFAA00);
    auto images = [&] { return screen->stars()->copies(); };
    // Exactly the total time: the three copies of the star have met at the target's centre.
    loop.advance(800);
    ASSERT_EQ(images().size(), 3u);
    for (const auto& c : images()) {
        EXPECT_NEAR(c.x, b.x + b.width / 2, 0.5);
        EXPECT_NEAR(c.y, b.y + b.height / 2, 0.5);
        EXPECT_EQ(c.color, 0xFFAA00u);
    }
    // At 1280 ms one copy is left, at 1340 ms none, and the star is no longer counted as flying.
    loop.advance(480);
    EXPECT_EQ(images().size(), 1u);
    EXPECT_NEAR(images()[0].x, b.x + b.width / 2, 0.5);
    loop.advance(60);
    EXPECT_TRUE(images().empty());
    EXPECT_EQ(screen->flyingStars(), 0u);
    screen->random = nullptr;
}

TEST_F(BoardScreen, TheGuideMovesOnlyOnTheActionItsFrameWaitsFor) {
    std::vector<int> sounds;
    auto conn = screen->guideSoundSignal->add([&](int f) { sounds.push_back(f); });
    // The listener is added first because setting the guide already sounds frame 1; the list later
    // reads {1, 2}.
    screen->setGuide();
    ASSERT_NE(screen->guideClip(), nullptr);
    EXPECT_EQ(screen->guideClip()->currentFrame(), 1);
    // Frame 1 waits for "quad", so "touch" is ignored and leaves no sound.
    screen->nextGuideSignal->dispatch("touch");
    EXPECT_EQ(screen->guideClip()->currentFrame(), 1);
    screen->nextGuideSignal->dispatch("quad");
    EXPECT_EQ(screen->guideClip()->currentFrame(), 2);
    EXPECT_EQ(sounds, (std::vector<int>{1, 2}));
    int fights = 0;
    auto next = screen->guide_NextFightSignal->add([&] { ++fights; });
    // Six actions from frame 2 lead to frame 8, so each one matched the frame it met. On the way
    // guide_NextFightSignal fires once, and the clip ends hidden until "round" shows it again.
    for (const char* a : {"touch", "quad", "quad", "quad", "quad", "touch"}) screen->nextGuideSignal->dispatch(a);
    EXPECT_EQ(screen->guideClip()->currentFrame(), 8);
    EXPECT_EQ(fights, 1);
    EXPECT_FALSE(screen->guideClip()->visible());
    screen->nextGuideSignal->dispatch("round");
    EXPECT_TRUE(screen->guideClip()->visible());
    screen->nextGuideSignal->dispatch("touch");  // no step after frame 9: the guide ends
    EXPECT_EQ(screen->guideClip(), nullptr);
}
#endif  // DEV_CONSOLE
