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
#include "game/shell/DesktopKeyboard.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/controls/List.h"
#include "runtime/display/DisplayEngine.h"
#include "devserver/ServerInfos.h"
#include "support/Hex.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/ScopedTempDir.h"
#include "devserver/DevServer.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "BuildPaths.h"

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
    // The built development tree; storage stays the test's own. Frames as the desktop
    // client runs them: controls lay out (and lists make rows) there.
    LoginLayout() : LoginHarness(DEFAULT_APP_DIR) { runFrames(); }
    void start() { startReal(); }
    LoginScreen* login() { return active<LoginScreen>(); }
    SelectServerScreen* select() { return active<SelectServerScreen>(); }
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
    for (auto& p : uim().popUps().allPop()) {
        const auto& pop = *p;
        ADD_FAILURE() << "a pop-up is still up: " << typeid(pop).name();
    }
    s->userName->setText("tapper");
    s->userPassword->setText("pw-tap-1");
    account.expect<Login>();
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return account.count<Login>() == 1; }));
    EXPECT_EQ(account.received<Login>()->Name, "tapper");
    EXPECT_EQ(account.received<Login>()->PassWord, "pw-tap-1");
}

TEST_F(LoginLayout, TheServerChoiceIsTappedThroughToTheGateway) {
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    devserver::DevServer dev(peerNet, o);
    config->set("port", std::int64_t(dev.accountPort()));
    start();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
    login()->userName->setText("tapper");
    login()->userPassword->setText("pw-tap-1");
    tap(*login()->okButton);
    auto select = [&] { return dynamic_cast<SelectServerScreen*>(uim().getNavigatorActive()); };
    ASSERT_TRUE(within(5000, [&] { return select() && select()->chosen().has_value(); }));
    within(2000, [&] { return uim().popUps().allPop().empty(); });
    for (auto& p : uim().popUps().allPop()) {
        const auto& pop = *p;
        ADD_FAILURE() << "a pop-up is still up: " << typeid(pop).name();
    }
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
    // The development server lets the account straight in, so the road may already have
    // gone on to the notice; until then the OK button stays off.
    if (auto* still = select())
        EXPECT_FALSE(still->okEnabled());
    else
        EXPECT_NE(dynamic_cast<GongGaoScreen*>(uim().getNavigatorActive()), nullptr);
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
    for (auto& p : uim().popUps().allPop()) {
        const auto& pop = *p;
        ADD_FAILURE() << "a pop-up is still up: " << typeid(pop).name();
    }
    settle();
    EXPECT_TRUE(account.received().empty());
    // Fixed and tapped again: the login goes out.
    s->userName->setText("中文中文中");
    account.expect<Login>();
    tap(*s->okButton);
    ASSERT_TRUE(within(1000, [&] { return account.count<Login>() == 1; }));
    EXPECT_EQ(account.received<Login>()->Name, "中文中文中");
}

// The desktop keyboard and mouse wheel on the real login screens: the keyboard made as
// the desktop client makes it, driven by the engine's key, text and wheel events.
namespace {

class LoginKeys : public LoginLayout {
protected:
    void startWithKeyboard() {
        start();
        keyboard = std::make_unique<DesktopKeyboard>(engine, nullptr, &console);
    }
    void key(int code, int modifiers = 0) {
        engine.setKeyModifiers(modifiers);
        engine.onKeyDown().dispatch(code);
        engine.setKeyModifiers(0);
    }
    void type(const std::string& text) { engine.onTextInput().dispatch(text); }
    rt::TextInput* focused() { return keyboard->focus().focus(); }
    bool noPopUps() {
        return within(5000, [&] { return uim().popUps().allPop().empty(); });
    }
    // The login screen up, the account server connected, the name and password typed
    // into the inputs, Tab to go from one to the other.
    void typeLogin() {
        startWithKeyboard();
        ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized() && account.connections() == 1; }));
        ASSERT_TRUE(noPopUps());
        key(rt::FocusManager::kTab);
        type(kName);
        key(rt::FocusManager::kTab);
        type(kPassword);
    }
    // Logged in with Enter; the list names seven servers, five of them played on.
    void toServerChoice() {
        account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
        std::vector<ServerInfo> servers;
        for (int i = 0; i < 7; ++i)
            servers.push_back(devserver::makeServerInfo(1, 11 + i, "s" + std::to_string(i), i < 5 ? 1 : 0, 100 + i));
        account.expect<ListRequest>().reply(ListPart::SNew(servers)).reply(ListEnd::SNew(std::int32_t(0)));
        ASSERT_NO_FATAL_FAILURE(typeLogin());
        key(rt::FocusManager::kReturn);
        ASSERT_TRUE(within(5000, [&] { return select() && select()->chosen().has_value(); }));
        ASSERT_TRUE(noPopUps());
    }
    static rt::List* listNamed(rt::DisplayObject& o, const std::string& name) {
        if (auto* l = dynamic_cast<rt::List*>(&o); l && l->name() == name) return l;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* found = listNamed(*c->getChildAt(i), name)) return found;
        return nullptr;
    }
    void wheelOver(float x, float y, float notches) { engine.wheel(x, y, 0, notches); }
    static rt::Point centre(rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    static constexpr const char* kName = "tapper";
    static constexpr const char* kPassword = "pw-tap-1";
    std::unique_ptr<DesktopKeyboard> keyboard;
};

