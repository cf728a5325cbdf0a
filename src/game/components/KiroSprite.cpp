#include "game/components/KiroSprite.h"

#include <stdexcept>

namespace game {

void KiroSprite::addComponent(std::shared_ptr<IKiroComponent> component) {
    if (!component) return;
    const std::string name = component->name();
    if (name.empty()) return;
    if (componentMap.count(name)) throw std::runtime_error("组件名重复");
    componentMap.emplace(name, std::move(component));
}

IKiroComponent* KiroSprite::getComponent(std::string_view name) const {
    auto it = componentMap.find(name);
    return it == componentMap.end() ? nullptr : it->second.get();
}

}  // namespace game
