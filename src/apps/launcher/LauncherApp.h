#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "launcher/Launcher.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopWindowKit.h"
#include "runtime/platform/PhoneServices.h"
#include "runtime/storage/AppDirectories.h"

namespace rt {
class HttpClient;
class RecordingExtensions;
}  // namespace rt

namespace launcher {

class GameModule;
class LauncherView;

// The launcher program put together: a portrait window with the display of the client, the
// launcher's background and dialogs, real HTTP to the update service, the desktop's
// stand-ins of the phone's device tools and native extensions, and at the end the game
// module from the installed tree, started under the launcher's own display object.
class LauncherApp {
public:
    LauncherApp(rt::Loop& loop, rt::AppDirectories directories, LauncherSettings settings);
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    // False (logged) when no window can be opened.
    bool open();
    // Starts the launcher's steps (open() first).
    void start();

    // Once the loop has ended: the launcher asked for a new start of the program.
    bool restartWanted() const { return restart_; }
    // The program's exit code: the launcher's own when it asked to end, else 0.
    int exitCode() const;
    // What the game reported reaching ("login"), empty before.
    const std::string& gameReached() const { return reached_; }
    bool gameRunning() const { return game_ != nullptr; }

    Launcher& launcher() { return *launcher_; }
    LauncherView& view() { return *view_; }
    rt::DisplayEngine& engine() { return kit_.engine(); }
    rt::DesktopPlatform& platform() { return kit_.platform(); }
    rt::SdlWindow& window() { return kit_.window(); }
    rt::RecordingExtensions& extensions() { return *extensions_; }

private:
    class Device;
    void handOver(const ModuleFile& module);

    rt::Loop& loop_;
    LauncherSettings settings_;
    rt::DesktopWindowKit kit_;
    std::unique_ptr<LauncherView> view_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<rt::RecordingExtensions> extensions_;
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<Launcher> launcher_;
    // The launcher's display object on the native stage: the game's parent after the hand-over.
    std::shared_ptr<rt::Sprite> root_;
    std::unique_ptr<GameModule> game_;
    std::string reached_;
    bool restart_ = false;
    bool failed_ = false;
};

}  // namespace launcher
