/*
 * Shows exploration and walks one encounter at a time from countdown to reward. showEvent stores
 * the row and starts the countdown, its completion calls openEncounter, and that either opens the
 * reward pop-up or, without a row, ends the display and gives the buttons back. However the pop-up
 * closes, rewardGone cleans up. The label of the automatic button doubles as the mode flag, so
 * code that changes it must do so before the steps that read it.
 */
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"


#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/ViewPopUp.h"
#include "game/utils/StringUtils.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr const char* kOnBtn = "onBtn";
constexpr const char* kBtnEnabled = "btnEnabled";
constexpr float kSlide = 300;
constexpr double kEntranceSec = 0.5;

}  // namespace

ExploreScreen::ExploreScreen() : BaseScreen(NAME) { tsSignal = creatSignal<std::string>(); }

// A Number of "5&2" at level 10 gives 5 + 2 * 10 = 25. Without an '&' the whole text is a and b is
// 0, so the level has no effect. The sum is made in 64 bits and narrowed on return.
std::int32_t ExploreScreen::amount(const Descovery& row, std::int32_t level) {
    const std::string_view n = row.Number();
    const auto amp = n.find('&');
    const std::int64_t a = CsvValue::toInt32(n.substr(0, amp));
    const std::int64_t b = amp == std::string_view::npos ? 0 : CsvValue::toInt32(n.substr(amp + 1));
    return static_cast<std::int32_t>(a + b * level);
}

void ExploreScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_tansuo");
    count_ = find<rt::TextField>("label_count");
    time_ = find<rt::TextField>("label_time");
    qyTime_ = find<rt::TextField>("label_QYtime");
    qyCaption_ = find("QYtest_l");
    imgShow_ = find<FendraImageLoader>("imgShow");
    one_ = find<FendraButton>(kOne);
    all_ = find<FendraButton>(kAll);
    if (time_) timeLabel_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(time_->self()));
    if (qyTime_) {
        QYtimeLabel_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(qyTime_->self()));
        // The countdown's end leads to openEncounter, which checks counting_ itself, so a
        // completion that belongs to no running encounter does nothing.
        if (QYtimeLabel_) listeners() += QYtimeLabel_->complete.add([this] { openEncounter(); });
    }
    onTap(one_, [this] { tsSignal->dispatch(kOne); });
    onTap(all_, [this] { tsSignal->dispatch(kAll); });
    setAllLabel(All_stop);
    hideEvent();
}

std::string ExploreScreen::allLabel() const { return all_ ? all_->label() : std::string(); }

void ExploreScreen::setAllLabel(const std::string& text) {
    if (all_) all_->setLabel(text);
}

void ExploreScreen::setButtonsEnabled(bool one, bool all) {
    if (one_) one_->setEnabled(one);
    if (all_) all_->setEnabled(all);
}

// Without tweens the change is immediate. With them, a false `one` leaves the single-run button
// untouched after the pause instead of disabling it.
void ExploreScreen::enableLater(bool one) {
    if (!tweens()) return setButtonsEnabled(one, true);
    life().delayedCall(*tweens(), kBtnEnabled, kButtonPauseSec, [this, one] {
        if (one && one_) one_->setEnabled(true);
        if (all_) all_->setEnabled(true);
    });
}

void ExploreScreen::update(std::int32_t explorationLimit) {
    if (!layout()) return;
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    if (!a) return;
    if (count_) count_->setText(std::to_string(a->dwDescoverySurplus) + "/" + std::to_string(explorationLimit));
    // The server time is in seconds and getNowTime in milliseconds; going through double keeps the
    // product from overflowing 32 bits. A time already past leaves the countdown alone.
    if (timeLabel_ && double(a->dwDescoveryTime) * 1000 > TimeLabel::getNowTime()) timeLabel_->endTime(a->dwDescoveryTime);
}

void ExploreScreen::hideEvent() {
    if (qyTime_) qyTime_->setVisible(false);
    if (qyCaption_) qyCaption_->setVisible(false);
    if (imgShow_) imgShow_->clearSource();
}

void ExploreScreen::showEvent(std::int32_t seconds, const Descovery* row) {
    if (!layout()) return;
    if (one_) one_->setEnabled(false);
    // In automatic mode this button stays enabled, because it is then the way to pause the runs.
    if (all_ && allLabel() != All_Auto) all_->setEnabled(false);
    if (qyTime_) qyTime_->setVisible(true);
    if (qyCaption_) qyCaption_->setVisible(true);
    descovery = row;
    if (row && imgShow_ && localAsset)
        if (auto tex = localAsset->getTexture(row->icon())) imgShow_->setSource(tex);
    // Must be set before either branch below, since openEncounter returns at once while it is
    // false.
    counting_ = true;
    if (QYtimeLabel_) QYtimeLabel_->setValue(seconds > 0 ? seconds : 0);
    else openEncounter();
}

