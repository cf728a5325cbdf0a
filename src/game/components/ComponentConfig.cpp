/*
 * Turns a layout key into a component in two steps: a fixed prefix table gives the class entry,
 * and the registry's factory map gives the instance. A factory must be set before create is asked
 * for its class. Keys without an entry and classes without a factory both yield null, which
 * callers must handle.
 */
#include "game/components/ComponentConfig.h"

#include "game/components/IKiroComponent.h"

namespace game {

const std::vector<ComponentClass>& ComponentConfig::entries() {
    static const std::vector<ComponentClass> table = {
        {"comp_fendrals_StateSelector", "FendraStateWithToggleValueSelector"},
        {"comp_fendrals_button", "FendraButton"},
        {"comp_fendrals_check", "FendraCheck"},
        {"comp_fendrals_input", "FendraTextInput"},
        {"comp_fendrals_progressbar", "FendraProgressBar"},
        {"comp_fendrals_tab", "FendraTab"},
        {"comp_fendrals_screen", "FendraScreenNavigator"},
        {"comp_fendrals_list", "FendraList"},
        {"comp_fendrals_imageloader", "FendraImageLoader"},
        {"comp_fendrals_itemrenderer", "FendraItemRenderer"},
        {"comp_qorpa_maskclip", "MaskClip"},
        {"comp_fendrals_panel", "FendraPanel"},
        {"comp_qorpa_pd", "QorpaPDParticleSystem"},
    };
    return table;
}

// The first match in table order wins, so "comp_fendrals_button_ok" gives FendraButton. A new
// prefix that extends an existing one must stand above it, or the shorter one takes its keys.
const ComponentClass* ComponentConfig::getComponentClass(std::string_view key) {
    for (const auto& e : entries())
        if (key.starts_with(e.prefix)) return &e;
    return nullptr;
}

bool ComponentConfig::setFactory(std::string_view className, Factory make) {
    for (const auto& e : entries())
        if (e.className == className) {
            factories_[std::string(className)] = std::move(make);
            return true;
        }
    return false;
}

void ComponentConfig::clearFactory(std::string_view className) {
    if (auto it = factories_.find(className); it != factories_.end()) factories_.erase(it);
}

std::shared_ptr<IKiroComponent> ComponentConfig::create(const ComponentClass& cls) const {
    auto it = factories_.find(cls.className);
    // The second test covers an empty function stored by setFactory, which would throw if called.
    return it != factories_.end() && it->second ? it->second(services_) : nullptr;
}

}  // namespace game
