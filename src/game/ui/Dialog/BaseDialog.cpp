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

void BaseDialog::buildLayout() {
    spr_ = FirstLoadLayout::build(assetManager, symbol_);
    addChild(spr_);
    rt::Rectangle b = spr_->getBounds(this);
    setSize(b.width, b.height);
    head_ = hasHeadAndNo() ? spr_->getTextField("head") : nullptr;
    contain_ = spr_->getTextField("contain");
    yesBtn_ = spr_->getChild<rt::Button>("yes");
    noBtn_ = hasHeadAndNo() ? spr_->getChild<rt::Button>("no") : nullptr;
    if (yesBtn_) {
        yesBtn_->setLabel("确定");
        listeners() += yesBtn_->onTriggered().add([this] { onYes(); });
    }
    if (noBtn_) {
        noBtn_->setLabel("取消");
        listeners() += noBtn_->onTriggered().add([this] { onNo(); });
    }
    setAlpha(0);
    if (steadyTweens()) steadyTweens()->to(*this, 1, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

void BaseDialog::initialize() {
    BaseUI::initialize();
    buildLayout();
}

void BaseDialog::containText(const std::string& text) {
    if (contain_) contain_->setText(text);
}
void BaseDialog::headText(const std::string& text) {
    if (head_) head_->setText(text);
}

void BaseDialog::onYes() {
    auto keep = self();
    if (yes_) yes_();
    MoveOut();
}

void BaseDialog::onNo() {
    auto keep = self();
    if (no_) no_();
    MoveOut();
}

void BaseDialog::MoveOut() {
    auto keep = self();
    dispose();  // leaving its parent takes it off the pop-up layer
}

}  // namespace game
