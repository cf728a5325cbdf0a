#include "game/command/audio/PlayEffectSoundCommand.h"

#include "game/manager/AudioManager.h"
#include "runtime/assets/AssetManager.h"
#include "runtime/context/Injector.h"

namespace game {

PlayEffectSoundCommand::PlayEffectSoundCommand(rt::Injector& injector)
    : assets_(injector.tryGetInstance<rt::AssetManager>()), audio_(injector.getInstance<AudioManager>()) {}

void PlayEffectSoundCommand::execute(const std::string& soundname) {
    if (!audio_.hasSound(soundname)) {
        const rt::AssetBytes* bytes = assets_ ? assets_->getSound(soundname) : nullptr;
        if (bytes) audio_.AddSoundClass(soundname, audio_.decode(soundname, *bytes));
    }
    audio_.Play(soundname, 1);
}

}  // namespace game
