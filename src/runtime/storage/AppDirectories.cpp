/*
 * Finds the folder the program may write to, falling back to the working directory, and checks
 * relative paths by their text alone, without touching the disk.
 */
#include "runtime/storage/AppDirectories.h"

#include <SDL.h>

#include "runtime/log/Log.h"

namespace rt {

AppDirectories AppDirectories::desktop(std::filesystem::path applicationDir, const char* program) {
    AppDirectories dirs;
    dirs.application = std::move(applicationDir);
    if (char* pref = SDL_GetPrefPath("idlerpg", program)) {
        dirs.storage = pref;
        // SDL allocated the string, so SDL frees it, after the path has taken its copy.
        SDL_free(pref);
    } else {
        // Without a per-user directory the client still runs; its settings then live
        // beside the working directory.
        dirs.storage = std::filesystem::current_path() / "storage";
        log("storage", std::string("no per-user data directory (") + SDL_GetError() + "); using " +
                           dirs.storage.string(),
            5);
        std::error_code ec;
        std::filesystem::create_directories(dirs.storage, ec);
    }
    return dirs;
}

bool AppDirectories::isSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Only a whole component counts: "a/../b" is cut into "a", "..", "b" and fails at the second,
    // while "a..b" is one component and passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace rt
