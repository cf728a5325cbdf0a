#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/context/Command.h"
#include "runtime/context/Injector.h"
#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

// Maps signal types to command types. Mapping a signal makes it one shared instance in
// the injector (the instance already there, if it was asked for before); each dispatch
// of it builds a new command (C(Injector&) or C()), runs its execute with the dispatch's
// values, and drops it unless it chose to stay alive (Command::keepAlive).
// Commands run in the signal's dispatch, in its listener order, and finish before
// dispatch returns. An exception from execute goes to the dispatcher.
class CommandMap {
public:
    // Released commands are destroyed on a later turn of `loop`; with no loop, at
    // collect() or with the map.
    explicit CommandMap(Injector& injector, Loop* loop = nullptr);
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <class S, class C>
    void map() {
        static_assert(std::is_base_of_v<Command, C>, "commands derive from rt::Command");
        if (!injector_.hasMapping<S>()) injector_.mapSingleton<S>();
        S& signal = injector_.getInstance<S>();
        const Key k{typeid(S), typeid(C)};
        if (links_.count(k)) return;  // mapped already
        links_.emplace(k, listen<C>(signal));
    }
    template <class S, class C>
    void unmap() {
        links_.erase(Key{typeid(S), typeid(C)});
    }
    template <class S, class C>
    bool hasCommand() const {
        return links_.count(Key{typeid(S), typeid(C)}) != 0;
    }

    // Commands alive after their dispatch.
    std::size_t keptAlive() const;
    // Destroys released commands now. Not to be called from a released command's code.
    void collect();

private:
    friend class Command;
    using Key = std::pair<std::type_index, std::type_index>;
    using Kept = std::vector<std::unique_ptr<Command>>;

    template <class C, class... A>
    Connection listen(Signal<A...>& signal) {
        return signal.add([this](A... args) { run<C>(args...); });
    }

    template <class C, class... A>
    void run(A&... args) {
        std::unique_ptr<Command> cmd = Injector::construct<C>(injector_);
        cmd->injector_ = &injector_;
        cmd->map_ = this;
        C& c = static_cast<C&>(*cmd);
        struct Settle {
            CommandMap& map;
            std::unique_ptr<Command>& cmd;
            ~Settle() { map.settle(std::move(cmd)); }
        } settle{*this, cmd};
        if constexpr (requires { c.execute(args...); })
            c.execute(args...);
        else
            c.execute();
    }

    void settle(std::unique_ptr<Command> cmd);
    void scheduleCollect();

    Injector& injector_;
    Loop* loop_;
    std::map<Key, Connection> links_;
    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
    bool collectPosted_ = false;
};

}  // namespace rt
