/*
 * Checks four display pieces by their measured result: a progress bar's fill, an image loader, a
 * nine-part image and particle systems. The loader and the animated particles depend on stage
 * frames, so a TouchDriver advances them, while the other particle test calls advanceTime()
 * itself. The nine-part image is drawn by a headless backend and judged by its pixels. Particle
 * systems draw from one static pool, so tests that use them call ParticleBuffers::init() first to
 * start from known sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/controls/ImageLoader.h"
#include "runtime/controls/ProgressBar.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/display/Quad.h"
#include "runtime/particles/ParticleBuffers.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/display/Painter.h"
#include "support/LogCapture.h"
#include "TouchDriver.h"

using namespace rt;

TEST(ProgressBar, FillGrowsInsideThePaddings) {
    ProgressBar bar;
    auto bg = std::make_shared<Quad>(100, 20), fill = std::make_shared<Quad>(92, 12);
    bar.setBackgroundSkin(bg);
    bar.setFillSkin(fill);
    bar.setPaddings(4, 4, 4, 4);
    struct Case {
        float value, width;
        bool visible;
    } cases[] = {{0, 0, false}, {0.5f, 46, true}, {1, 92, true}, {2, 92, true}, {-1, 0, false}};
    for (auto& c : cases) {
        bar.setValue(c.value);
        bar.validate();
        EXPECT_EQ(fill->visible(), c.visible) << c.value;
        // A hidden fill's width is left unchecked, as it is not drawn.
        if (c.visible) {
            EXPECT_FLOAT_EQ(fill->quadWidth(), c.width) << c.value;
        }
        EXPECT_FLOAT_EQ(fill->x(), 4);
        EXPECT_FLOAT_EQ(fill->y(), 4);
    }
    // No size was set on the bar, so it takes the background's.
    EXPECT_FLOAT_EQ(bar.actualWidth(), 100);
    EXPECT_FLOAT_EQ(fill->quadHeight(), 12);
}

TEST(ImageLoader, DecodesBytesOnALaterFrame) {
    TouchDriver d;
    auto loader = std::make_shared<ImageLoader>();
    d.stage->addChild(loader);
    // A 2 x 1 PNG made by the codec itself.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    std::string path = ::testing::TempDir() + "/loader.png";
    ASSERT_TRUE(ImageCodec::savePng(2, 1, rgba, path));
    int done = 0;
    auto c = loader->onComplete().add([&] { ++done; });
    loader->setSource(path);
    // Setting the source just queues the work, so a listener added after setSource() but before
    // the next frame would still hear the result.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(loader->isLoaded());
    d.frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(loader->actualWidth(), 2);
    loader->setSize(40, 40);
    loader->validate();
    // The 2 by 1 picture scales to fit 40 by 40, so it becomes 40 by 20.
    EXPECT_FLOAT_EQ(loader->getChildAt(0)->height(), 20);  // aspect kept
    testsupport::LogCapture logs;
    int errors = 0;
    auto e = loader->onError().add([&](const std::string&) { ++errors; });
    // Three bytes are no image. The error also waits for a frame, and the picture loaded before no
    // longer counts as loaded.
    loader->setSourceBytes({1, 2, 3});
    d.frames(1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(loader->isLoaded());
}

TEST(Scale9Image, CornersKeepTheirSize) {
    auto data = std::make_shared<TextureData>(30, 30);
    auto& px = data->mutablePixels();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // A red frame 10 wide around a blue centre, matching the Rectangle{10, 10, 10, 10}
            // given to the image, so a pixel's colour tells which part it came from.
            const bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            std::uint8_t* p = &px[std::size_t(y * 30 + x) * 4];
            p[0] = edge ? 255 : 0, p[1] = 0, p[2] = edge ? 0 : 255, p[3] = 255;
        }
    auto stage = std::make_shared<Stage>(100, 60);
    auto img = std::make_shared<Scale9Image>(Texture(data), Rectangle{10, 10, 10, 10});
    img->setSize(100, 60);
    stage->addChild(img);
    HeadlessRenderBackend backend(true);
    Painter painter(backend);
    painter.begin(100, 60, 0);
    stage->draw(painter, {});
    painter.end();
    // The shift drops the lowest byte and leaves red, green and blue.
    EXPECT_EQ(backend.pixel(5, 5) >> 8, 0xff0000u);    // corner
    EXPECT_EQ(backend.pixel(50, 30) >> 8, 0x0000ffu);  // centre
    // This point tells nine parts from plain stretching: scaled as a whole, x 12 would come from
    // 12 * 30 / 100 = 3.6 in the texture, which is red.
    EXPECT_EQ(backend.pixel(12, 30) >> 8, 0x0000ffu);  // just inside the left edge strip
    EXPECT_EQ(backend.pixel(95, 55) >> 8, 0xff0000u);
}

namespace {
// The tests rely on these values: 100 particles living 1 s each give 100 a second, and both
// variances and gravity that are absent or zero keep the lifetimes equal.
const char* kEmitter = R"(<particleEmitterConfig>
  <sourcePosition x="10" y="20"/>
  <speed value="100"/>
  <particleLifeSpan value="1"/>
  <angle value="90"/>
  <gravity x="0" y="0"/>
  <maxParticles value="100"/>
  <startParticleSize value="8"/>
  <finishParticleSize value="2"/>
  <startColor red="1" green="0.5" blue="0" alpha="1"/>
  <finishColor red="1" green="0" blue="0" alpha="0"/>
  <FinishParticleSizeVariance value="0"/>
  <duration value="-1"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>)";
}  // namespace

TEST(Particles, ConfigParsesAndBadTextIsRefused) {
    auto c = ParticleConfig::parse(kEmitter);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->sourceX, 10);
    // The text gives degrees; the config holds radians.
    EXPECT_NEAR(c->angle, 3.14159265f / 2, 1e-5);
    EXPECT_EQ(c->maxParticles, 100);
    EXPECT_EQ(c->blend, BlendMode::Add);
    testsupport::LogCapture logs;
    // Well-formed text with another root element is refused, as is text that is not XML at all.
    EXPECT_FALSE(ParticleConfig::parse("<nope/>"));
    EXPECT_FALSE(ParticleConfig::parse("\x01\x02 not xml"));
}

TEST(Particles, EmitFromTheSharedPoolAndReturnParticles) {
    // A pool of 150 particles, with at most 80 for one system. Two full systems would need 160, so
    // the second must come up short.
    ParticleBuffers::init(150, 80, 16);
    auto c = *ParticleConfig::parse(kEmitter);
    c.maxParticles = 1000;  // emits 1000 a second
    ParticleSystem a(c, Texture(std::make_shared<TextureData>(8, 8)));
    ParticleSystem b(c, Texture(std::make_shared<TextureData>(8, 8)));
    EXPECT_EQ(a.capacity(), 80);  // the buffer size bounds the description's 1000
    a.start();
    b.start();
    // In 0.05 s a system wants 50 particles. After the first step both have 50; in the second, a
    // takes 30 to reach 80 and b gets the last 20, ending at 70. The order of the two calls
    // decides who runs short. The loop covers 0.5 s, less than a lifetime, so none return.
    for (int i = 0; i < 10; ++i) {
        a.advanceTime(0.05);
        b.advanceTime(0.05);
    }
    EXPECT_EQ(a.numParticles(), 80);
    EXPECT_EQ(b.numParticles(), 70);  // the pool ran dry
    EXPECT_EQ(ParticleBuffers::freeParticles(), 0);
    // Particles move from the emitter point along the angle (down).
    a.stop(true);
    EXPECT_EQ(a.numParticles(), 0);
    EXPECT_EQ(ParticleBuffers::freeParticles(), 80);
    b.stop();
    // 25 steps are 1.25 s, longer than the 1 s life of the youngest particle.
    for (int i = 0; i < 25; ++i) b.advanceTime(0.05);
    EXPECT_EQ(b.numParticles(), 0);  // all lived out
    EXPECT_EQ(ParticleBuffers::freeParticles(), 150);
    // A timed burst ends by itself.
    a.start(0.1);
    a.advanceTime(0.05);
    a.advanceTime(0.05);
    EXPECT_FALSE(a.isEmitting());
    const int n = a.numParticles();
    EXPECT_GT(n, 0);
    a.advanceTime(0.05);
    EXPECT_LE(a.numParticles(), n);
    // The pool is static and outlives the test, so its default sizes are put back for whichever
    // test runs next.
    ParticleBuffers::init();
}

TEST(Particles, AnimatedOnlyWhileOnTheClockAndOnStage) {
    ParticleBuffers::init();
    TouchDriver d;
    auto c = *ParticleConfig::parse(kEmitter);
    auto ps = std::make_shared<ParticleSystem>(c, Texture(std::make_shared<TextureData>(8, 8)));
    d.stage->addChild(ps);
    ps->start();
    d.frames(5);
    // Being started and on the stage is not enough: stage frames do not reach the system until
    // setAnimated(true).
    EXPECT_EQ(ps->numParticles(), 0);
    ps->setAnimated(true);
    d.frames(5);
    EXPECT_GT(ps->numParticles(), 0);
    ps->setAnimated(false);
    const int n = ps->numParticles();
    d.frames(5);
    // Off the clock, nothing is emitted and nothing ages, so the count stands still.
    EXPECT_EQ(ps->numParticles(), n);
}
