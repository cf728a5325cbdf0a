/*
 * Checks texture atlases, the picture codec behind them and frame-by-frame clips. Atlas tests
 * parse an XML description, either with a blank texture or from files in a temporary folder, and
 * look regions up by name. Failed loads return an empty or invalid result instead of throwing, and
 * the reason goes to the log, so those tests start a log capture before the load. The clip test
 * stands apart and drives its clip by elapsed milliseconds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/ImageCodec.h"
#include "support/LogCapture.h"

using namespace rt;

namespace {
// run_02 stands before run_01, so a sorted name list cannot come from file order. run_01 is a
// 10x20 region inside a larger 14x26 frame.
const char* kXml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="run_02" x="10" y="0" width="10" height="20"/>
  <SubTexture name="run_01" x="0" y="0" width="10" height="20" frameX="-2" frameY="-3" frameWidth="14" frameHeight="26"/>
  <SubTexture name="icon" x="20" y="0" width="12" height="12"/>
</TextureAtlas>)";

// A folder for one test, removed with everything in it on exit. The process id keeps test programs
// running side by side apart; within one process only one such object may live at a time, as they
// would share the folder.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};
}  // namespace

TEST(TextureAtlas, RegionsFramesAndSortedNames) {
    auto data = std::make_shared<TextureData>(64, 32);
    TextureAtlas atlas(Texture(data), kXml, "sheet.xml");
    ASSERT_TRUE(atlas.parsed());
    EXPECT_EQ(atlas.imagePath(), "sheet.png");
    EXPECT_EQ(atlas.getNames("run_"), (std::vector<std::string>{"run_01", "run_02"}));
    Texture framed = atlas.getTexture("run_01");
    EXPECT_FLOAT_EQ(framed.width(), 14);
    EXPECT_FLOAT_EQ(framed.height(), 26);
    // The frame offset of -2 turns into a placement of +2: the region sits 2 to the right and 3
    // down inside its frame.
    EXPECT_FLOAT_EQ(framed.placement().x, 2);
    EXPECT_FLOAT_EQ(framed.placement().y, 3);
    Texture icon = atlas.getTexture("icon");
    // Texture coordinates are fractions of the 64-pixel sheet, so x = 20 becomes 0.3125.
    EXPECT_FLOAT_EQ(icon.uv().x, 20.f / 64);
    EXPECT_FLOAT_EQ(icon.uv().width, 12.f / 64);
    EXPECT_FALSE(atlas.getTexture("nothing").valid());
}

TEST(TextureAtlas, UnparsableDescriptionAndMissingPictureAreLoggedByFile) {
    TempDir dir;
    testsupport::LogCapture logs;
    auto bad = dir.write("bad.xml", "<TextureAtlas><SubTexture name=");
    TextureAtlas a = ImageCodec::loadAtlas(bad);
    EXPECT_FALSE(a.parsed());
    EXPECT_TRUE(logs.contains("Wrong", bad));

    // The description is sound but its sheet.png was not written, so parsing succeeds and only the
    // picture fails. The logged path shows that the name is resolved against the description's
    // folder.
    auto noPicture = dir.write("nopic.xml", kXml);
    TextureAtlas b = ImageCodec::loadAtlas(noPicture);
    EXPECT_TRUE(b.parsed());
    EXPECT_TRUE(logs.contains("Wrong", (dir.path / "sheet.png").string()));
    EXPECT_FALSE(b.getTexture("icon").valid());  // draws nothing

    auto escaping = dir.write("esc.xml", R"(<TextureAtlas imagePath="../../etc/x.png"/>)");
    ImageCodec::loadAtlas(escaping);
    EXPECT_TRUE(logs.contains("Wrong", "outside its folder"));
    ImageCodec::loadAtlas((dir.path / "absent.xml").string());
    EXPECT_TRUE(logs.contains("Wrong", "absent.xml"));
}

TEST(TextureAtlas, PngRoundTripThroughTheCodec) {
    TempDir dir;
    // Four pixels of four bytes. The exact comparison below includes 1, 2, 3 with alpha 4:
    // multiplying the colours by alpha on the way would round them to 0 and lose them.
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4};
    auto file = (dir.path / "sheet.png").string();
    ASSERT_TRUE(ImageCodec::savePng(2, 2, px, file));
    auto back = ImageCodec::loadFile(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels(), px);
    dir.write("ok.xml", kXml);
    TextureAtlas atlas = ImageCodec::loadAtlas((dir.path / "ok.xml").string());
    // The 2x2 picture does not reach the icon's region at x = 20, so this shows only that the name
    // was found and the picture loaded.
    EXPECT_TRUE(atlas.getTexture("icon").valid());
}

// Pictures are outside input: formats the game does not ship never reach a decoder (the
// SVG reader of the image library leaks on a damaged file).
TEST(TextureAtlas, TheCodecReadsPngOnly) {
    testsupport::LogCapture logs;
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    const std::string bmpHead = "BM\x46\0\0\0\0\0\0\0\x36\0\0\0";
    for (const std::string& bytes : {svg, bmpHead}) {
        // The name ends in .png while the bytes are something else: the content decides, not the
        // name.
        EXPECT_EQ(ImageCodec::decode({bytes.begin(), bytes.end()}, "notice.png"), nullptr);
        EXPECT_TRUE(logs.contains("Wrong", "notice.png is neither PNG nor JPEG"));
    }
}

// A PNG whose chunks do not fit its bytes is refused before the image library spins on it.
TEST(TextureAtlas, APngWhoseChunksDoNotFitIsRefused) {
    TempDir dir;
    const std::vector<std::uint8_t> px(4 * 4 * 4, 200);
    const auto file = (dir.path / "ok.png").string();
    ASSERT_TRUE(ImageCodec::savePng(4, 4, px, file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    // The unchanged file must decode, or the refusals below would prove nothing about the damage.
    ASSERT_NE(ImageCodec::decode(png, "ok.png"), nullptr);
    // Returns a copy with one chunk length replaced. PNG stores lengths with the highest byte
    // first, so 0x7fffffff is written as 7f ff ff ff.
    auto withLength = [&](std::size_t chunkAt, std::uint32_t length) {
        auto b = png;
        for (int i = 0; i < 4; ++i) b[chunkAt + i] = std::uint8_t(length >> (24 - 8 * i));
        return b;
    };
    // The offsets follow the PNG layout. The signature takes 8 bytes, so the header chunk's length
    // is at 8, its type at 12 and the width at 16 to 19. The end chunk has no data and takes 12
    // bytes: length, type and checksum.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    } cases[] = {
        {"cut before its end chunk", std::vector<std::uint8_t>(png.begin(), png.end() - 12), "no end chunk"},
        {"header longer than the file", withLength(8, 0x7fffffff), "a chunk runs past the end"},
        {"width 0", [&] { auto b = png; b[16] = b[17] = b[18] = b[19] = 0; return b; }(), "out of range"},
    };
    testsupport::LogCapture logs;
    for (const auto& c : cases) {
        EXPECT_EQ(ImageCodec::decode(c.bytes, "gg.png"), nullptr) << c.what;
        // The capture gathers lines over all rows; each row looks for a different text, so it does
        // not pass on another row's line.
        EXPECT_TRUE(logs.contains("Wrong", c.fault)) << c.what;
    }
}

TEST(MovieClip, LabelsLoopingAndCompletion) {
    MovieClip clip(10);  // 100 ms a frame
    // Four frames make a round of 400 ms, and only frame 2 gets a label here.
    for (int i = 0; i < 4; ++i) clip.addFrame(std::make_shared<Image>(Texture{}), i == 2 ? "hit" : "");
    clip.setFrameLabel(0, "idle");
    EXPECT_EQ(clip.currentFrame(), 0);
    // Frames 0 and 1 use up 200 ms, which leaves 50 ms spent in frame 2. That remainder is kept:
    // the next 100 ms lead to 350, in frame 3, and another 100 to 450, which is 50 ms into the
    // next round.
    clip.advanceTime(250);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.currentLabel(), "hit");
    clip.advanceTime(100);
    EXPECT_EQ(clip.currentLabel(), "hit");  // frame 3 has none: the label before counts
    clip.advanceTime(100);
    EXPECT_EQ(clip.currentFrame(), 0);  // looped
    // Only the image of the current frame is a child of the clip, not all four.
    EXPECT_EQ(clip.numChildren(), 1);

    int completed = 0;
    auto c = clip.onComplete().add([&] { ++completed; });
    clip.setLoop(false);
    EXPECT_TRUE(clip.gotoAndPlay("hit"));
    // Far more than the 200 ms left from "hit": the clip must stop on its last frame and report
    // completion once, not once for each round that would have fitted.
    clip.advanceTime(1000);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(clip.playing());
    EXPECT_FALSE(clip.gotoAndStop("nope"));
    EXPECT_TRUE(clip.gotoAndStop("idle"));
    // A stopped clip ignores elapsed time, however much of it passes.
    clip.advanceTime(1000);
    EXPECT_EQ(clip.currentFrame(), 0);
}
