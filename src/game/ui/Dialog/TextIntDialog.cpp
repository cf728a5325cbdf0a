/*
 * Adds a text input to the dialog and hands its content to the callback on yes; a length limit set
 * early waits in pendingMax_ until initialize() finds the input.
 */
#include "game/ui/Dialog/TextIntDialog.h"

#include "game/components/KiroSprite.h"
#include "game/utils/StringUtils.h"
#include "runtime/controls/TextInput.h"

namespace game {

void TextIntDialog::initialize() {
    BaseDialog::initialize();
    input_ = find<rt::TextInput>("input");
    if (input_ && pendingMax_ >= 0) input_->setMaxChars(pendingMax_);
}

void TextIntDialog::yesFunction(std::function<void()> fn) {
    // Both callback setters write yesText_, so the last one called wins; an empty fn leaves it
    // empty, and onYes() then returns early.
    yesText_ = fn ? [fn](const std::string&) { fn(); } : std::function<void(const std::string&)>();
}

void TextIntDialog::setMaxChars(int n) {
    pendingMax_ = n;
    if (input_) input_->setMaxChars(n);
}

int TextIntDialog::maxChars() const { return input_ ? input_->maxChars() : pendingMax_; }

void TextIntDialog::onYes() {
    if (!yesText_ || !input_ || !StringUtils::NotEmpty(input_->text())) return;  // stays open
    auto keep = self();
    yesText_(input_->text());
    close();
}

}  // namespace game