std::vector<std::uint8_t> field17(const std::string& text) { return cat({textBytes(text), zeros(17 - text.size())}); }

}  // namespace

TEST_F(LoginKeys, TabCyclesTheNameAndPasswordInputs) {
    startWithKeyboard();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
    ASSERT_TRUE(noPopUps());
    rt::TextInput* name = login()->userName;
    rt::TextInput* password = login()->userPassword;
    struct Step {
        int modifiers;
        rt::TextInput* focus;
    } steps[] = {{0, name}, {0, password}, {0, name}, {rt::DisplayEngine::kShift, password}, {rt::DisplayEngine::kShift, name}};
    for (auto& s : steps) {
        key(rt::FocusManager::kTab, s.modifiers);
        EXPECT_EQ(focused(), s.focus);
    }
    type("ab");
    key(rt::FocusManager::kTab);
    type("cd");
    EXPECT_EQ(name->text(), "ab");
    EXPECT_EQ(password->text(), "cd");
}

TEST_F(LoginKeys, EnterSendsTheLoginExactlyAsTheButtonDoes) {
    // Refused both times, so the screen stays for the second press.
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(4), Uint64()));
    account.expect<Login>().reply(LoginReply::SNew(std::int32_t(4), Uint64()));
    ASSERT_NO_FATAL_FAILURE(typeLogin());
    key(rt::FocusManager::kReturn);
    ASSERT_TRUE(within(3000, [&] { return account.count<Login>() == 1; }));
    ASSERT_TRUE(noPopUps());
    tap(*login()->okButton);
    ASSERT_TRUE(within(3000, [&] { return account.count<Login>() == 2; }));
    const auto expected = cat({hex("28 00 01 04"), field17(kName), field17(kPassword), hex("07 00 00 00")});
    EXPECT_EQ(account.received()[0].raw, expected) << "by Enter";
    EXPECT_EQ(account.received()[1].raw, expected) << "by the button";
    ASSERT_TRUE(noPopUps());

    // Neither an inactive nor a disabled button is pressed by Enter.
    auto* ok = login()->okButton;
    ok->setActive(false);
    key(rt::FocusManager::kReturn);
    ok->setActive(true);
    ok->setEnabled(false);
    key(rt::FocusManager::kReturn);
    settle();
    loop.advance(500);
    settle();
    EXPECT_EQ(account.count<Login>(), 2);
    EXPECT_TRUE(account.problems().empty()) << account.problems()[0];
}

TEST_F(LoginKeys, EnterConfirmsTheDialogOnTopAndNotTheScreenBeneath) {
    ASSERT_NO_FATAL_FAILURE(typeLogin());
    int yes = 0;
    uim().showPrompt("警告", "连接已断开", [&] { ++yes; });
    settle();
    loop.advance(1000);  // faded in
    settle();
    key(rt::FocusManager::kReturn);
    EXPECT_TRUE(within(2000, [&] { return yes == 1; }));
    EXPECT_TRUE(noPopUps());
    settle();
    EXPECT_EQ(account.count<Login>(), 0) << "the login button under the dialog is not pressed";
}

