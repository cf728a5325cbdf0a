#include "game/ui/Dialog/PromptDialog.h"

#include "runtime/controls/Button.h"

namespace game {

void PromptDialog::initialize() {
    BaseDialog::initialize();
    if (noBtn_) {
        noBtn_->setVisible(false);
        noBtn_->setEnabled(false);
    }
    // A layout button stands at its centre.
    if (yesBtn_) yesBtn_->setX(actualWidth() / 2);
}

}  // namespace game
