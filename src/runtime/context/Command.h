#pragma once
#include "runtime/signal/Connection.h"

namespace rt {

class CommandMap;
class Injector;

// Base of every command. The command map makes a new one for each dispatch of its
// signal, gives it the injector and calls its `execute` with the dispatch's values (or
// with none, when its execute takes none); the object then goes, unless it called
// keepAlive() to live on through listeners of its own, which it keeps in connections().
class Command {
public:
    virtual ~Command() = default;

protected:
    Injector& injector() const { return *injector_; }
    // Stay alive after execute returns, owned by the command map.
    void keepAlive() { keep_ = true; }
    // No longer needed: the listeners in connections() go at once, the object itself
    // on a later loop turn (never under its own running code).
    void release();
    ConnectionBag& connections() { return connections_; }

private:
    friend class CommandMap;
    Injector* injector_ = nullptr;
    CommandMap* map_ = nullptr;
    bool keep_ = false;
    bool released_ = false;
    ConnectionBag connections_;
};

}  // namespace rt
