#include "game/skill/RecyledObjectManager.h"

#include <unordered_map>

namespace game {
namespace {

// Never destroyed: an object handed back while statics are being torn down still finds it.
std::unordered_map<std::type_index, RecycledHome>& registry() {
    static auto* lists = new std::unordered_map<std::type_index, RecycledHome>();
    return *lists;
}

}  // namespace

void RecycledReturn::operator()(RecycledObject* object) const { RecyledObjectManager::Destory(object); }

RecycledHome& RecyledObjectManager::homeOf(const std::type_info& type) { return registry()[std::type_index(type)]; }

void RecyledObjectManager::Destory(RecycledObject* object) {
    if (!object) return;
    // Found once per object: the list of its own class, never that of a base class.
    if (!object->home_) object->home_ = &homeOf(typeid(*object));
    object->destoryData();
    object->home_->idle.emplace_back(object);
}

}  // namespace game
