/*
 * Builds a dialog from a layout symbol, wires the buttons it finds and fades it in over one
 * second. A tap runs the stored callback and then close(), which also disposes the dialog. The
 * text setters write straight to the fields, so they take effect only after initialize() has found
 * them.
 */
#include "game/ui/Dialog/BaseDialog.h"

#include "game/components/KiroSprite.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

BaseDialog::BaseDialog(GameAssetManager* assets, std::string symbol) : symbol_(std::move(symbol)) {
    assetManager = assets;
}

void BaseDialog::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, symbol_);
    head_ = hasHeadAndNo() ? find<rt::TextField>("head") : nullptr;
    contain_ = find<rt::TextField>("contain");
    yesBtn_ = find<rt::Button>("yes");
    noBtn_ = hasHeadAndNo() ? find<rt::Button>("no") : nullptr;
    if (yesBtn_) yesBtn_->setLabel("确定");
    if (noBtn_) noBtn_->setLabel("取消");
    onTap(yesBtn_, [this] { onYes(); });
    onTap(noBtn_, [this] { onNo(); });
    setAlpha(0);
    if (steadyTweens()) steadyTweens()->to(*this, 1, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

void BaseDialog::containText(const std::string& text) {
    if (contain_) contain_->setText(text);
}
void BaseDialog::headText(const std::string& text) {
    if (head_) head_->setText(text);
}

void BaseDialog::onYes() {
    // The callback may drop the last owner of the dialog; this reference keeps it alive until
    // close() has returned.
    auto keep = self();
    if (yes_) yes_();
    close();
}

void BaseDialog::onNo() {
    auto keep = self();
    if (no_) no_();
    close();
}

void BaseDialog::close() {
    auto keep = self();
    BaseUI::close();
    dispose();  // used once
}

}  // namespace game