void ExploreScreen::openEncounter() {
    // Clearing the flag makes the opening happen once per showEvent: a second completion finds it
    // false, as does one arriving after leave().
    if (!counting_) return;
    counting_ = false;
    if (descovery) return showReward(*descovery);
    hideEvent();
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    // With no tries left the automatic mode is over. The label has to change before the next line,
    // which enables the single-run button on the stop label.
    if (a && a->dwDescoverySurplus == 0) setAllLabel(All_stop);
    if (one_ && allLabel() == All_stop) one_->setEnabled(true);
    if (all_) all_->setEnabled(true);
}

void ExploreScreen::showReward(const Descovery& row) {
    // One reward at a time: a second call while a pop-up is held is dropped.
    if (popUp_) return;
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(row.Events())) : nullptr;
    const std::int32_t level = userData && userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    const std::int32_t n = amount(row, level);
    auto popUp = std::make_shared<ViewPopUp>(layoutSprite(kLayout, "spr_shijianScreen"));
    auto& pop = *popUp->layout();
    if (auto* t = pop.getTextField("itemName"))
        t->setText(std::string(item ? item->Name() : std::string_view()) + "x" + std::to_string(n));
    if (auto* card = pop.getSprite("card"); card && item) {
        if (auto icon = IntegrateManager::getEasyIcon(item)) card->addChild(icon);
        ShowTipManager::setItem(*card, item);
    }
    auto* down = pop.getSprite("down");
    if (down) {
        if (auto* t = down->getTextField("label")) t->setText(StringUtils::Format(row.Description(), n));
        if (auto* b = down->getButton<FendraButton>("btn_hq")) popUp->onTap(b, [this] { onBtn(); });
    }
    // Stored before showing, because rewardGone does nothing while popUp_ is empty.
    popUp_ = popUp;
    // Whichever way it goes (its button, the automatic close, the end of the session), the
    // encounter is over and the next one shows its own.
    showPopUp(popUp, [this] { rewardGone(); });
    // If the pop-up was already closed while being shown, rewardGone has emptied popUp_ and there
    // is nothing left to animate.
    if (popUp_ != popUp) return;
    if (auto* tw = tweens()) {
        // The entrance is the pop-up's own: it goes with it, and the pop-up with the session.
        auto slideIn = [&](rt::DisplayObject* o, float dx, float dy, double delay, std::function<void()> done) {
            if (!o) return;
            // The layout's position is the end of the slide: it is remembered, the object is moved
            // off by dx and dy and made transparent, then tweened back.
            const float x = o->x(), y = o->y();
            o->setX(x + dx);
            o->setY(y + dy);
            o->setAlpha(0);
            auto options = rt::TweenOptions().delay(delay);
            if (done) options.onComplete(std::move(done));
            popUp->life().to(*tw, *o, kEntranceSec, {{rt::Prop::X, x}, {rt::Prop::Y, y}, {rt::Prop::Alpha, 1}}, options);
        };
        for (const char* name : {"itemName", "faguang", "card"}) slideIn(pop.getChild<rt::DisplayObject>(name), kSlide, 0, kEntranceSec, nullptr);
        slideIn(pop.getChild<rt::DisplayObject>("meizi"), -kSlide, 0, kEntranceSec, nullptr);
        if (down) {
            // The panel with the button takes no touches until its slide ends at 0.5 s. The other
            // pieces wait that long and arrive at 1.0 s, ahead of the automatic close at 1.5 s.
            down->setTouchable(false);
            slideIn(down, 0, kSlide, 0, [down] { down->setTouchable(true); });
        }
        if (allLabel() == All_Auto) popUp->life().delayedCall(*tw, kOnBtn, kAutoCloseSec, [this] { onBtn(); });
    }
}

KiroSprite* ExploreScreen::rewardPopUp() const { return popUp_ ? popUp_->layout() : nullptr; }

void ExploreScreen::onBtn() {
    // The local copy keeps the pop-up alive during close(), whose callback rewardGone empties
    // popUp_.
    if (auto pop = popUp_) pop->close();
}

void ExploreScreen::rewardGone() {
    if (!popUp_) return;
    // Moving the pointer out first leaves popUp_ empty, so a re-entrant call during dispose()
    // returns at the guard above.
    auto pop = std::move(popUp_);
    pop->dispose();
    descovery = nullptr;
    if (one_ && allLabel() == All_stop) one_->setEnabled(true);
    if (all_) all_->setEnabled(true);
    hideEvent();
}

void ExploreScreen::reset() {
    if (!layout()) return;
    hideEvent();
    // Disabled first, enabled second: without tweens enableLater acts immediately, and the reverse
    // order would leave both buttons dead.
    setButtonsEnabled(false, false);
    enableLater(true);
    setAllLabel(All_stop);
}

void ExploreScreen::leave() {
    descovery = nullptr;
    // With the flag down, a countdown completion that still arrives cannot open a reward on a
    // screen that has been left.
    counting_ = false;
    if (QYtimeLabel_) QYtimeLabel_->dispose();
}

}  // namespace game
