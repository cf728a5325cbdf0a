#pragma once
#include <functional>
#include <string>

#include "runtime/storage/AppDirectories.h"

namespace rt {

class Console;
class DisplayEngine;
class DisplayObjectContainer;
class KeyValueStore;
class Loop;
class MemoryReport;
class TtfFontProvider;

// What a program hands to the game module it runs: its loop, the display engine of its
// window, the display object that becomes the game's parent, the "config" store, the font
// service, the console, the two directories and the memory report. Both sides are built over one runtime
// library, so these are the program's own objects, not copies.
struct GameModuleHost {
    int version = 1;
    Loop* loop = nullptr;
    DisplayEngine* engine = nullptr;
    DisplayObjectContainer* parent = nullptr;
    KeyValueStore* config = nullptr;
    TtfFontProvider* fonts = nullptr;
    Console* console = nullptr;
    AppDirectories directories;
    // Where the game adds what its own parts hold (the console's "memory").
    MemoryReport* memory = nullptr;
    // Told what the game reached: "login" once its login screen is drawn.
    std::function<void(const std::string& what)> reached;
};

// The module's two entries (extern "C"): start gives the running game (null when the
// host's version is not its own), stop ends it.
inline constexpr int kGameModuleVersion = 1;
inline constexpr const char* kGameModuleStart = "game_module_start";
inline constexpr const char* kGameModuleStop = "game_module_stop";
using GameModuleStart = void* (*)(const GameModuleHost* host);
using GameModuleStop = void (*)(void* game);

}  // namespace rt
