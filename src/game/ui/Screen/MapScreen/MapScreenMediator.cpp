/*
 * Turns taps on the checkpoint map into battle entries, gateway requests and yes-or-no dialogs,
 * choosing the branch by what the view's section variant holds. The view owns the section, so
 * handlers read it from there when they run instead of keeping a copy. Dialog answers, timers and
 * replies arrive later than the call that set them up; the dialog and timer callbacks are
 * registered through life() and look again at whatever may have changed. A sweep is a chain of
 * such callbacks over sdMap_ and sdCount_, which must both be set before sweep() starts it.
 */
#include "game/ui/Screen/MapScreen/MapScreenMediator.h"

#include "game/board/FightModel.h"
#include "game/command/game/EnterBattleSignal.h"
#include "game/command/game/EnterQiyuBattleSignal.h"
#include "game/command/game/EnterSaodangBattleSignal.h"
#include "game/command/game/EnterTeshuBattleSignal.h"
#include "game/command/system/BuySysSignal.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Vip.h"
#include "game/model/game/DescoveryData.h"
#include "game/model/game/StorehouseData.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/Button.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
using Over = GatewayClienAndGameStorehouse_Client2GameOverStorehouse;
using Overed = GatewayClienAndGameStorehouse_Game2ClientOverStorehouse;
using Cede = GatewayClienAndGameStorehouse_Client2GameCedeStorehouse;
using Ceded = GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse;
using QyOver = GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE;
using QyOvered = GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE;
using QyDelete = GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE;
using QyDeleted = GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE;
using Perfect = GatewayClienAndGameBattle_Clien2GameBattlePerfectReward;
using Perfected = GatewayClienAndGameBattle_Game2ClienBattlePerfectReward;

// A yes-or-no dialog with its own button labels.
IBaseDialog* ask(UIManager& ui, const std::string& head, const std::string& text, std::string yes, std::string no) {
    IBaseDialog* d = ui.ShowDialog(UIManager::YNDIALOG, {std::move(yes), std::move(no)});
    // The result can be null, so callers test it before they attach a yesFunction.
    if (!d) return nullptr;
    d->headText(head);
    d->containText(text);
    return d;
}
}  // namespace

void MapScreenMediator::subscribe() {
    on(view().btnSignal, &MapScreenMediator::onBtn);
    on(view().awardSignal, [this] { onAward(); });
    on(view().sdSignal, &MapScreenMediator::onSweep);
}

// The delayed redraw passes true, which makes it the one call of refresh() that may offer the next
// chapter directly. Without a loop neither the redraw nor the offers happen.
void MapScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (auto* loop = injector_.tryGetInstance<rt::Loop>()) life().setTimeout(*loop, kRedrawMs, [this] { refresh(true); });
}

// The view is updated first because claimable() and checkSectionID() are judged on what it has
// just read. At most one dialog comes out of a call, and the claim goes before the next chapter.
// The offer needs the player's furthest chapter to be exactly one ahead: section 5 offers with a
// reach of 6, but not with 5 (not passed yet) or 7 (already further on).
void MapScreenMediator::refresh(bool isOpen) {
    auto& v = view();
    v.update();
    if (!v.isChapter() || !v.pve()) return;
    if (v.claimable()) offerClaim();
    else if (v.pve()->SectionID() + 1 == v.checkSectionID() && isOpen) offerNext();
}

void MapScreenMediator::offerClaim() {
    const std::string name(view().pve()->SectionName());
    IBaseDialog* d = ask(uiManager, "完美通关", "恭喜主人完美通关了“" + name + "”所有关卡，可以领取完美通关奖励了！", "领取", "稍后");
    if (!d) return;
    d->yesFunction(life().bind(
        [this] {
            onAward();
            // The next-chapter offer waits for the gained-item pop-up, which resumes it on close.
            auto* tweens = injector_.tryGetInstance<rt::TweenManager>();
            // The claim has been requested by now; without a tween manager only the offer that
            // follows it is dropped.
            if (!tweens) return;
            life().delayedCall(*tweens, DropItemScreen::kResumeDelay, kOfferDelaySec, [this] { offerNext(); });
            // The pause comes after the call is registered under the same key, so the 0.1 s wait
            // does not run out before the key is resumed.
            tweens->pause(DropItemScreen::kResumeDelay);
        },
        "the perfect clear's claim"));
}

