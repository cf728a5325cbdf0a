/*
 * Links the exploration screen to AutoFight, which holds the encounter and runs the explorations.
 * Button presses become startQY calls with a number of runs, and AutoFight's award and end signals
 * come back as messages, a new encounter or a reset of the view. The view's button label is the
 * record of the automatic mode, so it is switched before the calls that depend on it.
 */
#include "game/ui/Screen/ExploreScreen/ExploreScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/base/ListMessageData.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"

namespace game {

AutoFight* ExploreScreenMediator::fight() const { return injector_.tryGetInstance<AutoFight>(); }

void ExploreScreenMediator::subscribe() {
    if (auto* signal = injector_.tryGetInstance<UpdateDataSignal>()) on(*signal, [this] { update(); });
    if (auto* f = fight()) {
        on(f->showAwardSignal, &ExploreScreenMediator::onAward);
        on(f->QYOver, [this] { view().reset(); });
    }
    on(view().tsSignal, &ExploreScreenMediator::onTs);
}

void ExploreScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    update();
    // The encounter lives in AutoFight, so showing the screen again picks it up there. Without
    // AutoFight a zero countdown with no row ends the encounter display.
    if (auto* f = fight()) view().showEvent(f->EventTime, f->descovery);
    else view().showEvent(0, nullptr);
}

void ExploreScreenMediator::onLeave() {
    // The cast yields null for a missing screen, so leaving without one is harmless.
    if (auto* s = dynamic_cast<ExploreScreen*>(screen())) s->leave();
}

void ExploreScreenMediator::update() {
    const auto* vips = injector_.tryGetInstance<VipManager>();
    const Vip* vip = vips ? vips->getVip() : nullptr;
    view().update(vip ? vip->ExplorationLimit() : 0);
}

void ExploreScreenMediator::onTs(const std::string& button) {
    const auto* a = userData->AvatarInfo.get();
    AutoFight* f = fight();
    if (!a || !f) return;
    // Checked before the button name, so with no tries left a press on the automatic button also
    // leads here, even in automatic mode.
    if (a->dwDescoverySurplus <= 0) {
        injector_.getInstance<BuySysSignal>().dispatch("tansuo");
        return;
    }
    auto& v = view();
    if (button == ExploreScreen::kOne) {
        f->startQY(1);
    } else if (v.allLabel() == ExploreScreen::All_stop) {
        // Set before the runs start, so that a showEvent from here on sees automatic mode and
        // leaves this button usable.
        v.setAllLabel(ExploreScreen::All_Auto);
        if (auto* one = v.oneButton()) one->setEnabled(false);
        f->startQY(a->dwDescoverySurplus);
        // Pressing twice in quick succession would start and pause at once, so the button rests
        // for kButtonPauseSec. Passing false keeps the single-run button disabled.
        if (auto* all = v.allButton()) all->setEnabled(false);
        v.enableLater(false);
    } else {
        // The label goes first because showEvent reads it: on the stop label both buttons are
        // disabled until the encounter is over. startQY(0) then asks for no further runs.
        v.setAllLabel(ExploreScreen::All_stop);
        v.showEvent(f->EventTime, f->descovery);
        f->startQY(0);
    }
}

void ExploreScreenMediator::onAward(const GatewayClienAndGameDescovery_Game2ClienDescoveryRun& reply) {
    auto line = [this](const char* symbol, const char* icon, const std::string& text) {
        auto spr = view().layoutSprite(ExploreScreen::kLayout, symbol);
        if (auto* loader = spr->getImageLoader<FendraImageLoader>("icon"); loader && icon && view().localAsset)
            loader->setSource(view().localAsset->getTexture(icon));
        if (auto* t = spr->getTextField("label")) t->setText(text);
        return spr;
    };
    uiManager.messageTxts.clear();
    uiManager.messageTxts.emplace_back(0u, 1.0, line("spr_message", "icon_jinbi", "获得" + std::to_string(reply.dwMoney) + "金币。"));
    uiManager.messageTxts.emplace_back(0u, 1.0, line("spr_message", "icon_jingyan", "获得" + std::to_string(reply.dwExp) + "经验。"));
    uiManager.ShowListMessage();
    // A multiplier of 0 or 1 shows nothing extra; 2 or more gets its own list, so the gains are
    // shown first and the array is refilled.
    if (reply.dwSpecial > 1) {
        uiManager.messageTxts.clear();
        uiManager.messageTxts.emplace_back(0u, 1.0, line("spr_message2", nullptr, std::to_string(reply.dwSpecial) + "倍暴击"),
                                           ListMessageData::SCALE);
        uiManager.ShowListMessage();
    }
    uiManager.closeDropItem();
    // The reply just tells whether there is an encounter; its time and row are read from
    // AutoFight.
    if (reply.dwEventID != 0)
        if (auto* f = fight()) view().showEvent(f->EventTime, f->descovery);
}

}  // namespace game
