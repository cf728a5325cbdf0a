/*
 * Switches the background music by name. An unknown or undecodable name is only logged, so the
 * current music plays on.
 */
#include "game/command/audio/ChangeBGMCommand.h"

#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

ChangeBGMCommand::ChangeBGMCommand(rt::Injector& injector)
    : assets_(injector.tryGetInstance<GameAssetManager>()), audio_(injector.getInstance<AudioManager>()) {}

void ChangeBGMCommand::execute(const std::string& name) {
    if (name.empty()) return audio_.StopBGM();
    const rt::AssetBytes* bytes = assets_ ? assets_->getSound(name) : nullptr;
    rt::AudioSoundPtr sound = bytes ? audio_.decode(name, *bytes) : nullptr;
    if (!sound) {
        rt::log("trace", "没有音乐：" + name);
        return;
    }
    // The same name again must not restart the track, so screens that share music pass into each
    // other without a break.
    if (audio_.BGM() && audio_.BGM()->Name() == name) return;
    audio_.AddMusicClass(name, sound);
    audio_.PlayBGM(name);
}

}  // namespace game
