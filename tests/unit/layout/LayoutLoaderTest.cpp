/*
 * Checks the way from layout text to display objects. JSON is parsed into a document, a library
 * takes the document and a function that supplies textures by name, and building a symbol gives a
 * tree of objects that carry their placement records. Faulty input must never stop the build: it
 * is reported on the "layout" log channel with file and symbol, and a placeholder or a cut-off
 * tree takes its place. The scale-9 test goes one step further and draws the result to compare
 * pixels.
 */
#include <gtest/gtest.h>

#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextureData.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/layout/LayoutImage.h"
#include "runtime/layout/LayoutLibrary.h"
#include "runtime/layout/LayoutPlaced.h"
#include "runtime/layout/LayoutTextField.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/LogCapture.h"

using game::KiroLibrary;
using game::KiroSprite;
using rt::LayoutDocument;

namespace {

// Holds one child of each basic type. Two children are called "bg" so that lookups have a first
// and a second candidate, and "dot" inside `spr_inner` serves as a grandchild that a lookup must
// not reach.
const char* kLayout = R"({
  "format": "layout", "version": 1, "fps": 24,
  "symbols": {
    "img_back": { "type": "image", "texture": "back" },
    "spr_inner": { "type": "sprite", "children": [ { "name": "dot", "type": "image", "texture": "dot" } ] },
    "mc_glow": { "type": "clip", "fps": 12, "frames": [ { "texture": "dot", "label": "1" }, { "texture": "back", "label": "2" } ] },
    "spr_box": { "type": "sprite", "children": [
      { "name": "bg", "type": "image", "symbol": "img_back", "x": 10, "y": 20, "width": 200, "height": 100 },
      { "name": "inner", "type": "sprite", "symbol": "spr_inner", "x": 5, "scaleX": 2, "rotation": 90, "alpha": 0.5 },
      { "name": "label_title", "type": "text", "x": 30, "y": 40, "width": 140, "height": 30, "text": "提示",
        "format": { "font": "方正粗圆简体", "size": 24, "color": "#ffcc00", "align": "center" } },
      { "name": "glow", "type": "clip", "symbol": "mc_glow" },
      { "name": "bg", "type": "image", "texture": "dot" }
    ] }
  } })";

// The file name is used for messages only; the text is never read from disk.
std::shared_ptr<const LayoutDocument> doc(const std::string& text, const std::string& file = "Test.layout.json") {
    return std::make_shared<const LayoutDocument>(LayoutDocument::parse(text, file));
}

// Only the size and the identity of these textures matter to the tests, so the pixels are left as
// created.
rt::Texture solid(int w, int h) { return rt::Texture(std::make_shared<rt::TextureData>(w, h)); }

// For an unknown name the result is an empty texture, not an exception. That is how the library
// learns that a texture isn't loaded.
rt::LayoutLibrary::TextureSource textures() {
    return [](const std::string& n) -> rt::Texture {
        if (n == "back") return solid(50, 40);
        if (n == "dot") return solid(4, 4);
        return {};
    };
}

}  // namespace

