/*
 * Sound playback is tested without a device: a silent backend plays generated WAV data against a
 * manual clock, so sounds end at exact milliseconds. The tests climb from the backend's length
 * parsing through a single audio item to the manager, which handles overlapping effects, music,
 * guide voice, volume and distance. The last one drives the same manager through signals and
 * commands, with sounds from a real asset load. Channel ids run through all of them: a restart
 * gets a new id, so comparing ids shows whether a sound went on or began again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"
#include "game/command/audio/ChangeBGMCommand.h"
#include "game/command/audio/ChangeBGMSignal.h"
#include "game/command/audio/PlayEffectSoundCommand.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/audio/PlayGuideSoundCommand.h"
#include "game/command/audio/PlayGuideSoundSignal.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/context/CommandMap.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

using game::AudioItem;
using game::AudioManager;

namespace {

// A mono 8-bit WAV of `ms` milliseconds at 8000 Hz (8000 bytes a second).
std::vector<std::uint8_t> wav(int ms) {
    // One byte per sample at 8000 a second makes 8 bytes a millisecond, so 250 ms gives 2000
    // bytes.
    const std::uint32_t data = std::uint32_t(8 * ms);
    std::vector<std::uint8_t> b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(std::uint8_t(v));
        b.push_back(std::uint8_t(v >> 8));
    };
    // The RIFF size leaves out its own 8 bytes: the full header has 44, hence 36 plus the data.
    tag("RIFF"), u32(36 + data), tag("WAVE");
    // A 16-byte format block: PCM, one channel, 8000 samples and 8000 bytes a second, one byte per
    // frame, 8 bits per sample.
    tag("fmt "), u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    tag("data"), u32(data);
    // Unsigned 8-bit samples are centred on 128, so this is silence; zeros would be full negative
    // swing.
    b.resize(b.size() + data, 128);
    return b;
}

// Member order matters: each object is built on the ones above it, and destruction runs the other
// way, so the manager goes before the backend and the loop it uses.
struct AudioFixture : ::testing::Test {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    rt::SilentAudioBackend backend{loop};
    AudioManager audio{backend, &tweens};

    rt::AudioSoundPtr sound(const std::string& name, int ms) {
        auto b = wav(ms);
        return backend.load(name, b);
    }
    int playingCount() { return int(backend.channels().size()); }
};

TEST(SilentAudioBackend, ReadsWavLengthAndRejectsBrokenHeaders) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int64_t ms;
    };
    auto truncated = wav(500);
    // Cuts inside the format block, which takes up bytes 20 to 35.
    truncated.resize(30);
    auto shortData = wav(1000);
    // 4000 bytes of samples last 500 ms, so the length must come from the data present and not
    // from the header's claim.
    shortData.resize(44 + 4000);  // header says 1000 ms, only half the samples are there
    auto huge = wav(10);
    // Sets the format block's size to 0x7fffffff, where adding an offset in signed 32-bit
    // arithmetic would overflow.
    huge[16] = 0xff, huge[17] = 0xff, huge[18] = 0xff, huge[19] = 0x7f;  // fmt chunk size past the end
    const Case cases[] = {
        {"whole", wav(250), 250},
        {"samples cut short", shortData, 500},
        {"header cut", truncated, -1},
        {"chunk size past end", huge, -1},
        {"no wav", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"empty", {}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::SilentAudioBackend::wavDurationMs(c.bytes), c.ms) << c.what;
}

// What a run without a device played stays readable after the channels end, up to a cap.
TEST_F(AudioFixture, SilentBackendKeepsARecordOfTheLatestStartsAsStarted) {
    auto click = sound("click", 50);
    // Starts 10 ms in, plays once at half volume, panned fully left. These starting values must
    // still be readable after the channel has ended.
    backend.play(click, 10, 1, 0.5, -1);
    loop.advance(100);
    EXPECT_EQ(playingCount(), 0);
    ASSERT_EQ(backend.played().size(), 1u);
    EXPECT_EQ(backend.played()[0].sound->name(), "click");
    EXPECT_EQ(backend.played()[0].startMs, 10);
    EXPECT_DOUBLE_EQ(backend.played()[0].volume, 0.5);
    EXPECT_DOUBLE_EQ(backend.played()[0].pan, -1);
    const int more = int(rt::SilentAudioBackend::kPlayedKept) + 3;
    for (int i = 0; i < more; ++i) backend.play(click, 0, 1, 1, 0);
    EXPECT_EQ(backend.played().size(), rt::SilentAudioBackend::kPlayedKept);
    // Ids count from 1. One start plus the cap plus three more pushes out ids 1 to 4, so the
    // oldest one kept is 5.
    EXPECT_EQ(backend.played().front().id, 1 + 1 + 3) << "the oldest go first";
    EXPECT_EQ(backend.played().back().id, backend.started());
}

TEST_F(AudioFixture, SixRapidButtonEffectsKeepFivePlayingAndStopTheFirst) {
    audio.AddSoundClass("button", sound("button", 400));
    AudioItem* registered = audio.soundItem("button");
    audio.Play("button", 1);
    // The first start uses the registered item itself, so its channel is the one the sixth start
    // has to end. The id is kept now because the item gives it up later.
    const int firstChannel = registered->channel();
    for (int i = 0; i < 5; ++i) {
        // All six starts fall within 50 ms, well inside the 400 ms sound, so none ends by itself
        // before the limit is reached.
        loop.advance(10);
        audio.Play("button", 1);
    }
    EXPECT_EQ(playingCount(), 5);
    EXPECT_FALSE(backend.playing(firstChannel));
    auto tracked = audio.instances("button");
    ASSERT_EQ(tracked.size(), 5u);
    for (auto* i : tracked) {
        // The registered item was stopped to make room and is no longer tracked, but it stays
        // allocated for reuse.
        EXPECT_NE(i, registered);
        EXPECT_TRUE(i->PlayLock());
        // Played at 1, the effect comes out at the manager's starting level of 0.7.
        EXPECT_DOUBLE_EQ(i->soundTransform().volume, 0.7);
    }
    // Once they end, the next start releases the finished ones and reuses the free item.
    loop.advance(500);
    EXPECT_EQ(playingCount(), 0);
    audio.Play("button", 1);
    EXPECT_EQ(playingCount(), 1);
    EXPECT_EQ(audio.instances("button").size(), 1u);
    EXPECT_EQ(audio.instances("button")[0], registered);
}

TEST_F(AudioFixture, OneInstanceItemUnlocksWhenItsOwnChannelCompletes) {
    AudioItem item(backend, sound("s", 300), "s");
    item.Play(0.5, 0.5);
    EXPECT_TRUE(item.PlayLock());
    const auto* ch = backend.channel(item.channel());
    ASSERT_NE(ch, nullptr);
    EXPECT_DOUBLE_EQ(ch->volume, 0.5);
    EXPECT_DOUBLE_EQ(ch->pan, 0.5);
    // The lock keeps one item from running two channels; the start count stays at 1.
    item.Play();  // locked: nothing
    EXPECT_EQ(backend.started(), 1);
    // Checks both sides of the 300 ms end: still locked at 299, free at 300, with channel 0
    // meaning none.
    loop.advance(299);
    EXPECT_TRUE(item.PlayLock());
    loop.advance(1);
    EXPECT_FALSE(item.PlayLock());
    EXPECT_EQ(item.channel(), 0);
    // NaN compares false with everything and can slip through a plain range check, so it must be
    // turned into 0 explicitly.
    item.setVol(NAN);
    EXPECT_EQ(item.LocalVolume(), 0);
}

TEST_F(AudioFixture, PauseAndResumeContinueFromTheKeptPosition) {
    AudioItem item(backend, sound("s", 1000), "s");
    item.Play();
    loop.advance(400);
    item.Pause();
    EXPECT_EQ(playingCount(), 0);
    item.Play();  // pausing: nothing
    EXPECT_EQ(playingCount(), 0);
    // Time passing during the pause must not move the kept position.
    loop.advance(5000);
    item.Resume();
    ASSERT_EQ(playingCount(), 1);
    // Resuming opens a new channel at 400 ms. The remaining 600 ms then end the sound exactly on
    // time.
    EXPECT_EQ(backend.channels()[0].startMs, 400);
    loop.advance(600);
    EXPECT_FALSE(item.PlayLock());
}

TEST_F(AudioFixture, MusicFollowsTheEffectVolumeAndRestartsOnItsChange) {
    audio.AddMusicClass("IndexScreen", sound("IndexScreen", 5000));
    audio.PlayBGM("IndexScreen");
    ASSERT_NE(audio.BGM(), nullptr);
    const int first = audio.BGM()->channel();
    // Nothing has set a volume yet, so this is the level effects start with. The huge loop count
    // makes the music practically endless.
    EXPECT_DOUBLE_EQ(backend.channel(first)->volume, 0.7);
    EXPECT_GT(backend.channel(first)->loops, 1000000);
    loop.advance(2000);
    // Setting the volume replaces the channel instead of adjusting it: the first id stops and
    // exactly one new silent channel plays.
    audio.setVolumeSound(0);  // deactivation
    audio.setVolumeMusic(0);
    EXPECT_FALSE(backend.playing(first));
    ASSERT_EQ(playingCount(), 1);
    EXPECT_DOUBLE_EQ(backend.channels()[0].volume, 0);
    audio.setVolumeMusic(1);
    audio.setVolumeSound(0.7);  // activation with sound on: from the beginning at 0.7
    ASSERT_EQ(playingCount(), 1);
    // The start position and start time show a true restart, not a return to the 2000 ms already
    // played.
    EXPECT_EQ(backend.channels()[0].startMs, 0);
    EXPECT_EQ(backend.channels()[0].startedAt, loop.now());
    EXPECT_DOUBLE_EQ(backend.channels()[0].volume, 0.7);
    audio.StopBGM();
    EXPECT_EQ(playingCount(), 0);
    EXPECT_EQ(audio.BGM(), nullptr);
}

TEST_F(AudioFixture, EffectWithSoundOffStartsSilentAndUnknownNamesAreLogged) {
    testsupport::LogCapture log;
    audio.AddSoundClass("hit", sound("hit", 100));
    audio.setVolumeSound(0);
    audio.Play("hit");
    // A muted effect still occupies a channel, at volume 0, so it ends like any other.
    ASSERT_EQ(playingCount(), 1);
    EXPECT_DOUBLE_EQ(backend.channels()[0].volume, 0);
    audio.Play("nothing");
    audio.PlayBGM("nothing");
    EXPECT_TRUE(log.contains("trace", "AudioManager : Audio not found : nothing"));
    // The unknown names started nothing; the one channel is still the silent hit.
    EXPECT_EQ(playingCount(), 1);
    EXPECT_EQ(audio.BGM(), nullptr);
}

TEST_F(AudioFixture, GuideVoiceKeepsTheGlobalLevelItLastReceived) {
    audio.AddSoundClass("g1", sound("g1", 1000));
    // The level is passed to the sounds registered at this moment. g2 comes later and has received
    // none, so it plays at full level although effects are off.
    audio.setVolumeSound(0);  // registered before: falls silent with it
    audio.PlayGuideSound("g1");
    EXPECT_DOUBLE_EQ(backend.channels().at(0).volume, 0);
    audio.StopGuideSound();
    EXPECT_EQ(playingCount(), 0);
    audio.AddSoundClass("g2", sound("g2", 1000));  // registered after: full level
    audio.PlayGuideSound("g2");
    EXPECT_DOUBLE_EQ(backend.channels().at(0).volume, 1);
}

TEST_F(AudioFixture, PositionedEffectsFadeWithGridDistance) {
    audio.AddSoundClass("cast", sound("cast", 1000));
    // The last two arguments are the grid position. From (0, 0) the distance is the root of 9 +
    // 16, which is 5, and 1 / (1 + 5) gives the expected sixth.
    audio.Play("cast", 1, 3, 4);  // distance 5 from (0, 0)
    audio.update(0, 0);
    auto* i = audio.instances("cast").at(0);
    EXPECT_NEAR(i->LocalVolume(), 1.0 / 6.0, 1e-9);
    // From (30, 0) the distance is about 27.3. The same ratio would give about 0.035, so exact
    // zero means that far effects are cut off.
    audio.update(30, 0);
    EXPECT_DOUBLE_EQ(i->LocalVolume(), 0);
}

TEST_F(AudioFixture, TweenBgmStopFadesTheFormerMusicOut) {
    audio.AddMusicClass("m", sound("m", 10000));
    audio.PlayBGM("m");
    audio.TweenBGMStop(1);
    // The music is given up at once, so new music can start while the old channel is still fading.
    EXPECT_EQ(audio.BGM(), nullptr);
    loop.advance(500);
    ASSERT_EQ(playingCount(), 1);
    EXPECT_LT(backend.channels()[0].volume, 0.7);
    // 1100 ms have passed in all, more than the one-second fade and far less than the 10 second
    // sound, so the fade ended it.
    loop.advance(600);
    EXPECT_EQ(playingCount(), 0);
}

// The commands take their sounds from a real asset load of a "Sound" folder into the main
// asset manager, mapped as the first load maps it.
TEST_F(AudioFixture, CommandsRegisterAssetSoundsOnFirstUse) {
    testsupport::ScopedTempDir dir;
    auto write = [&](const std::string& name, int ms) {
        auto b = wav(ms);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the load reads it.
        std::ofstream(dir.path() / (name + ".wav"), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    };
    write("IndexScreen", 3000);
    write("button", 200);
    write("guide1", 800);
    game::GameAssetManager assets(loop);
    assets.enqueue(dir.path());
    bool loaded = false;
    assets.loadQueue([&](double r) { loaded = r >= 1; });
    loop.advance(100);
    // The commands look their sounds up in the loaded assets, so nothing below makes sense without
    // them.
    ASSERT_TRUE(loaded);

    rt::Injector injector;
    // The loop, assets and audio manager are mapped by reference and must outlive the injector's
    // use of them. They are mapped before any signal can run a command that needs them.
    injector.mapValue(loop);
    injector.mapValue(assets);
    injector.mapValue(audio);
    rt::CommandMap commands(injector);
    commands.map<game::ChangeBGMSignal, game::ChangeBGMCommand>();
    commands.map<game::PlayEffectSoundSignal, game::PlayEffectSoundCommand>();
    commands.map<game::PlayGuideSoundSignal, game::PlayGuideSoundCommand>();
    auto& bgm = injector.getInstance<game::ChangeBGMSignal>();
    auto& effect = injector.getInstance<game::PlayEffectSoundSignal>();
    auto& guide = injector.getInstance<game::PlayGuideSoundSignal>();

    testsupport::LogCapture log;
    bgm.dispatch("IndexScreen");
    ASSERT_NE(audio.BGM(), nullptr);
    const int channel = audio.BGM()->channel();
    bgm.dispatch("IndexScreen");  // already playing: no restart
    // An unchanged id means the running music was left alone.
    EXPECT_EQ(audio.BGM()->channel(), channel);
    bgm.dispatch("HerosScreen");  // no music of its own: the current one goes on
    EXPECT_EQ(audio.BGM()->channel(), channel);
    EXPECT_TRUE(log.contains("trace", "没有音乐：HerosScreen"));

    effect.dispatch("button");
    // Nobody registered button by hand, so the command must have taken it from the assets and
    // added it before playing.
    EXPECT_TRUE(audio.hasSound("button"));
    EXPECT_EQ(audio.instances("button").size(), 1u);

    guide.dispatch("guide1");
    const int g = audio.guideSound()->channel();
    guide.dispatch("guide1");  // the same voice starts again from its beginning
    // Unlike music, repeating a guide voice ends the old channel and opens a new one.
    EXPECT_FALSE(backend.playing(g));
    EXPECT_TRUE(backend.playing(audio.guideSound()->channel()));
    guide.dispatch("");
    EXPECT_EQ(audio.guideSound(), nullptr);

    bgm.dispatch("");
    EXPECT_EQ(audio.BGM(), nullptr);
    EXPECT_FALSE(backend.playing(channel));
}

}  // namespace
