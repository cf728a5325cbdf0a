#pragma once
#include <memory>
#include <string>

#include "runtime/platform/GameModuleHost.h"
#include "runtime/platform/MemoryReport.h"
#include "runtime/signal/Connection.h"
#include "runtime/storage/AppDirectories.h"

namespace rt {

class Console;
class DesktopPlatform;
class DisplayEngine;
class FrameTrace;
class KeyValueStore;
class Loop;
class SdlWindow;
class TtfFontProvider;

// What a desktop program opens before any game code: the console and the "config" store in
// the storage directory, a portrait window fitted to the desktop, the CJK font service, the
// display engine driven by the loop, and the desktop platform. The client and the launcher
// both open it; the game is handed its objects through host(). Closed in reverse, the
// display tree before the window. With the frame trace asked for (see FrameTrace) the loop
// records its turns there, and the kit each picture presented. The console's "memory"
// (after "trim", the allocator first gives back its free pages) logs what the memory holds.
class DesktopWindowKit {
public:
    DesktopWindowKit(Loop& loop, AppDirectories directories);
    ~DesktopWindowKit();
    DesktopWindowKit(const DesktopWindowKit&) = delete;
    DesktopWindowKit& operator=(const DesktopWindowKit&) = delete;

    // False (logged) when no window can be opened.
    bool open(int designWidth, int designHeight);
    // Frames stop being drawn: the first step of a program's teardown.
    void stopFrames() { frames_.clear(); }

    // The objects a game started under `parent` takes.
    GameModuleHost host(DisplayObjectContainer& parent) const;

    const AppDirectories& directories() const { return dirs_; }
    Console& console() { return *console_; }
    KeyValueStore& config() { return *config_; }
    SdlWindow& window() { return *window_; }
    DisplayEngine& engine() { return *engine_; }
    DesktopPlatform& platform() { return *platform_; }
    MemoryReport& memory() { return *memory_; }
    bool opened() const { return window_ != nullptr; }

private:
    Loop& loop_;
    AppDirectories dirs_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<KeyValueStore> config_;
    std::unique_ptr<TtfFontProvider> fonts_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<DisplayEngine> engine_;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<FrameTrace> trace_;
    ConnectionBag frames_;
    std::unique_ptr<MemoryReport> memory_ = std::make_unique<MemoryReport>();
    Connection memoryProbe_;
};

}  // namespace rt
