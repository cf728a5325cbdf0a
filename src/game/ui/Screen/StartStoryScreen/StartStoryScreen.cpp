#include "game/ui/Screen/StartStoryScreen/StartStoryScreen.h"

#include "game/ground/KelConstant.h"
#include "runtime/display/Quad.h"

namespace game {

void StartStoryScreen::initialize() {
    BaseScreen::initialize();
    addContainChild(std::make_shared<rt::Quad>(float(KelConstant::StageWidth), float(KelConstant::StageHeight), 0x000000));
}

}  // namespace game
