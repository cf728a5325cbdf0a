/*
 * Tests effect playback from the packed file up to the layers that draw it. Small atlases are
 * built on the fly, split or damaged, and played by clips that share one upload per file and go
 * back to a pool when no longer used. The later tests queue effect requests on a fighter, let its
 * layer start them, and check where the clips sit, how they turn and when they are released. Time
 * moves only by hand: uploads finish on loop.turn(), frames move on advanceTime() and flights on
 * tweens.update().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "game/model/csvData/Buff.h"
#include "game/skill/effect/EffectData.h"
#include "game/skill/effect/EffectFile.h"
#include "game/skill/effect/EffectFiles.h"
#include "game/skill/effect/EffectLoadMovieClip.h"
#include "game/skill/effect/EffectRender.h"
#include "game/skill/FightHP.h"
#include "game/skill/RecyledObjectManager.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using game::EffectData;
using game::EffectFile;
using game::EffectLoadMovieClip;
using game::EffectRender;
using game::EffectSource;

namespace {

// An effect file of `frames` regions of 8 by 8 side by side, named f00, f01, ...
std::vector<std::uint8_t> effectFile(int frames) {
    testsupport::ScopedTempDir dir;
    const auto png = (dir.path() / "t.png").string();
    std::vector<std::uint8_t> rgba(std::size_t(8 * frames * 8 * 4), 0xff);
    EXPECT_TRUE(rt::ImageCodec::savePng(8 * frames, 8, rgba, png));
    std::string error;
    auto bytes = rt::AtomicFile::read(png, 1 << 20, error);
    std::string xml = "<TextureAtlas imagePath=\"t.png\">";
    for (int i = 0; i < frames; ++i) {
        char name[16];
        // Two digits keep the names in frame order even when sorted as text.
        std::snprintf(name, sizeof name, "f%02d", i);
        xml += "<SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(8 * i) +
               "\" y=\"0\" width=\"8\" height=\"8\"/>";
    }
    xml += "</TextureAtlas>";
    return EffectFile::compose(*bytes, xml);
}

// Takes the bytes by value, so a caller can hand the same vector to several clips, as the
// damaged-file test does.
EffectSource packed(const std::string& name, std::vector<std::uint8_t> bytes) {
    return {name, rt::AssetBytes(std::move(bytes)), {}};
}

// Member order matters: the loop needs the clock and the files need the loop. The pool comes last,
// so it is destroyed first and its idle clips go before the files they were made with.
struct EffectFilesTest : ::testing::Test {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    game::EffectFiles files{loop};
    game::EffectPool pool;
};

}  // namespace

TEST(EffectFileTest, TheLastFourBytesGiveTheBigEndianOffsetOfTheXml) {
    // 256 is 0x00000100, which tells the byte orders apart: read little-endian, the same four
    // bytes would give 65536, far past the end of this 275-byte file. The filler need not be a
    // picture, as split only cuts the file in two.
    std::vector<std::uint8_t> bytes(256, 0xAB);
    const std::string xml = "<TextureAtlas/>";
    bytes.insert(bytes.end(), xml.begin(), xml.end());
    for (std::uint8_t b : {0x00, 0x00, 0x01, 0x00}) bytes.push_back(b);
    std::string why;
    auto f = EffectFile::split(bytes, why);
    ASSERT_TRUE(f) << why;
    EXPECT_EQ(f->texture.size(), 256u);
    EXPECT_EQ(f->xml, xml);  // from 256 up to 4 bytes before the end
    EXPECT_EQ(EffectFile::compose(f->texture, f->xml), bytes);
}

TEST_F(EffectFilesTest, ADamagedFileIsRefusedWithOneLineAndTheOthersPlay) {
    auto good = effectFile(3);
    auto offsetPastEnd = good;
    // The highest byte of the offset: the XML would now start at 0x7f000000 or beyond.
    offsetPastEnd[offsetPastEnd.size() - 4] = 0x7f;
    auto badXml = good;
    badXml[badXml.size() - 6] = '#';  // inside the closing tag
    auto noTexture = good;
    // An offset of 0 leaves no bytes in front of the XML for the texture.
    for (int i = 1; i <= 4; ++i) noTexture[noTexture.size() - std::size_t(i)] = 0;
    const std::pair<const char*, std::vector<std::uint8_t>> damaged[] = {
        {"short", {0x00, 0x01}}, {"past", offsetPastEnd}, {"xml", badXml}, {"zero", noTexture}};
    for (auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        // A fresh capture for each file, so the count of one below proves that two clips of the
        // same damaged file share a single log line.
        testsupport::LogCapture logs;
        EffectLoadMovieClip a(name, &pool, files, packed(name, bytes), 8, rt::BlendMode::Auto);
        EffectLoadMovieClip b(name, &pool, files, packed(name, bytes), 8, rt::BlendMode::Auto);
        EffectLoadMovieClip ok("good", &pool, files, packed("good", good), 8, rt::BlendMode::Auto);
        loop.turn();
        EXPECT_FALSE(a.ready());
        EXPECT_FALSE(b.ready());
        EXPECT_TRUE(ok.ready());
        EXPECT_EQ(logs.count("Wrong"), 1u);
        EXPECT_TRUE(logs.contains("Wrong", name));
        a.advanceTime(1);  // a clip without frames does nothing
        EXPECT_EQ(a.currentFrame(), 0);
    }
}

TEST_F(EffectFilesTest, ClipsOfOneFileShareOneUploadAndTheAtlasGoesWithTheLastOfThem) {
    auto bytes = effectFile(4);
    auto a = std::make_unique<EffectLoadMovieClip>("e", &pool, files, packed("e", bytes), 8, rt::BlendMode::Auto);
    auto b = std::make_unique<EffectLoadMovieClip>("e", &pool, files, packed("e", bytes), 8, rt::BlendMode::Auto);
    EXPECT_FALSE(a->ready());  // the upload ends on a later turn
    loop.turn();
    EXPECT_EQ(files.uploads(), 1u);
    ASSERT_TRUE(a->ready());
    ASSERT_TRUE(b->ready());
    EXPECT_EQ(a->numFrames(), 4);
    EXPECT_EQ(files.uses("e"), 2);
    auto c = std::make_unique<EffectLoadMovieClip>("e", &pool, files, packed("e", bytes), 8, rt::BlendMode::Auto);
    EXPECT_TRUE(c->ready());  // a ready atlas is taken at once
    // Three clips used the atlas; with c and a gone, b alone must keep it alive.
    c.reset();
    a.reset();
    EXPECT_EQ(files.uses("e"), 1);
    b.reset();
    EXPECT_EQ(files.atlases(), 0u);
}

// Frame i starts at i / 8 s, and the total is the start of the last frame: 8 / 8 = 1 s, not 9 / 8.
TEST_F(EffectFilesTest, NineFramesAtEightPerSecondCompleteAfterOneSecond) {
    EffectLoadMovieClip clip("e", &pool, files, packed("e", effectFile(9)), 8, rt::BlendMode::Auto);
    loop.turn();
    ASSERT_TRUE(clip.ready());
    EXPECT_DOUBLE_EQ(clip.totalTime(), 1.0);
    clip.setLoop(false);
    int completions = 0;
    clip.onComplete = [&] { ++completions; };
    clip.setUsed(true);
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.advanceTime(0.1);
    EXPECT_EQ(clip.currentFrame(), 1);  // the first frame whose start is not below 0.1
    // At 0.9 s the first start not below the time is 1.0, so frame 8 already shows although the
    // sequence has not completed.
    for (int i = 0; i < 8; ++i) clip.advanceTime(0.1);  // 0.9 s
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clip.currentFrame(), 8);
    clip.advanceTime(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip.currentFrame(), 8);
    clip.advanceTime(0.5);
    EXPECT_EQ(completions, 1);  // it stays on its last frame
}

TEST_F(EffectFilesTest, ALoopingSequenceWithoutHandlerWrapsAndAnAutoClipGoesBackToItsPool) {
    auto clip = std::make_shared<EffectLoadMovieClip>("e", &pool, files, packed("e", effectFile(3)), 2,
                                                      rt::BlendMode::Auto);
    loop.turn();
    clip->setLoop(true);
    clip->setUsed(true);
    // Three frames at 2 per second start at 0, 0.5 and 1.0. By the usual rule 0.25 would pick
    // frame 1, but the step that wraps is expected to show frame 0.
    clip->advanceTime(1.25);  // total 1 s: wraps to 0.25
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 2);  // 0.75: the first frame starting at or after it
    clip->setUsed(false);
    ASSERT_EQ(pool.size(), 1u);
    // The pool must be empty here, or the check at the end would find the clip from this manual
    // return and prove nothing about the automatic one.
    pool.pop_back();  // taken again, as a layer takes it
    clip->setLoop(false);
    clip->setAuto(true);
    clip->setUsed(true);
    // A full second reaches the end of the one-second sequence from whatever time it resumes, and
    // an auto clip then clears its own used state.
    clip->advanceTime(1.0);
    EXPECT_FALSE(clip->isUsed());
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool.back(), clip);
    testsupport::LogCapture logs;
    EXPECT_FALSE(clip->init(0));
    EXPECT_TRUE(logs.contains("Wrong", "Invalid fps: 0"));
}

namespace {

// Two facing layers on one stage, fed by one store. The layers take the store by reference, so it
// is declared before them and outlives them. These tests look at placement and release without
// turning the loop, so they do not depend on uploaded frames.
struct EffectRenderTest : EffectFilesTest {
    rt::TweenManager tweens;
    game::EffectStore store{loop, &tweens};
    std::shared_ptr<rt::Sprite> stage = std::make_shared<rt::Sprite>();
    game::FightHP mine{game::FightHP::TYPE_MINE, nullptr, nullptr, nullptr};
    game::FightHP enemy{game::FightHP::TYPE_EMERY, nullptr, nullptr, nullptr};
    std::shared_ptr<EffectRender> mineLayer, enemyLayer;

    void SetUp() override {
        // Any model name gets a valid two-frame file, so tests can invent names freely.
        store.getSkill = [](const std::string& model) { return packed(model, effectFile(2)); };
        mineLayer = std::make_shared<EffectRender>(store, 1);
        enemyLayer = std::make_shared<EffectRender>(store, -1);
        mineLayer->setPosition(200, 700);
        enemyLayer->setPosition(500, 700);
        enemyLayer->setScaleX(-1);  // the screen mirrors the enemy side
        stage->addChild(mineLayer);
        stage->addChild(enemyLayer);
        // Ties each layer to the fighter whose queued requests start() will play; this has to come
        // before start().
        mineLayer->init(mine);
        enemyLayer->init(enemy);
    }
    game::Recycled<EffectData> request(std::string_view effect, std::string_view kind, game::FightHP* target = nullptr) {
        auto d = game::RecyledObjectManager::New<EffectData>();
        d->initData(effect, kind, target);
        return d;
    }
    // Gives null when the layer is empty or its child is no effect clip, since the expectation
    // alone does not stop the test. Callers assert on the result before using it.
    game::IEffectCarton* only(EffectRender& layer) {
        EXPECT_EQ(layer.numChildren(), 1);
        return layer.numChildren() ? dynamic_cast<game::IEffectCarton*>(layer.getChildAt(0)) : nullptr;
    }
};

}  // namespace

TEST_F(EffectRenderTest, ABigModelPlaysAtItsSidesFixedPointWhateverKindWasAsked) {
    const auto idle = game::RecyledObjectManager::idleCount<EffectData>();
    mine.pushEff(request("Bfire$add$10", EffectData::NORMAL));
    enemy.pushEff(request("Bfire$add$10", EffectData::NORMAL));
    mineLayer->start();
    enemyLayer->start();
    EXPECT_TRUE(mine.effArr.empty());
    auto* a = only(*mineLayer);
    auto* b = only(*enemyLayer);
    ASSERT_TRUE(a && b);
    // Stage coordinates, so the mirroring counts. Local (-100, -400) on the layer at (200, 700)
    // gives (100, 300). On the enemy layer at (500, 700) x is flipped, so local (-40, -400) gives
    // 500 + 40 = 540.
    auto at = [](game::IEffectCarton* c) { return c->object().localToGlobal({0, 0}); };
    EXPECT_FLOAT_EQ(at(a).x, 100);
    EXPECT_FLOAT_EQ(at(a).y, 300);
    EXPECT_FLOAT_EQ(at(b).x, 540);
    EXPECT_FLOAT_EQ(at(b).y, 300);
    EXPECT_FALSE(a->loop());
    EXPECT_TRUE(a->isAuto());
    EXPECT_EQ(game::RecyledObjectManager::idleCount<EffectData>(), idle + 2);  // both went back to their pool
}

TEST_F(EffectRenderTest, AFlyingEffectTurnsTowardsItsTargetAndIsReleasedOnArrival) {
    struct Case {
        float tx, ty, rotation;
    };
    // The shooter stands at (200, 700). A target at (400, 700) lies straight along x, angle 0; one
    // at (200, 900) lies straight below, and with y growing downwards that is a quarter turn, pi /
    // 2.
    const Case cases[] = {{400, 700, 0}, {200, 900, float(std::numbers::pi / 2)}};
    for (auto& c : cases) {
        game::FightHP target{game::FightHP::TYPE_EMERY, nullptr, nullptr, nullptr};
        auto targetLayer = std::make_shared<EffectRender>(store, 1);
        targetLayer->setPosition(c.tx, c.ty);
        stage->addChild(targetLayer);
        // A plain pointer that owns nothing: targetLayer and the stage keep the layer alive until
        // the flight is over.
        target.effectRender = targetLayer.get();
        mine.pushEff(request("fly_ice$auto$12$0$300", EffectData::FLY, &target));
        mineLayer->start();
        auto* clip = only(*mineLayer);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->rotation(), c.rotation, 1e-5);
        EXPECT_TRUE(clip->loop());
        // The flight is a tween, so this alone brings the looping clip to its target; its own
        // frame time never advances. The layer must end up empty, because the next case expects a
        // single child again.
        tweens.update(310);
        EXPECT_FALSE(clip->isUsed());
        EXPECT_EQ(mineLayer->numChildren(), 0);
        targetLayer->removeFromParent();
    }
}

TEST_F(EffectRenderTest, ClearingABuffReleasesItsLoopingClipsOnly) {
    mine.pushEff(request("buff_atk", EffectData::BUFF));
    mine.pushEff(request("buff_stun$auto$8", EffectData::BUFF));
    mine.pushEff(request("mc_skillName", EffectData::WORD));  // no library: refused, nothing else stops
    testsupport::LogCapture logs;
    mineLayer->start();
    EXPECT_EQ(mineLayer->numChildren(), 2);
    game::Buff stun;
    // The buff is matched by the full effect text, parameters included, while the pool below is
    // keyed by the part before the first $.
    stun.setText("Efficiency", "buff_stun$auto$8");
    mine.clearBuff.dispatch(stun);
    ASSERT_EQ(mineLayer->numChildren(), 1);
    EXPECT_EQ(dynamic_cast<game::IEffectCarton*>(mineLayer->getChildAt(0))->name(), "buff_atk");
    EXPECT_EQ(store.pools["buff_stun"].size(), 1u);
    mineLayer->clear();
    EXPECT_EQ(mineLayer->numChildren(), 0);
    // clear() only empties the layer. An atlas lives as long as clips use it, so none may remain
    // after dispose(), not even for the buff_stun clip last seen idle in its pool.
    mineLayer->dispose();
    EXPECT_EQ(store.files.atlases(), 0u);
}
