/*
 * Turns a bit mask into four check boxes and back. setMask presets the boxes, and the save button
 * reads them through mask(), dispatches the result on bcSignal and then closes.
 */
#include "game/ui/PopScreen/SteingSmeltingScreen.h"

#include <string>

#include "game/components/FendraCheck.h"
#include "game/components/FendraButton.h"
#include "game/ui/PopScreen/VipProgress.h"
#include "game/ui/base/FirstLoadLayout.h"

namespace game {

SteingSmeltingScreen::SteingSmeltingScreen() { bcSignal = creatSignal<std::int32_t>(); }

void SteingSmeltingScreen::initialize() {
    BaseUI::initialize();
    build();
}

void SteingSmeltingScreen::build() {
    // Both setMask and initialize come here, in either order; the first call builds, and the
    // second must not, or it would replace the preset boxes and wire the button again.
    if (layout()) return;
    buildLayout(FirstLoadLayout::kLibrary, "spr_SetingPanel");
    onTap(find<FendraButton>("btn_bc"), [this] {
        bcSignal->dispatch(mask());
        close();
    });
}

FendraCheck* SteingSmeltingScreen::check(int k) const { return find<FendraCheck>("Check_" + std::to_string(k)); }

void SteingSmeltingScreen::setMask(std::int32_t value) {
    build();
    const auto checks = smeltChecks(value);
    for (int k = 0; k < 4; ++k)
        if (auto* c = check(k)) c->setSelected(checks[std::size_t(k)]);
}

std::int32_t SteingSmeltingScreen::mask() const {
    // Starts all false, so a box the layout lacks counts as unchecked.
    std::array<bool, 4> checked{};
    for (int k = 0; k < 4; ++k)
        if (auto* c = check(k)) checked[std::size_t(k)] = c->isSelected();
    return smeltMask(checked);
}

}  // namespace game
