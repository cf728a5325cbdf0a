/*
 * Shows one boss's fight and keeps its two countdowns. The mediator fills the public dw fields,
 * then calls updateBossInfo for the texts and bar and setTimer for the countdowns; both do nothing
 * until initialize has built the layout. The fight countdown drives itself from then on: each end
 * runs changeState, which flips between waiting for the opening and waiting for the escape.
 * Buttons and the end of the escape countdown leave through the same btnSignal, told apart by
 * name.
 */
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"

#include <iomanip>
#include <sstream>

#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Operation.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/ArrayUtils.h"
#include "game/utils/ServerClock.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kHitX = 200, kHitY = 300, kHitSpreadX = 200, kHitSpreadY = 300;
}  // namespace

WorldBossScreen::WorldBossScreen() : BaseScreen(NAME), random(&ArrayUtils::defaultRandom) {
    changeBossSignal = creatSignal<>();
    btnSignal = creatSignal<std::string>();
}

std::string WorldBossScreen::bossName(std::int32_t bossId) { return bossId == kLingzhu ? "不朽领主" : "神圣巨龙"; }

std::int32_t WorldBossScreen::operationId(std::int32_t bossId) {
    if (bossId == kLingzhu) return 9901;
    if (bossId == kShengshen) return 9902;
    return 0;
}

// The quotient is taken in double, since whole numbers would give 0 for nearly each hit. For
// example, 1234 of 50000 is 2.468 percent and reads "2.5"; the caller adds the percent sign.
std::string WorldBossScreen::share(std::int64_t damage, std::int64_t maxHp) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << (maxHp > 0 ? double(damage) / double(maxHp) * 100 : 0.0);
    return text.str();
}

void WorldBossScreen::initialize() {
    BaseScreen::initialize();
    auto& root = buildLayout(kLayout, "spr_bossBattleScreen", LAYOUT_ALLTOP);
    name_ = find<rt::TextField>("bossName");
    lingzhu_ = find("img_back_lingzhu");
    shengshen_ = find("img_shengshen");
    hp_ = find<rt::TextField>("label_hp");
    bar_ = find<FendraProgressBar>("bar");
    level_ = find<rt::TextField>("label_bossLevel");
    time_ = find<rt::TextField>("label_time");
    lastTime_ = find<rt::TextField>("label_lastTime");
    cd_ = find<rt::TextField>("state/label_cd");
    damage_ = find<rt::TextField>("state/label_Bossdamge");
    num_ = find<rt::TextField>("state/label_num");
    morale_ = find<rt::TextField>("state/HasEnhanceMorale");
    fight_ = find<rt::Button>("btn_zhandou");
    // Wires the buttons that are direct children of the root, so a new one in the layout raises
    // its name without code here. The name is copied into the handler, which outlives the loop.
    for (int i = 0; i < root.numChildren(); ++i)
        if (auto* b = dynamic_cast<rt::Button*>(root.getChildAt(i)))
            onTap(b, [this, name = b->name()] { btnSignal->dispatch(name); });
    fightTimer_ = countdown(time_);
    hitTimer_ = countdown(cd_);
    if (fightTimer_) listeners() += fightTimer_->complete.add([this] { changeState(true); });
    showBoss();
    updateBossInfo();
}

// Gives null when there is no label or no services, so each use of a timer checks it first. The
// clock shares ownership of the label through self().
std::shared_ptr<TimeLabel> WorldBossScreen::countdown(rt::TextField* label) {
    if (!label || !services()) return nullptr;
    return services()->clock().add(std::static_pointer_cast<rt::TextField>(label->self()));
}

// The ID is stored before the signal goes out, because the listener reads bossID() to ask for the
// state. It may be called before the layout exists: showBoss then returns at once, and initialize
// calls it again.
void WorldBossScreen::setBossID(std::int32_t id) {
    bossID_ = id;
    changeBossSignal->dispatch();
    showBoss();
}

void WorldBossScreen::showBoss() {
    if (!isInitialized()) return;
    const bool known = operationId(bossID_) != 0;
    if (name_) name_->setText(known ? bossName(bossID_) : std::string());
    if (lingzhu_) lingzhu_->setVisible(bossID_ == kLingzhu);
    if (shengshen_) shengshen_->setVisible(bossID_ == kShengshen);
}

const Operation* WorldBossScreen::operation() const {
    const std::int32_t id = operationId(bossID_);
    if (!id || !assetManager) return nullptr;
    return assetManager->csvManager().getAppointData<Operation, "ID">(CsvValue(id));
}

