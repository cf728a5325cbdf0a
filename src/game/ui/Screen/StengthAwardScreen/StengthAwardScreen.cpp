#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

StengthAwardScreen::StengthAwardScreen() : BaseScreen(NAME, kGroup) {
    lqSignal = creatSignal<>();
    lq2Signal = creatSignal<>();
}

void StengthAwardScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_stengthAward");
    lq_ = find<FendraButton>("btn_lq");
    lq2_ = find<FendraButton>("btn_lq2");
    strength_ = find<rt::TextField>("label_strength");
    pd_ = find<QorpaPDParticleSystem>("pd");
    if (pd_ && pd_->pd) pd_->pd->stop(true);
    onTap(lq_, [this] { lqSignal->dispatch(); });
    onTap(lq2_, [this] { lq2Signal->dispatch(); });
}

void StengthAwardScreen::onshow(int hour, std::int32_t flag) {
    for (auto* b : {lq_, lq2_})
        if (b) {
            b->setEnabled(false);
            b->setLabel(kClaim);
        }
    FendraButton* open = hour == 12 || hour == 13 ? lq_ : hour == 18 || hour == 19 ? lq2_ : nullptr;
    if (open) {
        open->setEnabled(flag == 0);
        open->setLabel(flag == 0 ? kClaim : kClaimed);
    }
    if (strength_) strength_->setText("8点");
    if (pd_ && pd_->pd) pd_->pd->start(1.0);
}

}  // namespace game
