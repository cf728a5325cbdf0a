/*
 * Keeps a panel of log rows and a command input off the stage until the console key is pressed,
 * then lays it over everything and takes the keyboard. As the focus manager's keyboard filter it
 * gets keys and text first, and returns true to keep them from the input underneath. Entered lines
 * go to the console, and what that logs comes back through its lineAdded signal, which redraws the
 * rows from the recent lines. Opening remembers the input that had the keyboard, and closing hands
 * it back.
 */
#include "runtime/console/ConsoleOverlay.h"
#ifdef DEV_CONSOLE

#include <algorithm>
#include <climits>
#include <cstddef>

#include "runtime/console/Console.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {
constexpr int kFontSize = 18;
constexpr std::size_t kLineUnits = 160;  // a long line is cut; the log file has it whole
constexpr std::uint32_t kBackColor = 0x101820, kCommandColor = 0x306a40, kTextColor = 0xe0e0e0,
                        kWrongColor = 0xff8080;
}  // namespace

ConsoleOverlay::ConsoleOverlay(Console& console, Stage& stage, FocusManager& focus, int key)
    : console_(console), stage_(stage), focus_(focus), key_(key), root_(std::make_shared<Sprite>()) {
    root_->setName("console");
    const float w = stage_.stageWidth();
    // With 14 rows of 26 and a padding of 8 this is 16 + 364 = 380, so the command line starts at
    // y 380 and the panel is 428 high.
    const float linesH = kPadding * 2 + kLines * kLineHeight;
    root_->addChild(std::make_shared<Quad>(w, linesH + kCommandHeight, kBackColor));
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<TextField>(w - 2 * kPadding, kLineHeight, "", "", kFontSize, kTextColor);
        line->setWordWrap(false);
        line->setTouchable(false);
        line->setPosition(kPadding, kPadding + float(i) * kLineHeight);
        root_->addChild(line);
        lines_.push_back(std::move(line));
    }
    input_ = std::make_shared<TextInput>();
    input_->setName("console_command");
    input_->setBackgroundSkin(std::make_shared<Quad>(w, kCommandHeight, kCommandColor));
    input_->setBackgroundFocusedSkin(std::make_shared<Quad>(w, kCommandHeight, kCommandColor));
    input_->setTextFormat({"", 20, 0xffffff, HAlign::Left});
    input_->setPrompt("/");
    input_->setPaddings(10, kPadding, 10, kPadding);
    input_->setSize(w, kCommandHeight);
    input_->setY(linesH);
    root_->addChild(input_);

    // Lines written while closed cost no redraw; open() catches up with its own refresh().
    lineAdded_ = console_.lineAdded.add([this](const LogLine&) {
        if (open_) refresh();
    });
    // A touch elsewhere takes the keyboard from the command line (the focus manager
    // listens first); while open the console keeps it.
    touch_ = stage_.onTouch().add([this](TouchEvent&) {
        if (open_ && focus_.focus() != input_.get()) focus_.setFocus(input_.get());
    });
    focus_.setKeyboardFilter(this);
}

// The filter and the focus are given up only if they are still this console's, so one set later by
// other code stays.
ConsoleOverlay::~ConsoleOverlay() {
    if (focus_.keyboardFilter() == this) focus_.setKeyboardFilter(nullptr);
    if (focus_.focus() == input_.get()) focus_.clearFocus();
    root_->removeFromParent();
}

void ConsoleOverlay::open() {
    if (open_) return;
    open_ = true;
    TextInput* had = focus_.focus();
    // Held weakly, so an input destroyed while the console is open is not kept alive by it.
    before_ = had ? had->weak_from_this() : std::weak_ptr<DisplayObject>();
    stage_.addChild(root_);  // last: above the game and its pop-ups
    refresh();
    focus_.setFocus(input_.get());
}

void ConsoleOverlay::close() {
    if (!open_) return;
    open_ = false;
    // The keyboard moves while the command line is still on the stage, so the focus
    // manager sees it go.
    auto keep = before_.lock();
    before_.reset();
    auto* back = dynamic_cast<TextInput*>(keep.get());
    // The earlier input gets the keyboard back only if it still exists and is still on this stage;
    // otherwise nothing has the focus.
    if (back && back->stage() == &stage_) focus_.setFocus(back);
    else focus_.clearFocus();
    root_->removeFromParent();
}

bool ConsoleOverlay::filterKey(int key, int modifiers) {
    // Cleared on each key-down: a toggle that produced no text must not leave the flag set to
    // swallow a later key's text.
    swallowKeyText_ = false;
    const bool bare = (modifiers & (DisplayEngine::kShift | DisplayEngine::kCtrl | DisplayEngine::kAlt)) == 0;
    if (key == key_ && bare) {
        swallowKeyText_ = true;
        if (open_) close();
        else open();
        return true;
    }
    if (!open_) return false;
    // The editing keys below act on the command line, so it takes back a focus that has moved
    // elsewhere.
    if (focus_.focus() != input_.get()) focus_.setFocus(input_.get());
    if (key == FocusManager::kEscape) close();
    else if (key == FocusManager::kReturn || key == FocusManager::kKeypadEnter) run();
    else if (key == FocusManager::kBackspace) input_->deleteBackward();
    return true;  // other keys do nothing here and reach nothing underneath
}

bool ConsoleOverlay::filterText(const std::string& utf8) {
    const char keyText[2] = {char(key_), 0};
    // This matters most after closing: open_ is already false, and the key's character would
    // otherwise land in the input that just got the keyboard back.
    if (swallowKeyText_ && utf8 == keyText) {
        swallowKeyText_ = false;
        return true;
    }
    if (!open_) return false;
    std::string text = utf8;
    // Text holding the key's character among others loses just that character: with '`' as the
    // key, "a`b" is inserted as "ab".
    std::erase(text, char(key_));
    if (!text.empty()) input_->insertText(text);
    return true;
}

void ConsoleOverlay::run() {
    std::string line = input_->text();
    input_->setText("");
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    // The slash goes before the first non-blank character, so "  gm add" becomes "  /gm add".
    if (line[start] != '/') line.insert(line.begin() + std::ptrdiff_t(start), '/');
    console_.execute(line);  // its echo and its result arrive through lineAdded
}

void ConsoleOverlay::refresh() {
    const auto recent = console_.lines({}, INT_MIN, lines_.size());  // not the whole ring each line
    const std::size_t n = std::min(recent.size(), lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto& field = *lines_[i];
        // With 3 recent lines, rows 0 to 2 are filled from the top and rows 3 to 13 are emptied.
        if (i >= n) {
            field.setText("");
            continue;
        }
        const LogLine& l = recent[recent.size() - n + i];
        std::string text = Console::formatLine(l);
        // A row is one line high and does not wrap, so only the first line of a multi-line text is
        // shown.
        if (auto nl = text.find('\n'); nl != std::string::npos) text.resize(nl);
        field.setText(utf16Prefix(text, kLineUnits));
        field.setColor(l.priority >= kWrongPriority ? kWrongColor : kTextColor);
    }
}

std::vector<std::string> ConsoleOverlay::shownLines() const {
    std::vector<std::string> out;
    // Empty rows are left out, so the result can be shorter than kLines.
    for (auto& l : lines_)
        if (!l->text().empty()) out.push_back(l->text());
    return out;
}

}  // namespace rt
#endif  // DEV_CONSOLE
