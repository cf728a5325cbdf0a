#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/Pixels.h"

using namespace rt;

namespace {

// A 4x4 picture: left half red, right half blue, fully opaque.
std::shared_ptr<TextureData> redBlue() {
    std::vector<std::uint8_t> px(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            auto* p = &px[(y * 4 + x) * 4];
            p[0] = x < 2 ? 255 : 0;
            p[2] = x < 2 ? 0 : 255;
            p[3] = 255;
        }
    return std::make_shared<TextureData>(4, 4, std::move(px));
}

std::uint32_t rgb(std::uint32_t rgba) { return rgba >> 8; }

// redBlue() as an atlas: "l" its red half, "r" its blue half.
constexpr const char* kLeftRight = R"(<TextureAtlas imagePath="a.png">
    <SubTexture name="l" x="0" y="0" width="2" height="4"/>
    <SubTexture name="r" x="2" y="0" width="2" height="4"/></TextureAtlas>)";

using testsupport::channelDiff;

// An engine of a screen's size drawing into `backend`, with one box on its stage.
struct Boxed {
    Boxed(RenderBackend& backend, float w, float h) : engine(w, h), box(std::make_shared<Sprite>()) {
        engine.start(StageFit::compute(w, h, w, h));
        engine.setBackend(&backend);
        engine.stage()->addChild(box);
    }
    DisplayEngine engine;
    std::shared_ptr<Sprite> box;
};

}  // namespace

TEST(Snapshot, SmallTreeMatchesThePictureItsGeometryDescribes) {
    // A 720x1280 design shown at half size: every stage point is half a pixel.
    DisplayEngine engine(360, 640);
    engine.start(StageFit::compute(360, 640, 720, 1280), 0x102030);
    HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    Stage& s = *engine.stage();

    auto green = std::make_shared<Quad>(200, 100, 0x00ff00);  // stage 100..300 x 200..300
    green->setPosition(100, 200);
    s.addChild(green);
    auto img = std::make_shared<Image>(Texture(redBlue()));  // 4x4 scaled 50 -> 200x200
    img->setScale(50);
    img->setPosition(400, 400);  // stage 400..600 x 400..600: red left, blue right
    s.addChild(img);
    auto half = std::make_shared<Quad>(200, 200, 0xffffff);  // white at 50% over the image's left half
    half->setPosition(300, 400);
    half->setAlpha(0.5f);
    s.addChild(half);
    auto clip = std::make_shared<Sprite>();
    clip->setClipRect(Rectangle{0, 0, 100, 100});  // shows stage 0..100 x 1000..1100
    clip->setPosition(0, 1000);
    clip->addChild(std::make_shared<Quad>(400, 400, 0xffff00));
    s.addChild(clip);
    // The native stage draws on top in screen pixels.
    auto native = std::make_shared<Quad>(20, 20, 0xff00ff);
    native->setPosition(340, 0);
    engine.nativeStage().addChild(native);

    engine.frame(16);
    ASSERT_EQ(backend.width(), 360);
    ASSERT_EQ(backend.height(), 640);

    // The expected colour of a pixel centre, from the scene's geometry (in stage points).
    std::function<std::uint32_t(float, float)> expect = [](float px, float py) -> std::uint32_t {
        if (px >= 340 && py < 20) return 0xff00ff;
        float x = px * 2, y = py * 2;
        std::uint32_t c = 0x102030;
        if (x >= 100 && x < 300 && y >= 200 && y < 300) c = 0x00ff00;
        if (x >= 400 && x < 600 && y >= 400 && y < 600) c = x < 500 ? 0xff0000 : 0x0000ff;
        if (x >= 300 && x < 500 && y >= 400 && y < 600) {  // half white over c
            auto mix = [](std::uint32_t v) { return std::uint32_t(std::lround(v * 0.5 + 255 * 0.5)); };
            c = (mix(c >> 16) << 16) | (mix((c >> 8) & 0xff) << 8) | mix(c & 0xff);
        }
        if (x < 100 && y >= 1000 && y < 1100) c = 0xffff00;
        return c;
    };
    int bad = 0, worst = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 360; ++x) {
            int d = channelDiff(rgb(backend.pixel(x, y)), expect(x + 0.5f, y + 0.5f));
            if (d > 2) ++bad;
            worst = std::max(worst, d);
        }
    // Alpha rounding gives one or two steps; edge pixels may differ by sampling.
    EXPECT_LT(bad, 360 * 640 / 500) << "worst channel difference " << worst;
    // Spot checks that the tolerance cannot hide.
    EXPECT_EQ(rgb(backend.pixel(100, 120)), 0x00ff00u);
    EXPECT_EQ(rgb(backend.pixel(280, 250)), 0x0000ffu);
    EXPECT_EQ(rgb(backend.pixel(60, 510)), 0x102030u);  // clipped away
    EXPECT_EQ(rgb(backend.pixel(20, 510)), 0xffff00u);
    EXPECT_EQ(rgb(backend.pixel(350, 5)), 0xff00ffu);
}

