/*
 * Stops the current guide voice and starts the named one, first decoding its bytes into
 * AudioManager when the sound is not there yet.
 */
#include "game/command/audio/PlayGuideSoundCommand.h"

#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/context/Injector.h"

namespace game {

PlayGuideSoundCommand::PlayGuideSoundCommand(rt::Injector& injector)
    : assets_(injector.tryGetInstance<GameAssetManager>()), audio_(injector.getInstance<AudioManager>()) {}

void PlayGuideSoundCommand::execute(const std::string& name) {
    audio_.StopGuideSound();
    // An empty name only silences the guide, since the stop above has already run.
    if (name.empty()) return;
    if (!audio_.hasSound(name)) {
        const rt::AssetBytes* bytes = assets_ ? assets_->getSound(name) : nullptr;
        if (bytes) audio_.AddSoundClass(name, audio_.decode(name, *bytes));
    }
    audio_.PlayGuideSound(name);
}

}  // namespace game
