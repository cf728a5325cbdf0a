/*
 * Draws a plain panel with the class name on it and takes itself off the pop-up layer when a touch
 * on it ends.
 */
#include "game/ui/PopScreen/PlaceholderPopScreen.h"

#include "game/manager/ViewServices.h"
#include "game/shell/Config.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"

namespace game {

void PlaceholderPopScreen::initialize() {
    BaseUI::initialize();
    addChild(std::make_shared<rt::Quad>(480, 240, 0x283040));
    auto label = std::make_shared<rt::TextField>(480, 60, className, Config::fontName, 30, 0xffffff);
    label->setHAlign(rt::HAlign::Center);
    label->setName("label_name");
    label->setY(90);
    addChild(label);
    listeners() += onTouch().add([this](rt::TouchEvent& e) {
        if (e.getTouch(this, rt::TouchPhase::Ended)) close();
    });
}

void PlaceholderPopScreen::close() {
    // Acts only while this is still a registered pop-up, so a second tap or a call without
    // services does nothing.
    if (auto* s = services(); s && s->popUps().isPopUp(this)) s->popUps().removePopUp(this, false);
}

}  // namespace game
