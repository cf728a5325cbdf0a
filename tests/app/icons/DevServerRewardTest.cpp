// Against the development server over loopback, as `make run` plays: after the login, a
// tester's item gift comes back as the reward pop-up and the client lists it.
#include "IconsFixture.h"

#include "devserver/DevServer.h"
#include "game/components/FendraTextInput.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"

using namespace game;

TEST(DevServerReward, ATestersItemGiftShowsTheRewardList) {
    testsupport::ClientHarness client(DEFAULT_APP_DIR);
    devserver::DevServer dev(client.peerNet, {});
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

    using Gift = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    client.injector().getInstance<GNetService>().SendServer(Gift::SNew(user.IaccountID, std::int32_t(60002), std::int32_t(5)));
    ASSERT_TRUE(client.within(5000, [&] { return client.uim().dropItemScreen && !client.uim().dropItemScreen->rows().empty(); }));
    const auto rows = client.uim().dropItemScreen->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item->ItemID(), 60002);
    EXPECT_EQ(rows[0].count, 5);
    EXPECT_TRUE(client.uim().popUps().isPopUp(client.uim().dropItemScreen.get()));
}
