#include "game/command/system/GuideStep.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "game/ground/Config.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Guide.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseUI.h"
#include "game/ui/other/GuideEffect.h"
#include "game/ui/other/GuideHoleOverlay.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Log.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {

// "game::VipScreen" -> "VipScreen": the name a row's Screen gives a pop-up by.
std::string shortClassName(const rt::DisplayObject& o) {
    const char* raw = typeid(o).name();
    int status = 0;
    char* full = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && full ? full : raw;
    std::free(full);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// "0_2_1" -> {0, 2, 1}; an empty path is the single index 0. False on a part that is no
// whole number.
bool parsePath(std::string_view path, std::vector<int>& out) {
    out.clear();
    if (path.empty()) {
        out.push_back(0);
        return true;
    }
    std::size_t from = 0;
    while (true) {
        const auto cut = path.find('_', from);
        const auto part = path.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from);
        int v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || v < 0) return false;
        out.push_back(v);
        if (cut == std::string_view::npos) return true;
        from = cut + 1;
    }
}

}  // namespace

GuideStep::GuideStep(Links links, std::function<void()> finished)
    : links_(std::move(links)), finished_(std::move(finished)) {}

GuideStep::~GuideStep() {
    if (effect_) effect_->stop();
}

void GuideStep::start(std::int32_t id) {
    if (!Config::useGuide) return finish();
    Config::isGuide() = false;
    id_ = id;
    if (links_.send) links_.send(id);
    const Guide* row = links_.csv ? links_.csv->getAppointArrFun<Guide>([id](const Guide& g) { return g.ID() == id; },
                                                                         CsvManager::ifOnly)
                                  : nullptr;
    if (!row) return finish();  // the end marker, or a finished guide
    row_ = row;
    rt::log("guide", "开始新手引导[" + std::string(row->Describe()) + "] index：" + std::to_string(id) + " 条件：" +
                         std::string(row->Condition()) + " Goto：" + std::to_string(row->Goto()));
    nextId_ = row->NextID();
    goto_ = row->Goto();
    if (links_.user && links_.user->netMessageCount() > 0) {
        // The whole start repeats once the pending request is answered.
        waits_ += links_.user->noNetMessageSignal.addOnce([this] {
            waits_.clear();
            const auto again = id_;
            if (links_.startStep) links_.startStep(again);
            finish();
        });
        return;
    }
    if (!conditionHolds(*row)) return finish();
    Config::isGuide() = true;
    if (links_.stage) links_.stage->setTouchable(false);
    BaseUI* screen = nullptr;
    if (row->Screen() != "DianjiangScreen" && links_.changeUI) screen = links_.changeUI(std::string(row->Screen()));
    if (links_.playSound) links_.playSound(std::string(row->Sound()));
    awaitScreen(screen);
}

bool GuideStep::conditionHolds(const Guide& row) {
    const std::string_view c = row.Condition();
    // The development tables write "0" for "no condition".
    if (c.empty() || c == "0") return true;
    const auto colon = c.find(':');
    const std::string kind(c.substr(0, colon));
    int k = 0;
    if (colon != std::string_view::npos) {
        const auto num = c.substr(colon + 1);
        std::from_chars(num.data(), num.data() + num.size(), k);
    }
    if (kind == "Fight") return (links_.user ? links_.user->fightID : 0) >= k;
    if (kind == "Level") {
        const int level = links_.user && links_.user->AvatarInfo ? links_.user->AvatarInfo->dwPlayerLevel : 0;
        return level >= k;
    }
    throw std::runtime_error("没有" + kind + "条件！");
}

void GuideStep::awaitScreen(BaseUI* screen) {
    if (screen && !screen->isInitialized()) {
        waits_ += screen->initializeEvent().addOnce([this, screen] {
            waits_.clear();
            settle(screen);
        });
        // A screen whose assets fail leaves without being built: the step cannot be shown.
        waits_ += screen->onRemovedFromStage().addOnce([this] {
            waits_.clear();
            rt::log("Wrong", "新手引导" + std::to_string(id_) + "：界面" + std::string(row_->Screen()) + "没有建成");
            release();
            finish();
        });
        return;
    }
    settle(screen);
}

void GuideStep::settle(BaseUI* screen) {
    settledOnce_ = false;
    const int delay = row_ ? row_->Delay() : 0;
    rt::ScreenNavigator* nav = screen && links_.navigatorOf ? links_.navigatorOf(*screen) : nullptr;
    auto fire = [this, screen] {
        if (settledOnce_) return;
        settledOnce_ = true;
        if (links_.tweens) links_.tweens->cancel(kDelayName);
        waits_.clear();
        settled(screen);
    };
    // A navigator that changed without a transition completed before the screen was built:
    // that completion is past, so the step is drawn now rather than on a delay that a
    // stopped tween clock (the opening story's) would never end, the stage untouchable.
    if (nav && !nav->isTransitioning()) return fire();
    if (nav) waits_ += nav->onTransitionComplete().addOnce(fire);
    const int ms = (nav ? kNavigatorWaitMs : kPopUpWaitMs) + delay;
    if (links_.tweens)
        life_.delayedCall(*links_.tweens, kDelayName, ms / 1000.0, fire);
    else
        fire();
}

