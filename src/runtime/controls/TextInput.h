#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/controls/Control.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

namespace rt {

struct InputTextFormat {
    std::string face;
    int size = 20;
    std::uint32_t color = 0x000000;
    HAlign align = HAlign::Left;
};

// One line of editable text over a background skin (normal, disabled and focused). A tap
// gives it the keyboard through its stage's focus manager. Typing appends at the end;
// the limit `maxChars` (0: none) counts UTF-16 units, the limit `maxBytes` (0: none) the
// UTF-8 bytes of a text bound for a fixed-width field; neither ever splits a character,
// and both hold for every text the keyboard inserts (keys, input-method and pasted text).
// The prompt shows while the text is empty. A password shows one dot per character.
class TextInput : public Control {
public:
    TextInput();
    ~TextInput() override;

    const std::string& text() const { return text_; }
    // Set by code: not cut to maxChars (the limit is on typing).
    void setText(std::string t);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string p);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int units);
    int maxBytes() const { return maxBytes_; }
    void setMaxBytes(int bytes);
    bool isEditable() const { return editable_; }
    void setEditable(bool v);

    void setBackgroundSkin(DisplayObjectPtr s);
    void setBackgroundDisabledSkin(DisplayObjectPtr s);
    void setBackgroundFocusedSkin(DisplayObjectPtr s);
    const InputTextFormat& textFormat() const { return format_; }
    void setTextFormat(InputTextFormat f);
    // The prompt is drawn by this renderer (kept where it was placed); else by one made here.
    void setPromptRenderer(std::shared_ptr<TextField> r);
    TextField* promptRenderer() const { return promptField_.get(); }
    TextField* textRenderer() const { return textField_.get(); }

    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setPaddings(float top, float right, float bottom, float left);

    bool hasFocus() const { return focused_; }
    // Through the stage's focus manager when there is one.
    void setFocus();
    void clearFocus();

    // Editing, as the keyboard does it. False when nothing changed (not editable, full).
    bool insertText(std::string_view utf8);
    bool deleteBackward();
    void enter();

    Signal<>& onChange() { return change_; }
    Signal<>& onEnter() { return enter_; }
    Signal<>& onFocusIn() { return focusIn_; }
    Signal<>& onFocusOut() { return focusOut_; }

    // Called by the focus manager.
    void focusChanged(bool focused);

protected:
    void draw() override;

private:
    void place(DisplayObjectPtr& slot, DisplayObjectPtr s);
    void handleTouch(TouchEvent& e);
    std::string shownText() const;

    std::string text_, prompt_;
    bool password_ = false, editable_ = true, focused_ = false;
    int maxChars_ = 0;
    int maxBytes_ = 0;
    InputTextFormat format_;
    DisplayObjectPtr bg_, bgDisabled_, bgFocused_;
    std::shared_ptr<TextField> textField_, promptField_;
    bool ownPrompt_ = true;
    std::shared_ptr<Quad> caret_;
    int touchId_ = -1;
    Connection touchConn_;
    Signal<> change_, enter_, focusIn_, focusOut_;
};

}  // namespace rt
