/*
 * Connects every button directly under the layout to one signal that carries the button's name.
 * boostType is a separate static lookup that turns such a name into a number.
 */
#include "game/ui/PopScreen/GreatWaterWayGuWuScreen.h"

#include <array>

#include "game/components/KiroSprite.h"
#include "game/manager/LocalAssetManager.h"
#include "runtime/controls/Button.h"

namespace game {

GreatWaterWayGuWuScreen::GreatWaterWayGuWuScreen() { btnSignal = creatSignal<std::string>(); }

std::int32_t GreatWaterWayGuWuScreen::boostType(const std::string& button) {
    static constexpr std::array<const char*, 6> kTypes = {"btn_gj10", "btn_gj25", "btn_gj45",
                                                          "btn_sm10", "btn_sm25", "btn_sm45"};
    // The position in the table is the result, so the order of kTypes must not change: "btn_sm10"
    // sits at index 3 and returns 3.
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (button == kTypes[i]) return std::int32_t(i);
    return -1;
}

void GreatWaterWayGuWuScreen::initialize() {
    BaseUI::initialize();
    // Shown over a screen of its group, whose loaded library it shares.
    if (!localAsset && LocalAssetManager::hasLoaclAsset(kGroup)) localAsset = LocalAssetManager::getLoaclAsset(kGroup, NAME);
    KiroSprite& root = buildLayout(kLayout, "spr_greatWaterWayInspireScreen");
    for (int i = 0; i < root.numChildren(); ++i)
        if (auto* b = dynamic_cast<rt::Button*>(root.getChildAt(i))) {
            const std::string name = b->name();
            onTap(b, [this, name] {
                // Raised before the close check, so listeners hear "btn_close" as well.
                btnSignal->dispatch(name);
                if (name == kClose) close();
            });
        }
}

}  // namespace game
