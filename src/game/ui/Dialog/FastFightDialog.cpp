/*
 * Fills the report's title and body: initialize() sets the fast-fight title, which setheadText()
 * can then replace, and the body is set as rich text.
 */
#include "game/ui/Dialog/FastFightDialog.h"

#include "game/components/KiroSprite.h"
#include "runtime/display/TextField.h"

namespace game {

void FastFightDialog::initialize() {
    BaseDialog::initialize();
    title_ = find<rt::TextField>("Pane_name");
    if (title_) title_->setText(kFastTitle);
}

void FastFightDialog::setheadText(int value) {
    // Before initialize() title_ is null and the call does nothing.
    if (!title_) return;
    if (value == 1) title_->setText(kFastTitle);
    else if (value == 2) title_->setText(kOfflineTitle);
}

void FastFightDialog::containText(const std::string& text) {
    if (!contain_) return;
    contain_->setRichText(true);
    contain_->setText(text);
}

}  // namespace game