TEST_F(LoginKeys, EnterOnTheServerChoiceConfirmsTheChosenServerOnce) {
    ASSERT_NO_FATAL_FAILURE(toServerChoice());
    account.expect<Select>();
    key(rt::FocusManager::kKeypadEnter);
    ASSERT_TRUE(within(3000, [&] { return account.count<Select>() == 1; }));
    EXPECT_FALSE(select()->okEnabled());
    key(rt::FocusManager::kReturn);  // the button is disabled now
    settle();
    EXPECT_EQ(account.count<Select>(), 1);
    EXPECT_EQ(account.received<Select>()->ServerID, select()->chosen()->serverID);
}

TEST_F(LoginKeys, TheWheelScrollsTheServerListUnderThePointerOnly) {
    ASSERT_NO_FATAL_FAILURE(toServerChoice());
    auto* s = select();
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(s->okButton->parent());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getChildByName("Btn_server"), nullptr);
    tap(*page->getChildByName("Btn_server"));
    ASSERT_TRUE(within(1000, [&] { return s->page() == "serverlist"; }));
    loop.advance(100);
    rt::List* all = listNamed(*engine.stage(), "list");
    rt::List* played = listNamed(*engine.stage(), "lg_list");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(played, nullptr);
    ASSERT_GT(all->maxVerticalScrollPosition(), 2 * rt::Scroller::kWheelStep);
    ASSERT_GT(played->maxVerticalScrollPosition(), 2 * rt::Scroller::kWheelStep);
    const rt::Point overAll = centre(*all), overPlayed = centre(*played);
    struct Turn {
        rt::Point at;
        float notches;
        float all, played;  // positions after the turn
    } turns[] = {
        {overAll, -1, rt::Scroller::kWheelStep, 0},
        {overPlayed, -2, rt::Scroller::kWheelStep, 2 * rt::Scroller::kWheelStep},
        {overAll, 1, 0, 2 * rt::Scroller::kWheelStep},
        {{360, 1240}, -3, 0, 2 * rt::Scroller::kWheelStep},  // below both lists: no scroller
        {{20, 60}, -3, 0, 2 * rt::Scroller::kWheelStep},
    };
    for (auto& t : turns) {
        wheelOver(t.at.x, t.at.y, t.notches);
        EXPECT_FLOAT_EQ(all->verticalScrollPosition(), t.all) << t.at.x << "," << t.at.y;
        EXPECT_FLOAT_EQ(played->verticalScrollPosition(), t.played) << t.at.x << "," << t.at.y;
    }
}

#ifdef DEV_CONSOLE
TEST_F(LoginKeys, TheConsoleKeyOpensTheConsoleWhoseChangeUIShowsTheScreen) {
    startWithKeyboard();
    ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
    ASSERT_TRUE(noPopUps());
    rt::ConsoleOverlay* overlay = keyboard->console();
    ASSERT_NE(overlay, nullptr);
    key(rt::FocusManager::kTab);
    type("ab");
    key(rt::ConsoleOverlay::kKey);
    ASSERT_TRUE(overlay->isOpen());
    EXPECT_EQ(overlay->view().stage(), engine.stage());
    type("changeUI NoSuchScreen");
    key(rt::FocusManager::kReturn);
    EXPECT_TRUE(logs.contains("Wrong", "changeUI: no screen class NoSuchScreen"));
    EXPECT_EQ(uim().getNavigatorActive(), login()) << "an unknown name changes nothing";
    EXPECT_EQ(login()->userName->text(), "ab") << "the console's typing stays out of the game";
    EXPECT_EQ(account.count<Login>(), 0) << "Enter ran the command, not the login button";

    type("changeUI ChatScreen");
    key(rt::FocusManager::kReturn);
    ASSERT_TRUE(within(2000, [&] {
        BaseScreen* s = uim().getNavigatorActive();
        return s && s->className == "ChatScreen" && s->isInitialized();
    }));
    EXPECT_TRUE(overlay->isOpen());
    key(rt::ConsoleOverlay::kKey);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_EQ(overlay->view().stage(), nullptr);
    EXPECT_EQ(uim().getNavigatorActive()->className, "ChatScreen");
}
#endif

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

// The server choice's pages, rows and confirm button as its layout shows them, before and
// after the list arrives.
TEST_F(LoginLayout, TheServerChoicePagesRowsAndConfirmButton) {
    auto srv = [](int id, int state, int openTime) {
        return devserver::makeServerInfo(1, id, "S" + std::to_string(id), state, openTime);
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
