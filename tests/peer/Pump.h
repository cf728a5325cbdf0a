#pragma once
#include <functional>

#include "runtime/loop/Loop.h"

namespace testpeer {

// Turns the loop (polling the sockets, no time passing) until `done` holds, at most
// `maxTurns` times. Loopback I/O needs turns, not time, so tests never sleep.
inline bool turnUntil(rt::Loop& loop, const std::function<bool()>& done, int maxTurns = 5000) {
    for (int i = 0; i < maxTurns; ++i) {
        if (done()) return true;
        loop.turn();
    }
    return done();
}

// Turns the loop a fixed number of times, to let whatever is in flight land.
inline void settle(rt::Loop& loop, int turns = 50) {
    for (int i = 0; i < turns; ++i) loop.turn();
}

}  // namespace testpeer
