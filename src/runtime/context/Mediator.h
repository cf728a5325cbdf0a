#pragma once
#include "runtime/signal/Connection.h"

namespace rt {

class Injector;
class MediatorMap;

// Base of every mediator: lives while its view is on the stage. onRegister runs once it
// is attached; onRemove when the view leaves, after which the listeners kept in
// connections() go. The destructor must not touch the view (it may be gone by then).
class Mediator {
public:
    virtual ~Mediator() = default;
    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    Injector& injector() const { return *injector_; }
    void* viewPointer() const { return view_; }
    ConnectionBag& connections() { return connections_; }

private:
    friend class MediatorMap;
    Injector* injector_ = nullptr;
    void* view_ = nullptr;
    ConnectionBag connections_;
};

// A mediator of views of exactly type V.
template <class V>
class MediatorOf : public Mediator {
protected:
    V& view() const { return *static_cast<V*>(viewPointer()); }
};

}  // namespace rt
