#pragma once
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class Injector;
}  // namespace rt

namespace game {

class AudioManager;
class GameAssetManager;

// A screen's music: plays the sound named after the screen when the assets hold one;
// an empty name stops the music.
class ChangeBGMCommand : public rt::Command {
public:
    explicit ChangeBGMCommand(rt::Injector& injector);
    void execute(const std::string& name);

private:
    GameAssetManager* assets_;  // the main asset manager, which the first load fills
    AudioManager& audio_;
};

}  // namespace game
