// A new player on the development server, in the real client: creation, first hero, the
// notice, and then the guide's first step opens the opening story, which sets up the
// scripted first battle; with no battle screen to show it, home and the next guide step follow.
#include "app/home/HomeHarness.h"
#include "game/board/FightModel.h"
#include "game/model/csvData/Map.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/PopUpManager.h"
#include "game/ui/Screen/StartStoryScreen/StartStoryScreen.h"
#include "runtime/display/TextField.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using namespace game;

namespace {

class OpeningStory : public hometest::HomeHarness {
protected:
    OpeningStory() { Config::useGuide = true; }

    // From the login screen to the home screen as an account the server has never seen.
    void arriveAsNewPlayer() {
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = data.path().string();
        o.tablesFolder = SOURCE_DIR "/assets/bin-assets/pc/Csv";
        dev = std::make_unique<devserver::DevServer>(peerNet, o);
        config->set("port", std::int64_t(dev->accountPort()));
        startReal();
        auto login = [&] { return active<LoginScreen>(); };
        ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
        login()->userName->setText("newcomer");
        login()->userPassword->setText("pw-new-1");
        tap(*login()->okButton);
        auto select = [&] { return active<SelectServerScreen>(); };
        ASSERT_TRUE(within(5000, [&] { return select() && select()->chosen().has_value(); }));
        within(2000, [&] { return uim().popUps().allPop().empty(); });
        tap(*select()->okButton);
        auto creation = [&] { return active<CreatPlayerScreen>(); };
        ASSERT_TRUE(within(10000, [&] {
            return creation() && creation()->isInitialized() && uim().popUps().allPop().empty();
        }));
        ASSERT_FALSE(creation()->nameInput->text().empty()) << "a random name is offered";
        tap(*creation()->okButton);
        auto hero = [&] { return active<CreatHeroScreen>(); };
        ASSERT_TRUE(within(10000, [&] { return hero() && hero()->isInitialized() && uim().popUps().allPop().empty(); }));
        ASSERT_TRUE(tap("Btn_1"));
        auto notice = [&] { return active<GongGaoScreen>(); };
        ASSERT_TRUE(within(10000, [&] {
            return notice() && notice()->isInitialized() && notice()->closeButton && uim().popUps().allPop().empty();
        }));
        tap(*notice()->closeButton);
    }

    testsupport::ScopedTempDir data;
};

}  // namespace

TEST_F(OpeningStory, ANewPlayerMeetsTheOpeningStoryAndThenTheFirstBattle) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(arriveAsNewPlayer());
    auto story = [&] { return active<StartStoryScreen>(); };
    auto message = [&] { return dynamic_cast<rt::TextField*>(find("Message")); };
    ASSERT_TRUE(within(10000, [&] { return story() && message(); }));
    EXPECT_EQ(message()->text(), "年轻人，你终于醒了。");
    EXPECT_TRUE(untilReal([&] { return log.contains("devserver", "guide step 0"); }));
    // Each tap shows the next line; after the last the scripted first battle is set up.
    for (int taps = 0; message() && taps < 10; ++taps) {
        tap(*message());
        settle();
    }
    EXPECT_EQ(message(), nullptr);
    settle();
    const FightModel& fight = injector().getInstance<FightModel>();
    EXPECT_EQ(fight.setUp.kind, "initFrist");
    ASSERT_NE(fight.map, nullptr);
    EXPECT_EQ(fight.map->MapID(), 99998);
    // Not left on the black story screen: home, with the first menu step pointed at, and
    // the server told the guide has moved on (so the next login shows no story).
    EXPECT_TRUE(within(5000, [&] { return active<IndexScreen>() != nullptr; }));
    EXPECT_TRUE(untilReal([&] { return log.contains("devserver", "guide step 1"); }));
    ASSERT_NE(injector().getInstance<UserData>().AvatarInfo, nullptr);
    EXPECT_EQ(injector().getInstance<UserData>().AvatarInfo->dwNewerGuideID, 1) << "a later level-up resumes step 1";
    EXPECT_TRUE(within(5000, [&] {
        for (auto& p : uim().popUps().allPop())
            if (dynamic_cast<rt::Callout*>(p.get())) return true;
        return false;
    }));
    loop.advance(2000);
    for (auto& l : log.lines)
        if (l.channel == "Wrong" && l.text.find("gg.png") == std::string::npos) ADD_FAILURE() << "Wrong: " << l.text;
}
