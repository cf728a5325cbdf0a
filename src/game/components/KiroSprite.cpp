/*
 * Holds the non-template half of KiroSprite: the report behind its typed lookups and the map of
 * components by name. The reporter is held weakly, so a sprite that outlives its library stops
 * reporting instead of calling into it.
 */
#include "game/components/KiroSprite.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace game {

namespace {
std::string nameOf(const std::type_info& t) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; on failure it gives
    // null and the raw type name is used.
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    std::free(d);
    return out;
}
}  // namespace

void KiroSprite::reportMissing(std::string_view name, const rt::DisplayObject* found, const std::type_info& wanted) const {
    auto reporter = reporter_.lock();
    if (!reporter || !*reporter) return;  // not built from a layout
    const std::string child = "child \"" + std::string(name) + "\"";
    (*reporter)(spriteName, found ? child + " is a " + nameOf(typeid(*found)) + ", not a " + nameOf(wanted)
                                  : "no " + child + " (a " + nameOf(wanted) + " was looked for)");
}

void KiroSprite::addComponent(std::shared_ptr<IKiroComponent> component) {
    if (!component) return;
    const std::string name = component->name();
    if (name.empty()) return;
    if (componentMap.count(name)) throw std::runtime_error("组件名重复");
    // The key is the name at this moment; renaming the component later does not move its entry.
    componentMap.emplace(name, std::move(component));
}

// The pointer is borrowed: the map keeps the ownership.
IKiroComponent* KiroSprite::getComponent(std::string_view name) const {
    auto it = componentMap.find(name);
    return it == componentMap.end() ? nullptr : it->second.get();
}

}  // namespace game
