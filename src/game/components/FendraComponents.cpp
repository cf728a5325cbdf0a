/*
 * Fills a component registry with one factory per layout class, so that code holding only a class
 * name can create the component. Each factory is a small function without captures that
 * make_shared's a new instance on every call. Services arrive when an instance is created, not
 * when it is registered, so later changes to the registry's services reach later components.
 */
#include "game/components/FendraComponents.h"

#include <type_traits>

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
// T must derive from IKiroComponent. The name must match a className in ComponentConfig's table
// exactly, since setFactory refuses others and its result is not checked here.
template <class T>
void add(ComponentConfig& registry, const char* className) {
    registry.setFactory(className, [](const ComponentServices& services) -> std::shared_ptr<IKiroComponent> {
        // Decided at compile time: FendraButton has a constructor taking services and receives
        // them, while FendraItemRenderer has none and is default-constructed.
        if constexpr (std::is_constructible_v<T, const ComponentServices&>) return std::make_shared<T>(services);
        else return std::make_shared<T>();
    });
}
}  // namespace

void FendraComponents::registerAll(ComponentConfig& r) {
    add<FendraStateWithToggleValueSelector>(r, "FendraStateWithToggleValueSelector");
    add<FendraButton>(r, "FendraButton");
    add<FendraCheck>(r, "FendraCheck");
    add<FendraTextInput>(r, "FendraTextInput");
    add<FendraProgressBar>(r, "FendraProgressBar");
    add<FendraTab>(r, "FendraTab");
    add<FendraScreenNavigator>(r, "FendraScreenNavigator");
    add<FendraList>(r, "FendraList");
    add<FendraImageLoader>(r, "FendraImageLoader");
    add<FendraItemRenderer>(r, "FendraItemRenderer");
    add<MaskClip>(r, "MaskClip");
    add<FendraPanel>(r, "FendraPanel");
    add<QorpaPDParticleSystem>(r, "QorpaPDParticleSystem");
}

}  // namespace game
