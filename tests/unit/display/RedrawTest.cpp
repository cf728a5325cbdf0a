// A still stage is not drawn again; any change of what it shows is drawn once.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/controls/Control.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Loop.h"
#include "runtime/particles/ParticleBuffers.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/tween/TweenManager.h"

using namespace rt;

namespace {

struct Scene {
    DisplayEngine engine{720, 1280};
    HeadlessRenderBackend backend;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(50, 50, 0xff0000);
    std::shared_ptr<Image> image = std::make_shared<Image>(Texture(std::make_shared<TextureData>(4, 4)));
    std::shared_ptr<TextField> text = std::make_shared<TextField>(200, 40, "hello");
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>(10);
    std::shared_ptr<Quad> offStage = std::make_shared<Quad>(5, 5);

    Scene() {
        engine.start(StageFit::compute(720, 1280, 720, 1280));
        engine.setBackend(&backend);
        engine.stage()->addChild(box);
        box->addChild(quad);
        box->addChild(image);
        box->addChild(text);
        clip->addFrame(std::make_shared<Quad>(5, 5, 0x00ff00));
        clip->addFrame(std::make_shared<Quad>(5, 5, 0x0000ff));
        clip->stop();
        box->addChild(clip);
        engine.frame(16);
    }
    // Pictures drawn over `frames` frames.
    int draws(int frames = 1) {
        const int before = backend.frames();
        for (int i = 0; i < frames; ++i) engine.frame(16);
        return backend.frames() - before;
    }
};

// Lays its one child out when drawn, as controls do.
class Centring : public Control {
public:
    Centring() { addChild(part); }
    std::shared_ptr<Quad> part = std::make_shared<Quad>(10, 10);

protected:
    void draw() override {
        part->setX(explicitWidth().value_or(0) / 2);
        setActualSize(explicitWidth().value_or(0), 10);
    }
};

}  // namespace

TEST(Redraw, AStillStageIsNotDrawnAgain) {
    Scene s;
    EXPECT_EQ(s.backend.frames(), 1);
    EXPECT_EQ(s.draws(120), 0);
    EXPECT_EQ(s.engine.picturesDrawn(), 1);
    // The last picture's draw calls stay readable.
    EXPECT_GT(s.engine.lastDrawCalls(), 0);
}

