/*
 * Runs tweens on a quad's position, scale, alpha and rotation, checks them halfway and past the
 * end, then destroys the quad to see its tween dropped without completing.
 */
#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "runtime/tween/TweenManager.h"

using namespace rt;

TEST(TweenBinding, TweensDriveDisplayPropertiesAndDieWithTheObject) {
    TweenManager tweens;
    auto q = std::make_shared<Quad>(10, 20);
    tweens.to(*q, 1.0,
              {{Prop::X, 100}, {Prop::Y, -50}, {Prop::ScaleX, 3}, {Prop::ScaleY, 0.5}, {Prop::Alpha, 0.25},
               {Prop::Rotation, 6.0}},
              TweenOptions().transition("linear"));
    // Half of the one-second tween: x is at 50, and alpha has gone from 1 to 1 - 0.75 / 2 = 0.625.
    tweens.update(500);
    EXPECT_NEAR(q->x(), 50, 1e-3);
    EXPECT_NEAR(q->alpha(), 0.625, 1e-3);
    EXPECT_NEAR(q->rotation(), 3.0, 1e-3);
    // 1100 ms in total, so values must stop exactly at their targets.
    tweens.update(600);
    EXPECT_NEAR(q->x(), 100, 1e-3);
    EXPECT_NEAR(q->y(), -50, 1e-3);
    EXPECT_NEAR(q->scaleX(), 3, 1e-3);
    EXPECT_NEAR(q->scaleY(), 0.5, 1e-3);
    EXPECT_NEAR(q->rotation(), 6.0, 1e-3);
    EXPECT_NEAR(q->alpha(), 0.25, 1e-3);

    bool completed = false;
    tweens.to(*q, 1.0, {{Prop::X, 0}}, TweenOptions().onComplete([&] { completed = true; }));
    q.reset();  // destroyed mid-tween: the tween goes with it
    tweens.update(2000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.size(), 0u);
}
