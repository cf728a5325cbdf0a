#include "game/ui/PopScreen/SteingSmeltingScreen.h"

#include <string>

#include "game/components/FendraCheck.h"
#include "game/components/KiroSprite.h"
#include "game/manager/ViewServices.h"
#include "game/ui/PopScreen/VipProgress.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/PopUpManager.h"

namespace game {

SteingSmeltingScreen::SteingSmeltingScreen() { bcSignal = creatSignal<std::int32_t>(); }

void SteingSmeltingScreen::initialize() {
    BaseUI::initialize();
    build();
}

void SteingSmeltingScreen::build() {
    if (spr_) return;
    spr_ = FirstLoadLayout::buildInto(*this, assetManager, "spr_SetingPanel");
    if (auto* save = spr_->getButton("btn_bc"))
        listeners() += save->onTriggered().add([this] {
            bcSignal->dispatch(mask());
            if (auto* s = services(); s && s->popUps().isPopUp(this)) s->popUps().removePopUp(this, false);
        });
}

FendraCheck* SteingSmeltingScreen::check(int k) const {
    return spr_ ? spr_->getButton<FendraCheck>("Check_" + std::to_string(k)) : nullptr;
}

void SteingSmeltingScreen::setMask(std::int32_t value) {
    build();
    const auto checks = smeltChecks(value);
    for (int k = 0; k < 4; ++k)
        if (auto* c = check(k)) c->setSelected(checks[std::size_t(k)]);
}

std::int32_t SteingSmeltingScreen::mask() const {
    std::array<bool, 4> checked{};
    for (int k = 0; k < 4; ++k)
        if (auto* c = check(k)) checked[std::size_t(k)] = c->isSelected();
    return smeltMask(checked);
}

}  // namespace game
