#pragma once
#include <filesystem>
#include <memory>

#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Console;
class DesktopPlatform;
class DisplayEngine;
class KeyValueStore;
class SdlWindow;
class TtfFontProvider;
}  // namespace rt

namespace game {

class GameMain;
class GameSession;

// The desktop client put together: a portrait window fitted to the desktop, its
// display engine and events, the "config" store and the console in the storage
// directory, the CJK font service, and GameMain on the native stage.
class DesktopClient {
public:
    explicit DesktopClient(std::filesystem::path applicationDir);
    ~DesktopClient();

    // False (logged) when no window can be opened.
    bool open();
    // Frames until the window is closed.
    int run();

    rt::Loop& loop() { return loop_; }
    rt::DisplayEngine& engine() { return *engine_; }
    rt::SdlWindow& window() { return *window_; }
    GameMain& gameMain();
    rt::DesktopPlatform& platform() { return *platform_; }

private:
    std::filesystem::path appDir_;
    rt::SteadyClock clock_;
    rt::Loop loop_{clock_};
    std::unique_ptr<rt::Console> console_;
    std::unique_ptr<rt::KeyValueStore> config_;
    std::unique_ptr<rt::TtfFontProvider> fonts_;
    std::unique_ptr<rt::SdlWindow> window_;
    std::unique_ptr<rt::DisplayEngine> engine_;
    std::unique_ptr<rt::DesktopPlatform> platform_;
    std::unique_ptr<GameSession> session_;
    rt::ConnectionBag frames_;
};

}  // namespace game
