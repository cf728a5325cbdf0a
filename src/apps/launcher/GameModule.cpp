#include "GameModule.h"

#include <dlfcn.h>

namespace launcher {

std::unique_ptr<GameModule> GameModule::load(const ModuleFile& file, const rt::GameModuleHost& host,
                                             std::string& error) {
    // Its runtime references bind to the runtime library already loaded, so the game and the
    // launcher share one runtime. Never closed: the game's statics live until the end.
    void* handle = ::dlopen(file.loadPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = std::string("the game module does not load: ") + (why ? why : "unknown");
        return nullptr;
    }
    auto start = reinterpret_cast<rt::GameModuleStart>(::dlsym(handle, rt::kGameModuleStart));
    auto stop = reinterpret_cast<rt::GameModuleStop>(::dlsym(handle, rt::kGameModuleStop));
    if (!start || !stop) {
        error = "the game module has no entry";
        return nullptr;
    }
    void* game = start(&host);
    if (!game) {
        error = "the game module refused the launcher's objects";
        return nullptr;
    }
    return std::unique_ptr<GameModule>(new GameModule(stop, game));
}

GameModule::~GameModule() { stop_(game_); }

}  // namespace launcher
