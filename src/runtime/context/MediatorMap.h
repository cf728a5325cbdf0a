#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/context/Injector.h"
#include "runtime/context/Mediator.h"
#include "runtime/loop/Loop.h"

namespace rt {

// Maps view types to mediator types; keyed by a view's concrete (most derived) type.
// The display tree calls onViewAdded when a view enters the stage and onViewRemoved when
// it leaves; a view already on the stage when its type is mapped is added by the caller.
// A view has at most one mediator. A removed mediator is destroyed on a later loop turn
// (never under its own running code); with no loop, at collect() or with the map.
class MediatorMap {
public:
    explicit MediatorMap(Injector& injector, Loop* loop = nullptr);
    ~MediatorMap();  // removes every mediator still attached (onRemove runs)
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class V, class M>
    void map() {
        static_assert(std::is_base_of_v<Mediator, M>, "mediators derive from rt::Mediator");
        factories_[std::type_index(typeid(V))] = [](Injector& in) -> std::unique_ptr<Mediator> {
            return Injector::construct<M>(in);
        };
    }
    template <class V>
    bool hasMapping() const {
        return hasMapping(typeid(V));
    }
    bool hasMapping(std::type_index viewType) const { return factories_.count(viewType) != 0; }

    // Display-side hooks, typed: the view's dynamic type picks the mediator.
    template <class V>
    Mediator* onViewAdded(V& view) {
        return viewAdded(typeid(view), mostDerived(view));
    }
    template <class V>
    void onViewRemoved(V& view) {
        viewRemoved(mostDerived(view));
    }
    template <class V>
    Mediator* mediatorOf(V& view) const {
        return mediatorAt(mostDerived(view));
    }

    // Untyped hooks: `view` is the address of the most derived object of type `viewType`.
    // Returns the view's mediator (the one it already had, if any), or nullptr when its
    // type is not mapped.
    Mediator* viewAdded(std::type_index viewType, void* view);
    void viewRemoved(void* view);
    Mediator* mediatorAt(const void* view) const;

    std::size_t size() const { return live_.size(); }
    void collect();

private:
    using Retired = std::vector<std::unique_ptr<Mediator>>;

    template <class V>
    static void* mostDerived(V& view) {
        if constexpr (std::is_polymorphic_v<V>)
            return const_cast<void*>(dynamic_cast<const void*>(&view));
        else
            return const_cast<void*>(static_cast<const void*>(&view));
    }
    void retire(std::unique_ptr<Mediator> m);

    Injector& injector_;
    Loop* loop_;
    std::unordered_map<std::type_index, std::function<std::unique_ptr<Mediator>(Injector&)>> factories_;
    std::unordered_map<const void*, std::unique_ptr<Mediator>> live_;
    std::shared_ptr<Retired> retired_ = std::make_shared<Retired>();
    bool collectPosted_ = false;
};

}  // namespace rt
