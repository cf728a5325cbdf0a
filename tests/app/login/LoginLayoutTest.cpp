// The login screens built from the development "login" layout of the application tree,
// driven through touches on the display engine as a player's taps arrive.
#include "LoginHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/manager/UIManager.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/ScopedTempDir.h"
#include "peer/DevServer.h"

using namespace game;
using namespace logintest;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;

namespace {

class LoginLayout : public LoginHarness {
protected:
    LoginLayout() {
        // The built development tree; storage stays the test's own.
        FileManager::setDirectories(rt::AppDirectories{DEFAULT_APP_DIR, root / "storage"});
        // Frames as the desktop client runs them: controls lay out (and lists make rows) there.
        frames = engine.drive(loop);
    }
    ~LoginLayout() override { frames.clear(); }
    rt::ConnectionBag frames;
    void start() {
        game::StartupEnvironment env{loop, engine, config.get(), nullptr, nullptr, {}};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        loop.turn();
        ASSERT_NE(Game::gameContext, nullptr);
    }
    UIManager& uim() { return injector().getInstance<UIManager>(); }
    LoginScreen* login() { return dynamic_cast<LoginScreen*>(uim().getNavigatorActive()); }
    bool within(std::int64_t ms, const std::function<bool()>& done) {
        for (std::int64_t t = 0; t <= ms; t += 10) {
            if (testpeer::turnUntil(loop, done, 20)) return true;
            loop.advance(10);
        }
        return done();
    }
    // A tap at the centre of a display object, in screen pixels.
    void tap(rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        const float x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine.pointer(1, rt::TouchPhase::Began, x, y, loop.now());
        engine.pointer(1, rt::TouchPhase::Ended, x, y, loop.now() + 50);
        loop.advance(50);
    }
};

}  // namespace

TEST_F(LoginLayout, InputsAreFoundThePasswordIsMaskedAndTheButtonSendsTheLogin) {
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
    auto* s = login();
    ASSERT_NE(s->userName, nullptr);
    ASSERT_NE(s->userPassword, nullptr);
    ASSERT_NE(s->okButton, nullptr);
    EXPECT_TRUE(s->userPassword->displayAsPassword());
    EXPECT_FALSE(s->userName->displayAsPassword());
    for (auto& p : uim().popUps().allPop()) ADD_FAILURE() << "a pop-up is still up: " << typeid(*p).name();
    s->userName->setText("tapper");
    s->userPassword->setText("pw-tap-1");
    account.expect<Login>();
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return account.count<Login>() == 1; }));
    EXPECT_EQ(account.received<Login>()->Name, "tapper");
    EXPECT_EQ(account.received<Login>()->PassWord, "pw-tap-1");
}

TEST_F(LoginLayout, TheServerChoiceIsTappedThroughToTheGateway) {
    testpeer::DevServer::Options o;
    o.heartbeatMs = 0;
    testpeer::DevServer dev(peerNet, o);
    config->set("port", std::int64_t(dev.accountPort()));
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
    login()->userName->setText("tapper");
    login()->userPassword->setText("pw-tap-1");
    tap(*login()->okButton);
    auto select = [&] { return dynamic_cast<SelectServerScreen*>(uim().getNavigatorActive()); };
    ASSERT_TRUE(within(5000, [&] { return select() && select()->chosen().has_value(); }));
    within(2000, [&] { return uim().popUps().allPop().empty(); });
    for (auto& p : uim().popUps().allPop()) ADD_FAILURE() << "a pop-up is still up: " << typeid(*p).name();
    EXPECT_EQ(userData().netMessageCount(), 0);
    auto* s = select();
    ASSERT_NE(s->okButton, nullptr);
    // The server button shows the preselected server and its mark.
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(s->okButton->parent());
    ASSERT_NE(page, nullptr);
    auto* serverButton = page->getChildByName("Btn_server");
    ASSERT_NE(serverButton, nullptr);
    tap(*serverButton);
    ASSERT_TRUE(within(1000, [&] { return s->page() == "serverlist"; }));
    EXPECT_EQ(s->list().size(), 2u);
    s->selectRow(false, 0);  // the newest, "开发服二" (rows are tapped in the window test)
    ASSERT_TRUE(within(1000, [&] { return s->page() == "server" && s->okButton->stage() != nullptr; }));
    EXPECT_EQ(s->chosen()->serverName, "开发服二");
    tap(*s->okButton);
    ASSERT_TRUE(within(3000, [&] { return service().serverBelievedConnected(); }));
    EXPECT_EQ(service().serverSession().Port(), dev.gatewayPort());
    EXPECT_FALSE(s->okEnabled());
}

TEST_F(LoginLayout, TheSettledLoginScreenIsNotDrawnAgainUntilSomethingChanges) {
    rt::HeadlessRenderBackend screen;
    engine.setBackend(&screen);
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
    loop.advance(3000);  // the screen's entrance is over
    const int settled = screen.frames();
    loop.advance(2000);
    EXPECT_EQ(screen.frames(), settled) << "a still login screen was drawn again";
    login()->userName->setText("someone");
    loop.advance(16);
    EXPECT_GE(screen.frames(), settled + 1);
    const int typed = screen.frames();
    loop.advance(1000);
    EXPECT_LE(screen.frames(), typed + 1);
}
