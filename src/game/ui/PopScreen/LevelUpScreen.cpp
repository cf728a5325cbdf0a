/*
 * Shows a level-up notice and closes it exactly once. initialize wires the layout and dispatches
 * the screen's name on the effect signal, setData fills the two texts and starts the timed close,
 * and both the button and the timer end in close, which dispatches closeSignal before it leaves
 * and disposes.
 */
#include "game/ui/PopScreen/LevelUpScreen.h"

#include <string>

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/components/KiroSprite.h"
#include "game/manager/ViewServices.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

LevelUpScreen::LevelUpScreen() {
    closeSignal = creatSignal<>();
    life().setOwner("LevelUpScreen");
}

void LevelUpScreen::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, "spr_LevelUpScreen");
    ok_ = find<rt::Button>("Btn_ok");
    level_ = find<rt::TextField>("contain/label_level");
    count_ = find<rt::TextField>("contain/label_ts");
    // The button stays off until setData has filled the texts, so an unfilled notice can't be
    // tapped away.
    if (ok_) ok_->setEnabled(false);
    onTap(ok_, [this] { close(); });
    if (services())
        if (auto* s = services()->effectSignal()) s->dispatch(NAME);
}

void LevelUpScreen::setData(std::int32_t level, std::int32_t descovery, const SAvatarInfoToClient& avatar) {
    if (level_) level_->setText(std::to_string(level) + "->" + std::to_string(avatar.dwPlayerLevel));
    if (count_) count_->setText(std::to_string(descovery) + "->" + std::to_string(avatar.dwDescoverySurplus));
    if (ok_) ok_->setEnabled(true);
    if (auto* t = tweens()) {
        t->pause(kGuideDelay);
        // A second setData drops the pending timer first, so the 3 seconds count from the latest
        // call.
        t->cancel(kCloseDelay);
        life().delayedCall(*t, kCloseDelay, kCloseSec, [this] { close(); });
    }
}

void LevelUpScreen::close() {
    if (closed_) return;
    closed_ = true;
    // Holds a reference to the end of the method, since a closeSignal listener or the removal may
    // release the last other one.
    auto keep = self();
    if (auto* t = tweens()) t->cancel(kCloseDelay);
    closeSignal->dispatch();
    BaseUI::close();
    dispose();  // shown once
}

}  // namespace game
