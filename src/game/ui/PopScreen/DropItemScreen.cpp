#include "game/ui/PopScreen/DropItemScreen.h"

#include <string>

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/components/KiroSprite.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Item.h"
#include "game/shell/Config.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

DropItemScreen::DropItemScreen() = default;

void DropItemScreen::initialize() {
    BaseUI::initialize();
    spr_ = FirstLoadLayout::buildInto(*this, assetManager, "spr_DropItemScreen");
    rt::Rectangle b = spr_->getBounds(this);
    setPivotX(b.width / 2);
    setPivotY(b.height / 2);
    ok_ = spr_->getChild<rt::Button>("btn_queding");
    if (ok_) listeners() += ok_->onTriggered().add([this] { onClose(); });
    // Rows go into the layout's list holder.
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        spr_->getChildByName("list") ? spr_->getChildByName("list")->self() : nullptr);
    list_ = holder ? holder : spr_;
}

void DropItemScreen::addedToStage() {
    BaseUI::addedToStage();
    if (services())
        if (auto* s = services()->effectSignal()) s->dispatch("getItem");
    setAlpha(0);
    if (tweens()) tweens()->to(*this, 0.5, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

void DropItemScreen::draw(Row& row) {
    if (!row.label) {
        row.label = std::make_shared<rt::TextField>(440, kRowHeight, "", Config::fontName, 24, 0xffffff);
        row.label->setY(float(rows_.size() - 1) * kRowHeight);
        row.label->setAlpha(0);
        if (list_) list_->addChild(row.label);
        if (tweens()) tweens()->to(*row.label, 1, {{rt::Prop::Alpha, 1}});
        else row.label->setAlpha(1);
    }
    row.label->setText(std::string(row.item->Name()) + "x" + std::to_string(row.count));
}

void DropItemScreen::setCollection(const Item* item, std::int32_t count) {
    if (!item) return;
    for (auto& r : rows_)
        if (r.item->ItemID() == item->ItemID()) {
            r.count += count;
            draw(r);
            return;
        }
    rows_.push_back(Row{item, count, nullptr});
    draw(rows_.back());
}

void DropItemScreen::onClose() {
    auto keep = self();
    removeFromParent();  // off the pop-up layer; kept for the next drop
    for (auto& r : rows_)
        if (r.label) r.label->removeFromParent();
    rows_.clear();
    if (tweens()) tweens()->resume(kResumeDelay);
}

}  // namespace game
