#pragma once
#include <filesystem>
#include <memory>

#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"

#include "runtime/platform/DesktopWindowKit.h"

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
    rt::DisplayEngine& engine() { return kit_->engine(); }
    rt::SdlWindow& window() { return kit_->window(); }
    GameMain& gameMain();
    rt::DesktopPlatform& platform() { return kit_->platform(); }

private:
    std::filesystem::path appDir_;
    rt::SteadyClock clock_;
    rt::Loop loop_{clock_};
    std::unique_ptr<rt::DesktopWindowKit> kit_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace game
