/*
 * Screens share asset groups here, each group being one folder below the Ui folder, and the tests
 * follow a group from its first request to its release. The manager keeps its groups and users in
 * static state, so a fixture sets up the directories and the loop before each test and takes them
 * down afterwards. A request queues the folder but does not load it; the test starts the load
 * itself.
 */
#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/LocalAssetManager.h"
#include "support/LogCapture.h"

using assettest::Tree;
using game::LocalAssetManager;

namespace {
// Extends the temporary tree with the static setup the manager needs. The base part is built first
// and destroyed last, so dir and loop exist during both bodies below.
struct GroupTree : Tree {
    GroupTree() {
        game::FileManager::setDirectories({dir.path() / "app", dir.path() / "storage"});
        game::Config::UiPath() = "bin-assets/pc/Ui/";
        LocalAssetManager::setLoop(&loop);
        png("app/bin-assets/pc/Ui/HerosScreen/img_hero.png", 2, 2, 0xffffffff);
    }
    ~GroupTree() {
        // The order matters: groups are dropped while the loop is still set, a few turns let work
        // left on it run out, and only then are the loop and the directories taken away.
        LocalAssetManager::clear();
        for (int i = 0; i < 3; ++i) loop.turn();
        LocalAssetManager::setLoop(nullptr);
        game::FileManager::reset();
    }
    // Returns true only if exactly 1.0 was reported within the 50 turns, so a load that stops on
    // an error gives false.
    bool load(game::GameAssetManager* m) {
        bool done = false;
        m->loadQueue([&](double r) { done = done || r == 1.0; });
        for (int i = 0; i < 50; ++i) loop.turn();
        return done;
    }
};
}  // namespace

TEST(LocalAssetManager, TwoScreensShareAGroupUntilTheLastLeaves) {
    GroupTree t;
    auto* a = LocalAssetManager::getLoaclAsset("HerosScreen", "HeroScreen");
    auto* b = LocalAssetManager::getLoaclAsset("HerosScreen", "HeroInfoScreen");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->numQueuedAssets(), 1u) << "the folder is queued once, on the first request";
    ASSERT_TRUE(t.load(a));
    EXPECT_TRUE(a->getTexture("img_hero"));

    // One of two users leaves, so the group and its textures must stay as they are for the other.
    LocalAssetManager::distoryLoaclAsset("HerosScreen", "HeroScreen");
    EXPECT_TRUE(LocalAssetManager::hasLoaclAsset("HerosScreen"));
    EXPECT_TRUE(a->getTexture("img_hero")) << "the second user keeps it";
    LocalAssetManager::distoryLoaclAsset("HerosScreen", "HeroInfoScreen");
    EXPECT_FALSE(LocalAssetManager::hasLoaclAsset("HerosScreen"));

    // The old pointers are not used again after the last user has left. One queued folder and no
    // texture show that this is a fresh group and not the old one revived.
    auto* again = LocalAssetManager::getLoaclAsset("HerosScreen", "HeroScreen");
    EXPECT_EQ(again->numQueuedAssets(), 1u) << "a new group loads its folder again";
    EXPECT_FALSE(again->getTexture("img_hero"));
}

TEST(LocalAssetManager, OneUserRecordedOnceAndStrangersChangeNothing) {
    GroupTree t;
    LocalAssetManager::getLoaclAsset("HerosScreen", "HeroScreen");
    // A repeated request by the same user adds no second record, so the single release further
    // down is enough to drop the group.
    LocalAssetManager::getLoaclAsset("HerosScreen", "HeroScreen");
    EXPECT_EQ(LocalAssetManager::users("HerosScreen"), std::vector<std::string>{"HeroScreen"});
    // Neither an unknown user nor an unknown group may remove somebody else's claim.
    LocalAssetManager::distoryLoaclAsset("HerosScreen", "SomeoneElse");
    LocalAssetManager::distoryLoaclAsset("NoSuchGroup", "HeroScreen");
    EXPECT_TRUE(LocalAssetManager::hasLoaclAsset("HerosScreen"));
    LocalAssetManager::distoryLoaclAsset("HerosScreen", "HeroScreen");
    EXPECT_FALSE(LocalAssetManager::hasLoaclAsset("HerosScreen"));
}

TEST(LocalAssetManager, AFailedGroupIsDroppedSoTheNextShowLoadsItAgain) {
    GroupTree t;
    testsupport::LogCapture log;
    t.write("app/bin-assets/pc/Ui/BagScreen/img_broken.png", "not a png");
    auto* m = LocalAssetManager::getLoaclAsset("BagScreen", "BagScreen");
    int errors = 0;
    // Connected before the load starts, so the one failure is counted.
    auto c = m->loadErrorSignal.add([&] { ++errors; });
    EXPECT_FALSE(t.load(m));
    EXPECT_EQ(errors, 1);
    // The group is gone although its user never released it. Kept, it would hand the failed state
    // to the next request.
    EXPECT_FALSE(LocalAssetManager::hasLoaclAsset("BagScreen"));
    LocalAssetManager::distoryLoaclAsset("BagScreen", "BagScreen");  // the closing screen: no effect

    // The broken file is replaced under the same path, so success now proves that the folder was
    // read again.
    t.png("app/bin-assets/pc/Ui/BagScreen/img_broken.png", 1, 1, 0xffffffff);
    auto* again = LocalAssetManager::getLoaclAsset("BagScreen", "BagScreen");
    ASSERT_TRUE(t.load(again));
    EXPECT_TRUE(again->getTexture("img_broken"));
}

TEST(LocalAssetManager, GroupNamesStayBelowTheUiFolder) {
    GroupTree t;
    testsupport::LogCapture log;
    // The group name becomes part of a folder path, so names that climb up, go deeper or start at
    // the root are answered with null and create no group.
    for (const char* bad : {"../Csv", "a/b", "", "/etc"})
        EXPECT_EQ(LocalAssetManager::getLoaclAsset(bad, "S"), nullptr) << bad;
}
