#pragma once
#ifdef DEV_CONSOLE
#include <memory>
#include <string>
#include <vector>

#include "runtime/controls/FocusManager.h"
#include "runtime/signal/Connection.h"

// The key that opens and closes the console, a build setting (cmake -DDEV_CONSOLE_KEY=...).
#ifndef DEV_CONSOLE_KEY
#define DEV_CONSOLE_KEY '`'
#endif

namespace rt {

class Console;
class Sprite;
class Stage;
class TextField;
class TextInput;

// The on-screen console of developer builds, over everything on the stage: the recent
// log lines and a command line. The console key (pressed alone) opens and closes it.
// While it is open it has the keyboard: typed text goes to its command line, Enter runs
// the line through Console::execute (a leading "/" may be left out), Escape closes it,
// and nothing reaches the inputs or the default button underneath. The console key is
// never typed into any input.
class ConsoleOverlay final : public KeyboardFilter {
public:
    static constexpr int kKey = DEV_CONSOLE_KEY;
    static constexpr int kLines = 14;
    // In points: the lines between two paddings, then the command line.
    static constexpr float kPadding = 8, kLineHeight = 26, kCommandHeight = 48;

    ConsoleOverlay(Console& console, Stage& stage, FocusManager& focus, int key = kKey);
    ~ConsoleOverlay() override;
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool isOpen() const { return open_; }
    void open();
    void close();

    Sprite& view() { return *root_; }
    TextInput& commandLine() { return *input_; }
    // What the line fields show now, oldest first.
    std::vector<std::string> shownLines() const;

    bool filterKey(int key, int modifiers) override;
    bool filterText(const std::string& utf8) override;

private:
    void run();
    void refresh();

    Console& console_;
    Stage& stage_;
    FocusManager& focus_;
    const int key_;
    bool open_ = false;
    // A key-down of the console key is followed by its text when text input is on.
    bool swallowKeyText_ = false;
    std::shared_ptr<Sprite> root_;
    std::vector<std::shared_ptr<TextField>> lines_;
    std::shared_ptr<TextInput> input_;
    std::weak_ptr<DisplayObject> before_;  // the input that had the keyboard before opening
    Connection lineAdded_, touch_;
};

}  // namespace rt
#endif  // DEV_CONSOLE