TEST(LayoutLoader, BuildsChildrenInFileOrderWithTheirPlacementRecords) {
    // Capturing starts before the document is parsed, so complaints from the parser count as well
    // as those from the build.
    testsupport::LogCapture log;
    KiroLibrary lib(doc(kLayout), textures());
    auto box = lib.buildSprite("spr_box");
    EXPECT_EQ(box->spriteName, "spr_box");
    ASSERT_EQ(box->numChildren(), 5);
    const char* names[] = {"bg", "inner", "label_title", "glow", "bg"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box->getChildAt(i)->name(), names[i]);
        const auto* info = rt::LayoutPlaced::of(box->getChildAt(i));
        ASSERT_NE(info, nullptr) << "every built child carries its record: " << i;
        EXPECT_EQ(info->name, names[i]);
    }
    ASSERT_EQ(box->spriteData.size(), 5u);
    EXPECT_EQ(box->spriteData[2].text, "提示");

    auto* bg = box->getImage("bg");
    ASSERT_NE(bg, nullptr);
    // The second "bg" is the last child and uses the small texture, so both position and width
    // would differ if the lookup took the wrong one.
    EXPECT_EQ(bg, box->getChildAt(0)) << "the first child of the name";
    EXPECT_FLOAT_EQ(bg->x(), 10);
    EXPECT_FLOAT_EQ(bg->width(), 200);
    // The record's name is the instance "bg"; childName is the symbol it was made from.
    EXPECT_EQ(rt::LayoutPlaced::of(bg)->childName, "img_back");

    auto* inner = box->getSprite("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_FLOAT_EQ(inner->scaleX(), 2);
    EXPECT_FLOAT_EQ(inner->alpha(), 0.5f);
    // The file gives 90 degrees and the display object works in radians, hence half of pi.
    EXPECT_NEAR(inner->rotation(), 3.14159265 / 2, 1e-5);
    EXPECT_EQ(inner->data.rotation, 90) << "the record keeps the file's degrees";

    auto* title = box->getTextField("label_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "提示");
    EXPECT_EQ(title->fontSize(), 24);
    EXPECT_EQ(title->color(), 0xffcc00u);
    EXPECT_EQ(title->hAlign(), rt::HAlign::Center);

    auto* glow = box->getMovie("glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->totalFrames(), 2);
    // Labels lead to frame numbers that start at 0, so the label "2" on the second frame gives 1.
    EXPECT_EQ(glow->frameOfLabel("2"), 1);
    // The symbol's own rate of 12 wins over the 24 set for the whole document.
    EXPECT_FLOAT_EQ(glow->fps(), 12);
    // Building the clip is enough to have it registered for ticks.
    EXPECT_EQ(lib.updateManager().numClips(), 1u);
    // The message part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST(LayoutLoader, TypedGettersLookAtDirectChildrenOnly) {
    KiroLibrary lib(doc(kLayout), textures());
    auto box = lib.buildSprite("spr_box");
    // Names are looked up one level deep. To get at the dot, a caller has to fetch "inner" first,
    // as the checks below do.
    EXPECT_EQ(box->getImage("dot"), nullptr) << "dot is a grandchild";
    ASSERT_NE(box->getSprite("inner"), nullptr);
    EXPECT_NE(box->getSprite("inner")->getImage("dot"), nullptr);
    EXPECT_EQ(box->getSprite("bg"), nullptr) << "an image is no sprite";
    EXPECT_EQ(box->getTextField("bg"), nullptr);
    EXPECT_EQ(box->getMovie("label_title"), nullptr);
    EXPECT_EQ(box->getImage("nothing"), nullptr);
}

TEST(LayoutLoader, BadInputIsReportedByFileAndSymbolWithPlaceholders) {
    struct Case {
        const char* what;
        std::string json;
        std::string symbolToBuild;
        std::string expectedLine;
    };
    // Each text breaks one rule only, so the expected line can be traced to a single cause. The
    // messages give the child by index and name, or by index alone when a field can't be read.
    const std::vector<Case> cases = {
        {"not JSON", "{ \"symbols\": { ", "spr_a", "Bad.layout.json: does not parse"},
        {"missing symbol", R"({"symbols":{"spr_a":{"type":"sprite","children":[{"name":"x","type":"sprite","symbol":"spr_gone"}]}}})",
         "spr_a", "symbol \"spr_a\": child 0 (\"x\") names the missing symbol \"spr_gone\""},
        {"missing texture", R"({"symbols":{"spr_a":{"type":"sprite","children":[{"name":"x","type":"image","texture":"nope"}]}}})",
         "spr_a", "symbol \"spr_a\": texture \"nope\" is not loaded"},
        {"wrong child type", R"({"symbols":{"img_i":{"type":"image","texture":"dot"},"spr_a":{"type":"sprite","children":[{"name":"x","type":"sprite","symbol":"img_i"}]}}})",
         "spr_a", "child 0 (\"x\") is of type \"sprite\" but \"img_i\" is a image"},
        {"name against type", R"({"symbols":{"spr_a":{"type":"image","texture":"dot"}}})", "spr_a",
         "symbol \"spr_a\": is of type \"image\" but its name announces a sprite"},
        {"self reference", R"({"symbols":{"spr_a":{"type":"sprite","children":[{"name":"me","type":"sprite","symbol":"spr_a"}]}}})",
         "spr_a", "symbol \"spr_a\": contains itself"},
        {"bad number", R"({"symbols":{"spr_a":{"type":"sprite","children":[{"name":"x","type":"text","alpha":"high"}]}}})",
         "spr_a", "child 0: \"alpha\" must be a number"},
        {"symbol asked for is missing", R"({"symbols":{}})", "spr_none", "symbol \"spr_none\": is missing"},
    };
    for (auto& c : cases) {
        testsupport::LogCapture log;
        KiroLibrary lib(doc(c.json, "Bad.layout.json"), textures());
        // Building must return an object even when the document doesn't parse or the symbol is
        // missing, so callers needn't check for null.
        auto s = lib.buildSprite(c.symbolToBuild);
        ASSERT_NE(s, nullptr) << c.what;
        bool found = false;
        // One line has to match in channel, file and message together. Further lines are allowed,
        // since one fault can lead to several reports.
        for (auto& l : log.lines)
            if (l.channel == "layout" && l.text.find("Bad.layout.json") != std::string::npos &&
                l.text.find(c.expectedLine) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << c.what << ": " << (log.lines.empty() ? "no line" : log.lines.back().text);
    }
}

TEST(LayoutLoader, MissingPiecesBecomePlaceholdersOfTheirSize) {
    testsupport::LogCapture log;
    KiroLibrary lib(doc(R"({"symbols":{"spr_a":{"type":"sprite","children":[
        {"name":"x","type":"image","symbol":"img_gone","width":60,"height":30},
        {"name":"y","type":"clip","symbol":"mc_gone"}]}}})"),
                    textures());
    auto s = lib.buildSprite("spr_a");
    ASSERT_EQ(s->numChildren(), 2);
    auto* img = dynamic_cast<rt::Image*>(s->getChildAt(0));
    ASSERT_NE(img, nullptr);
    // A missing symbol has no size of its own, so the placeholder takes the 60 given by the child.
    EXPECT_FLOAT_EQ(img->width(), 60);
    // Comparing the data pointers shows that the one shared placeholder texture is used, not a
    // copy.
    EXPECT_EQ(img->texture().data(), rt::LayoutLibrary::placeholderTexture().data());
    // The missing clip keeps its name and its slot, so the order of the children stays as in the
    // file.
    EXPECT_EQ(s->getChildAt(1)->name(), "y");
}

