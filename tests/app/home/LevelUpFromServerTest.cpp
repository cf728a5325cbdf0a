// The level-up pop-up, reached as a player reaches it: the recorded player is a few points
// short of its next level, the idle battle wins a fight on the development server, and the
// server's level push brings the pop-up over home.
#include <fstream>

#include "app/home/HomeHarness.h"
#include "devserver/LoginSync.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "support/ScopedTempDir.h"

namespace {
class LevelUpFromServer : public hometest::HomeHarness {};
}  // namespace

TEST_F(LevelUpFromServer, AWinPastTheLevelsNeedShowsTheLevelUpPopUp) {
    testsupport::ScopedTempDir dir;
    auto player = devserver::LoginSync::sample(game::Uint64(), "升级者");
    player.avatar.dwPlayerLevel = 12;
    player.avatar.dwExp = 14400 - 5;  // the development Levelup row of level 12 needs 14,400
    player.offlineDrops.clear();
    const auto file = dir.path() / "player.json";
    std::ofstream(file, std::ios::binary) << player.toJson().dump();
    devserver::DevServer::Options o;
    o.playerFile = file.string();
    logIn(o);
    auto& user = injector().getInstance<game::UserData>();
    ASSERT_EQ(user.AvatarInfo->dwPlayerLevel, 12);
    auto levelUp = [&]() -> game::LevelUpScreen* {
        for (auto& p : uim().popUps().allPop())
            if (auto* s = dynamic_cast<game::LevelUpScreen*>(p.get())) return s;
        return nullptr;
    };
    for (int t = 0; t < 10 * 60'000 && !levelUp(); t += 100) {
        turnsUntil([&] { return levelUp() != nullptr; }, 20);
        if (!levelUp()) loop.advance(100);
    }
    ASSERT_NE(levelUp(), nullptr) << "no level-up pop-up in ten minutes of idle battle";
    EXPECT_EQ(user.AvatarInfo->dwPlayerLevel, 13);
    EXPECT_LT(user.AvatarInfo->dwExp, 14400);
}