TEST(Redraw, EachChangeOfWhatShowsIsDrawnExactlyOnce) {
    Scene s;
    // A chain of five containers of its own with a quad at the bottom, built off the stage.
    auto nest = std::make_shared<Sprite>();
    DisplayObjectContainer* bottom = nest.get();
    for (int i = 0; i < 4; ++i) bottom = static_cast<DisplayObjectContainer*>(bottom->addChild(std::make_shared<Sprite>()));
    auto deep = std::make_shared<Quad>(5, 5);
    bottom->addChild(deep);
    struct Case {
        const char* what;
        std::function<void()> change;
        int draws;
    } cases[] = {
        {"x", [&] { s.quad->setX(10); }, 1},
        {"the same x again", [&] { s.quad->setX(10); }, 0},
        {"scale", [&] { s.quad->setScale(2); }, 1},
        {"rotation", [&] { s.quad->setRotation(0.5f); }, 1},
        {"pivot", [&] { s.quad->setPivotY(3); }, 1},
        {"alpha", [&] { s.quad->setAlpha(0.5f); }, 1},
        {"alpha clamped to where it is", [&] { s.box->setAlpha(2); }, 0},
        {"hidden", [&] { s.quad->setVisible(false); }, 1},
        {"blend mode", [&] { s.image->setBlendMode(BlendMode::Add); }, 1},
        {"width of a container", [&] { s.box->setWidth(300); }, 1},
        {"quad colour", [&] { s.quad->setColor(0x00ff00); }, 1},
        {"quad size", [&] { s.quad->setSize(60, 60); }, 1},
        {"texture", [&] { s.image->setTexture(Texture(std::make_shared<TextureData>(8, 8))); }, 1},
        {"text", [&] { s.text->setText("world"); }, 1},
        {"the same text", [&] { s.text->setText("world"); }, 0},
        {"text colour", [&] { s.text->setColor(0x123456); }, 1},
        {"clip rectangle", [&] { s.box->setClipRect(Rectangle{0, 0, 100, 100}); }, 1},
        {"child added", [&] { s.box->addChild(std::make_shared<Quad>(5, 5)); }, 1},
        {"child order", [&] { s.box->setChildIndex(s.quad.get(), 3); }, 1},
        {"child removed", [&] { s.box->removeChild(s.image.get()); }, 1},
        {"clip frame", [&] { s.clip->gotoAndStop(1); }, 1},
        {"stage colour", [&] { s.engine.stage()->setColor(0x202020); }, 1},
        {"native stage", [&] { s.engine.nativeStage().addChild(std::make_shared<Quad>(5, 5)); }, 1},
        {"an object off the stage", [&] { s.offStage->setX(99); }, 0},
        {"two changes in one frame", [&] { s.quad->setY(1), s.text->setText("both"); }, 1},
        {"a changed object taken off in the same frame", [&] { s.quad->setX(20), s.box->removeChild(s.quad.get()); }, 1},
        {"it changes off the stage", [&] { s.quad->setX(30); }, 0},
        {"it is put back", [&] { s.box->addChild(s.quad); }, 1},
        {"it changes on the stage again", [&] { s.quad->setX(40); }, 1},
        {"a nest built off the stage changed at its bottom", [&] { deep->setX(1); }, 0},
        {"the nest put on the stage", [&] { s.box->addChild(nest); }, 1},
        {"a change at its bottom", [&] { deep->setX(2); }, 1},
        {"its bottom moved to the native stage", [&] { s.engine.nativeStage().addChild(deep); }, 1},
        {"a change there", [&] { deep->setX(3); }, 1},
        {"put back at the bottom of the nest", [&] { bottom->addChild(deep); }, 1},
        {"the nest taken off", [&] { s.box->removeChild(nest.get()); }, 1},
        {"a change at its bottom off the stage", [&] { deep->setX(4); }, 0},
        {"its container hidden", [&] { s.box->setVisible(false); }, 1},
        {"a change inside the hidden container", [&] { s.quad->setX(50), s.quad->setY(5); }, 1},
        {"its container shown", [&] { s.box->setVisible(true); }, 1},
        {"a redraw asked for (window exposed)", [&] { s.engine.invalidate(); }, 1},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_EQ(s.draws(), c.draws) << c.what;
        EXPECT_EQ(s.draws(5), 0) << c.what << ": still again afterwards";
    }
}

TEST(Redraw, APlayingClipATweenAndLiveParticlesDrawEveryFrameUntilTheyStop) {
    ManualClock clock;
    Loop loop(clock);
    Scene s;
    auto frames = s.engine.drive(loop);
    TweenManager tweens(loop);

    // 10 fps clip of two frames, not looping: one frame change at 100 ms, then it stops.
    s.clip->setLoop(false);
    s.clip->gotoAndPlay(0);
    s.clip->onEnterFrame().add([&](std::int64_t ms) { s.clip->advanceTime(ms); }).release();
    const int before = s.backend.frames();
    loop.advance(96);  // playing, but no frame of the clip is due yet
    EXPECT_EQ(s.backend.frames() - before, 0);
    loop.advance(16);
    EXPECT_EQ(s.clip->currentFrame(), 1);
    EXPECT_EQ(s.backend.frames() - before, 1);
    loop.advance(200);  // on its last frame: stopped
    EXPECT_EQ(s.backend.frames() - before, 1);

    // A tween of 160 ms moves the quad in each of its frames; a delayed call shows nothing.
    tweens.to(*s.quad, 0.16, {{Prop::X, 100}}, TweenOptions().transition("linear"));
    auto wait = tweens.delayedCall("wait", 1.0, [] {});
    const int start = s.backend.frames();
    for (int i = 0; i < 10; ++i) {
        clock.advance(16);
        loop.turn();
        EXPECT_EQ(s.backend.frames() - start, i + 1) << "tween frame " << i;
    }
    EXPECT_FLOAT_EQ(s.quad->x(), 100);
    const int done = s.backend.frames();
    loop.advance(1200);
    EXPECT_EQ(s.backend.frames(), done);

    // An emitter on the animation clock: a 0.1 s burst of particles that live 0.2 s.
    ParticleBuffers::init();
    ParticleConfig config;
    config.lifespan = 0.2f;
    auto emitter = std::make_shared<ParticleSystem>(config, Texture(std::make_shared<TextureData>(4, 4)));
    s.box->addChild(emitter);
    emitter->setAnimated(true);
    loop.advance(32);
    const int burst = s.backend.frames();
    emitter->start(0.1);
    for (int i = 0; i < 10; ++i) {
        clock.advance(16);
        loop.turn();
        EXPECT_EQ(s.backend.frames() - burst, i + 1) << "particle frame " << i;
    }
    loop.advance(500);
    EXPECT_EQ(emitter->numParticles(), 0);
    const int livedOut = s.backend.frames();
    loop.advance(500);
    EXPECT_EQ(s.backend.frames(), livedOut);
    emitter->removeFromParent();
    ParticleBuffers::init();
}

