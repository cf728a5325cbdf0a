/*
 * Checks the manager that advances many movie clips together at one rate. It is tied to a sprite
 * on the stage; each stage frame feeds it time, and once enough has passed for a tick it moves
 * every attached clip on by one frame. The tests drive the stage by hand in steps of 10 ms and
 * count frames through pausing, leaving the stage, clearing and the end of a clip's life.
 */
#include <gtest/gtest.h>

#include "game/components/KiroUpdateManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextureData.h"

using game::KiroUpdateManager;

namespace {

// The clip's own rate of 12 frames a second is deliberately different from the rates the managers
// use, so the counts show which rate applies.
std::shared_ptr<rt::LayoutMovieClip> clip(int frames) {
    auto c = std::make_shared<rt::LayoutMovieClip>(12.f);
    for (int i = 0; i < frames; ++i) c->addFrame(rt::Texture(std::make_shared<rt::TextureData>(1, 1)));
    return c;
}

struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    // The sprite has to be on the stage to receive frames when the manager is tied to it.
    Scene() { stage->addChild(root); }
    // Frames of 10 ms.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->advanceTime(10);
    }
};

}  // namespace

TEST(KiroUpdateManager, AdvancesOneFramePerTickAtTheClipRate) {
    Scene s;
    KiroUpdateManager m(25, s.root);  // a tick every 40 ms: every fourth 10 ms frame
    auto c = clip(10);
    s.root->addChild(c);
    m.addClip(c);
    m.addClip(c);  // twice: still advanced once per tick
    EXPECT_EQ(m.numClips(), 1u);
    s.frames(3);
    EXPECT_EQ(c->currentFrame(), 0);
    s.frames(1);
    EXPECT_EQ(c->currentFrame(), 1);
    // Twelve frames in all make 120 ms, which is three ticks of 40 ms. Time has to be carried over
    // exactly for this to come out at 3.
    s.frames(8);
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST(KiroUpdateManager, DetachedClipsAreSkippedAndResumeWhenAttached) {
    Scene s;
    KiroUpdateManager m(100, s.root);  // a tick every frame
    auto attached = clip(10), detached = clip(10);
    s.root->addChild(attached);
    m.addClip(attached);
    m.addClip(detached);
    s.frames(2);
    EXPECT_EQ(attached->currentFrame(), 2);
    // Being registered isn't enough: a clip without a parent stays at its frame, but it also stays
    // in the list.
    EXPECT_EQ(detached->currentFrame(), 0);
    auto holder = std::make_shared<rt::Sprite>();  // any parent counts, on the stage or not
    holder->addChild(detached);
    s.frames(1);
    // It starts with the next tick and doesn't catch up on the two it missed.
    EXPECT_EQ(detached->currentFrame(), 1);
}

TEST(KiroUpdateManager, PauseStageExitAndStopAndClear) {
    Scene s;
    KiroUpdateManager m(100, s.root);
    auto c = clip(50);
    s.root->addChild(c);
    m.addClip(c);
    m.pause();
    s.frames(3);
    EXPECT_EQ(c->currentFrame(), 0) << "paused: frames arrive, nothing moves";
    m.restart();
    s.frames(1);
    EXPECT_EQ(c->currentFrame(), 1);

    s.stage->removeChild(s.root.get());
    // These two frames must not count: 1 from before and 2 after the return give the 3 expected
    // below.
    s.frames(2);
    s.stage->addChild(s.root);
    s.frames(2);
    EXPECT_EQ(c->currentFrame(), 3) << "back on the stage: advancing again";

    // Clearing also forgets the clips, so `c` has to be added again after the restart.
    m.stopAndClear();
    s.frames(2);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(m.numClips(), 0u);
    auto other = std::make_shared<rt::Sprite>();
    s.stage->addChild(other);
    // The manager can be moved to another sprite. The clip still sits under the old one, which
    // shows that its parent and the sprite giving the ticks needn't be related.
    m.restart(other);
    m.addClip(c);
    s.frames(1);
    EXPECT_EQ(c->currentFrame(), 4);
}

TEST(KiroUpdateManager, AClipThatIsGoneDropsOut) {
    Scene s;
    KiroUpdateManager m(100, s.root);
    {
        auto c = clip(3);
        // The manager must not keep the clip alive. The shared pointer here is the only owner, so
        // the clip dies at the end of the block.
        m.addClip(c);
    }
    // The count is checked after a tick, in which the manager gets the chance to drop the dead
    // entry.
    s.frames(1);
    EXPECT_EQ(m.numClips(), 0u);
}
