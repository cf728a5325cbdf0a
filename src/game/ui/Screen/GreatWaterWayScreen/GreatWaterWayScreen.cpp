/*
 * Shows the trial's state on the entry screen and reports a tap on the challenge button. The text
 * fields, stars and button are looked up once when the layout is built, and show() then fills
 * whichever were found. Until show() runs, the stars stand at kUnknownStars.
 */
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/MaskClip.h"
#include "game/network/packets/classes/SKlotskiInfoToClient.h"
#include "runtime/display/TextField.h"

namespace game {

GreatWaterWayScreen::GreatWaterWayScreen() : BaseScreen(NAME, kGroup) { btnSignal = creatSignal<std::string>(); }

void GreatWaterWayScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_greatWaterWayScreen");
    guan_ = find<rt::TextField>("label_guan");
    count_ = find<rt::TextField>("label_count");
    per_ = find<rt::TextField>("label_per");
    star_ = find<MaskClip>("star");
    cg_ = find<FendraButton>(kChallenge);
    if (star_) star_->setValue(kUnknownStars);
    onTap(cg_, [this] { btnSignal->dispatch(kChallenge); });
}

void GreatWaterWayScreen::show(const SKlotskiInfoToClient& info, std::int32_t attemptsLeft) {
    if (!layout()) return;
    if (guan_) guan_->setText(std::to_string(info.dwLevel) + "关");
    if (count_) count_->setText(std::to_string(attemptsLeft));
    // Both figures come from dwPreLevel and round down: 7 gives 7 / 3 = 2 stars and 700 / 15 =
    // 46%.
    if (star_) star_->setValue(stars(info.dwPreLevel));
    if (per_) per_->setText(std::to_string(percent(info.dwPreLevel)) + "%");
    if (cg_) cg_->setEnabled(attemptsLeft > 0);
}

}  // namespace game
