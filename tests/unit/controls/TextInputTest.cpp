/*
 * Checks text entry: how much typed text is kept, what is displayed, and which field receives the
 * keyboard. The early tests call insertText() and deleteBackward() directly, and the last one goes
 * the whole way: touches on the stage move the focus, and FocusManager passes dispatched text and
 * keys to the focused input. Text is UTF-8, while the limits count UTF-16 units or bytes, so the
 * cases mix one-, three- and four-byte characters.
 */
#include <gtest/gtest.h>

#include "runtime/controls/FocusManager.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"
#include "TouchDriver.h"

using namespace rt;

namespace {
// Counts the requests to open and close the platform's text input in place of a real keyboard.
struct FakeHost : TextInputHost {
    int starts = 0, stops = 0;
    void startTextInput(const Rectangle&) override { ++starts; }
    void stopTextInput() override { ++stops; }
};
}  // namespace

TEST(TextInput, TypingStopsAtTheLimitInUtf16Units) {
    struct Case {
        int maxChars;
        std::vector<std::string> typed;
        std::string result;
    } cases[] = {
        {5, {"abcdefg"}, "abcde"},
        {5, {"ab", "cd", "ef"}, "abcde"},
        {4, {"中文中文中"}, "中文中文"},
        {5, {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {3, {"ab", "\xF0\x9F\x98\x80"}, "ab"},
        {0, {"no limit at all"}, "no limit at all"},
        {10, {"line\nbreak\t"}, "linebreak"},
    };
    // The emoji is two UTF-16 units. With a limit of 5, two of them use 4 and a third would need
    // 6, so it is dropped whole, not cut in half. A limit of 0 means none, and line breaks and
    // tabs are removed even when there is room.
    for (auto& c : cases) {
        TextInput input;
        input.setMaxChars(c.maxChars);
        for (auto& t : c.typed) input.insertText(t);
        EXPECT_EQ(input.text(), c.result) << c.maxChars;
    }
}

// A text bound for a fixed byte field: 20 characters allowed, 17 bytes held.
TEST(TextInput, TypingStopsAtTheByteLimitWithoutSplittingACharacter) {
    const std::string zh20 = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "中";
        return s;
    }();
    struct Case {
        const char* what;
        int maxChars, maxBytes;
        std::vector<std::string> typed;  // one insert each: a key, or an input-method or pasted text
        std::string result;
    } cases[] = {
        {"one character at a time", 20, 17, std::vector<std::string>(20, "中"), "中中中中中"},
        {"one committed text", 20, 17, {zh20}, "中中中中中"},
        {"a character that no longer fits, then smaller ones", 20, 17, {"abcdefghijklmno", "中", "xyz"}, "abcdefghijklmnoxy"},
        {"the character limit comes first", 20, 40, {"abcdefghijklmnopqrstuvwxyz"}, "abcdefghijklmnopqrst"},
        {"a four-byte character", 0, 5, {"ab\xF0\x9F\x98\x80"}, "ab"},
        {"exactly full", 0, 6, {"中", "文", "a"}, "中文"},
    };
    // The Chinese character is 3 bytes, so five use 15 of the 17 and a sixth would need 18. A
    // character that does not fit does not close the field: after 15 letters it is refused, yet x
    // and y still fill bytes 16 and 17 before z is refused. When both limits are set, whichever is
    // reached first applies.
    for (auto& c : cases) {
        TextInput input;
        input.setMaxChars(c.maxChars);
        input.setMaxBytes(c.maxBytes);
        for (auto& t : c.typed) input.insertText(t);
        EXPECT_EQ(input.text(), c.result) << c.what;
    }
    // A text set by code is kept whole; typing then adds nothing.
    TextInput input;
    input.setMaxBytes(17);
    input.setText(zh20);
    // The text already holds 60 bytes, far over 17. False reports that nothing was inserted, and
    // the existing text is not trimmed.
    EXPECT_FALSE(input.insertText("a"));
    EXPECT_EQ(input.text(), zh20);
}

TEST(TextInput, BackspaceRemovesWholeCharacters) {
    TextInput input;
    input.insertText("a\xF0\x9F\x98\x80中");
    // Removes the 3 bytes of the last character; the next call removes the emoji's 4. Taking
    // single bytes would leave broken UTF-8.
    EXPECT_TRUE(input.deleteBackward());
    EXPECT_EQ(input.text(), "a\xF0\x9F\x98\x80");
    EXPECT_TRUE(input.deleteBackward());
    EXPECT_EQ(input.text(), "a");
    input.setEditable(false);
    // A field that is not editable refuses the insert and keeps its text.
    EXPECT_FALSE(input.insertText("x"));
    EXPECT_EQ(input.text(), "a");
}

TEST(TextInput, PasswordShowsDotsAndPromptShowsWhenEmpty) {
    TextInput input;
    input.setSize(200, 40);
    input.setPrompt("请输入");
    input.validate();
    EXPECT_TRUE(input.promptRenderer()->visible());
    input.setDisplayAsPassword(true);
    input.insertText("pa中");
    input.validate();
    EXPECT_FALSE(input.promptRenderer()->visible());
    // One dot per character, not per byte: the 5 bytes typed show as three. The mask affects what
    // is displayed, while text() still returns what was typed.
    EXPECT_EQ(input.textRenderer()->text(), "\u2022\u2022\u2022");
    EXPECT_EQ(input.text(), "pa中");
}

TEST(TextInput, TapFocusesAndTouchElsewhereBlurs) {
    TouchDriver d;
    FakeHost host;
    FocusManager focus(*d.stage, &host);
    Signal<const std::string&> text;
    Signal<int> keys;
    // From here on the two signals stand in for the platform's keyboard events.
    focus.connectKeyboard(text, keys);
    auto a = std::make_shared<TextInput>(), b = std::make_shared<TextInput>();
    a->setSize(200, 40);
    b->setSize(200, 40);
    b->setY(100);
    a->setBackgroundSkin(std::make_shared<Quad>(200, 40));
    d.stage->addChild(a);
    d.stage->addChild(b);
    text.dispatch("lost");  // nothing focused
    d.tap(50, 20);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(host.starts, 1);
    text.dispatch("hi");
    keys.dispatch(FocusManager::kBackspace);
    text.dispatch("!");
    // The backspace takes the i from "hi" before the exclamation mark arrives. The earlier "lost"
    // is absent, as text without a focused field is dropped and not kept for later.
    EXPECT_EQ(a->text(), "h!");
    // b spans y 100 to 140 and has no skin, so its set size alone must catch the touch.
    d.tap(50, 120);
    EXPECT_FALSE(a->hasFocus());
    EXPECT_TRUE(b->hasFocus());
    text.dispatch("x");
    EXPECT_EQ(b->text(), "x");
    d.tap(500, 900);
    EXPECT_FALSE(b->hasFocus());
    // A lower bound, so the test does not fix whether moving from one field straight to another
    // also closes the input.
    EXPECT_GE(host.stops, 1);
    int enters = 0;
    auto c = a->onEnter().add([&] { ++enters; });
    d.tap(50, 20);
    // Return reaches the focused field as a key and fires its enter signal, so a has to be tapped
    // again first.
    keys.dispatch(FocusManager::kReturn);
    EXPECT_EQ(enters, 1);
}