TEST(LayoutLoader, MultiplyingSymbolsAreCutOff) {
    // Each level holds the next ten times: 10^6 objects if built naively.
    std::string json = R"({"symbols":{)";
    // Writes `spr_l0` to `spr_l5`, each with ten children of the next level; `spr_l6` is added
    // below as the empty end. No symbol contains itself, so the check for self reference doesn't
    // catch this and a limit on the number of objects has to.
    for (int level = 0; level < 6; ++level) {
        json += "\"spr_l" + std::to_string(level) + "\":{\"type\":\"sprite\",\"children\":[";
        // The comma goes before each child except the first, which keeps the JSON valid.
        for (int i = 0; i < 10; ++i)
            json += std::string(i ? "," : "") + "{\"type\":\"sprite\",\"symbol\":\"spr_l" + std::to_string(level + 1) + "\"}";
        json += "]},";
    }
    json += R"("spr_l6":{"type":"sprite"}}})";
    testsupport::LogCapture log;
    KiroLibrary lib(doc(json), textures());
    auto s = lib.buildSprite("spr_l0");
    // The limit is matched without its number, so changing it doesn't break the test.
    EXPECT_TRUE(log.contains("layout", "builds more than"));
}

// A name field holding a number, a list or an object is bad input like any other: it is
// reported, never thrown out of the loader.
TEST(LayoutLoader, ANameThatIsNoTextIsReportedNotThrown) {
    // The wrong types sit in different places, in a symbol, in a child, in a template and in a
    // template's child, because each is read at its own point.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"symbol type", R"({"symbols":{"spr_a":{"type":5}}})"},
        {"child type", R"({"symbols":{"spr_a":{"type":"sprite","children":[{"name":"x","type":7}]}}})"},
        {"template type", R"({"templates":{"t":{"type":[1]}},"symbols":{"spr_a":{"template":"t"}}})"},
        {"template child name", R"({"templates":{"t":{"type":"sprite","children":[{"name":{}}]}},
                                    "symbols":{"spr_a":{"template":"t","children":{"x":{"text":"a"}}}}})"},
    };
    for (const auto& [what, json] : cases) {
        testsupport::LogCapture log;
        std::shared_ptr<const LayoutDocument> d;
        // Parsing and building are checked apart. The fault may be noticed in either step, so the
        // log is captured across both.
        ASSERT_NO_THROW(d = doc(json, "Odd.layout.json")) << what;
        KiroLibrary lib(d, textures());
        ASSERT_NO_THROW(lib.buildSprite("spr_a")) << what;
        EXPECT_TRUE(log.contains("layout", "Odd.layout.json")) << what;
    }
}

