/*
 * Looks the controls up by name and then drives them through the kept pointers, each checked for
 * null, so a layout may lack some of them. showMeans and showAction present whether an advance is
 * possible. playMovie and endMovie belong together: the first takes the action's touches away, the
 * second gives them back.
 */
#include "game/ui/Screen/AdvanceControls.h"

#include <algorithm>
#include <string>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/MaskClip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseUI.h"
#include "runtime/display/Image.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

namespace {
constexpr std::int32_t kTopClass = 9;
}

void ClassMarks::find(const BaseUI& view) {
    pj = view.find<FendraProgressBar>("pj");
    if (pj) {
        // show sets a fraction, so the bar's range has to be 0 to 1.
        pj->setMinimum(0);
        pj->setMaximum(1);
    }
    stars = view.find<MaskClip>("stars");
}

void ClassMarks::show(std::int32_t cls, std::int32_t quality) const {
    // Class 3 fills 3 / 9, a third of the bar; class 12 would give 1.33 and is cut to 1.
    if (pj) pj->setValue(std::min(1.0f, float(cls) / kTopClass));
    if (stars) stars->setValue(quality);
}

void AdvanceControls::find(const BaseUI& view, std::string_view duplicateName) {
    action = view.find<FendraButton>("Btn_Advanced");
    duplicate = view.find<FendraButton>(duplicateName);
    duplicateIcon = view.find<FendraImageLoader>(std::string(duplicateName) + "/icon");
    if (duplicate) duplicate->setLabel("");
    coin = view.find<rt::Image>("icon_yb");
    mcI = view.find<rt::LayoutMovieClip>("mcI");
    mcII = view.find<rt::LayoutMovieClip>("mcII");
    for (auto* mc : {mcI, mcII})
        if (mc) {
            mc->setTouchable(false);
            mc->gotoAndStop("stop");
        }
}

bool AdvanceControls::showMeans(bool haveDuplicate, std::int32_t cost, const UserData* user) const {
    if (duplicateIcon) duplicateIcon->setColor(haveDuplicate ? kWhite : kShortTint);
    if (duplicate) duplicate->setEnabled(haveDuplicate);
    // No user or avatar counts as 0 coins, which still meets a cost of 0. Too few coins only tint
    // the icon and make the result false; the duplicate's button depends on the duplicate alone.
    const std::int32_t coins = user && user->AvatarInfo ? user->AvatarInfo->dwMoney : 0;
    const bool coinsEnough = coins >= cost;
    if (coin) coin->setColor(coinsEnough ? kWhite : kShortTint);
    return haveDuplicate && coinsEnough;
}

void AdvanceControls::showAction(const char* label, bool enabled) const {
    if (!action) return;
    action->setLabel(label);
    action->setEnabled(enabled);
    action->isShowFG(enabled);
}

bool AdvanceControls::playMovie() const {
    if (mcII) {
        mcII->setTouchable(true);
        mcII->gotoAndPlay("part1");
    }
    // Without mcI the action is left touchable, since there is no movie end to wait for.
    if (!mcI) return false;
    // The action waits for the movie's end: the second click of a double click comes after
    // the reply that started it, however fast the server was.
    if (action) action->setTouchable(false);
    mcI->gotoAndPlay("play");
    return true;
}

void AdvanceControls::endMovie() const {
    // Done before the mcII check, so the action comes back in a layout without mcII too.
    if (action) action->setTouchable(true);
    if (!mcII) return;
    mcII->setTouchable(false);
    mcII->gotoAndPlay("part2");
}

}  // namespace game
