// Against the development server over loopback, as `make run` plays: after the login, a
// tester's item gift comes back as the reward pop-up and the client lists it, and a fight
// the idle battle wins brings its reward from the server into the player and the fight log.
#include "IconsFixture.h"

#include "devserver/DevServer.h"
#include "game/components/FendraTextInput.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"

using namespace game;

namespace {

// The login and server choice on the real screens, up to the end of the player's sync.
void logIn(testsupport::ClientHarness& client, devserver::DevServer& dev) {
    client.config->set("port", std::int64_t(dev.accountPort()));
    client.startReal();
    ASSERT_TRUE(client.within(10'000, [&] {
        auto* s = client.active<LoginScreen>();
        return s && s->isInitialized() && s->userName;
    }));
    auto* login = client.active<LoginScreen>();
    login->userName->setText("测试员");
    login->userPassword->setText("pw");
    login->pressLogin();
    ASSERT_TRUE(client.within(5000, [&] {
        auto* s = client.active<SelectServerScreen>();
        return s && s->isInitialized() && s->chosen().has_value();
    }));
    client.active<SelectServerScreen>()->pressOk();
    auto& user = client.injector().getInstance<UserData>();
    ASSERT_TRUE(client.within(5000, [&] { return user.islogin; }));
}

}  // namespace

TEST(DevServerReward, ATestersItemGiftShowsTheRewardList) {
    testsupport::ClientHarness client(DEFAULT_APP_DIR);
    devserver::DevServer dev(client.peerNet, {});
    logIn(client, dev);
    auto& user = client.injector().getInstance<UserData>();

    using Gift = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    client.injector().getInstance<GNetService>().SendServer(Gift::SNew(user.IaccountID, std::int32_t(60002), std::int32_t(5)));
    ASSERT_TRUE(client.within(5000, [&] { return client.uim().dropItemScreen && !client.uim().dropItemScreen->rows().empty(); }));
    const auto rows = client.uim().dropItemScreen->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item->ItemID(), 60002);
    EXPECT_EQ(rows[0].count, 5);
    EXPECT_TRUE(client.uim().popUps().isPopUp(client.uim().dropItemScreen.get()));
}

// With the server's default options (the development tables, the recorded player kept):
// the fight the idle battle wins is paid by the server, whose pushes raise the client's
// coins and experience to what the server keeps, and the drops reach the fight log.
TEST(DevServerReward, AWonFightBringsItsRewardFromTheServer) {
    testsupport::ClientHarness client(DEFAULT_APP_DIR);
    devserver::DevServer dev(client.peerNet, {});
    logIn(client, dev);
    auto& user = client.injector().getInstance<UserData>();
    auto& fight = client.injector().getInstance<AutoFight>();
    ASSERT_NE(user.AvatarInfo, nullptr);
    const std::int32_t coins = user.AvatarInfo->dwMoney, exp = user.AvatarInfo->dwExp;
    auto dropsLogged = [&] {
        for (const auto& l : fight.FightInfo)
            if (l.type == AutoFight::LOG_DROPS) return true;
        return false;
    };
    // Idle fights take half a minute and more of game time each.
    bool won = false;
    for (int t = 0; t < 10 * 60'000 && !won; t += 100) {
        client.turnsUntil([&] { return dropsLogged(); }, 20);
        won = dropsLogged();
        if (!won) client.loop.advance(100);
    }
    ASSERT_TRUE(won) << "no win was paid in ten minutes of idle battle";
    ASSERT_TRUE(client.untilReal([&] { return user.AvatarInfo->dwMoney > coins; }));
    EXPECT_GT(user.AvatarInfo->dwExp, exp);
    // What the client shows is what the server keeps.
    const auto* kept = dev.players().find(user.IaccountID);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->avatar.dwMoney, user.AvatarInfo->dwMoney);
    EXPECT_EQ(kept->avatar.dwExp, user.AvatarInfo->dwExp);
    for (const auto& l : client.logs.lines) EXPECT_EQ(l.text.find("no area answers"), std::string::npos) << l.text;
}