namespace {

// A 12 by 12 texture cut at 4 and 8: red corners, green edges, a blue centre.
rt::Texture ninePatch() {
    // Each of the nine fields is 4 by 4 pixels in one plain colour, so a single probed pixel tells
    // which field was drawn there.
    auto data = std::make_shared<rt::TextureData>(12, 12);
    auto& px = data->mutablePixels();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Counts in how many directions the pixel lies outside the middle band: (1,1) gives 2
            // and is a corner, (6,1) gives 1 and is an edge, (6,6) gives 0 and is the centre.
            const int outside = int(x < 4 || x >= 8) + int(y < 4 || y >= 8);
            // Four bytes per pixel, row by row: the pixel (6,1) starts at (12 + 6) * 4 = 72.
            std::uint8_t* p = &px[std::size_t(y * 12 + x) * 4];
            p[0] = outside == 2 ? 255 : 0, p[1] = outside == 1 ? 255 : 0, p[2] = outside == 0 ? 255 : 0, p[3] = 255;
        }
    return rt::Texture(data);
}

}  // namespace

// A layout's scale-9 image is a scale-9 image the screens find and stretch.
TEST(LayoutLoader, ScaleNineSymbolsBuildScaleNineImagesWhoseCornersKeepTheirSize) {
    testsupport::LogCapture log;
    // The grid is x, y, width and height of the stretching centre. [4, 4, 4, 4] matches the blue
    // field of the texture, while the 40 in `img_wide` is far too wide on purpose.
    KiroLibrary lib(doc(R"({ "format": "layout", "version": 1, "symbols": {
        "img_panel": { "type": "image", "texture": "panel", "scale9": [4, 4, 4, 4] },
        "img_plain": { "type": "image", "texture": "panel" },
        "img_wide": { "type": "image", "texture": "panel", "scale9": [4, 4, 40, 4] },
        "spr_page": { "type": "sprite", "children": [
          { "name": "middle", "type": "image", "symbol": "img_panel", "x": 10, "y": 20, "width": 12, "height": 24 },
          { "name": "plain", "type": "image", "symbol": "img_plain" } ] } } })"),
                    [](const std::string& n) { return n == "panel" ? ninePatch() : rt::Texture{}; });
    auto page = lib.buildSprite("spr_page");
    auto* middle = page->getScale9Image("middle");
    ASSERT_NE(middle, nullptr);
    // Both symbols use the same texture, so it is the grid alone that decides the class.
    EXPECT_EQ(page->optionalChild<rt::Scale9Image>("plain"), nullptr) << "no grid, no scale-9 image";
    ASSERT_NE(rt::LayoutPlaced::of(middle), nullptr);
    EXPECT_EQ(rt::LayoutPlaced::of(middle)->name, "middle");
    EXPECT_FLOAT_EQ(middle->quadHeight(), 24) << "the child's size";
    // The class must also be right for an image built directly, without a parent sprite.
    EXPECT_NE(dynamic_cast<rt::Scale9Image*>(lib.buildImage("img_panel").get()), nullptr);

    // Stretched to 12 by 60, as a tall screen stretches its middle background.
    middle->setSize(12, 60);
    // The layout placed the image at 10, 20. It has to go back to the origin to fill the 12 by 60
    // stage.
    middle->setPosition(0, 0);
    auto stage = std::make_shared<rt::Stage>(12, 60);
    stage->addChild(middle->self());
    rt::HeadlessRenderBackend backend(true);
    rt::Painter painter(backend);
    painter.begin(12, 60, 0);
    stage->draw(painter, {});
    painter.end();
    // Stretched to 60, the corners keep 4 rows each, which leaves rows 4 to 55 for the middle. The
    // probes sit on both sides of these borders: row 3 is red and row 4 green, row 55 green and
    // row 56 red.
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    } probes[] = {
        {1, 1, 0xff0000},  {1, 3, 0xff0000},  {1, 4, 0x00ff00},  {1, 30, 0x00ff00},  // top-left corner, left edge
        {1, 55, 0x00ff00}, {1, 56, 0xff0000}, {10, 58, 0xff0000}, {6, 3, 0x00ff00},  // bottom corners 4 high
        {6, 30, 0x0000ff}, {6, 55, 0x0000ff},
    };
    // The shift drops the lowest byte of the pixel, leaving red, green and blue.
    for (auto& p : probes) EXPECT_EQ(backend.pixel(p.x, p.y) >> 8, p.rgb) << p.x << "," << p.y;

    // This has to come before `img_wide` is built, because that build is expected to log its
    // fault.
    EXPECT_TRUE(log.lines.empty());
    auto wide = lib.buildImage("img_wide");
    EXPECT_TRUE(log.contains("layout", "\"scale9\" reaches past its texture \"panel\""));
    // The grid starts at x = 4 in a texture 12 wide, so 8 of the 40 remain.
    EXPECT_FLOAT_EQ(dynamic_cast<rt::Scale9Image&>(*wide).grid().width, 8) << "cut to the texture";
}
