/*
 * Draws the counts the mediator works out and reports taps on the use button. onshow remembers the
 * uses left and showPD reads them, so the refresh has to come before the burst.
 */
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"

#include <string>

#include "game/components/FendraButton.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

ZhaocaiScreen::ZhaocaiScreen() : BaseScreen(NAME, kGroup) { zhaocaiSignal = creatSignal<>(); }

void ZhaocaiScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_zhaocaiScreen");
    use_ = find<FendraButton>("btn_zhaocai");
    money_ = find<rt::TextField>("labei_money");
    gold_ = find<rt::TextField>("label_gold");
    lastTime_ = find<rt::TextField>("label_lastTime");
    pd_ = find<QorpaPDParticleSystem>("pd");
    // Holds the burst still after the build, until showPD starts it.
    if (pd_ && pd_->pd) pd_->pd->stop(true);
    onTap(use_, [this] { zhaocaiSignal->dispatch(); });
}

// With level 10, 2 uses made and 5 allowed, the page shows 35000 coins, a price of 30 and "3 / 5".
// A negative count of uses left is shown as it is and disables the button.
void ZhaocaiScreen::onshow(const Counts& c) {
    left_ = c.left;
    if (money_) money_->setText(std::to_string(c.coins));
    if (gold_) gold_->setText(std::to_string(c.price));
    if (lastTime_) lastTime_->setText(std::to_string(c.left) + " / " + std::to_string(c.lucky));
    if (use_) use_->setEnabled(c.left > 0);
}

void ZhaocaiScreen::showPD() {
    if (left_ > 0 && pd_ && pd_->pd) pd_->pd->start(1.0);
}

}  // namespace game
