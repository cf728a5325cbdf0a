// The guild stub's one answering button and the giveaway page's sign-up line by the store
// platform in use, with its music left alone.
#include "SocialHarness.h"
#include "game/command/audio/ChangeBGMSignal.h"
#include "game/share/CommunityGroups.h"
#include "game/ui/Screen/GuildScreen/GuildScreen.h"
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreen.h"
#include "runtime/display/TextField.h"

using namespace game;

namespace {
class Guild : public socialtest::SocialHarness {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logInAs({})); }
};
}  // namespace

TEST_F(Guild, OnlyTheWarButtonAnswersWithOneToastWhileItWaits) {
    ASSERT_NE(openFromHome<GuildScreen>("btn_gh"), nullptr);
    for (const char* quiet : {"btn_sxlb", "btn_ssgh", "btn_cjgh", "btn_ghph"}) {
        // The tap itself must succeed, so that a button that cannot be found is not mistaken for a
        // silent one.
        ASSERT_TRUE(tap(quiet)) << quiet;
        settle();
        EXPECT_TRUE(uim().popUps().allPop().empty()) << quiet;
        EXPECT_TRUE(active<GuildScreen>()) << quiet;
    }
    ASSERT_TRUE(tap("btn_ghzb"));
    // The second tap comes while the first toast is still up and must not add another.
    ASSERT_TRUE(tap("btn_ghzb"));
    settle();
    EXPECT_EQ(toasts(), (std::vector<std::string>{"暂未开启"}));
    EXPECT_FALSE(menu()->headVisible());
}

namespace {
// The client alone, on the development tree; the page opens by its name as the console opens it.
class Giveaway : public ::testing::Test, public testsupport::ClientHarness {
protected:
    Giveaway() : ClientHarness(DEFAULT_APP_DIR) {}
    // Stops the client while the harness is still whole, since this body runs before the base
    // class is destroyed.
    ~Giveaway() override { stop(); }
    // Starts the client with the given platform and returns the sign-up line. A null leaves the
    // setting untouched, so the built-in platform applies. The checks are EXPECTs because a fatal
    // ASSERT cannot be used in a function that returns a value.
    std::string lineWith(const char* platform) {
        if (platform) config->set("usePlatformName", std::string(platform));
        startReal();
        runFrames();
        EXPECT_TRUE(within(5000, [&] { return uim().allReady(); }));
        std::vector<std::string> music;
        // Connected before the page opens, so that a music request made during opening is caught.
        rt::Connection c = injector().getInstance<ChangeBGMSignal>().add([&](const std::string& s) { music.push_back(s); });
        uim().ChangeUI(std::string("SongShouBanScreen"));
        auto page = [&] { return active<SongShouBanScreen>(); };
        EXPECT_TRUE(within(3000, [&] { return page() && page()->isInitialized(); }));
        EXPECT_TRUE(music.empty()) << "the page asked for music: " << (music.empty() ? "" : music.front());
        // A missing page gives an empty text, which fails the caller's comparison instead of
        // crashing.
        return page() && page()->line() ? page()->line()->text() : "";
    }
};
// The end of the line, the same for each platform; only the numbers in front of it differ.
constexpr const char* kRest = "进行报名，限量200套，先报名的玩家优先获得；";
}  // namespace

TEST_F(Giveaway, ZurHasItsOwnNumber) {
    EXPECT_EQ(lineWith("zur"), std::string("加入玩家QQ群100000001") + kRest);
}
TEST_F(Giveaway, TheBuiltInPlatformIsZur) { EXPECT_EQ(lineWith(nullptr), std::string("加入玩家QQ群100000001") + kRest); }
TEST_F(Giveaway, CdangjoyHasItsOwnNumber) {
    EXPECT_EQ(lineWith("cdangjoy"), std::string("加入玩家QQ群100000002") + kRest);
}
// This platform has no numbers of its own, so it falls back to the shared ones, joined by a
// full-width comma.
TEST_F(Giveaway, AnyOtherPlatformHasTheSharedPair) {
    EXPECT_EQ(lineWith("c360"), std::string("加入玩家QQ群100000003，100000004") + kRest);
}
TEST_F(Giveaway, TheNumbersAreSettingsAndAPlatformWithoutNumbersShowsTheLineWithoutThem) {
    // Both settings are written before lineWith, which starts the client.
    config->set(std::string(CommunityGroups::kKeyPrefix) + "shared", std::string(""));
    config->set(std::string(CommunityGroups::kKeyPrefix) + "zur", std::string("123,456"));
    EXPECT_EQ(lineWith("dodazavaz"), std::string("加入玩家QQ群") + kRest);
    // A value from the settings replaces the built-in number and is split at the comma, so
    // "123,456" gives two entries.
    EXPECT_EQ(CommunityGroups::of("zur", config.get()), (std::vector<std::string>{"123", "456"}));
}
