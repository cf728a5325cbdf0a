/*
 * Ties a window kit and a game session to one loop: open() builds the kit, then the session on its
 * native stage, and run() drives the loop.
 */
#include "game/shell/DesktopClient.h"

#include "game/ground/Config.h"
#include "game/shell/GameSession.h"
#include "runtime/display/DisplayEngine.h"

namespace game {

DesktopClient::DesktopClient(std::filesystem::path applicationDir) : appDir_(std::move(applicationDir)) {}

DesktopClient::~DesktopClient() {
    if (kit_) kit_->stopFrames();
    session_.reset();  // the game's tree and its context go before the window
    kit_.reset();
}

GameMain& DesktopClient::gameMain() { return session_->gameMain(); }

bool DesktopClient::open() {
    kit_ = std::make_unique<rt::DesktopWindowKit>(loop_, rt::AppDirectories::desktop(appDir_));
    // On failure kit_ stays set but session_ stays null, so gameMain() must not be called.
    if (!kit_->open(Config::stageW, Config::stageH)) return false;
    session_ = std::make_unique<GameSession>(kit_->host(kit_->engine().nativeStage()));
    return true;
}

int DesktopClient::run() {
    // A kit opened earlier through open() is reused.
    if (!(kit_ && kit_->opened()) && !open()) return 1;
    loop_.run();
    return 0;
}

}  // namespace game
