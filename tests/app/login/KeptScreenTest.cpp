// A kept screen in the real client: it is built once, on the stage, however quickly the
// player moves on.
#include "LoginHarness.h"
#include "game/ui/base/BaseScreen.h"

using namespace game;
using namespace logintest;

namespace {
class KeptScreen : public LoginHarness {};
}  // namespace

// A screen whose group needs no load goes on 100 ms after it shows; leaving within them
// must not leave it building itself off the stage.
TEST_F(KeptScreen, AKeptScreenLeftWithinItsContinuationBuildsOnlyWhenShownAgain) {
    startReal();
    ASSERT_TRUE(within(5000, [&] { return uim().getNavigatorActive() != nullptr; }));
    BaseScreen* index = uim().ChangeUI("IndexScreen");
    ASSERT_NE(index, nullptr);
    loop.advance(BaseScreen::kContinueMs / 2);
    ASSERT_FALSE(index->isInitialized());
    uim().ChangeUI("LoginScreen");
    loop.advance(BaseScreen::kContinueMs * 3);
    EXPECT_EQ(index->stage(), nullptr);
    EXPECT_FALSE(index->isInitialized());
    // Shown again: its own continuation builds it, once.
    ASSERT_EQ(uim().ChangeUI("IndexScreen"), index);
    loop.advance(BaseScreen::kContinueMs);
    EXPECT_TRUE(index->isInitialized());
    EXPECT_NE(index->stage(), nullptr);
}
