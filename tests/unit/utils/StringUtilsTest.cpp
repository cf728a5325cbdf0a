/*
 * Pins down the text helpers: emptiness tests, width counting, durations and dates, splitting,
 * trimming, replacing, escaping and conversion to and from UTF-16. Widths, padding and positions
 * are counted in UTF-16 units, not in the bytes of the UTF-8 input. Two date tests alter state of
 * the whole process, the TZ variable and DeviceZone's fixed offset, and put it back before they
 * end so that later tests are not affected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/utils/DeviceZone.h"
#include "game/utils/ServerClock.h"
#include "game/utils/StringUtils.h"
#include "game/utils/Utf16.h"

using game::StringUtils;
using OptText = StringUtils::OptText;

TEST(StringUtils, EmptyTests) {
    struct Case {
        OptText text;
        bool nullOrEmpty;
        bool emptyMeaning;
    };
    // "undefined" counts as null or empty, while "null" is empty only in meaning. Both are
    // compared exactly, so other capitals or a trailing blank make them ordinary text.
    const std::vector<Case> cases = {
        {std::nullopt, true, true}, {"", true, true},         {"undefined", true, true},
        {"null", false, true},      {"Undefined", false, false}, {" ", false, false},
        {"0", false, false},        {"undefined ", false, false},
    };
    for (auto& c : cases) {
        const std::string name = c.text ? std::string(*c.text) : "<absent>";
        EXPECT_EQ(StringUtils::IsNullOrEmpty(c.text), c.nullOrEmpty) << name;
        EXPECT_EQ(StringUtils::NotEmpty(c.text), !c.nullOrEmpty) << name;
        EXPECT_EQ(StringUtils::IsEmptyMeaning(c.text), c.emptyMeaning) << name;
    }
    // The list forms are true as soon as one element qualifies, and false for an empty list.
    EXPECT_TRUE(StringUtils::IsEmptyMeaningEX({"a", "null"}));
    EXPECT_FALSE(StringUtils::IsEmptyMeaningEX({"a", "b"}));
    EXPECT_FALSE(StringUtils::IsNullOrEmptyEx({"a", "null"}));
    EXPECT_TRUE(StringUtils::IsNullOrEmptyEx({"a", std::nullopt}));
    EXPECT_FALSE(StringUtils::IsNullOrEmptyEx({}));
}

TEST(StringUtils, GetUnicodeLenCountsUnitsByWidth) {
    // An emoji is two surrogate units of width 2 each, so "a😀b" measures 1 + 4 + 1 = 6.
    // "undefined" counts as empty and measures 0.
    const std::vector<std::pair<OptText, int>> cases = {
        {std::nullopt, 0}, {"", 0},       {"undefined", 0}, {"null", 4},
        {"ab中", 4},       {"é", 1},      {"ÿĀ", 3},        // U+00FF counts 1, U+0100 counts 2
        {"😀", 4},         {"a😀b", 6},   {"方正粗圆简体", 12},
    };
    for (auto& [text, width] : cases) EXPECT_EQ(StringUtils::GetUnicodeLen(text), width) << text.value_or("<absent>");
}

TEST(StringUtils, GetUnicodeHeadString) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // The result is the longest beginning that fits, without splitting a character. In "a😀" with
    // width 3 the first surrogate would still fit, 1 + 2, but the pair needs 5 in all, so only "a"
    // is returned.
    const std::vector<Case> cases = {
        {"abcdef", 3, "abc"}, {"中文名字", 5, "中文"}, {"a中b", 2, "a"},   {"a中b", 3, "a中"},
        {"abc", 10, "abc"},   {"abc", 0, ""},        {"", 4, ""},          {"abc", -1, ""},
        {"a😀", 3, "a"},      {"a😀", 5, "a😀"},      {"中", 1, ""},
    };
    for (auto& c : cases) EXPECT_EQ(StringUtils::GetUnicodeHeadString(c.text, c.width), c.expected) << c.text;
}

TEST(StringUtils, GetTime) {
    // Fractions are cut off, and negative or NaN input counts as 0. The day part appears from
    // 86400 on: 90001 is one day plus 3601 seconds, hence "1天 01:00:01".
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "00:00:00"},          {-5, "00:00:00"},        {0.5, "00:00:00"},
        {59.9, "00:00:59"},       {60, "00:01:00"},        {3725, "01:02:05"},
        {86399, "23:59:59"},      {86400, "1天 00:00:00"}, {90001, "1天 01:00:01"},
        {864000 + 3661, "10天 01:01:01"}, {std::nan(""), "00:00:00"},
    };
    for (auto& [secs, text] : cases) EXPECT_EQ(StringUtils::GetTime(secs), text) << secs;
    // Absurd durations do not overflow into nonsense or crash.
    EXPECT_FALSE(StringUtils::GetTime(1e300).empty());
}

TEST(StringUtils, SecondToStringAndNumToStr) {
    // Unlike GetTime there is no day part: the hours keep growing, so 90001 gives 25:00:01.
    const std::vector<std::pair<int, std::string>> seconds = {
        {0, "00:00:00"}, {5, "00:00:05"}, {3725, "01:02:05"}, {90001, "25:00:01"}, {360000, "100:00:00"}, {-3, "00:00:00"}};
    for (auto& [s, text] : seconds) EXPECT_EQ(StringUtils::SecondToString(s), text) << s;

    // From 10000 on the number is divided by 10000 and trailing zeros are dropped: 12340 becomes
    // 1.234W, and 10005 keeps its four decimals.
    const std::vector<std::pair<int, std::string>> numbers = {
        {0, "0"},          {9999, "9999"},     {10000, "1W"},      {12340, "1.234W"},
        {10005, "1.0005W"}, {15000, "1.5W"},   {123456789, "12345.6789W"}, {200000, "20W"}};
    for (auto& [n, text] : numbers) EXPECT_EQ(StringUtils::NumToStr(n), text) << n;
    EXPECT_EQ(StringUtils::NumToStr(25000, "万"), "2.5万");
}

TEST(StringUtils, DatesUseTheLocalTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards `old` serves
    // only to tell an unset variable from one that was set.
    const std::string saved = old ? old : "";
    // 2014-10-23T16:00:00Z (1414080000 s): still the 23rd in UTC, the 24th at UTC+8.
    const double ms = 1414080000.0 * 1000;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    EXPECT_EQ(StringUtils::formatDay(ms), "2014.10.23");
    EXPECT_EQ(StringUtils::formatTime(ms + 5000), "16:00:05");
    EXPECT_EQ(StringUtils::formatDay(0), "1970.1.1");
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    // POSIX zone strings count westwards, so CST-8 means UTC+8. tzset must follow each change of
    // TZ for the new zone to be used.
    EXPECT_EQ(StringUtils::formatDay(ms), "2014.10.24");
    EXPECT_EQ(StringUtils::formatTime(ms + 5000), "00:00:05");
    // The checks above are EXPECT, which does not leave the test on failure, so this restore is
    // still reached.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(StringUtils::formatDay(std::nan("")), "NaN.NaN.NaN");
}

TEST(StringUtils, AFixedDeviceZoneOverridesTheSystemsZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    const double ms = 1414080000.0 * 1000;  // 2014-10-23T16:00:00Z
    // TZ stays at UTC here, so any shift in the results comes from the fixed offset.
    game::DeviceZone::setFixedOffset(8 * 3600);
    EXPECT_EQ(StringUtils::formatDay(ms), "2014.10.24");
    EXPECT_EQ(StringUtils::formatTime(ms + 5000), "00:00:05");
    game::ServerClock clock;
    clock.setServerTime(1414080000 + 3600);  // 01:00 on the 24th at UTC+8
    // getDayTime gives the start of the local day, one hour before the clock's time. getNextHours
    // gives 02:00, and exactly on the hour secondsToFullHour is a full 3600, not 0.
    EXPECT_EQ(clock.getDayTime(), 1414080000);
    EXPECT_EQ(clock.getNextHours(), 1414080000 + 7200);
    EXPECT_EQ(clock.secondsToFullHour(), 3600);
    game::DeviceZone::setFixedOffset(-5 * 3600);
    EXPECT_EQ(StringUtils::formatDay(ms), "2014.10.23");
    EXPECT_EQ(StringUtils::formatTime(ms + 5000), "11:00:05");
    // The clock stands at 17:00 UTC, which is 12:00 at UTC-5, and twelve hours earlier is
    // 1414040400. The same clock follows the new offset without being set again.
    EXPECT_EQ(clock.getDayTime(), 1414040400);  // the 23rd's midnight at UTC-5
    // nullopt drops the fixed offset and the system zone applies again; left in place, the offset
    // would carry over into later tests.
    game::DeviceZone::setFixedOffset(std::nullopt);
    EXPECT_EQ(StringUtils::formatDay(ms), "2014.10.23");
    EXPECT_EQ(StringUtils::formatTime(ms + 5000), "16:00:05");
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The filler is repeated once per missing unit, whatever its own length. "5" lacks two units, so
// "ab" is added twice and the result exceeds the requested three.
TEST(StringUtils, FillZeroCountsUnits) {
    EXPECT_EQ(StringUtils::FillZero("7", 3), "007");
    EXPECT_EQ(StringUtils::FillZero("1234", 3), "1234");
    EXPECT_EQ(StringUtils::FillZero("中", 3, " "), "  中");
    EXPECT_EQ(StringUtils::FillZero("5", 3, "ab"), "abab5");
}

TEST(StringUtils, Splitting) {
    auto first = StringUtils::SplitFirst("key value more");
    EXPECT_EQ(first.first, "key");
    EXPECT_EQ(first.second, "value more");
    auto none = StringUtils::SplitFirst("single");
    EXPECT_EQ(none.first, "single");
    EXPECT_FALSE(none.second.has_value());
    // A separator at the very end gives an empty second part, whereas no separator at all leaves
    // the second part absent.
    EXPECT_EQ(StringUtils::SplitFirst("a$", "$").second, "");

    using V = std::vector<std::string>;
    // Split drops empty parts and gives an empty list for absent or "undefined" input.
    EXPECT_EQ(StringUtils::Split("  a  b c "), (V{"a", "b", "c"}));
    EXPECT_EQ(StringUtils::Split("1$$2$", "$"), (V{"1", "2"}));
    EXPECT_EQ(StringUtils::Split("undefined"), V{});
    EXPECT_EQ(StringUtils::Split(std::nullopt), V{});
    EXPECT_EQ(StringUtils::Split("   "), V{});

    EXPECT_EQ(StringUtils::SplitAndTrim(" a ;b;; c"), (V{"a", "b", "c"}));
    // The Ex form keeps a lone "-" as an absent entry, so the parts after it stay in position.
    auto ex = StringUtils::SplitAndTrimEx("a; - ;b");
    ASSERT_EQ(ex.size(), 3u);
    EXPECT_EQ(ex[0], "a");
    EXPECT_FALSE(ex[1].has_value());
    EXPECT_EQ(ex[2], "b");

    // Unlike Split, this keeps empty parts, including the one after a trailing separator. Input
    // that is empty in meaning yields no list at all, not an empty one.
    EXPECT_EQ(StringUtils::stringTOInArray("a,,b,", ","), (V{"a", "", "b", ""}));
    EXPECT_EQ(StringUtils::stringTOInArray("solo", ","), (V{"solo"}));
    EXPECT_FALSE(StringUtils::stringTOInArray("null").has_value());
    EXPECT_FALSE(StringUtils::stringTOInArray("").has_value());
}

TEST(StringUtils, Trimming) {
    EXPECT_EQ(StringUtils::Trim("  ab c  "), "ab c");
    EXPECT_EQ(StringUtils::Trim("\u3000\u3000 名字 \u3000"), "名字");   // ideographic spaces first, then blanks
    // Each kind of space is stripped once, ideographic ones before blanks. Here the first U+3000
    // goes, then the blank, and the second U+3000 remains because its turn has passed.
    EXPECT_EQ(StringUtils::Trim("\u3000 \u3000名字"), "\u3000名字");
    EXPECT_EQ(StringUtils::Trim(" \u3000名字"), "\u3000名字");         // a blank shields the ideographic space
    EXPECT_EQ(StringUtils::Trim("xxaxx", "x"), "a");
    EXPECT_EQ(StringUtils::TrimFirst("--a-", "-"), "a-");
    EXPECT_EQ(StringUtils::TrimLast("--a-", "-"), "--a");
    EXPECT_EQ(StringUtils::TrimFirst("----", "-"), "");
    EXPECT_EQ(StringUtils::TrimLast("    "), "");
}

TEST(StringUtils, Replacing) {
    // The result is searched again after each replacement: "aaab" becomes "aab", then "ab".
    // onlyReplace goes through the input once and stops at "aab".
    EXPECT_EQ(StringUtils::replace("aaab", "aa", "a"), "ab");  // repeats from the start until none left
    EXPECT_EQ(StringUtils::onlyReplace("aaab", "aa", "a"), "aab");
    EXPECT_EQ(StringUtils::onlyReplace("a.b.c", ".", "--"), "a--b--c");
    EXPECT_EQ(StringUtils::onlyReplace("abc", "", "x"), "abc");
    // Repeating until nothing is left could not end for an empty pattern or for a replacement that
    // contains the pattern, such as "b" by "bb", so both are refused with an exception.
    EXPECT_THROW(StringUtils::replace("abc", "", "x"), std::invalid_argument);
    EXPECT_THROW(StringUtils::replace("abc", "b", "bb"), std::invalid_argument);

    EXPECT_EQ(StringUtils::replaceAt("abc", 1, "XY"), "aXYc");
    // The index counts characters of the text and not UTF-8 bytes. An index outside the text
    // leaves it unchanged.
    EXPECT_EQ(StringUtils::replaceAt("中文字", 1, "-"), "中-字");
    EXPECT_EQ(StringUtils::replaceAt("abc", 3, "X"), "abc");
    EXPECT_EQ(StringUtils::replaceAt("abc", -1, "X"), "abc");
}

TEST(StringUtils, WhitespaceAndHtml) {
    // The empty text counts as whitespace; its c[0] is the terminating zero, which std::string
    // allows to be read.
    for (std::string c : {"", " ", "\t", "\r", "\n", "\f"}) EXPECT_TRUE(StringUtils::isWhitespace(c)) << int(c[0]);
    // Only a single character qualifies, so two blanks do not, and neither do the vertical tab and
    // the ideographic space.
    for (std::string c : {"a", "\v", "\u3000", "  "}) EXPECT_FALSE(StringUtils::isWhitespace(c)) << c;

    EXPECT_EQ(StringUtils::escapeHTMLText("<a href='x'>\"&amp;\"</a>"),
              "&lt;a href=&apos;x&apos;&gt;&quot;&amp;amp;&quot;&lt;/a&gt;");
    EXPECT_EQ(StringUtils::descapeHTMLText("&lt;b&gt;&apos;&quot;&amp;"), "<b>'\"&");
    EXPECT_EQ(StringUtils::descapeHTMLText("&amp;lt;"), "&lt;");  // not decoded twice
    for (std::string s : {"", "plain", "<&>'\"", "&amp;&lt;", "中&文"})
        EXPECT_EQ(StringUtils::descapeHTMLText(StringUtils::escapeHTMLText(s)), s);
}

TEST(StringUtils, SimpleStringBytes) {
    const std::vector<std::uint8_t> bytes = {63, 0, 255, 16};
    // Each byte becomes two letters from a to p, the high half first: 63 is 3 * 16 + 15, giving
    // "d" and "p".
    EXPECT_EQ(StringUtils::ByteArrayToSimpleString(bytes), "dpaappba");
    EXPECT_EQ(StringUtils::SimpleStringToByteArray("dpaappba"), bytes);
    EXPECT_EQ(StringUtils::SimpleStringToByteArray("dpa"), std::vector<std::uint8_t>{63});  // odd letter ignored
    EXPECT_TRUE(StringUtils::SimpleStringToByteArray("").empty());
    // Four characters make two bytes, so letters are counted in UTF-16 units, and ones outside a
    // to p still count.
    EXPECT_EQ(StringUtils::SimpleStringToByteArray("中文?!").size(), 2u);  // garbage never fails
}

TEST(StringUtils, StringToObjAndLinks) {
    // A part without a colon is skipped, which leaves three entries. Only the text between the
    // first and second colon is kept, so b is "2".
    auto m = StringUtils::StringToObj("a:1,b:2:3,c,d:");
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(m["a"], "1");
    EXPECT_EQ(m["b"], "2");
    EXPECT_EQ(m["d"], "");
    EXPECT_EQ(StringUtils::StrToTxtClick("name", "p1"), "<a href=\"event:p1\">name</a>");
    // The caption is escaped, so markup in it shows as plain text; the font tag is added only when
    // a colour is given.
    EXPECT_EQ(StringUtils::StrToTxtClick("<b>", "x", "#ff0000"),
              "<font color=\"#ff0000\"><a href=\"event:x\">&lt;b&gt;</a></font>");
}

TEST(Utf16, ConvertsAndRepairsMalformedInput) {
    EXPECT_EQ(game::Utf16::fromUtf8("a中😀"), (std::u16string{u'a', u'中', 0xD83D, 0xDE00}));
    EXPECT_EQ(game::Utf16::toUtf8(game::Utf16::fromUtf8("a中😀")), "a中😀");
    EXPECT_EQ(game::Utf16::length("a中😀"), 4);
    // Bad bytes, a truncated sequence, an overlong form and an encoded surrogate.
    EXPECT_EQ(game::Utf16::fromUtf8("\xff" "a\xe4\xb8" "\xc0\xaf" "\xed\xa0\x80"),
              (std::u16string{0xFFFD, u'a', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
    // A high surrogate without its partner becomes U+FFFD, and the "x" after it is kept.
    EXPECT_EQ(game::Utf16::toUtf8(std::u16string{0xD83D, u'x'}), "\xef\xbf\xbdx");
}
