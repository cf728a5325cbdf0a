// The entries of the game as a module loaded by the launcher (see GameModuleHost.h).
#include "game/shell/GameSession.h"

extern "C" {

__attribute__((visibility("default"))) void* game_module_start(const rt::GameModuleHost* host) {
    if (!host || host->version != rt::kGameModuleVersion || !host->loop || !host->engine || !host->parent)
        return nullptr;
    return new game::GameSession(*host);
}

__attribute__((visibility("default"))) void game_module_stop(void* game) {
    delete static_cast<game::GameSession*>(game);
}
}
