/*
 * Turns the stage's added and removed signals into mediator map calls, and walks trees that were
 * on the stage before those signals were heard.
 */
#include "runtime/context/StageMediatorBinder.h"

#include <typeindex>

namespace rt {

StageMediatorBinder::StageMediatorBinder(Stage& stage, MediatorMap& map) : map_(map), stage_(stage) {
    connections_ += stage.objectAdded().add([this](DisplayObject& o) {
        if (map_.hasMapping(std::type_index(typeid(o)))) map_.onViewAdded(o);
    });
    connections_ += stage.objectRemoved().add([this](DisplayObject& o) { map_.onViewRemoved(o); });
}

void StageMediatorBinder::addExisting(DisplayObject& root) {
    if (root.stage() != &stage_) return;
    if (map_.hasMapping(std::type_index(typeid(root)))) map_.onViewAdded(root);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&root)) {
        // Walks a local list, as a mediator's onRegister may change the children.
        auto kids = c->children();
        for (auto& k : kids) addExisting(*k);
    }
}

}  // namespace rt
