/*
 * Builds the base screen first, then adds its class name to the content as a centred label, 720
 * wide, at y 600.
 */
#include "game/ui/base/PlaceholderScreen.h"

#include "game/shell/Config.h"
#include "runtime/display/TextField.h"

namespace game {

void PlaceholderScreen::initialize() {
    BaseScreen::initialize();
    auto label = std::make_shared<rt::TextField>(720, 80, className, Config::fontName, 36, 0xffffff);
    label->setHAlign(rt::HAlign::Center);
    label->setName("label_name");
    label->setY(600);
    addContainChild(label);
}

}  // namespace game
