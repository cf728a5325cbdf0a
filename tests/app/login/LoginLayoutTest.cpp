// The login screens built from the development "login" layout of the application tree,
// driven through touches on the display engine as a player's taps arrive.
#include "LoginHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/manager/UIManager.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/network/impl/RequestHelper.h"
#include "runtime/controls/FocusManager.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "support/ScopedTempDir.h"
#include "peer/DevServer.h"

using namespace game;
using namespace logintest;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;

namespace {

class LoginLayout : public LoginHarness {
protected:
    // The built development tree; storage stays the test's own. Frames as the desktop
    // client runs them: controls lay out (and lists make rows) there.
    LoginLayout() : LoginHarness(DEFAULT_APP_DIR) { runFrames(); }
    void start() { startReal(); }
    LoginScreen* login() { return active<LoginScreen>(); }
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

// The layout lets 20 characters into each input, but the login message holds 17 bytes of
// each text: typing, one key at a time or a whole input-method text at once, stops at the
// field and never splits a character; what was typed is what goes out.
TEST_F(LoginLayout, ALongChineseNameCannotBeTypedPastItsField) {
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
    // The window's keyboard path: text-input events of the engine to the focused input.
    rt::FocusManager focus(*engine.stage());
    focus.connectKeyboard(engine.onTextInput(), engine.onKeyDown());
    auto* s = login();
    ASSERT_EQ(s->userName->maxChars(), 20);
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "中";
    tap(*s->userName);
    ASSERT_EQ(focus.focus(), s->userName);
    for (int i = 0; i < 20; ++i) engine.onTextInput().dispatch("中");
    EXPECT_EQ(s->userName->text(), twenty.substr(0, 15));  // five characters; a sixth is 18 bytes
    engine.onTextInput().dispatch("ab");
    EXPECT_EQ(s->userName->text(), twenty.substr(0, 15) + "ab");
    tap(*s->userPassword);
    ASSERT_EQ(focus.focus(), s->userPassword);
    engine.onTextInput().dispatch(twenty);  // one committed input-method text
    EXPECT_EQ(s->userPassword->text(), twenty.substr(0, 15));
    account.expect<Login>();
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return account.count<Login>() == 1; }));
    EXPECT_EQ(account.received<Login>()->Name, twenty.substr(0, 15) + "ab");
    EXPECT_EQ(account.received<Login>()->PassWord, twenty.substr(0, 15));
}

// A text too long for its field that reaches the send anyway (set by code) is refused by
// the codec: the request waits for nothing, says why, and the button works again.
TEST_F(LoginLayout, ANameTooLongForItsFieldToastsAndLeavesTheButtonWorking) {
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
    auto* s = login();
    s->userName->setText("中文中文中文");  // 18 bytes
    s->userPassword->setText("pw-tap-1");
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{RequestHelper::kRefusedText});
    EXPECT_EQ(userData().netMessageCount(), 0);
    within(5000, [&] { return uim().popUps().allPop().empty(); });  // the toast fades out
    for (auto& p : uim().popUps().allPop()) ADD_FAILURE() << "a pop-up is still up: " << typeid(*p).name();
    settle();
    EXPECT_TRUE(account.received().empty());
    // Fixed and tapped again: the login goes out.
    s->userName->setText("中文中文中");
    account.expect<Login>();
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return account.count<Login>() == 1; }));
    EXPECT_EQ(account.received<Login>()->Name, "中文中文中");
}
