#include "game/components/FendraComponents.h"

#include "game/components/ComponentConfig.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraCheck.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraItemRenderer.h"
#include "game/components/FendraList.h"
#include "game/components/FendraPanel.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraStateWithToggleValueSelector.h"
#include "game/components/FendraTab.h"
#include "game/components/FendraTextInput.h"
#include "game/components/MaskClip.h"
#include "game/components/QorpaPDParticleSystem.h"

namespace game {

namespace {
template <class T>
void add(const char* className) {
    ComponentConfig::setFactory(className, [] { return std::make_shared<T>(); });
}
}  // namespace

void FendraComponents::registerAll() {
    add<FendraStateWithToggleValueSelector>("FendraStateWithToggleValueSelector");
    add<FendraButton>("FendraButton");
    add<FendraCheck>("FendraCheck");
    add<FendraTextInput>("FendraTextInput");
    add<FendraProgressBar>("FendraProgressBar");
    add<FendraTab>("FendraTab");
    add<FendraScreenNavigator>("FendraScreenNavigator");
    add<FendraList>("FendraList");
    add<FendraImageLoader>("FendraImageLoader");
    add<FendraItemRenderer>("FendraItemRenderer");
    add<MaskClip>("MaskClip");
    add<FendraPanel>("FendraPanel");
    add<QorpaPDParticleSystem>("QorpaPDParticleSystem");
}

}  // namespace game
