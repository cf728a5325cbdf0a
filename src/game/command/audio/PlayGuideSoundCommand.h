#pragma once
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class Injector;
}  // namespace rt

namespace game {

class AudioManager;
class GameAssetManager;

// A guide step's voice: the previous voice stops first, even when it is the same one.
class PlayGuideSoundCommand : public rt::Command {
public:
    explicit PlayGuideSoundCommand(rt::Injector& injector);
    void execute(const std::string& name);

private:
    GameAssetManager* assets_;  // the main asset manager, which the first load fills
    AudioManager& audio_;
};

}  // namespace game