// Offers each chapter once. This can run from the delayed call after a claim, when the view may
// already show another section, so the section is tested again here rather than taken from the
// caller.
void MapScreenMediator::offerNext() {
    const Pve* pve = view().pve();
    if (!pve || !view().isChapter()) return;
    auto& offered = userData->listNextPVEPool;
    if (std::find(offered.begin(), offered.end(), pve->SectionID()) != offered.end()) return;
    // Recorded before the dialog is made, so choosing to stay, or getting no dialog, also counts
    // as offered. The list is in userData, not in this mediator, and so does not depend on the
    // mediator's lifetime.
    offered.push_back(pve->SectionID());
    const std::string name(pve->SectionName());
    IBaseDialog* d = ask(uiManager, "战报", "主人你已经通关了“" + name + "”所有关卡，可以进入下一章节！", "前往下章", "留在本章");
    if (!d) return;
    // The id is captured by value: the answer then leads to the chapter after the one named in the
    // text, even if the view's section has changed meanwhile.
    const std::int32_t next = pve->SectionID() + 1;
    d->yesFunction(life().bind(
        [this, next] {
            const Pve* row = assetManager ? assetManager->csvManager().getAppointData<Pve, "SectionID">(CsvValue(next)) : nullptr;
            // After the last chapter there is no row for the next id, and the yes leaves the map
            // as it is.
            if (row) view().setCollection(MapScreen::checkpointIds(*row), row);
        },
        "the next chapter's yes"));
}

// Checks run from the map row to the fights left, then the VIP right, and only then the question.
// The count given here serves the check and the dialog text; the number really swept is worked out
// again on the yes.
void MapScreenMediator::onSweep(std::int32_t mapId, std::int32_t count) {
    const Map* map = assetManager ? assetManager->csvManager().getAppointData<Map, "MapID">(CsvValue(mapId)) : nullptr;
    if (!map) return;
    if (count <= 0) {
        uiManager.ShowMessage(kNoCountText, UIManager::BASEMESSAGE);
        return;
    }
    const auto* vips = injector_.tryGetInstance<VipManager>();
    const Vip* vip = vips ? vips->getVip() : nullptr;
    // A missing VIP manager or row is treated like a level without sweeps: both lead to the
    // purchase prompt.
    if (!vip || vip->Sweep() <= 0) {
        if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::NOVIP, {std::int32_t(3)});
        return;
    }
    IBaseDialog* d = ask(uiManager, "扫荡", StringUtils::Format("主人你确定扫荡关卡“{0}”{1}次？", std::string(map->CheckpointName()), count),
                         "扫荡", "取消");
    if (!d) return;
    d->yesFunction(life().bind(
        [this, map] {
            if (!hasStamina()) return;
            // Taken afresh because stamina and fights may have changed while the dialog was open.
            // With 7 stamina, the cap of 10 and 4 fights left it gives 4; on a map without limit
            // fightsLeft() is kNoLimit, so the same stamina gives 7. hasStamina() has already
            // ruled out a null AvatarInfo.
            const std::int32_t count = std::min({userData->AvatarInfo->dwPower, MapScreen::kSweepMax, view().fightsLeft(*map)});
            if (count <= 0) {
                uiManager.ShowMessage(kNoCountText, UIManager::BASEMESSAGE);
                return;
            }
            sdMap_ = map;
            sdCount_ = count;
            sweep();
        },
        "the sweep's yes"));
}

// Runs one round and, from its result, schedules the next. The dispatch gets the rounds still to
// go including this one: a count of 3 sends 3, 2 and 1, with a pause of kSweepGapMs after the
// first and second.
void MapScreenMediator::sweep() {
    auto* enter = injector_.tryGetInstance<EnterSaodangBattleSignal>();
    if (!enter || !sdMap_) return;
    enter->dispatch(life().bind(
                        [this](bool ran) {
                            --sdCount_;
                            // Only a round that ran is added to the map's count; one that did not
                            // run ends the chain below, whatever was left.
                            if (ran) userData->addMapcountInfo(sdMap_->MapID());
                            if (sdCount_ <= 0 || !ran) {
                                sdCount_ = 0;
                                // The rows are drawn again once, at the end of the chain, not
                                // between rounds.
                                view().update();
                                return;
                            }
                            if (auto* loop = injector_.tryGetInstance<rt::Loop>()) life().setTimeout(*loop, kSweepGapMs, [this] { sweep(); });
                        },
                        "a sweep's result"),
                    *sdMap_, sdCount_);
}

