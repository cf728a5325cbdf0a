#pragma once
#include <functional>

#include "game/ground/ConfigState.h"

namespace rt {
class Console;
class DisplayEngine;
class KeyValueStore;
class Loop;
class TtfFontProvider;
}  // namespace rt

namespace game {

// What the start-up is given by the program that runs it: the loop, the display engine
// of the window (or of a headless test), the "config" store, the font service, the
// console, the keep-awake switch and the client's start values (its directories, above
// all). Any of the optional ones may be absent in tests.
struct StartupEnvironment {
    rt::Loop& loop;
    rt::DisplayEngine& engine;
    rt::KeyValueStore* config = nullptr;
    rt::TtfFontProvider* fonts = nullptr;
    rt::Console* console = nullptr;
    std::function<void()> keepAwake;
    ConfigState settings = {};
};

}  // namespace game
