/*
 * Ties the Game view to the SDK start, the first load and the sound volumes. The constructor finds
 * its partners in the injector, onRegister sends the start signal and subscribes to the view, and
 * each activity change then sets both volumes.
 */
#include "game/shell/GameMediator.h"

#include "game/command/system/InitSDKSignal.h"
#include "game/command/system/StartLoadSignal.h"
#include "game/ground/Config.h"
#include "game/manager/AudioManager.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

// Audio is optional: tryGetInstance may give null, and onActive then only logs.
GameMediator::GameMediator(rt::Injector& injector)
    : initSDK_(injector.getInstance<InitSDKSignal>()),
      startLoad_(injector.getInstance<StartLoadSignal>()),
      nativeStage_(injector.getInstance<rt::Stage>("nativeStage")),
      audio_(injector.tryGetInstance<AudioManager>()) {}

void GameMediator::onRegister() {
    // The callback captures the signal's address, not this, so it does not need the mediator to be
    // alive when it runs.
    StartLoadSignal* startLoad = &startLoad_;
    initSDK_.dispatch(nativeStage_, [startLoad] { startLoad->dispatch(&Game::setLoadingValue); });
    connections() += view().activeSignal.add([this](bool active) { onActive(active); });
}

void GameMediator::onActive(bool active) {
    // Music 1 and effects 0.7 when active with sound on, else both silent.
    const bool sound = active && Config::isPlaySound();
    rt::log("start", std::string(active ? "activated" : "deactivated") + ": music volume " + (sound ? "1" : "0") +
                         ", effect volume " + (sound ? "0.7" : "0"));
    if (audio_) {
        audio_->setVolumeMusic(sound ? 1 : 0);
        audio_->setVolumeSound(sound ? 0.7 : 0);
    }
}

}  // namespace game
