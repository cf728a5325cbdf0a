/*
 * The filter finds and masks registered words in a text. Its word list is static and shared by all
 * tests, so each one registers its own list first and clears it on leaving. Finding and replacing
 * are checked on the same texts, so that the two always agree.
 */
#include <gtest/gtest.h>

#include "game/manager/SensitiveWordFilter.h"

using game::SensitiveWordFilter;

namespace {
// Clearing in a destructor also works when a failed assertion leaves the test early, so no words
// leak into the next test.
struct Reset {
    ~Reset() { SensitiveWordFilter::regSensitiveWords({}); }
};
}  // namespace

TEST(SensitiveWordFilter, EmptyListPassesEverything) {
    Reset reset;
    SensitiveWordFilter::regSensitiveWords({});
    for (const char* text : {"", "坏蛋", "anything at all", "***"}) {
        EXPECT_FALSE(SensitiveWordFilter::containsBadWords(text)) << text;
        EXPECT_EQ(SensitiveWordFilter::replaceSensitiveWord(text), text);
    }
}

TEST(SensitiveWordFilter, MasksEveryCharacterOfEveryOccurrence) {
    Reset reset;
    // The first and last words begin alike, which makes the choice between them visible.
    SensitiveWordFilter::regSensitiveWords({"坏蛋", "Bad", "", "坏蛋词"});
    struct Case {
        const char* text;
        bool contains;
        const char* masked;
    };
    // One star stands for one character, not one byte: 坏蛋 is six bytes in UTF-8 and becomes two
    // stars. Letter case is ignored, but a space inside a word breaks the match.
    const Case cases[] = {
        {"你好", false, "你好"},
        {"你是坏蛋", true, "你是**"},
        {"坏蛋坏蛋", true, "****"},
        {"坏蛋词语", true, "***语"},  // the longer word wins where both start
        {"BAD bad bAd", true, "*** *** ***"},
        {"ba d", false, "ba d"},
        {"坏", false, "坏"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SensitiveWordFilter::containsBadWords(c.text), c.contains) << c.text;
        EXPECT_EQ(SensitiveWordFilter::replaceSensitiveWord(c.text), c.masked) << c.text;
    }
}

TEST(SensitiveWordFilter, RegisteringReplacesTheList) {
    Reset reset;
    SensitiveWordFilter::regSensitiveWords({"abc"});
    SensitiveWordFilter::regSensitiveWords({"xyz"});
    // The second call replaces the list instead of adding to it, so abc must pass again.
    EXPECT_FALSE(SensitiveWordFilter::containsBadWords("abc"));
    EXPECT_TRUE(SensitiveWordFilter::containsBadWords("xyz"));
}
