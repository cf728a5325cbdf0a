// Two clients, one after the other, in one process: everything the first changed while
// it ran was state of its context, so the second starts from its own start values.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/components/ComponentConfig.h"
#include "game/components/ParticlePool.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/KelConstant.h"
#include "game/manager/LocalAssetManager.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/ViewServices.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/utils/TimeLabel.h"
#include "support/ClientHarness.h"

using namespace game;

namespace {

bool loginShown(testsupport::ClientHarness& c) {
    auto* s = c.active<LoginScreen>();
    return s && s->isInitialized();
}

}  // namespace

TEST(TwoClients, TheSecondStartsCleanWhateverTheFirstChanged) {
    constexpr std::int32_t kPastServerTime = 1'000'000'000;  // 2001, in seconds
    {
        testsupport::ClientHarness first(DEFAULT_APP_DIR);
        first.startReal();
        ASSERT_TRUE(first.within(5000, [&] { return loginShown(first); }));
        EXPECT_EQ(UIManager::Instance(), &first.uim());
        EXPECT_NE(KelConstant::nativeStage(), nullptr);
        ASSERT_TRUE(LocalAssetManager::hasLoaclAsset("LoginScreen")) << "the login screen's group is loaded";
        // What a run changes: the chosen server, the console's address, a registered font,
        // the server's clock, the moved assets, a loading flag.
        Config::serverID() = 21;
        Config::_IP() = "10.9.8.7";
        Config::fontNames().push_back("extra");
        Config::isLoad() = true;
        TimeLabel::setServerTime(kPastServerTime);
        FileManager::setMoveAsset();
        SensitiveWordFilter::regSensitiveWords({"坏蛋"});
        ParticlePool::returnParticle(ParticlePool::getParticle("spark", "", rt::Texture{}));
        ASSERT_EQ(ParticlePool::idleCount("spark"), 1u);
        EXPECT_LT(TimeLabel::getNowTime(), (kPastServerTime + 60) * 1000.0);
        first.stop();
        EXPECT_EQ(Game::gameContext, nullptr);
        EXPECT_EQ(UIManager::Instance(), nullptr);
        EXPECT_EQ(KelConstant::nativeStage(), nullptr);
        EXPECT_EQ(Config::serverID(), 0) << "with no client running, the detached defaults";
    }
    testsupport::ClientHarness second(DEFAULT_APP_DIR);
    second.startReal();
    EXPECT_EQ(Config::serverID(), 0);
    EXPECT_EQ(Config::_IP(), Config::defaultServerHost());
    EXPECT_EQ(Config::fontNames(), std::vector<std::string>{Config::fontName});
    EXPECT_FALSE(Config::isLoad());
    EXPECT_FALSE(FileManager::MoveAsset());
    EXPECT_EQ(FileManager::getRootPath(), second.appDir());
    EXPECT_GT(TimeLabel::getNowTime(), (kPastServerTime + 86400.0 * 365) * 1000) << "the device clock, not the first's";
    EXPECT_FALSE(LocalAssetManager::hasLoaclAsset("LoginScreen"));
    EXPECT_FALSE(SensitiveWordFilter::containsBadWords("坏蛋")) << "its own list comes with its first load";
    EXPECT_EQ(ParticlePool::idleCount("spark"), 0u);
    EXPECT_EQ(UIManager::Instance(), &second.uim());
    // The second's own registry hands its buttons the second's sound and tweens.
    const auto& registry = second.injector().getInstance<ComponentConfig>();
    EXPECT_EQ(registry.services().clickSound, second.injector().tryGetInstance<PlayEffectSoundSignal>());
    EXPECT_EQ(registry.services().tweens, &second.injector().getInstance<ViewServices>().tweens());
    ASSERT_TRUE(second.within(5000, [&] { return loginShown(second); }));
    EXPECT_TRUE(LocalAssetManager::hasLoaclAsset("LoginScreen"));
}

// A tapped layout button plays its click through the sound its registry gave it.
TEST(TwoClients, AButtonTappedInTheRealClientClicksThroughItsContextsSound) {
    testsupport::ClientHarness client(DEFAULT_APP_DIR);
    client.runFrames();
    client.startReal();
    ASSERT_TRUE(client.within(5000, [&] { return loginShown(client); }));
    int clicks = 0;
    auto c = client.injector().getInstance<PlayEffectSoundSignal>().add([&](const std::string& what) {
        clicks += what == "button";
    });
    ASSERT_TRUE(client.tap("Btn_login"));
    EXPECT_EQ(clicks, 1);
}
