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
#include "peer/ServerInfos.h"

using namespace game;
using namespace logintest;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;

namespace {

class LoginLayout : public LoginHarness {
protected:
    LoginLayout() {
        // The built development tree; storage stays the test's own.
        FileManager::setDirectories(rt::AppDirectories{DEFAULT_APP_DIR, root / "storage"});
        // Frames as the desktop client runs them: controls lay out (and lists make rows) there.
        frames = loop.onEnterFrame([this](std::int64_t ms) { engine.frame(ms); });
    }
    ~LoginLayout() override { frames.disconnect(); }
    rt::Connection frames;
    void start() { startReal(); }
    LoginScreen* login() { return dynamic_cast<LoginScreen*>(uim().getNavigatorActive()); }
    SelectServerScreen* select() { return dynamic_cast<SelectServerScreen*>(uim().getNavigatorActive()); }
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

// The server choice's pages, rows and confirm button as its layout shows them, before and
// after the list arrives.
TEST_F(LoginLayout, TheServerChoicePagesRowsAndConfirmButton) {
    auto srv = [](int id, int state, int openTime) {
        return testpeer::makeServerInfo(1, id, "S" + std::to_string(id), state, openTime);
    };
    auto ids = [](const std::vector<ServerInfo>& v) {
        std::vector<int> out;
        for (auto& s : v) out.push_back(s.serverID);
        return out;
    };
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
    account.expect<ListRequest>();  // the list comes later
    login()->userName->setText("n");
    login()->userPassword->setText("pw");
    tap(*login()->okButton);
    ASSERT_TRUE(within(5000, [&] { return select() && select()->isInitialized() && account.count<ListRequest>() == 1; }));
    auto* screen = select();
    std::vector<int> selected;
    auto conn = screen->selectSignal->add([&](const ServerInfo& s) { selected.push_back(s.serverID); });
    // Before the list arrives: empty lists on the list page, nothing chosen, OK does nothing.
    EXPECT_EQ(screen->page(), "server");
    EXPECT_EQ(screen->serverButton().name, "");
    EXPECT_FALSE(screen->serverButton().state1Visible);  // hidden on the button when built
    screen->pressServerButton();
    EXPECT_EQ(screen->page(), "serverlist");
    EXPECT_TRUE(screen->list().empty());
    screen->pressOk();
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(screen->okEnabled());

    account.push(ListPart::SNew(std::vector<ServerInfo>{srv(1, 1, 100), srv(2, 0, 300)}));
    account.push(ListEnd::SNew(std::int32_t(0)));
    ASSERT_TRUE(within(1000, [&] { return screen->chosen().has_value(); }));
    EXPECT_EQ(screen->chosen()->serverID, 1);
    EXPECT_EQ(screen->serverButton().name, "S1");
    EXPECT_TRUE(screen->serverButton().state1Visible);
    EXPECT_FALSE(screen->serverButton().state2Visible);
    EXPECT_TRUE(screen->list().empty());  // the lists wait for the next press

    screen->pressServerButton();
    EXPECT_EQ(ids(screen->list()), (std::vector<int>{2, 1}));
    EXPECT_EQ(ids(screen->lgList()), (std::vector<int>{1}));
    screen->selectRow(false, -1);  // the change to no selection
    EXPECT_EQ(screen->page(), "serverlist");
    screen->selectRow(true, 5);  // no such row
    EXPECT_EQ(screen->page(), "serverlist");
    screen->selectRow(false, 0);
    EXPECT_EQ(screen->page(), "server");
    EXPECT_EQ(screen->chosen()->serverID, 2);
    EXPECT_EQ(screen->serverButton().name, "S2");
    EXPECT_TRUE(screen->serverButton().state2Visible);  // the newest server's mark
    EXPECT_FALSE(screen->serverButton().state1Visible);

    account.expect<Select>();
    account.expect<Select>();
    screen->pressOk();
    screen->pressOk();  // disabled now
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_FALSE(screen->okEnabled());
    screen->setOkEnabled(true);  // after a refused choice
    screen->pressOk();
    EXPECT_EQ(selected, (std::vector<int>{2, 2}));
    ASSERT_TRUE(within(1000, [&] { return account.count<Select>() == 2; }));
}
