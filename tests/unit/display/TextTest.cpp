#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/display/FontProvider.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/render/TtfFontProvider.h"
#include "support/LogCapture.h"

using namespace rt;

TEST(RichText, ParsesFontTagsBreaksAndEntities) {
    TextRun base;
    base.color = 0x111111;
    base.size = 20;
    base.face = "py";
    struct Case {
        const char* markup;
        std::vector<std::tuple<std::string, std::uint32_t, int, std::string>> runs;
    } cases[] = {
        {"plain", {{"plain", 0x111111, 20, "py"}}},
        {"a<font color='#ff0000'>red</font>b",
         {{"a", 0x111111, 20, "py"}, {"red", 0xff0000, 20, "py"}, {"b", 0x111111, 20, "py"}}},
        {"<font color=0x00ff00 size=30><font face=\"x\">in</font>out</font>",
         {{"in", 0x00ff00, 30, "x"}, {"out", 0x00ff00, 30, "py"}}},
        {"one<br>two<BR/>three\r\nfour", {{"one\ntwo\nthree\nfour", 0x111111, 20, "py"}}},
        {"&lt;b&gt; &amp; &#20013;&#x6587;", {{"<b> & 中文", 0x111111, 20, "py"}}},
        {"<b>bold</b> kept", {{"bold kept", 0x111111, 20, "py"}}},
        {"</font></font>x", {{"x", 0x111111, 20, "py"}}},                    // stray closers
        {"<font size=9999 color=zz>y</font>", {{"y", 0x111111, 20, "py"}}},   // bad values ignored
        {"tail <font", {{"tail <font", 0x111111, 20, "py"}}},                 // broken tag shown
        {"&bogus; &#0;", {{"&bogus; \xEF\xBF\xBD", 0x111111, 20, "py"}}},
    };
    for (auto& c : cases) {
        auto runs = RichText::parse(c.markup, base);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            auto& [text, color, size, face] = c.runs[i];
            EXPECT_EQ(runs[i].text, text) << c.markup;
            EXPECT_EQ(runs[i].color, color) << c.markup;
            EXPECT_EQ(runs[i].size, size) << c.markup;
            EXPECT_EQ(runs[i].face, face) << c.markup;
        }
    }
}

TEST(RichText, EscapedTextSurvivesParsingUnchanged) {
    std::string hostile = "<font color='#ff0000'>x</font> & <br>";
    auto runs = RichText::parse(RichText::escape(hostile), TextRun{});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, hostile);
}

// The stand-in provider: ASCII is half the size wide, CJK the full size; line height = size.
TEST(TextField, WrapsAtSpacesOrBetweenCjkCharactersAndAligns) {
    struct Case {
        const char* text;
        float width;
        int lines;
        float textWidth;
    } cases[] = {
        {"aaaa bbbb", 44 + 2 * TextField::kPadding, 2, 40},       // 9 chars*10 > 44: breaks after the space
        {"aaaa bbbb", 90 + 2 * TextField::kPadding, 1, 90},
        {"中文中文中文", 60 + 2 * TextField::kPadding, 2, 60},      // 3 per line
        {"line\nbreak", 500, 2, 50},
        {"", 100, 0, 0},
    };
    for (auto& c : cases) {
        TextField tf(c.width, 200, c.text, "", 20);
        EXPECT_EQ(tf.numLines(), c.lines) << c.text;
        EXPECT_NEAR(tf.textBounds().width, c.textWidth, 0.01) << c.text;
    }
    TextField centred(200, 100, "abcd", "", 20);  // 40 wide, 20 high
    centred.setHAlign(HAlign::Center);
    centred.setVAlign(VAlign::Center);
    EXPECT_NEAR(centred.textBounds().x, 80, 0.01);
    EXPECT_NEAR(centred.textBounds().y, 40, 0.01);
    TextField sized(10, 10, "<font size='40'>ab</font><br>c", "", 20);
    sized.setRichText(true);
    sized.setAutoSize(AutoSize::Both);
    EXPECT_EQ(sized.numLines(), 2);
    EXPECT_NEAR(sized.boxWidth(), 40 + 2 * TextField::kPadding, 0.01);
    EXPECT_NEAR(sized.boxHeight(), 60 + 2 * TextField::kPadding, 0.01);
}

