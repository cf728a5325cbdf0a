/*
 * Plays a sound effect by name, decoding it only while the audio manager does not have it yet.
 */
#include "game/command/audio/PlayEffectSoundCommand.h"

#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/context/Injector.h"

namespace game {

PlayEffectSoundCommand::PlayEffectSoundCommand(rt::Injector& injector)
    : assets_(injector.tryGetInstance<GameAssetManager>()), audio_(injector.getInstance<AudioManager>()) {}

void PlayEffectSoundCommand::execute(const std::string& soundname) {
    if (!audio_.hasSound(soundname)) {
        const rt::AssetBytes* bytes = assets_ ? assets_->getSound(soundname) : nullptr;
        // Registering under the same name lets hasSound skip the lookup and decoding on later
        // plays.
        if (bytes) audio_.AddSoundClass(soundname, audio_.decode(soundname, *bytes));
    }
    audio_.Play(soundname, 1);
}

}  // namespace game
