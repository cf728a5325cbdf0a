/*
 * Draws the wheel page and turns its pointer to a slot given from outside. The fields spun and
 * icons must be set before initialize(), which reads them once. A tap raises cjSignal, the
 * listener answers with turnTo(), and turnedSignal reports the end of the turn.
 */
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"

#include <charconv>
#include <numbers>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ViewServices.h"
#include "runtime/tween/TweenManager.h"

namespace game {

TurntableScreen::TurntableScreen() : BaseScreen(NAME, kGroup) {
    cjSignal = creatSignal<>();
    turnedSignal = creatSignal<int>();
}

void TurntableScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_zhuanpan");
    // Fewer textures than slots leave the remaining icons as the layout has them, and surplus
    // textures are ignored. The child names count from 1, so icons[0] goes to "icon1".
    for (int i = 0; i < kSlots && i < int(icons.size()); ++i)
        if (auto* loader = find<FendraImageLoader>("icon" + std::to_string(i + 1)); loader && localAsset)
            loader->setSource(localAsset->getTexture(icons[std::size_t(i)]));
    pointer_ = find<rt::DisplayObject>("xuanzhong");
    if (pointer_) {
        // Turns about the middle of its lower edge without moving.
        const float w = pointer_->width(), h = pointer_->height();
        // Pivot and position move by the same amounts, which cancel out: a 40 by 100 pointer gets
        // 20 and 100 added to both.
        pointer_->setPivotX(pointer_->pivotX() + w / 2);
        pointer_->setPivotY(pointer_->pivotY() + h);
        pointer_->setX(pointer_->x() + w / 2);
        pointer_->setY(pointer_->y() + h);
    }
    spin_ = find<FendraButton>("btn_cj");
    if (spin_ && spun) spin_->setEnabled(false);
    onTap(spin_, [this] { cjSignal->dispatch(); });
}

// One slot is a tenth of a turn, and the added 40 tenths are the four whole turns. Index 3 gives
// 43 tenths: four turns and 108 degrees.
double TurntableScreen::angleOf(int index) { return 2 * std::numbers::pi / kSlots * (index + 40); }

std::string TurntableScreen::multipleText(std::int32_t hundredths) {
    char buf[32];
    // to_chars writes no terminator, so the string ends at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, double(hundredths) / 100.0);
    return std::string(buf, r.ptr);
}

void TurntableScreen::turnTo(int index) {
    if (spin_) spin_->setEnabled(false);
    auto* tweens = services() ? &services()->tweens() : nullptr;
    // Without a pointer or tweens the turn is skipped but still reported, so the listener can
    // announce the result.
    if (!pointer_ || !tweens) {
        turnedSignal->dispatch(index);
        return;
    }
    life().to(*tweens, *pointer_, kTurnSeconds, {{rt::Prop::Rotation, angleOf(index)}},
              rt::TweenOptions().transition("easeOutExpo").onComplete([this, index] { turnedSignal->dispatch(index); }));
}

}  // namespace game
