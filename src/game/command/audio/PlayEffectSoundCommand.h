#pragma once
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class Injector;
}  // namespace rt

namespace game {

class AudioManager;
class GameAssetManager;

// One effect by name, registered from the assets on its first use.
class PlayEffectSoundCommand : public rt::Command {
public:
    explicit PlayEffectSoundCommand(rt::Injector& injector);
    void execute(const std::string& soundname);

private:
    GameAssetManager* assets_;  // the main asset manager, which the first load fills
    AudioManager& audio_;
};

}  // namespace game
