/*
 * Writes one stat into one numbered pair of layout elements, skipping an element the layout lacks.
 */
#include "game/ui/Screen/EquipAdvancedScreen/EquipStatElements.h"

#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/display/TextField.h"

namespace game {

void EquipStatElements::put(KiroSprite& layout, GameAssetManager* assets, int n, std::int32_t stat,
                            const std::string& text) {
    const std::string k = std::to_string(n);
    if (auto* back = layout.find<FendraImageLoader>("shux_" + k)) {
        // Stat 0 hides the background, while the label is still written below: draw passes an
        // empty text, which clears the previous piece's value.
        back->setVisible(stat != 0);
        if (stat != 0 && assets) back->setSource(assets->getTexture(stat == 1 ? kAttackBack : kHpBack));
    }
    if (auto* label = layout.find<rt::TextField>("label_sx" + k)) label->setText(text);
}

}  // namespace game
