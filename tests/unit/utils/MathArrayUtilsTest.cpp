/*
 * Fixes the arithmetic of the interpolation and clamping helpers, and the list helpers' treatment
 * of empty and absent input. Random order is tested twice: with scripted draws, where the exact
 * result is known, and with a seeded engine, where only the spread of the results is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/utils/ArrayUtils.h"
#include "game/utils/MathUtils.h"

using game::ArrayUtils;
using game::MathUtils;

// Interpolate takes two x values, the x to look up, then two y values: 100 + 5 / 10 * (200 - 100)
// = 150. When both x values are equal it returns the first y, which avoids dividing by zero.
TEST(MathUtils, InterpolateAndTrim) {
    EXPECT_DOUBLE_EQ(MathUtils::Interpolate(0, 10, 5, 100, 200), 150);
    EXPECT_DOUBLE_EQ(MathUtils::Interpolate(0, 10, 20, 100, 200), 300);  // no clamp
    EXPECT_DOUBLE_EQ(MathUtils::Interpolate(3, 3, 99, 7, 8), 7);
    EXPECT_DOUBLE_EQ(MathUtils::Trim(5, 0, 1), 1);
    EXPECT_DOUBLE_EQ(MathUtils::Trim(-5, 0, 1), 0);
    EXPECT_DOUBLE_EQ(MathUtils::Trim(0.5, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(MathUtils::Trim(0.5, 2, 1), 2);  // min above max: always min
    EXPECT_DOUBLE_EQ(MathUtils::Trim(9, 2, 1), 2);
    EXPECT_EQ(MathUtils::TrimInt(9, 2, 1), 2);
    EXPECT_EQ(MathUtils::TrimInt(-4, -3, 3), -3);
}

TEST(MathUtils, SoundFallOff) {
    // Positioned sounds: volume 1 at distance 0 falling to 0 at distance 6 and beyond.
    const std::vector<std::pair<double, double>> cases = {{0, 1}, {3, 0.5}, {6, 0}, {7, 0}, {-1, 1}};
    // The range runs from 6 down to 0, so volume rises as distance falls: distance 3 gives 0.5.
    // Distance -1 would give 7 / 6 and is clamped to 1.
    for (auto& [distance, volume] : cases)
        EXPECT_DOUBLE_EQ(MathUtils::InterpolateTrim(6, 0, distance, 0, 1), volume) << distance;
}

TEST(MathUtils, Trapezoid) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 10}, {-1, 10}, {1, 15}, {2, 20}, {3, 20}, {4, 20}, {5, 15}, {6, 10}, {9, 10}};
    // The first four numbers are the corners: 10 up to x = 0, rising to 20 at x = 2, level until
    // 4, and back to 10 at 6. At x = 5, halfway down, the result is 15.
    for (auto& [x, y] : cases) EXPECT_DOUBLE_EQ(MathUtils::Trapezoid(0, 2, 4, 6, 10, 20, x), y) << x;
}

TEST(ArrayUtils, RandomOrderFollowsTheDrawnPositions) {
    const std::vector<std::string> list = {"a", "b", "c", "d"};
    auto always = [](double r) { return [r] { return r; }; };
    EXPECT_EQ(ArrayUtils::RandomOrder(list, always(0.0)), list);
    EXPECT_EQ(ArrayUtils::RandomOrder(list, always(0.999)), (std::vector<std::string>{"d", "c", "b", "a"}));
    // A draw of 1.0 times four elements would point one past the end, so it has to be held to the
    // last position, as for 0.999.
    EXPECT_EQ(ArrayUtils::RandomOrder(list, always(1.0)), (std::vector<std::string>{"d", "c", "b", "a"}));
    std::vector<double> draws = {0.5, 0.0, 0.9, 0.0};  // positions 2, then 0, then the last of {1,3}, then 1
    std::size_t i = 0;
    // Each draw is scaled by the number of elements still left: 0.5 * 4 = 2 takes c, 0 takes a,
    // 0.9 * 2 = 1.8 takes position 1 of {b, d}, which is d, and b remains. `draws` holds one value
    // per element, so a further draw would read past its end.
    EXPECT_EQ(ArrayUtils::RandomOrder(list, [&] { return draws[i++]; }),
              (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"}));  // input untouched
    EXPECT_TRUE(ArrayUtils::RandomOrder(std::vector<int>{}).empty());
    EXPECT_EQ(ArrayUtils::RandomOrder(std::vector<int>{42}), std::vector<int>{42});
}

TEST(ArrayUtils, RandomOrderIsUniform) {
    std::mt19937 engine(12345);
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    std::map<std::vector<int>, int> seen;
    const int trials = 30000;
    for (int t = 0; t < trials; ++t) ++seen[ArrayUtils::RandomOrder(std::vector<int>{1, 2, 3}, [&] { return dist(engine); })];
    // An order that never came up has no entry in the map, so the loop below could not report it.
    // Three elements have 3! = 6 orders.
    ASSERT_EQ(seen.size(), 6u);
    // About 5000 of each are expected, with 500 allowed either way. One standard deviation is
    // about 65, so the margin also absorbs the differing sequences that standard libraries may
    // draw from the same seed.
    for (auto& [order, n] : seen) EXPECT_NEAR(n, trials / 6, trials / 60);
}

// An absent list is passed as a null pointer and counts as empty, so merging with it yields the
// other list.
TEST(ArrayUtils, ListHelpers) {
    const std::vector<int> a = {1, 2, 1}, b = {3};
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ArrayUtils::IsNullOrEmpty(absent));
    EXPECT_TRUE(ArrayUtils::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ArrayUtils::IsNullOrEmpty(a));
    EXPECT_EQ(ArrayUtils::Merge(a, b), (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(ArrayUtils::Merge(absent, &b), b);
    EXPECT_EQ(ArrayUtils::Merge(&a, absent), a);
    EXPECT_EQ(ArrayUtils::IndexOf(a, 1), 0);
    EXPECT_EQ(ArrayUtils::LastIndexOf(a, 1), 2);
    EXPECT_EQ(ArrayUtils::IndexOf(a, 9), -1);
    EXPECT_EQ(ArrayUtils::LastIndexOf(std::vector<int>{}, 9), -1);

    auto shared = std::make_shared<int>(5);
    std::vector<std::shared_ptr<int>> owners = {shared};
    auto clone = ArrayUtils::CloneArray(owners);
    EXPECT_EQ(clone[0].get(), shared.get());  // elements shared, list new
    clone.push_back(nullptr);
    EXPECT_EQ(owners.size(), 1u);
}

TEST(ArrayUtils, ByteHelpers) {
    const std::vector<std::uint8_t> bytes = {0, 7, 255, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(ArrayUtils::GetBytesString(bytes), "0 7 255 0 0 0 1 0 0 ");
    EXPECT_EQ(ArrayUtils::GetBytesString(std::vector<std::uint8_t>{}), "");
    // The result is the longest run of zeros, the three in the middle, not the first run or the
    // last.
    EXPECT_EQ(ArrayUtils::ZeroInARow(bytes), 3);
    EXPECT_EQ(ArrayUtils::ZeroInARow(std::vector<std::uint8_t>{1, 2}), 0);
    EXPECT_TRUE(ArrayUtils::ByteArrayEqual(bytes, bytes));
    EXPECT_FALSE(ArrayUtils::ByteArrayEqual(bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)));
    EXPECT_FALSE(ArrayUtils::ByteArrayEqual(std::vector<std::uint8_t>{1}, std::vector<std::uint8_t>{2}));
    EXPECT_TRUE(ArrayUtils::ByteArrayEqual(std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{}));
}
