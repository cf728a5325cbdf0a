// The on-screen console of developer builds, driven by the engine's key and text events
// as the desktop platform sends them: a key-down, then its text while text input is on.
#include <gtest/gtest.h>
#ifdef DEV_CONSOLE

#include <string>
#include <vector>

#include "runtime/console/Console.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/FocusManager.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"

using namespace rt;

namespace {

constexpr int kKey = ConsoleOverlay::kKey;
const std::string kKeyText(1, char(kKey));

struct Host : TextInputHost {
    bool on = false;
    void startTextInput(const Rectangle&) override { on = true; }
    void stopTextInput() override { on = false; }
};

struct ConsoleOverlayTest : ::testing::Test {
    ConsoleOptions quiet() {
        ConsoleOptions o;
        o.toStderr = false;
        return o;
    }
    Console console{{}, quiet()};
    DisplayEngine engine{720, 1280};
    Host host;
    std::unique_ptr<FocusManager> focus;
    std::unique_ptr<ConsoleOverlay> overlay;
    std::shared_ptr<TextInput> gameInput = std::make_shared<TextInput>();
    std::shared_ptr<Button> gameOk = std::make_shared<Button>();
    std::vector<ConsoleCall> calls;
    int okTaps = 0;
    ConnectionBag conns;

    ConsoleOverlayTest() {
        engine.start(StageFit::compute(720, 1280, 720, 1280));
        focus = std::make_unique<FocusManager>(*engine.stage(), &host);
        focus->connectKeyboard(engine);
        overlay = std::make_unique<ConsoleOverlay>(console, *engine.stage(), *focus);
        gameInput->setSize(300, 40);
        gameInput->setPosition(100, 1000);
        engine.stage()->addChild(gameInput);
        gameOk->setDefaultSkin(std::make_shared<Quad>(200, 60));
        gameOk->setPosition(260, 1100);
        gameOk->setDefaultButton(true);
        engine.stage()->addChild(gameOk);
        conns += gameOk->onTriggered().add([this] { ++okTaps; });
        console.addCommand("echo", [this](const ConsoleCall& c) { calls.push_back(c); });
    }
    // A key as SDL reports it: the key-down, then its text when text input was on as the
    // key went down (SDL makes the text then, before the key-down is handled).
    void key(int code, const std::string& text = {}, int modifiers = 0) {
        const bool textOn = host.on;
        engine.setKeyModifiers(modifiers);
        engine.onKeyDown().dispatch(code);
        engine.setKeyModifiers(0);
        if (!text.empty() && textOn) engine.onTextInput().dispatch(text);
    }
    void type(const std::string& text) {
        if (host.on) engine.onTextInput().dispatch(text);
    }
    bool onStage() const { return overlay->view().stage() == engine.stage(); }
};

}  // namespace

TEST_F(ConsoleOverlayTest, TheKeyOpensTheConsoleOverEverythingAndClosesIt) {
    console.write({"network", "connect 127.0.0.1:29000", 0});
    key(kKey, kKeyText);
    EXPECT_TRUE(overlay->isOpen());
    ASSERT_TRUE(onStage());
    EXPECT_EQ(engine.stage()->getChildAt(engine.stage()->numChildren() - 1), &overlay->view()) << "topmost";
    EXPECT_TRUE(overlay->commandLine().hasFocus());
    EXPECT_TRUE(host.on) << "the command line takes typed text";
    EXPECT_EQ(overlay->shownLines(), std::vector<std::string>{"[network:0] connect 127.0.0.1:29000"});
    EXPECT_EQ(overlay->commandLine().text(), "") << "the key is not typed";
    key(kKey, kKeyText);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_FALSE(onStage());
    EXPECT_FALSE(host.on);
    // Escape closes it too.
    key(kKey, kKeyText);
    key(FocusManager::kEscape);
    EXPECT_FALSE(overlay->isOpen());
}

