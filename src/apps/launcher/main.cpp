// The launcher program: installs the packaged assets and the update packs of the update
// service into its own storage folder, then runs the game module from there.
//   launcher [--update-base http://HOST:PORT/PATH/] [--account-port N]
// Both only say where to ask: whatever comes from there is verified against the built-in
// key before anything is unpacked, and the module always comes from the installed tree.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "BuildPaths.h"
#include "LauncherApp.h"
#include "LauncherSettings.h"
#include "runtime/loop/Clock.h"

namespace {

bool readOptions(int argc, char** argv, launcher::LauncherSettings& settings) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view name = argv[i], value = argv[i + 1];
        if (name == "--update-base" && value.starts_with("http://") && value.ends_with("/")) {
            settings.apache = std::string(value);
        } else if (name == "--account-port") {
            int port = 0;
            auto [p, err] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (err != std::errc() || p != value.data() + value.size() || port <= 0 || port > 65535) return false;
            settings.port = port;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    launcher::LauncherSettings settings;
    if (!readOptions(argc, argv, settings)) {
        std::fprintf(stderr, "usage: launcher [--update-base http://HOST:PORT/PATH/] [--account-port N]\n");
        return 2;
    }
    settings.updateKey = *rt::Digest::fromHexFixed<32>(launcher::settings::kUpdatePublicKeyHex);
    // The module of a test build is large; the caps stay far below what a download may hold.
    settings.limits.maxEntryBytes = 1ull << 30;
    settings.limits.maxTotalBytes = 2ull << 30;
    settings.maxPackBytes = launcher::UpdateManifest::kMaxPackBytes;
    int code = 0;
    bool restart = false;
    {
        rt::SteadyClock clock;
        rt::Loop loop(clock);
        launcher::LauncherApp app(loop, rt::AppDirectories::desktop(DEFAULT_APP_DIR, "launcher"), settings);
        if (!app.open()) return 1;
        app.start();
        loop.run();
        code = app.exitCode();
        restart = app.restartWanted();
    }
    // The first-run unpack ends with a new start of the program, as the phone's app restarts.
    if (restart && code == 0) ::execv("/proc/self/exe", argv);
    return code;
}