void MapScreenMediator::closeMap() { onClose(); }

// Has a side effect: a failed check opens the stamina purchase. Callers therefore test the button
// name first and let the short circuit skip this for other buttons. A missing AvatarInfo counts as
// no stamina.
bool MapScreenMediator::hasStamina() {
    if (userData->AvatarInfo && userData->AvatarInfo->dwPower > 0) return true;
    if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::TILI);
    return false;
}

// A dungeon alternative holding a null pointer matches no branch, so its taps do nothing. In a
// chapter only the fight button has an effect.
void MapScreenMediator::onBtn(const std::string& name, std::int32_t mapId) {
    const auto& data = view().data();
    if (const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data); s && *s) {
        if (name == MapScreen::kGiveUp) return giveUpStorehouse();
        if (name != MapScreen::kFight || !hasStamina()) return;
        // The record goes into FightModel before the battle entry is dispatched, so it is already
        // there when the entry runs. The exploration branch keeps the same order; a chapter sets
        // no record.
        if (auto* model = injector_.tryGetInstance<FightModel>()) model->data = *s;
        if (auto* enter = injector_.tryGetInstance<EnterTeshuBattleSignal>()) enter->dispatch(mapId, *(*s)->_storehousePVEToClient);
    } else if (const auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data); d && *d) {
        const SDescoveryInfoToClient& rec = (*d)->sDescoveryInfoToClient;
        if (name == MapScreen::kGiveUp) {
            // Unlike the storehouse give-up, this one is sent without asking first. The map stays
            // open if the reply's code is not a right one.
            request<QyDeleted>(Session::Gateway, QyDelete::SNew(userData->accountID, rec.dwPos), Wait::Modal,
                               [this](const QyDeleted& reply) {
                                   if (IsRightResCode(reply.dwResult)) closeMap();
                               });
            return;
        }
        if (name != MapScreen::kFight || !hasStamina()) return;
        if (auto* model = injector_.tryGetInstance<FightModel>()) model->data = *d;
        if (auto* enter = injector_.tryGetInstance<EnterQiyuBattleSignal>()) enter->dispatch(mapId, rec);
    } else if (view().isChapter()) {
        if (name != MapScreen::kFight || !hasStamina()) return;
        if (auto* enter = injector_.tryGetInstance<EnterBattleSignal>()) enter->dispatch(mapId);
    }
}

void MapScreenMediator::giveUpStorehouse() {
    IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG);
    if (!d) return;
    d->headText("放弃关卡");
    d->containText("选择放弃关卡会扣除一次挑战次数,确定放弃?");
    d->yesFunction(life().bind(
        [this] {
            // The section is read when the yes is tapped, since the view may have been given
            // another one while the dialog was open.
            const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&view().data());
            if (!s || !*s) return;
            request<Ceded>(Session::Gateway, Cede::SNew(userData->accountID, (*s)->_storehousePVEToClient->dwSectionID),
                           Wait::Modal, [this](const Ceded& reply) {
                               if (IsRightResCode(reply.dwResult)) closeMap();
                           });
        },
        "the give-up dialog's yes"));
}

// Serves both the award button and the yes of the claim dialog. A dungeon's award ends the visit
// and closes the map, while a chapter stays open after its claim.
void MapScreenMediator::onAward() {
    const auto& data = view().data();
    if (const auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data); s && *s) {
        const Pve* pve = (*s)->_pve;
        if (!pve) return;
        request<Overed>(Session::Gateway, Over::SNew(userData->accountID, pve->SectionID()), Wait::Modal,
                        [this](const Overed& reply) {
                            if (IsRightResCode(reply.dwResult)) closeMap();
                        });
    } else if (const auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data); d && *d) {
        // The map closes on this reply whatever its code.
        request<QyOvered>(Session::Gateway, QyOver::SNew(userData->accountID, (*d)->sDescoveryInfoToClient.dwPos),
                          Wait::Modal, [this](const QyOvered&) { closeMap(); });
    } else if (const auto* c = std::get_if<const Pve*>(&data); c && *c) {
        request<Perfected>(Session::Gateway, Perfect::SNew(userData->accountID, (*c)->SectionID()), Wait::Modal,
                           [this](const Perfected& reply) {
                               // False keeps the next-chapter offer out of this redraw; after a
                               // claim made from the dialog, the paused delayed call brings it
                               // instead.
                               if (IsRightResCode(reply.dwResult)) refresh(false);
                           });
    }
}

}  // namespace game