TEST(Batching, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    TextureAtlas atlas(Texture(redBlue()), kLeftRight);
    HeadlessRenderBackend backend;
    Boxed scene(backend, 720, 1280);
    auto& engine = scene.engine;
    auto& box = scene.box;
    for (int i = 0; i < 50; ++i) box->addChild(std::make_shared<Image>(atlas.getTexture(i % 2 ? "l" : "r")));
    engine.frame(16);
    EXPECT_EQ(engine.lastDrawCalls(), 1);

    struct Case {
        const char* what;
        std::function<void()> change;
        int drawCalls;
    } cases[] = {
        {"solid quad in the middle", [&] { box->addChildAt(std::make_shared<Quad>(5, 5), 25); }, 3},
        {"additive image at the end",
         [&] {
             auto add = std::make_shared<Image>(atlas.getTexture("l"));
             add->setBlendMode(BlendMode::Add);
             box->addChild(add);
         },
         4},
        {"invisible and transparent objects cost nothing",
         [&] {
             auto q = std::make_shared<Quad>(5, 5);
             q->setVisible(false);
             box->addChild(q);
             auto t = std::make_shared<Quad>(5, 5);
             t->setAlpha(0);
             box->addChild(t);
         },
         4},
        {"clipping starts a batch",
         [&] {
             auto c = std::make_shared<Sprite>();
             c->setClipRect(Rectangle{0, 0, 1, 1});
             c->addChild(std::make_shared<Image>(atlas.getTexture("l")));
             box->addChild(c);
         },
         5},
    };
    for (auto& c : cases) {
        c.change();
        engine.frame(16);
        EXPECT_EQ(engine.lastDrawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(backend.drawCalls(), c.drawCalls) << c.what;
    }
}

// A long run of one texture goes out in several batches; every quad still lands where
// it should, with its own texels.
TEST(Batching, ALongRunOfOneTextureIsDrawnWholeInSeveralBatches) {
    TextureAtlas atlas(Texture(redBlue()), kLeftRight);
    DisplayEngine engine(100, 100);
    engine.start(StageFit::compute(100, 100, 100, 100));
    HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    for (int i = 0; i < 5000; ++i) {
        auto img = std::make_shared<Image>(atlas.getTexture(i % 3 ? "l" : "r"));
        img->setSize(1, 1);
        img->setPosition(float(i % 100), float(i / 100));
        engine.stage()->addChild(img);
    }
    engine.frame(16);
    EXPECT_GT(engine.lastDrawCalls(), 1);
    EXPECT_EQ(backend.triangles(), 10000);
    int wrong = 0;
    for (int i = 0; i < 5000; ++i)
        wrong += rgb(backend.pixel(i % 100, i / 100)) != (i % 3 ? 0xff0000u : 0x0000ffu);
    EXPECT_EQ(wrong, 0);
}

TEST(Batching, AMissingTextureDrawsNothingButKeepsItsPlace) {
    DisplayEngine engine(100, 100);
    engine.start(StageFit::compute(100, 100, 100, 100));
    HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    auto img = std::make_shared<Image>(Texture{});
    img->setSize(50, 50);
    engine.stage()->addChild(img);
    engine.frame(16);
    EXPECT_EQ(engine.lastDrawCalls(), 0);
    EXPECT_EQ(engine.stage()->hitTest({10, 10}), img.get());
}

// A moved object keeps its matrix and shifts it; it must be the matrix a fresh object at
// the new place gets, to the bit, whatever else was set before or after.
TEST(Transform, AMovedObjectHasTheMatrixOfOneMadeThere) {
    struct Case {
        const char* what;
        float rotation, scale, pivotX, pivotY;
        bool turnAfterMove;
    } cases[] = {
        {"plain", 0, 1, 0, 0, false},
        {"scaled about a pivot", 0, 0.37f, 13.5f, -7.25f, false},
        {"turned about a pivot", 0.7f, 1.9f, 31.f, 4.5f, false},
        {"turned after the move", -2.3f, 0.5f, 3.f, 11.f, true},
    };
    for (const auto& c : cases) {
        auto setUp = [&](Quad& q) {
            q.setScale(c.scale);
            q.setPivotX(c.pivotX);
            q.setPivotY(c.pivotY);
            if (!c.turnAfterMove) q.setRotation(c.rotation);
        };
        Quad moved(10, 10), fresh(10, 10);
        setUp(moved);
        setUp(fresh);
        moved.setPosition(5, 6);
        (void)moved.transformationMatrix();  // kept from here on
        moved.setX(123.25f);
        moved.setY(-0.1f);
        moved.setPosition(moved.x() + 0.3f, moved.y() + 7.f);
        if (c.turnAfterMove) moved.setRotation(c.rotation);
        fresh.setPosition(123.25f + 0.3f, -0.1f + 7.f);
        if (c.turnAfterMove) fresh.setRotation(c.rotation);
        const Matrix a = moved.transformationMatrix(), b = fresh.transformationMatrix();
        EXPECT_EQ(a.a, b.a) << c.what;
        EXPECT_EQ(a.b, b.b) << c.what;
        EXPECT_EQ(a.c, b.c) << c.what;
        EXPECT_EQ(a.d, b.d) << c.what;
        EXPECT_EQ(a.tx, b.tx) << c.what;
        EXPECT_EQ(a.ty, b.ty) << c.what;
    }
}

// Plain images are drawn by the walk directly; an image class of its own still draws its way.
TEST(Batching, AnImageClassOfItsOwnDrawsThroughItsOwnRender) {
    struct Counted : Image {
        using Image::Image;
        void render(Painter&, const Matrix&, float, BlendMode) override { ++renders; }
        int renders = 0;
    };
    TextureAtlas atlas(Texture(redBlue()), kLeftRight);
    HeadlessRenderBackend backend;
    Boxed scene(backend, 100, 100);
    auto counted = std::make_shared<Counted>(atlas.getTexture("l"));
    scene.box->addChild(std::make_shared<Image>(atlas.getTexture("r")));
    scene.box->addChild(counted);
    scene.engine.frame(16);
    EXPECT_EQ(counted->renders, 1);
    EXPECT_EQ(backend.triangles(), 2);  // the plain image's quad only
}
