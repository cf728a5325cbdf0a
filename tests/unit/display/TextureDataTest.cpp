// A picture's own pixels: let go only when a source can give them again, back on the first
// read, and never let go once changed by hand (the source would give the old ones).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/TextureData.h"
#include "support/LogCapture.h"

using rt::TextureData;

namespace {
std::vector<std::uint8_t> red(int w, int h) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {255, 0, 0, 255});
    return px;
}
}  // namespace

TEST(TextureData, PixelsLetGoComeBackFromTheSourceOnTheFirstRead) {
    auto pic = std::make_shared<TextureData>(4, 2, red(4, 2));
    int reads = 0;
    pic->setSource([&] { return ++reads, red(4, 2); });
    const auto before = TextureData::tally();
    ASSERT_TRUE(pic->releasePixels());
    EXPECT_FALSE(pic->resident());
    EXPECT_EQ(TextureData::tally().bytes, before.bytes - 4 * 2 * 4);
    EXPECT_EQ(TextureData::tally().resident, before.resident - 1);
    EXPECT_EQ(pic->pixel(3, 1), 0xff0000ffu);
    EXPECT_EQ(pic->pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(pic->resident());
    EXPECT_EQ(TextureData::tally().bytes, before.bytes);
}

TEST(TextureData, PixelsWithoutASourceOrChangedByHandStay) {
    auto plain = std::make_shared<TextureData>(2, 2, red(2, 2));
    EXPECT_FALSE(plain->releasePixels());
    auto changed = std::make_shared<TextureData>(2, 2, red(2, 2));
    changed->setSource([] { return red(2, 2); });
    changed->mutablePixels()[1] = 200;  // a glyph page's way: drawn into
    EXPECT_FALSE(changed->releasePixels());
    for (const auto* p : {plain.get(), changed.get()}) EXPECT_TRUE(p->resident());
    EXPECT_EQ(changed->pixel(0, 0), 0xffc800ffu);
}

TEST(TextureData, ASourceThatFailsGivesATransparentPictureAndSaysSo) {
    testsupport::LogCapture log;
    auto pic = std::make_shared<TextureData>(3, 3, red(3, 3));
    pic->setSource([] { return std::vector<std::uint8_t>{}; });  // the file went away
    ASSERT_TRUE(pic->releasePixels());
    EXPECT_EQ(pic->pixel(1, 1), 0u);
    EXPECT_EQ(pic->pixels().size(), 3u * 3 * 4);
    EXPECT_TRUE(log.contains("Wrong", "cannot be read again"));
}
