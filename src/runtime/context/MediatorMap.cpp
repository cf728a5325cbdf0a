/*
 * Attaches one mediator per view address and detaches it when the view goes. A detached mediator
 * moves from live_ to retired_ and waits there for collect(), which is posted to the loop once for
 * however many retire before it runs.
 */
#include "runtime/context/MediatorMap.h"

namespace rt {

MediatorMap::MediatorMap(Injector& injector, Loop* loop) : injector_(injector), loop_(loop) {}

MediatorMap::~MediatorMap() {
    while (!live_.empty()) viewRemoved(const_cast<void*>(live_.begin()->first));
    retired_->clear();
}

Mediator* MediatorMap::viewAdded(std::type_index viewType, void* view) {
    if (auto it = live_.find(view); it != live_.end()) return it->second.get();
    auto f = factories_.find(viewType);
    if (f == factories_.end()) return nullptr;
    auto m = f->second(injector_);
    Mediator* raw = m.get();
    raw->injector_ = &injector_;
    raw->view_ = view;
    live_.emplace(view, std::move(m));  // registered first, so onRegister can find it
    // Should onRegister remove its own view, the mediator sits in retired_, so raw stays valid
    // until collect().
    raw->onRegister();
    return raw;
}

void MediatorMap::viewRemoved(void* view) {
    auto it = live_.find(view);
    if (it == live_.end()) return;
    auto m = std::move(it->second);
    // Erased before onRemove, so a nested viewRemoved() for the same view finds nothing and
    // returns.
    live_.erase(it);
    m->onRemove();
    m->connections_.clear();
    retire(std::move(m));
}

Mediator* MediatorMap::mediatorAt(const void* view) const {
    auto it = live_.find(view);
    return it == live_.end() ? nullptr : it->second.get();
}

void MediatorMap::retire(std::unique_ptr<Mediator> m) {
    retired_->push_back(std::move(m));
    if (!loop_ || collectPosted_) return;
    collectPosted_ = true;
    // Expires with the map, so a posted call that runs later leaves `this` alone.
    std::weak_ptr<Retired> weak = retired_;
    loop_->post([this, weak] {
        if (weak.lock()) collect();
    });
}

void MediatorMap::collect() {
    collectPosted_ = false;
    Retired dead = std::move(*retired_);  // destructors may retire others
    retired_->clear();
}

}  // namespace rt
