/*
 * Draws chat lines and reports button presses by name. New lines are taken from the caller's
 * queue, added hidden to a sprite inside the panel, and placed and revealed together by a delayed
 * showLines. lines_ and the sprite's children must stay in step: a line is added to both and
 * dropped from both.
 */
#include "game/ui/Screen/ChatScreen/ChatScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraPanel.h"
#include "game/components/FendraTextInput.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/ViewServices.h"
#include "runtime/display/RichText.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace game {

ChatScreen::ChatScreen() : BaseScreen(NAME) { btnSignal = creatSignal<std::string>(); }

void ChatScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& layout = buildLayout(kLayout, "spr_chatScreen");
    panel_ = find<FendraPanel>("chatPanel");
    template_ = find<rt::TextField>("Chattext");
    input_ = find<FendraTextInput>("chatInfo");
    send_ = find<FendraButton>("Btn_fs");
    if (template_) {
        // Serves only as a model for the real lines, so it is never shown itself; the panel takes
        // over its size.
        template_->setVisible(false);
        if (panel_) panel_->setSize(template_->boxWidth(), template_->boxHeight());
    }
    if (panel_) {
        inner_ = std::make_shared<rt::Sprite>();
        panel_->addContent(inner_);
    }
    if (input_) input_->setMaxChars(kMaxChars);
    layout.forEach<FendraButton>([this](FendraButton& b) {
        // Copied into the handler, so the press does not depend on the button object.
        const std::string name = b.name();
        onTap(&b, [this, name] { btnSignal->dispatch(name); });
    });
}

// Only the name sits inside the font tag; the guild prefix and the message keep the field's own
// colour. A guild line from Ann saying hi reads "[公会]", then "Ann: " in the name colour, then
// "hi".
std::string ChatScreen::lineMarkup(const ChatInfo& line) {
    const std::string message = rt::RichText::escape(line.CszMessage);
    if (line.Ctype == kNotice) return message;
    std::string text = line.Ctype == kGuild ? kGuildPrefix : "";
    text += "<font face=\"" + rt::RichText::escape(Config::fontName) + "\" color=\"" + kNameColor + "\">" +
            rt::RichText::escape(line.CszName) + ": </font>";
    return text + message;
}

void ChatScreen::setChatInfo(std::vector<ChatInfo>& queue) {
    // Returns before the queue is touched, so lines that come too early stay there for a later
    // call.
    if (!isInitialized() || !inner_ || !template_) return;
    const std::vector<ChatInfo> batch = std::move(queue);
    // A moved-from vector is not guaranteed to be empty, so the clear makes sure no line is drawn
    // twice.
    queue.clear();
    for (const ChatInfo& line : batch) {
        auto t = std::make_shared<rt::TextField>(template_->boxWidth(), template_->boxHeight(), std::string(),
                                                 template_->face(), template_->fontSize(), template_->color());
        t->setHAlign(template_->hAlign());
        t->setWordWrap(true);
        t->setAutoSize(rt::AutoSize::Vertical);
        t->setRichText(true);
        t->setText(lineMarkup(line));
        // Its position is not known yet; shown now, it would lie at the top over the other lines.
        t->setVisible(false);
        inner_->addChild(t);
        lines_.push_back(std::move(t));
        // The oldest line goes as soon as there is one too many, so a batch of 25 leaves its last
        // 20.
        if (lines_.size() > kKeptLines) {
            lines_.front()->removeFromParent();
            lines_.pop_front();
        }
    }
    // Without services nothing is scheduled and the new lines stay hidden.
    if (const auto* s = services()) life().delayedCall(s->tweens(), kShowCall, kShowDelay, [this] { showLines(); });
}

// Places all kept lines anew, since dropping old ones moves the rest up. Heights of 24, 48 and 24
// put them at 0, 24 and 72.
void ChatScreen::showLines() {
    float y = 0;
    for (const auto& t : lines_) {
        t->textBounds();  // lays the text out, which sets its height
        t->setY(y);
        t->setVisible(true);
        y += t->boxHeight();
    }
    if (!panel_) return;
    // The lines have moved and may have grown, so the panel is told before its largest scroll
    // position is read.
    panel_->invalidate();
    // The last line ends at the panel's bottom once the lines outgrow it.
    panel_->setScrollPosition(0, panel_->maxVerticalScrollPosition());
}

// Negative values count as 0. With 3 seconds left the button reads "(3)" and cannot be pressed.
void ChatScreen::showCooldown(std::int32_t secondsLeft) {
    if (!send_) return;
    send_->setLabel(secondsLeft <= 0 ? std::string(kSendLabel) : "(" + std::to_string(secondsLeft) + ")");
    send_->setEnabled(secondsLeft <= 0);
}

}  // namespace game