TEST(TtfFonts, ChineseRendersFromTheDefaultFontAndGlyphsAreCached) {
    TtfFontProvider fonts;
    if (!fonts.defaultFontUsable()) GTEST_SKIP() << "default font not installed";
    const Glyph* zhong = fonts.glyph(TtfFontProvider::kGameFontName, 24, U'中');
    ASSERT_NE(zhong, nullptr);
    EXPECT_TRUE(zhong->texture.valid());
    EXPECT_GT(zhong->advance, 10);
    EXPECT_EQ(fonts.glyph(TtfFontProvider::kGameFontName, 24, U'中'), zhong);
    // Another face name without a file of its own uses the same font and the same glyph.
    EXPECT_EQ(fonts.glyph("unknown face", 24, U'中'), zhong);
    EXPECT_EQ(fonts.cachedGlyphs(), 1u);
    fonts.glyph("", 24, U'文');
    EXPECT_EQ(fonts.pages(), 1u);

    // Drawn through a text field: the glyphs of one label share one page, so one draw call.
    FontProvider* old = setFontProvider(&fonts);
    DisplayEngine engine(200, 100);
    engine.start(StageFit::compute(200, 100, 200, 100), 0x000000);
    HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    auto tf = std::make_shared<TextField>(200, 100, "中文 ABC", TtfFontProvider::kGameFontName, 30, 0xffffff);
    engine.stage()->addChild(tf);
    engine.frame(16);
    setFontProvider(old);
    EXPECT_EQ(engine.lastDrawCalls(), 1);
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) lit += (backend.pixel(x, y) >> 24) > 128;
    EXPECT_GT(lit, 100);
}

namespace {
// Pixels of a glyph's picture that show (alpha above half).
int lit(const Glyph& g) {
    if (!g.texture.valid()) return 0;
    const auto r = g.texture.region();
    int n = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) n += (g.texture.data()->pixel(x, y) & 0xff) > 128;
    return n;
}
}  // namespace

// What the game font lacks is never a silent gap: an emoji comes from the fallback font,
// a character no font has is a visible mark, and marks that only shape their neighbours
// stay invisible.
TEST(TtfFonts, ACharacterTheGameFontLacksIsDrawnFromTheFallbackOrMarked) {
    TtfFontProvider fonts;
    if (!fonts.defaultFontUsable()) GTEST_SKIP() << "default font not installed";
    TtfFontProvider bare(TtfFontProvider::kDefaultFontPath, {});  // no fallback font at all
    const bool fallbackInstalled = std::filesystem::exists(TtfFontProvider::kFallbackFontPath);
    constexpr char32_t kEmoji = 0x1F600, kNowhere = 0x10FFFD, kSelector = 0xFE0F, kJoiner = 0x200D;
    struct Case {
        TtfFontProvider* fonts;
        char32_t cp;
        bool shows;
    };
    for (const Case& c : {Case{&fonts, kEmoji, true}, Case{&bare, kEmoji, true}, Case{&fonts, kNowhere, true},
                          Case{&bare, kNowhere, true}, Case{&fonts, kSelector, false}, Case{&fonts, kJoiner, false}}) {
        SCOPED_TRACE(std::to_string(std::uint32_t(c.cp)) + (c.fonts == &bare ? " without fallback" : ""));
        const Glyph* g = c.fonts->glyph(TtfFontProvider::kGameFontName, 24, c.cp);
        ASSERT_NE(g, nullptr);
        if (c.shows) {
            EXPECT_GT(lit(*g), 20);
            EXPECT_GT(g->advance, 8);
            // Within the line: the picture starts at or below its top.
            EXPECT_GE(g->offsetY, -1);
        } else {
            EXPECT_EQ(lit(*g), 0);
            EXPECT_EQ(g->advance, 0);
        }
    }
    if (!fallbackInstalled) GTEST_SKIP() << TtfFontProvider::kFallbackFontPath << " not installed (scripts/deps.sh)";
    // The emoji is the fallback font's picture, not the mark of a character no font has.
    const Glyph* emoji = fonts.glyph(TtfFontProvider::kGameFontName, 24, kEmoji);
    const Glyph* mark = bare.glyph(TtfFontProvider::kGameFontName, 24, kEmoji);
    EXPECT_NE(lit(*emoji), lit(*mark));
    EXPECT_GT(emoji->texture.height(), mark->texture.height());
}

TEST(TtfFonts, AMissingFontFileIsLoggedByNameAndTextFallsBackToTheDefault) {
    testsupport::LogCapture logs;
    TtfFontProvider fonts;
    EXPECT_FALSE(fonts.registerFontFile("py", "/nonexistent/font.kiro"));
    EXPECT_TRUE(logs.contains("Wrong", "/nonexistent/font.kiro"));
    auto name = fonts.registerFontBytes("py", {1, 2, 3, 4}, "bin-assets/font.kiro");
    EXPECT_TRUE(name.empty());
    EXPECT_TRUE(logs.contains("Wrong", "bin-assets/font.kiro"));
    if (fonts.defaultFontUsable()) {
        EXPECT_NE(fonts.glyph("py", 20, U'A'), nullptr);
    }

    TtfFontProvider broken("/nonexistent/default.ttf");
    EXPECT_EQ(broken.glyph("", 20, U'A'), nullptr);
    EXPECT_TRUE(logs.contains("Wrong", "/nonexistent/default.ttf"));
    EXPECT_GT(broken.metrics("", 20).lineHeight, 0);  // layout still works
}