TEST(Redraw, AControlLaidOutWhileDrawnSettles) {
    Scene s;
    auto c = std::make_shared<Centring>();
    s.box->addChild(c);
    EXPECT_GE(s.draws(), 1);
    s.draws(2);
    EXPECT_FLOAT_EQ(c->part->x(), 0);
    c->setSize(80, 10);
    // Drawn with the new layout at once; the layout's own change may cost one picture more.
    EXPECT_EQ(s.draws(), 1);
    EXPECT_FLOAT_EQ(c->part->x(), 40);
    EXPECT_LE(s.draws(), 1);
    EXPECT_EQ(s.draws(30), 0);
}

// Objects kept after their stage is gone are on no stage: their changes reach nothing.
TEST(Redraw, ObjectsOutlivingTheirStageAreOnNoStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto outer = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(5, 5);
    stage->addChild(outer);
    outer->addChild(quad);
    EXPECT_EQ(quad->stage(), stage.get());
    stage.reset();
    EXPECT_EQ(outer->stage(), nullptr);
    EXPECT_EQ(quad->stage(), nullptr);
    quad->setX(1);  // the address sanitizer sees any write to the stage gone
    auto again = std::make_shared<Stage>(100, 100);
    again->addChild(outer);
    again->clearChanged();
    quad->setX(2);
    EXPECT_TRUE(again->hasChanged());
}

// Drawing one stage leaves the other's changes to draw: a stage not drawn meanwhile still draws its
// change, and every stage sees the next change deep inside it.
TEST(Redraw, EachStageDrawsItsOwnChangesWhicheverStageWasDrawnSince) {
    Stage a(100, 100), b(100, 100);
    auto deep = [](Stage& stage) {
        auto outer = std::make_shared<Sprite>();
        auto inner = std::make_shared<Sprite>();
        auto quad = std::make_shared<Quad>(5, 5);
        stage.addChild(outer);
        outer->addChild(inner);
        inner->addChild(quad);
        return quad;
    };
    auto inA = deep(a);
    auto inB = deep(b);
    a.clearChanged();
    b.clearChanged();

    inA->setX(1);
    b.clearChanged();  // the other stage drawn
    EXPECT_TRUE(a.hasChanged());
    EXPECT_FALSE(b.hasChanged());
    a.clearChanged();
    inA->setX(2);  // marked before the other stage's draw: still found new
    EXPECT_TRUE(a.hasChanged());
    inB->setX(1);
    EXPECT_TRUE(b.hasChanged());

    // A marked object moved from one stage to the other, both drawn, then changed.
    inA->setY(3);
    b.addChild(inA->self());
    a.clearChanged();
    b.clearChanged();
    inA->setY(4);
    EXPECT_TRUE(b.hasChanged());
    EXPECT_FALSE(a.hasChanged());
}
