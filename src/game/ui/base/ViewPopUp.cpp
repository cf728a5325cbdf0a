/*
 * Hosts a ready-made part as the pop-up's content and, on initialisation, takes its size from that
 * part's bounds measured in the pop-up's own coordinates.
 */
#include "game/ui/base/ViewPopUp.h"

#include "game/components/KiroSprite.h"

namespace game {

ViewPopUp::ViewPopUp(rt::DisplayObjectPtr part) {
    if (!part) return;
    if (auto sprite = std::dynamic_pointer_cast<KiroSprite>(part)) adoptLayout(sprite);
    addChild(std::move(part));
}

void ViewPopUp::initialize() {
    BaseUI::initialize();
    if (numChildren() == 0) return;
    const rt::Rectangle b = getChildAt(0)->getBounds(this);
    setSize(b.width, b.height);
}

}  // namespace game
