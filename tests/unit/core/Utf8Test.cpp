/*
 * Checks that the readers of UTF-8 agree with one another on well-formed and malformed bytes, and
 * that cutting and writing text keeps characters whole. One table of byte strings with their
 * expected characters is run through decoding, both UTF-16 counts and the conversion to UTF-16.
 * The other tests use single examples at the edges.
 */
#include <gtest/gtest.h>

#include "game/utils/Utf16.h"
#include "runtime/text/Utf8.h"

namespace {
constexpr char32_t R = rt::kReplacementCharacter;
}

// Every reader of UTF-8 (shown text, typed text, input limits, the game's UTF-16
// positions) takes malformed bytes the same way: each one is a replacement character.
TEST(Utf8, MalformedBytesReadAsOneReplacementEachEverywhere) {
    struct Case {
        const char* name;
        // Some literals in the table are split, as in "a\x80" "b": a letter that is also a hex
        // digit would otherwise be read as part of the escape.
        std::string bytes;
        std::u32string chars;
    } cases[] = {
        {"empty", "", {}},
        {"letters and CJK", "a中", {U'a', 0x4E2D}},
        {"overlong NUL", "\xC0\x80", {R, R}},
        {"overlong two-byte", "\xC1\xBF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead byte F5", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"lone continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"byte FF", "\xFF", {R}},
        {"cut at the end", "\xE4\xB8", {R, R}},
        {"cut by a letter", "\xE4\xB8" "A", {R, R, U'A'}},
        {"smallest two-byte", "\xC2\x80", {0x80}},
        {"largest three-byte", "\xEF\xBF\xBF", {0xFFFF}},
        {"largest scalar", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"a pair", "\xF0\x9F\x98\x80", {0x1F600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::decodeUtf8(c.bytes), c.chars);
        std::size_t units = 0;
        // Characters from 0x10000 up take two UTF-16 units, so 0x1F600 counts 2 and 0x4E2D counts
        // 1.
        for (char32_t ch : c.chars) units += ch >= 0x10000 ? 2 : 1;
        EXPECT_EQ(rt::utf16Length(c.bytes), units);
        EXPECT_EQ(game::Utf16::length(c.bytes), static_cast<std::int32_t>(units));
        EXPECT_EQ(game::Utf16::fromUtf8(c.bytes).size(), units);
        // The bytes may differ from the input, since a malformed byte is written as the
        // replacement character's three bytes; only the characters must match.
        std::string again;
        for (char32_t ch : c.chars) rt::appendUtf8(again, ch);
        EXPECT_EQ(rt::decodeUtf8(again), c.chars) << "what is read writes back the same";
    }
}

TEST(Utf8, PrefixesKeepWholeCharacters) {
    // The last character needs two units. After "ab" a limit of 3 leaves room for one, so it is
    // dropped; 4 takes it whole.
    EXPECT_EQ(rt::utf16Prefix("ab\xF0\x9F\x98\x80", 3), "ab");  // never half a pair
    EXPECT_EQ(rt::utf16Prefix("ab\xF0\x9F\x98\x80", 4), "ab\xF0\x9F\x98\x80");
    // The middle character is three bytes long, so "a" and it need 4.
    EXPECT_EQ(rt::utf8Prefix("a中b", 3), "a");  // never half a character
    EXPECT_EQ(rt::utf8Prefix("a中b", 4), "a中");
    EXPECT_EQ(rt::utf8Prefix("a\xC0\x80", 2), "a\xC0");  // a malformed byte counts one
}

TEST(Utf8, WritingRefusesWhatIsNoCharacter) {
    // Both ends of the surrogate range and the first value past the last character.
    for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string out;
        rt::appendUtf8(out, bad);
        EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << std::uint32_t(bad);
    }
}