void GuideStep::settled(BaseUI* screen) {
    if (links_.user && links_.user->netMessageCount() > 0) {
        if (links_.stage) links_.stage->setTouchable(true);
        waits_ += links_.user->noNetMessageSignal.addOnce([this, screen] {
            waits_.clear();
            settledOnce_ = false;
            settled(screen);
        });
        return;
    }
    // A modal pop-up over the screen (a fight report, say) would take the touches the hole
    // lets through while the guide's overlay takes its own: the player could press
    // neither. The step waits until no modal pop-up is left, then settles again.
    if (screen && links_.popUps && links_.popUps->hasModalPopUp()) {
        if (links_.stage) links_.stage->setTouchable(true);
        waits_ += links_.popUps->onRemoved().add([this, screen] {
            if (links_.popUps->hasModalPopUp()) return;
            waits_.clear();
            settledOnce_ = false;
            if (!links_.tweens) return settled(screen);
            // Not inside the pop-up layer's own removal.
            life_.delayedCall(*links_.tweens, kDelayName, kPopUpWaitMs / 1000.0, [this, screen] { settled(screen); });
        });
        return;
    }
    rt::DisplayObject* target = screen;
    if (!target && links_.popUps && row_) {
        for (const auto& p : links_.popUps->allPop())
            if (p && shortClassName(*p) == row_->Screen()) {
                target = p.get();
                break;
            }
    }
    if (links_.stage) links_.stage->setTouchable(true);
    draw(target);
}

void GuideStep::draw(rt::DisplayObject* screen) {
    std::vector<int> path;
    if (!screen) return end();  // no such screen: the guide goes on with the next step
    auto* current = screen;
    if (!parsePath(row_->FromIndex(), path)) path.assign(1, -1);
    for (int i : path) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(current);
        if (auto* c = dynamic_cast<rt::Control*>(current)) c->validate();
        if (!box || i < 0 || i >= box->numChildren()) {
            // A path the screen does not have (a layout changed): rather than leave the
            // player under an overlay with nothing to press, the guide ends here.
            rt::log("Wrong", "新手引导" + std::to_string(id_) + "：界面" + std::string(row_->Screen()) + "没有" +
                                 std::string(row_->FromIndex()));
            nextId_ = 0;
            return end();
        }
        current = box->getChildAt(i);
    }
    element_ = current;
    auto* element = dynamic_cast<rt::DisplayObjectContainer*>(current);
    if (!element) return finish();  // an image or a text: nothing to point at
    showCallout(*element);
}

void GuideStep::showCallout(rt::DisplayObjectContainer& element) {
    Config::listCouldScroll() = false;
    if (auto* c = dynamic_cast<rt::Control*>(&element)) c->validate();
    rt::Stage* stage = element.stage() ? element.stage() : links_.stage;
    hole_ = element.getBounds(stage);
    const float W = stage ? stage->stageWidth() : 720, H = stage ? stage->stageHeight() : 1280;
    const std::string text(row_->Message());
    auto content = links_.calloutContent ? links_.calloutContent(text) : nullptr;
    if (content) content->setTouchable(false);
    if (links_.makeEffect) effect_ = links_.makeEffect();
    const auto hole = hole_;
    auto overlay = [this, hole, W, H]() -> rt::DisplayObjectPtr {
        if (effect_) effect_->showRectangle(hole);
        return std::make_shared<GuideHoleOverlay>(hole, W, H);
    };
    if (!links_.popUps) return;
    callout_ = std::make_shared<rt::Callout>();
    callout_->setContent(content);
    if (links_.skinCallout) links_.skinCallout(*callout_);
    callout_->setOrigin(&element);
    callout_->closeOnTouchEndedOutside = false;
    callout_->closeOnTouchBeganOutside = false;
    callout_->setTouchable(false);
    callout_->setVisible(!text.empty());
    drawn_ += callout_->onClose().addOnce([this] { end(); });
    links_.popUps->addPopUp(callout_, true, false, overlay);
    callout_->positionRelativeToOrigin();
    if (auto* button = dynamic_cast<rt::Button*>(&element)) {
        if (!button->isEnabled()) {
            if (links_.tweens) life_.delayedCall(*links_.tweens, kDelayName, kDisabledButtonSeconds, [this] {
                if (callout_) callout_->close();
            });
        } else {
            drawn_ += button->onTriggered().addOnce([this] {
                if (callout_) callout_->close();
            });
        }
    }
}

void GuideStep::stop() {
    if (done_) return;
    drawn_.clear();  // closing the callout now is no tap: no next step
    if (links_.tweens) links_.tweens->cancel(kDelayName);
    if (effect_) effect_->stop();
    if (callout_ && links_.popUps && links_.popUps->isPopUp(callout_.get())) links_.popUps->removePopUp(callout_.get());
    callout_.reset();
    release();
    finish();
}

void GuideStep::release() {
    Config::isGuide() = false;
    Config::listCouldScroll() = true;
    if (links_.stage) links_.stage->setTouchable(true);
}

void GuideStep::end() {
    if (done_) return;
    Config::listCouldScroll() = true;
    if (effect_) effect_->stop();
    drawn_.clear();
    auto next = nextId_ > 0 ? nextId_ : kEndMarker;
    auto start = links_.startStep;
    finish();
    if (start) start(next);
}

void GuideStep::finish() {
    if (done_) return;
    done_ = true;
    waits_.clear();
    if (finished_) finished_();
}

}  // namespace game
