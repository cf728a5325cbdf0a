/*
 * Shows a text as a toast whose life is a chain of tween callbacks: initialize() starts MoveIn(),
 * its completion calls MoveOut(), and the completion of that calls close(), which disposes the
 * message. The text is kept in text_, so it can be set before the label exists.
 */
#include "game/ui/Message/BaseMessage.h"

#include "game/components/KiroSprite.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

BaseMessage::BaseMessage(GameAssetManager* assets, std::string symbol) : symbol_(std::move(symbol)) {
    assetManager = assets;
    setTouchable(false);
}

void BaseMessage::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, symbol_);
    label_ = find<rt::TextField>("label_text");
    if (label_) label_->setText(text_);
    MoveIn();
}

void BaseMessage::containText(const std::string& text) {
    text_ = text;
    if (label_) label_->setText(text);
}

void BaseMessage::MoveIn() {
    setAlpha(0);
    if (!steadyTweens()) return;
    steadyTweens()->to(*this, 1, {{rt::Prop::Alpha, 1}}, rt::TweenOptions().onComplete([this] { MoveOut(); }));
}

void BaseMessage::MoveOut() {
    if (!steadyTweens()) return close();
    steadyTweens()->to(*this, 1, {{rt::Prop::Alpha, 0}},
                       rt::TweenOptions().transition("easeinquad").onComplete([this] { close(); }));
}

void BaseMessage::close() { dispose(); }

void BaseMessage::dispose() {
    if (isDisposed()) return;
    // Leaving the parent may release the last owner, so the object holds itself until the base has
    // finished.
    auto keep = self();
    BaseUI::dispose();  // leaving its parent takes it off the pop-up layer
}

}  // namespace game
