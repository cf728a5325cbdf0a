// The real client started headless over the development tree the build puts in the
// application directory: what a person sees (and hears) on `make run` up to the login screen.
#include "app/login/LoginHarness.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/audio/PlayGuideSoundSignal.h"
#include "game/components/FendraButton.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Skill.h"
#include "game/ui/other/GuideEffect.h"
#include "runtime/particles/ParticleConfig.h"
#include "game/manager/UIManager.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/display/Touch.h"
#include "runtime/render/TtfFontProvider.h"

#include <pugixml.hpp>
#include <sstream>
#include "BuildPaths.h"

using namespace game;

namespace {

class DevTree : public logintest::LoginHarness {
protected:
    DevTree() : LoginHarness(DEFAULT_APP_DIR) {
        fontProvider = &fonts;
        runFrames();
    }

    // Starts the client and waits for the login screen; false when it never comes.
    bool startToLogin() {
        start();
        for (int i = 0; i < 500 && !login(); ++i) loop.advance(10);
        return login() != nullptr;
    }
    LoginScreen* login() {
        auto* s = active<LoginScreen>();
        return s && s->isInitialized() ? s : nullptr;
    }
    rt::SilentAudioBackend* audio() { return dynamic_cast<rt::SilentAudioBackend*>(&injector().getInstance<rt::AudioBackend>()); }
    const rt::SilentAudioBackend::ChannelState* playing(const std::string& sound) {
        auto* a = audio();
        if (!a) return nullptr;
        for (auto& c : a->channels())
            if (c.sound && c.sound->name() == sound) return a->channel(c.id);
        return nullptr;
    }

    rt::TtfFontProvider fonts;
};

}  // namespace

TEST_F(DevTree, StartsToTheLoginScreenWithoutAWrongLine) {
    ASSERT_TRUE(startToLogin());
    loop.advance(500);
    for (auto& l : logs.lines)
        if (l.channel == "Wrong") ADD_FAILURE() << "Wrong: " << l.text;
    EXPECT_TRUE(logs.contains("start", "font registered: "));
}

// The audio commands take their sounds from the main asset manager the first load fills.
TEST_F(DevTree, LoginMusicButtonClickAndPopUpSoundsPlayFromTheShippedSounds) {
    ASSERT_TRUE(startToLogin());
    ASSERT_NE(audio(), nullptr) << "a headless run has the silent backend";
    const auto* music = playing("LoginScreen");
    ASSERT_NE(music, nullptr) << "the login screen's music";
    EXPECT_GT(music->loops, 1000000) << "music loops";
    EXPECT_DOUBLE_EQ(music->volume, 0.7);
    EXPECT_GT(music->sound->durationMs(), 500);

    // A tap on the login button clicks.
    auto* button = login()->okButton;
    ASSERT_NE(button, nullptr);
    // Pressed and released on one turn: the click is checked before it has played out.
    const auto b = button->getBounds(nullptr);
    engine.pointer(1, rt::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2, loop.now());
    engine.pointer(1, rt::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2, loop.now() + 20);
    const auto* click = playing("button");
    ASSERT_NE(click, nullptr) << "the button click";
    EXPECT_DOUBLE_EQ(click->volume, 0.7);
    EXPECT_LT(click->sound->durationMs(), 500) << "a click is short";

    // The drop and level-up pop-ups' effects, and a guide voice.
    auto& effect = injector().getInstance<PlayEffectSoundSignal>();
    for (const char* name : {"getItem", "LevelUpScreen"}) {
        effect.dispatch(name);
        EXPECT_NE(playing(name), nullptr) << name;
    }
    injector().getInstance<PlayGuideSoundSignal>().dispatch("getItem");
    auto* guide = injector().getInstance<AudioManager>().guideSound();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(audio()->playing(guide->channel()));
    EXPECT_EQ(playing("LoginScreen"), music) << "the music goes on";
}

// What the development tables and the guide name is shipped: every skill's cast and hit
// sound, and the guide highlight's particle description and texture.
TEST_F(DevTree, TheSoundsOfTheSkillsAndTheGuideParticlesAreShipped) {
    ASSERT_TRUE(startToLogin());
    auto& assets = injector().getInstance<GameAssetManager>();
    const auto skills = assets.csvManager().getAppointArrFun<Skill>([](const Skill&) { return true; });
    ASSERT_FALSE(skills.empty());
    for (const Skill* s : skills)
        for (std::string_view sound : {s->CastinsSound(), s->HitSound()})
            if (!sound.empty() && sound != "0") {
                EXPECT_NE(assets.getSound(sound), nullptr) << s->SkillId() << ": " << sound;
            }
    const pugi::xml_document* sun = assets.getXml(GuideEffect::kConfig);
    ASSERT_NE(sun, nullptr);
    std::ostringstream xml;
    sun->save(xml);
    EXPECT_TRUE(rt::ParticleConfig::parse(xml.str(), GuideEffect::kConfig).has_value());
    EXPECT_TRUE(assets.getTexture(GuideEffect::kTexture));
}