// The bar takes a fraction from 0 to 1, so 250 of 1000 HP sets 0.25; a max HP of 0 empties it
// instead of dividing by zero. Missing avatar data shows a morale bonus of 0.
void WorldBossScreen::updateBossInfo() {
    if (!isInitialized()) return;
    if (hp_) hp_->setText(std::to_string(dwCurHP) + "/" + std::to_string(dwMaxHP));
    if (bar_) bar_->setValue(dwMaxHP > 0 ? float(double(dwCurHP) / double(dwMaxHP)) : 0.f);
    if (level_) level_->setText(std::to_string(dwBossLev));
    if (damage_) damage_->setText(std::to_string(dwDamageBoss) + "(" + share(dwDamageBoss, dwMaxHP) + "%)");
    if (num_) num_->setText(std::to_string(dwBatNum));
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    if (morale_) morale_->setText("伤害 +" + std::to_string(a ? a->dwHasEnhanceMorale : 0) + "%");
}

// Turns the state over when a countdown ends: closed becomes open with the escape countdown, open
// becomes closed with the countdown to the next opening. With `ended` false it takes the waiting
// branch whatever isOpen says and raises no boss_over. _bossOver is cleared first, so it is
// nonzero only while the window is open. Without an Operation row nothing else changes.
void WorldBossScreen::changeState(bool ended) {
    _bossOver = 0;
    const Operation* row = operation();
    if (!row || !services()) return;
    const ServerClock& clock = services()->clock();
    double target = 0;
    if (isOpen || !ended) {
        if (lastTime_) lastTime_->setText(kWaiting);
        if (time_) time_->setColor(kWaitingColor);
        target = double(clock.getNextTimerToStrling(row->OpenTime()));
        if (ended) {
            // Closed before the signal goes out, so a listener that reads isOpen already sees the
            // fight as over.
            isOpen = false;
            btnSignal->dispatch(kBossOver);
        }
    } else {
        isOpen = true;
        if (time_) time_->setColor(kEscapeColor);
        if (lastTime_) lastTime_->setText(kEscape);
        target = double(clock.getTimerToStrling(row->OpenTime(), row->ContinueTime()));
        // Kept without its fraction for the mediator, which hands it to the fight when the player
        // starts it.
        _bossOver = std::int32_t(target);
    }
    // The flag lives in the user data, not in the screen, so a fight once started keeps the button
    // disabled across later state changes.
    if (fight_) fight_->setEnabled(!(userData && userData->_haveAttBoss));
    if (fightTimer_) fightTimer_->endTime(target);
    if (hitTimer_) hitTimer_->setValue(0);
}

void WorldBossScreen::setTimer() {
    if (!isInitialized()) return;
    isOpen = false;
    changeState(false);
    // Must follow changeState, which has just set the fight countdown from the table and the hit
    // countdown to 0; the server's values replace both here. A negative hit cooldown counts as 0.
    if (fightTimer_ && operation()) fightTimer_->endTime(dwOpenCD);
    if (hitTimer_) hitTimer_->setValue(dwHitCD > 0 ? dwHitCD : 0);
}

void WorldBossScreen::showHit(const std::string& text) {
    if (!isInitialized()) return;
    auto hit = layoutSprite(kLayout, "spr_hitText");
    if (auto* label = hit->getTextField("label")) label->setText(text);
    // The text floats over the buttons, and without this it could take their taps.
    hit->setTouchable(false);
    // Scatters the texts so that hits in quick succession don't cover each other: x falls in 200
    // to 400 and y in 300 to 600, and two draws of 0.5 land at 300, 450.
    hit->setX(kHitX + float(random() * kHitSpreadX));
    hit->setY(kHitY + float(random() * kHitSpreadY));
    contain().addChild(hit);
    ++hits_;
    auto* tw = tweens();
    // A hit of this session: it goes with its fade, or with the session.
    auto gone = sessionLife().putUp([this, hit] {
        --hits_;
        hit->removeFromParent();
    });
    // With no tween manager nothing would ever end the text, so it is taken down at once and the
    // count falls back. Otherwise it stays 2 seconds, then fades and doubles in size over half a
    // second before `gone` runs.
    if (!tw) return gone();
    life().to(*tw, *hit, kHitFadeSec, {{rt::Prop::Alpha, 0}, {rt::Prop::ScaleX, 2}, {rt::Prop::ScaleY, 2}},
              rt::TweenOptions().delay(kHitStaySec).onComplete(gone));
}

}  // namespace game
