/*
 * Holds one line of UTF-8 text and shows it through a text field, a prompt field and a caret laid
 * over the skins. What is visible is worked out in draw() from the stored state, so code that
 * changes this state calls invalidate() instead of touching the fields. Typed edits come in
 * through insertText() and deleteBackward(), which work at the end of the text and fire change_
 * once text_ is updated. Focus is asked for through the stage's focus manager when there is one,
 * and focused_ itself changes only in focusChanged().
 */
#include "runtime/controls/TextInput.h"

#include <algorithm>

#include "runtime/controls/FocusManager.h"
#include "runtime/text/Utf8.h"

namespace rt {

TextInput::TextInput()
    : textField_(std::make_shared<TextField>(0, 0)),
      promptField_(std::make_shared<TextField>(0, 0)),
      caret_(std::make_shared<Quad>(2, 20, 0x000000)) {
    textField_->setWordWrap(false);
    textField_->setTouchable(false);
    promptField_->setWordWrap(false);
    promptField_->setTouchable(false);
    caret_->setTouchable(false);
    caret_->setVisible(false);
    addChild(textField_);
    addChild(promptField_);
    addChild(caret_);
    touchConn_ = onTouch().add([this](TouchEvent& e) { handleTouch(e); });
}

TextInput::~TextInput() = default;

void TextInput::setText(std::string t) {
    // Setting the same text fires no signal, so a change handler that writes the text back
    // unchanged does not loop.
    if (t == text_) return;
    text_ = std::move(t);
    invalidate();
    change_.dispatch();
}

void TextInput::setPrompt(std::string p) {
    prompt_ = std::move(p);
    invalidate();
}
void TextInput::setDisplayAsPassword(bool v) {
    password_ = v;
    invalidate();
}
// Negative limits become 0, which insertText() reads as no limit. Text already present is not cut
// when a limit shrinks.
void TextInput::setMaxChars(int units) { maxChars_ = std::max(0, units); }
void TextInput::setMaxBytes(int bytes) { maxBytes_ = std::max(0, bytes); }
void TextInput::setEditable(bool v) {
    editable_ = v;
    if (!v) clearFocus();
    invalidate();
}
void TextInput::setPaddings(float top, float right, float bottom, float left) {
    paddingTop = top, paddingRight = right, paddingBottom = bottom, paddingLeft = left;
    invalidate();
}

// Swaps the skin held in one slot; null just empties it. The old skin is removed only while it is
// still a child of this control, as it may have been moved to another parent. Index 0 keeps skins
// beneath the text, prompt and caret.
void TextInput::place(DisplayObjectPtr& slot, DisplayObjectPtr s) {
    if (slot && slot->parent() == this) removeChild(slot.get());
    slot = std::move(s);
    if (slot) {
        slot->setTouchable(false);
        addChildAt(slot, 0);
    }
    invalidate();
}
void TextInput::setBackgroundSkin(DisplayObjectPtr s) { place(bg_, std::move(s)); }
void TextInput::setBackgroundDisabledSkin(DisplayObjectPtr s) { place(bgDisabled_, std::move(s)); }
void TextInput::setBackgroundFocusedSkin(DisplayObjectPtr s) { place(bgFocused_, std::move(s)); }

void TextInput::setTextFormat(InputTextFormat f) {
    format_ = std::move(f);
    invalidate();
}

void TextInput::setPromptRenderer(std::shared_ptr<TextField> r) {
    if (promptField_ && promptField_->parent() == this) removeChild(promptField_.get());
    // Must be worked out before r is moved from on the next line. When false, draw() sets only the
    // prompt's text and visibility and leaves its font, size and position alone.
    ownPrompt_ = r == nullptr;
    promptField_ = r ? std::move(r) : std::make_shared<TextField>(0, 0);
    promptField_->setTouchable(false);
    addChildAt(promptField_, getChildIndex(textField_.get()) + 1);
    invalidate();
}

void TextInput::setFocus() {
    if (!editable_ || !isEnabled()) return;
    if (auto* fm = FocusManager::of(stage())) fm->setFocus(this);
    else focusChanged(true);
}

void TextInput::clearFocus() {
    if (!focused_) return;
    // The manager is asked to clear only when this input is its current focus; otherwise just the
    // local flag is dropped, so another control keeps its focus.
    if (auto* fm = FocusManager::of(stage()); fm && fm->focus() == this) fm->clearFocus();
    else focusChanged(false);
}

void TextInput::focusChanged(bool focused) {
    // Repeated calls with the same state stop here, so each signal fires once per real change,
    // with focused_ already updated.
    if (focused == focused_) return;
    focused_ = focused;
    invalidate();
    if (focused) focusIn_.dispatch();
    else focusOut_.dispatch();
}

bool TextInput::insertText(std::string_view utf8) {
    if (!editable_ || !isEnabled()) return false;
    // One line: control characters and line breaks are not text here.
    std::string clean;
    for (char32_t cp : decodeUtf8(utf8))
        if (cp >= 0x20 && cp != 0x7f) appendUtf8(clean, cp);
    if (maxChars_ > 0) {
        const std::size_t used = utf16Length(text_);
        // setText() may have stored more than the limit, and subtracting then would wrap round to
        // a huge unsigned number. With a limit of 5 and 4 units used, room is 1, so a character
        // needing 2 units is not inserted at all.
        const std::size_t room = used >= std::size_t(maxChars_) ? 0 : std::size_t(maxChars_) - used;
        clean = utf16Prefix(clean, room);
    }
    // This cut works on the result of the first and only shortens it, so the unit limit still
    // holds afterwards.
    if (maxBytes_ > 0) {
        const std::size_t limit = std::size_t(maxBytes_);
        clean = utf8Prefix(clean, text_.size() >= limit ? 0 : limit - text_.size());
    }
    if (clean.empty()) return false;
    text_ += clean;
    invalidate();
    change_.dispatch();
    return true;
}

bool TextInput::deleteBackward() {
    if (!editable_ || !isEnabled() || text_.empty()) return false;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole character goes.
    // For "é" (C3 A9) i starts at 1, moves to 0, and both bytes are erased.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    invalidate();
    change_.dispatch();
    return true;
}

void TextInput::enter() { enter_.dispatch(); }

std::string TextInput::shownText() const {
    if (!password_) return text_;
    std::string dots;
    for (std::size_t n = decodeUtf8(text_).size(); n > 0; --n) dots += "\u2022";
    return dots;
}

void TextInput::handleTouch(TouchEvent& e) {
    auto keep = self();
    if (!isEnabled() || !editable_) return;
    // touchId_ is -1 while idle. Once a finger is taken, others are ignored until that one ends.
    if (touchId_ < 0) {
        if (const Touch* t = e.getTouch(this, TouchPhase::Began); t && !touchClaimedAbove(this, t->id)) touchId_ = t->id;
        return;
    }
    for (auto& t : e.touches()) {
        if (t.id != touchId_ || t.phase != TouchPhase::Ended) continue;
        touchId_ = -1;
        // Checked again on release, because a scroller above may have claimed the touch as a drag
        // since it began.
        if (!touchClaimedAbove(this, t.id) && touchInside(t.global())) setFocus();
    }
}

void TextInput::draw() {
    Rectangle b = bg_ ? bg_->getBounds(bg_.get()) : Rectangle{};
    // Without a skin the natural size is 0 wide and the font size plus 8 high, so 28 for size 20.
    // Explicit sizes override this below.
    setActualSize(bg_ ? b.width * bg_->scaleX() : 0, bg_ ? b.height * bg_->scaleY() : float(format_.size) + 8);
    const float w = explicitWidth() ? *explicitWidth() : (bg_ ? b.width * bg_->scaleX() : 0);
    const float h = explicitHeight() ? *explicitHeight() : (bg_ ? b.height * bg_->scaleY() : float(format_.size) + 8);

    // Disabled wins over focused, and a state without its own skin falls back to the normal one.
    DisplayObject* shown = bg_.get();
    if (!isEnabled() && bgDisabled_) shown = bgDisabled_.get();
    else if (focused_ && bgFocused_) shown = bgFocused_.get();
    for (DisplayObject* o : {bg_.get(), bgDisabled_.get(), bgFocused_.get()}) {
        if (!o) continue;
        o->setVisible(o == shown);
        if (o == shown && w > 0 && h > 0) {
            o->setPosition(0, 0);
            resize(*o, w, h);
        }
    }

    const float tw = std::max(0.f, w - paddingLeft - paddingRight), th = std::max(0.f, h - paddingTop - paddingBottom);
    textField_->setFace(format_.face);
    textField_->setFontSize(format_.size);
    textField_->setColor(format_.color);
    textField_->setHAlign(format_.align);
    textField_->setVAlign(VAlign::Center);
    textField_->setBoxSize(tw, th);
    textField_->setPosition(paddingLeft, paddingTop);
    textField_->setText(shownText());
    textField_->setVisible(!text_.empty());

    if (ownPrompt_) {
        promptField_->setFace(format_.face);
        promptField_->setFontSize(format_.size);
        promptField_->setColor(0x808080);
        promptField_->setHAlign(format_.align);
        promptField_->setVAlign(VAlign::Center);
        promptField_->setBoxSize(tw, th);
        promptField_->setPosition(paddingLeft, paddingTop);
    }
    promptField_->setText(prompt_);
    promptField_->setVisible(text_.empty() && !prompt_.empty());

    caret_->setVisible(focused_);
    if (focused_) {
        Rectangle tb = text_.empty() ? Rectangle{0, 0, 0, 0} : textField_->textBounds();
        const float ch = std::min(th, float(format_.size) + 4);
        caret_->setSize(2, ch);
        caret_->setColor(format_.color);
        // The caret follows the right edge of the text. Empty text has no bounds to follow, so the
        // position then comes from the alignment.
        float cx = paddingLeft + (text_.empty() ? TextField::kPadding : tb.right());
        if (text_.empty() && format_.align == HAlign::Center) cx = paddingLeft + tw / 2;
        if (text_.empty() && format_.align == HAlign::Right) cx = paddingLeft + tw - TextField::kPadding;
        // Text wider than its box would push the caret outside. With w 200 and paddings of 10, tw
        // is 180 and x stops at 190.
        caret_->setPosition(std::min(cx, paddingLeft + tw), paddingTop + (th - ch) / 2);
    }
}

}  // namespace rt
