/*
 * Covers two formatters with different rules, and the conversion of arguments to text that both
 * rely on. StringUtils::Format and FormatArray replace placeholders one argument after another and
 * leave what they do not recognise. FormatList and game::Format read the pattern once from left to
 * right, and throw FormatError on unbalanced braces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/Format.h"
#include "game/utils/StringUtils.h"

using game::FormatArg;
using game::FormatError;
using game::FormatList;
using game::StringUtils;

// Numbers follow the ECMAScript number-to-text rules: whole doubles lose their fraction, exponents
// start at 1e21 and below 0.000001, and negative zero prints as 0. Lists are joined with commas,
// and a nested list flattens into its parent.
TEST(FormatArg, ValuesBecomeTextByTheRules) {
    const std::vector<std::pair<FormatArg, std::string>> cases = {
        {FormatArg("text"), "text"},
        {FormatArg(std::string("中文")), "中文"},
        {FormatArg(120), "120"},
        {FormatArg(-7), "-7"},
        {FormatArg(3.0), "3"},
        {FormatArg(2.5), "2.5"},
        {FormatArg(0.1), "0.1"},
        {FormatArg(-0.0), "0"},
        {FormatArg(1e21), "1e+21"},
        {FormatArg(1e20), "100000000000000000000"},
        {FormatArg(1.5e-7), "1.5e-7"},
        {FormatArg(0.000001), "0.000001"},
        {FormatArg(std::vector<int>{1, 2, 3}), "1,2,3"},
        {FormatArg(std::vector<FormatArg>{"a", 2.5, std::vector<int>{4, 5}}), "a,2.5,4,5"},
        {FormatArg(std::vector<int>{}), ""},
    };
    for (auto& [arg, text] : cases) EXPECT_EQ(arg.text(), text);
}

struct SeqCase {
    std::string pattern;
    std::vector<FormatArg> args;
    std::string expected;
};

// Step k replaces each "{k}" in the text as the steps before it left it. For "{10}{1}", step 1
// gives "{10}1", as the braces keep index 1 from matching inside 10, and step 10 then gives
// "ten1".
TEST(StringUtilsFormat, FillsNumberedPlaceholdersStepByStep) {
    const std::vector<SeqCase> cases = {
        {"主人，本次所需消耗{0}钻石，确定前往充值？", {120}, "主人，本次所需消耗120钻石，确定前往充值？"},
        {"您当前VIP{0}，可购买BOSS挑战次数{0}次(已用完)\n提升VIP等级可增加BOSS挑战购买次数)",
         {3},
         "您当前VIP3，可购买BOSS挑战次数3次(已用完)\n提升VIP等级可增加BOSS挑战购买次数)"},
        {"{0}/{1}", {1, 2}, "1/2"},
        {"{1}{0}", {"a", "b"}, "ba"},
        // More placeholders than arguments: the extra ones stay.
        {"{0} and {1} and {2}", {"x"}, "x and {1} and {2}"},
        // No arguments: unchanged.
        {"{0}{1}", {}, "{0}{1}"},
        // A placeholder brought in by argument 0 is filled by step 1...
        {"{0}", {"<{1}>", "y"}, "<y>"},
        // ...but one brought in by a later step is not filled again by an earlier one.
        {"{1}", {"x", "{0}"}, "{0}"},
        // Braces around anything but a decimal index are left alone.
        {"{a}{ 0}{}{-1}{00}", {"z"}, "{a}{ 0}{}{-1}{00}"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {std::vector<int>{1, 2}}, "1,2"},
        // The replacement is inserted literally.
        {"{0}", {"$&$1"}, "$&$1"},
        {"{10}{1}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten1"},
    };
    for (auto& c : cases) EXPECT_EQ(StringUtils::FormatArray(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(StringUtils::Format("{0}+{1}={2}", 1, 2.5, "3.5"), "1+2.5=3.5");
    EXPECT_EQ(StringUtils::Format("plain"), "plain");
}

// The index is read as a number and cut to a whole one: " 1 ", "1.9" and "1e0" all select argument
// 1, while an empty or non-numeric index selects argument 0. A missing argument inserts nothing,
// where the step-by-step formatter would keep the placeholder.
TEST(Format, StrictParserJoinsPiecesInOrder) {
    const std::vector<SeqCase> cases = {
        {"", {"a"}, ""},
        {"no braces", {"a"}, "no braces"},
        {"{0}{1}", {"a", "b"}, "ab"},
        {"{}", {"first", "second"}, "first"},
        {"x{1}y{0}z", {"A", "B"}, "xByAz"},
        {"{ 1 }", {"a", "b"}, "b"},
        {"{1.9}", {"a", "b"}, "b"},
        {"{abc}", {"a", "b"}, "a"},
        {"{1e0}", {"a", "b"}, "b"},
        {"等级{0}", {12}, "等级12"},
        // An index with no matching argument inserts nothing.
        {"[{5}]", {"a"}, "[]"},
        {"[{-1}]", {"a"}, "[]"},
        // Inserted text is not parsed again.
        {"{0}", {"{1}}"}, "{1}}"},
    };
    for (auto& c : cases) EXPECT_EQ(FormatList(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(game::Format("{0}:{1}", "k", 7), "k:7");
}

// Doubling braces does not escape them, so "{{0}}" is an error too.
TEST(Format, MalformedPatternsThrow) {
    for (std::string pattern : {"}", "{0", "a{0}b}", "{{0}}", "{0{1}}", "{", "x}{0}"}) {
        try {
            FormatList(pattern, {"a", "b"});
            // Reached only when no exception was thrown; without it such a pattern would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << pattern;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "Pattern format error.") << pattern;
        }
    }
}
