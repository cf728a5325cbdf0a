/*
 * Checks the pure calculations behind the update screen: the progress text, the progress value and
 * the placement of the background, each from a table of inputs and exact results.
 */
#include <gtest/gtest.h>

#include "launcher/UpdateDisplay.h"

namespace launcher {
namespace {

// 2086666 bytes are 1.98999 MiB and show as 1.9, so nothing is rounded up. 104857 bytes fall just
// short of a tenth and show as 0; one byte more gives 0.1.
TEST(UpdateDisplay, ProgressTextTruncatesToOneDecimalInShortestForm) {
    struct Case {
        int pack, packs;
        std::uint64_t loaded, total;
        const char* text;
    } cases[] = {
        {2, 3, 1625293, 3145728, "正在更新(2/3):1.5Mb/3Mb"},  // 1.55 MiB
        {2, 3, 2086666, 3145728, "正在更新(2/3):1.9Mb/3Mb"},
        {1, 1, 0, 104857, "正在更新(1/1):0Mb/0Mb"},
        {1, 2, 104858, 2097152, "正在更新(1/2):0.1Mb/2Mb"},
    };
    for (const auto& c : cases) EXPECT_EQ(UpdateDisplay::progressText(c.pack, c.packs, c.loaded, c.total), c.text);
}

TEST(UpdateDisplay, ProgressValueCountsWholePacksBeforeThisOne) {
    // Pack 2 at 1 of 4 bytes: 100 for the finished first pack plus 25 for this one.
    EXPECT_DOUBLE_EQ(UpdateDisplay::progressValue(2, 1, 4), 125.0);
    // A total of zero must give 0, not the result of a division by zero.
    EXPECT_DOUBLE_EQ(UpdateDisplay::progressValue(1, 0, 0), 0.0);
}

TEST(UpdateDisplay, BackgroundFitsTheStage) {
    // The background keeps a 2:3 shape and is centred. On 1080 by 1920 the width decides: the
    // height is 1620 and the 300 left over are split into 150 above and below. On 1536 by 2048 the
    // height decides and the bars are at the sides.
    struct Case {
        double w, h;
        UpdateDisplay::Rect r;
    } cases[] = {
        {1080, 1920, {0, 150, 1080, 1620}},
        {1536, 2048, {256.0 / 3, 0, 4096.0 / 3, 2048}},
        {640, 960, {0, 0, 640, 960}},
    };
    for (const auto& c : cases) {
        auto r = UpdateDisplay::fit(c.w, c.h);
        EXPECT_NEAR(r.x, c.r.x, 1e-9) << c.w;
        EXPECT_NEAR(r.y, c.r.y, 1e-9) << c.w;
        EXPECT_NEAR(r.width, c.r.width, 1e-9) << c.w;
        EXPECT_NEAR(r.height, c.r.height, 1e-9) << c.w;
    }
}

}  // namespace
}  // namespace launcher
