#pragma once
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class AssetManager;
class Injector;
}  // namespace rt

namespace game {

class AudioManager;

// One effect by name, registered from the assets on its first use.
class PlayEffectSoundCommand : public rt::Command {
public:
    explicit PlayEffectSoundCommand(rt::Injector& injector);
    void execute(const std::string& soundname);

private:
    rt::AssetManager* assets_;
    AudioManager& audio_;
};

}  // namespace game