TEST_F(ConsoleOverlayTest, ItShowsTheNewestLinesAsTheyCome) {
    const auto shownFrom = [](int first) {
        std::vector<std::string> out;
        for (int i = first; i < first + ConsoleOverlay::kLines; ++i) out.push_back("[n:0] line " + std::to_string(i));
        return out;
    };
    for (int i = 1; i <= 20; ++i) console.write({"n", "line " + std::to_string(i), 0});
    key(kKey, kKeyText);
    EXPECT_EQ(overlay->shownLines(), shownFrom(20 - ConsoleOverlay::kLines + 1));
    console.write({"n", "line 21", 0});
    EXPECT_EQ(overlay->shownLines(), shownFrom(21 - ConsoleOverlay::kLines + 1));
}

TEST_F(ConsoleOverlayTest, EnterRunsTheTypedLineThroughTheConsole) {
    struct Case {
        const char* typed;
        std::vector<std::string> args;
    } cases[] = {
        {"echo a \"b c\"", {"a", "b c"}},
        {"/echo d", {"d"}},
        {"  echo", {}},
    };
    key(kKey, kKeyText);
    for (auto& c : cases) {
        calls.clear();
        type(c.typed);
        key(FocusManager::kReturn);
        ASSERT_EQ(calls.size(), 1u) << c.typed;
        EXPECT_EQ(calls[0].name, "echo");
        EXPECT_EQ(calls[0].args, c.args) << c.typed;
        EXPECT_EQ(overlay->commandLine().text(), "") << "the command line is cleared";
    }
    type("nosuch 1");
    key(FocusManager::kReturn);
    const auto shown = overlay->shownLines();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "[console:0] > /nosuch 1");
    EXPECT_NE(shown.back().find("unknown command \"/nosuch\""), std::string::npos) << shown.back();
    // Backspace edits the command line; an empty line runs nothing.
    type("ab");
    key(FocusManager::kBackspace);
    EXPECT_EQ(overlay->commandLine().text(), "a");
    key(FocusManager::kBackspace);
    calls.clear();
    key(FocusManager::kReturn);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(overlay->isOpen());
}

TEST_F(ConsoleOverlayTest, TheKeyNeverReachesTheGameInputs) {
    gameInput->setFocus();
    type("ab");
    key(kKey, kKeyText);  // opens while the game input has the keyboard
    ASSERT_TRUE(overlay->isOpen());
    type("x");
    key(kKey, kKeyText);  // closes: the keyboard goes back to the game input
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_TRUE(gameInput->hasFocus());
    type("c");
    EXPECT_EQ(gameInput->text(), "abc");
    // Shifted, or with Ctrl or Alt, the key is not the console's.
    key(kKey, "~", DisplayEngine::kShift);
    key(kKey, {}, DisplayEngine::kCtrl);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_EQ(gameInput->text(), "abc~");
}

TEST_F(ConsoleOverlayTest, WhileOpenTheGameHearsNoKeys) {
    gameInput->setFocus();
    key(kKey, kKeyText);
    key(FocusManager::kTab);
    EXPECT_TRUE(overlay->commandLine().hasFocus()) << "Tab stays in the console";
    type("echo" + kKeyText + "!");  // the key's character is never typed, even inside text
    EXPECT_EQ(overlay->commandLine().text(), "echo!");
    key(FocusManager::kReturn);
    EXPECT_EQ(okTaps, 0) << "Enter ran the command, not the game's default button";
    EXPECT_EQ(gameInput->text(), "");
    // A tap on the game leaves the keyboard with the console.
    engine.pointer(0, TouchPhase::Began, 200, 1020);
    engine.pointer(0, TouchPhase::Ended, 200, 1020);
    EXPECT_TRUE(overlay->commandLine().hasFocus());
    type("z");
    EXPECT_EQ(overlay->commandLine().text(), "z");
    EXPECT_EQ(gameInput->text(), "");
    // Closed, Enter is the game's again.
    key(FocusManager::kEscape);
    key(FocusManager::kReturn);
    EXPECT_EQ(okTaps, 1);
}
#endif  // DEV_CONSOLE
