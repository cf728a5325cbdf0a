#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/skill/RecycledObject.h"

namespace game {

// The free list of one concrete class (last in, first out).
struct RecycledHome {
    std::vector<std::unique_ptr<RecycledObject>> idle;
};

// Gives a taken object back to the pool when its holder lets it go.
struct RecycledReturn {
    void operator()(RecycledObject* object) const;
};
// A pooled object in use: dropping it gives it back (RecyledObjectManager::Destory).
template <class T>
using Recycled = std::unique_ptr<T, RecycledReturn>;

// The process-wide registry of free lists, one per concrete class. Lists are made on the
// first return of their class, grow without limit and are never emptied; idle objects live
// to the end of the run. Taking and returning are constant-time once a class's list exists.
class RecyledObjectManager {
public:
    // The most recently returned idle object of exactly T, or a new T. Not initialised:
    // the caller calls initData next.
    template <class T>
    static Recycled<T> New() {
        static RecycledHome& home = homeOf(typeid(T));
        if (home.idle.empty()) {
            auto made = std::make_unique<T>();
            made->home_ = &home;
            return Recycled<T>(made.release());
        }
        RecycledObject* object = home.idle.back().release();
        home.idle.pop_back();
        return Recycled<T>(static_cast<T*>(object));
    }

    // Cleans the object (destoryData) and files it under its own concrete class; nothing
    // for none. An object must be given back once.
    template <class T>
    static void Destory(Recycled<T>&& object) {
        object.reset();
    }
    static void Destory(RecycledObject* object);

    // Idle objects of exactly T (tests).
    template <class T>
    static std::size_t idleCount() {
        return homeOf(typeid(T)).idle.size();
    }

private:
    static RecycledHome& homeOf(const std::type_info& type);
};

}  // namespace game
