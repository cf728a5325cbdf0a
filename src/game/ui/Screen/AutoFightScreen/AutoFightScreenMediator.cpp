/*
 * Turns the running idle battle into what the page shows, and the page's buttons into dialogs,
 * page changes and requests. The battle runs in AutoFight, whose signals drive the bars, labels,
 * numbers and countdown here. A fight start rebuilds the slots, giving each fighter that has one
 * an effect layer tied to the frames of its clip. Fighters hold plain pointers to those layers, so
 * the layers must be torn down through disposeLayers, which clears the pointers too. Damage labels
 * move between a list of flying ones and a list of idle ones for reuse.
 */
#include "game/ui/Screen/AutoFightScreen/AutoFightScreenMediator.h"

#include <algorithm>

#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/manager/ViewServices.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightHP.h"
#include "game/skill/effect/EffectRender.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/ui/PopScreen/SteingSmeltingScreen.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightTexts.h"
#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
using FastRun = GatewayClienAndGameBattle_Client2GameFastRun;
using FastRunReward = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;
using SetInfo = GatewayClienAndGameSet_Client2GameSetInfo;

constexpr const char* kNoSmeltingText = "VIP-2 开启自动熔炼";

}  // namespace

AutoFightScreenMediator::AutoFightScreenMediator(rt::Injector& injector)
    : BaseScreenMediatorOf(injector), fight_(injector.getInstance<AutoFight>()) {}

// Also covers the case where the page was never left. After onLeave the layer lists are already
// empty, so the second call disposes nothing twice.
AutoFightScreenMediator::~AutoFightScreenMediator() { disposeLayers(); }

void AutoFightScreenMediator::subscribe() {
    on(view().onBtnSignal, &AutoFightScreenMediator::onBtn);
    on(fight_.attackSignal, [this](std::string_view label, FightHP& f) { onAttack(label, f); });
    on(fight_.showDamage, [this](FightHP& f, std::int32_t v, std::string_view k) { onDamage(f, v, k); });
    on(fight_.nuqiChange, [this](FightHP& f) { onNuqi(f); });
    on(fight_.playSound, [this](std::string_view name) {
        if (auto* s = view().services() ? view().services()->effectSignal() : nullptr) s->dispatch(std::string(name));
    });
    // The whole log is handed over on each change, and the view replaces its list rather than
    // appending.
    on(fight_.testChangeSignal, [this] { view().setdata({fight_.FightInfo.begin(), fight_.FightInfo.end()}); });
    on(fight_.startFightSignal, [this](int, std::int32_t) { buildSlots(); });
    on(fight_.timerChange, &AutoFightScreenMediator::onTimer);
    // Saving is the kept panel's only way out, so each opening brings exactly one mask.
    on(uiManager.cachedPopScreen<SteingSmeltingScreen>()->bcSignal, &AutoFightScreenMediator::onSmelting);
}

void AutoFightScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // The battle may already be running when the page opens, and earlier signals were not heard
    // here, so the log and slots are filled from its present state.
    view().setdata({fight_.FightInfo.begin(), fight_.FightInfo.end()});
    buildSlots();
}

void AutoFightScreenMediator::announce(const char* boss, const char* opponent) {
    // Cleared first, so with neither a boss nor an opponent no old name stays. A boss wins over an
    // opponent when both are set.
    view().setNextFight("");
    if (fight_.bossId != 0) {
        view().setNextFight(boss);
    } else if (fight_.data) {
        // The opponent record is a variant; visit reads the name from whichever type it holds, so
        // a new alternative needs szPlayerName as well.
        const std::string name = std::visit([](const auto& r) { return r.szPlayerName; }, *fight_.data);
        view().setNextFight(opponent + name);
    }
}

void AutoFightScreenMediator::onChangeUI() {
    // Says who comes next, where buildSlots says the fight is about to start.
    announce("接下来挑战守关Boss", "接下来挑战");
    view().setMapName(fight_.getPveMapName());
}

void AutoFightScreenMediator::onLeave() {
    view().hideSlots();
    disposeLayers();
    // Their flights go with this mediator; the kept view keeps none of its labels.
    for (auto& l : flying_) l->removeFromParent();
}

void AutoFightScreenMediator::land(rt::TextField* label) {
    // Finds the owning pointer for the finished label. A label no longer in the list is left
    // alone.
    auto it = std::find_if(flying_.begin(), flying_.end(), [label](const auto& l) { return l.get() == label; });
    if (it == flying_.end()) return;
    label->removeFromParent();
    // Ownership moves to the idle list before the erase, so the label survives its removal from
    // the flying list.
    numbers_.push_back(std::move(*it));
    flying_.erase(it);
}

void AutoFightScreenMediator::disposeLayers() {
    // The layers share their pools and atlases: the first dispose frees them for all.
    for (auto& l : layerLinks_) {
        // The frame callback holds a plain layer pointer, so it is cut before the layer is
        // disposed; otherwise a later frame could start a dead layer.
        l.frames.disconnect();
        l.layer->dispose();
    }
    // The fighters outlast the layers, so their pointers are reset before the lists below let go
    // of the last references held here.
    for (auto& f : fight_.fightHP)
        if (f) f->effectRender = nullptr;
    layerLinks_.clear();
    layers_.clear();
}

AutoFightScreen::Slot* AutoFightScreenMediator::slotOf(const FightHP& f) { return view().slot(f.type, f.pos); }

void AutoFightScreenMediator::buildSlots() {
    // An open statistics panel is refreshed at the start of a fight, since its signal comes only
    // when it is opened.
    if (view().statisticsShown()) fillStatistics();
    view().setMapName(fight_.getPveMapName());
    announce("即将挑战守关Boss", "即将挑战");
    view().hideSlots();
    // The old layers go before new ones are made: disposeLayers resets the pointer of every
    // fighter and would wipe those set in the loop below.
    disposeLayers();
    auto* main = view().assetManager;
    for (auto& f : fight_.fightHP) {
        if (!f) continue;
        // Emptied before the slot check, so a fighter without a place on the page is cleared too.
        f->effArr.clear();
        auto* slot = slotOf(*f);
        if (!slot) continue;
        const int side = f->type == FightHP::TYPE_MINE ? 1 : -1;
        auto layer = std::make_shared<EffectRender>(view().effects(), side);
        // Enemy layers are mirrored, so effects drawn for one side face the other way.
        if (side == -1) layer->setScaleX(-1);
        if (slot->effect) slot->effect->addChild(layer);
        f->effectRender = layer.get();
        layer->init(*f);
        // The layer takes its fighter's queue on every frame of its slot clip.
        Layer link{layer, slot->clip->onEnterFrame().add([l = layer.get()](std::int64_t) { l->start(); })};
        layerLinks_.push_back(std::move(link));
        layers_.push_back(layer);
        const Fighter& who = f->fighter();
        // Picks the portrait frame from quality and class count. With Qual 3, a count of 9 gives
        // 3, 12 gives 4 and 20 gives 5, which loads "img_dizuo_5".
        const int q = who.Qual + (who.ClassCount >= 10 ? 1 : 0) + (who.ClassCount == 20 ? 1 : 0);
        view().setPortrait(*slot, view().portrait(who.Model),
                           main ? main->getTexture("img_dizuo_" + std::to_string(q)) : rt::Texture());
        // A maximum of 0 gives an empty bar instead of a division by zero; the rage bar follows
        // the same rule.
        view().setBar(*slot, false, who.HP > 0 ? f->hp() / who.HP : 0);
        view().setBar(*slot, true, who.MaxGas > 0 ? f->gas() / who.MaxGas : 0);
        view().play(*slot, "stop");
        // Set last because hideSlots hid every clip; a fighter with no HP left stays hidden.
        slot->clip->setVisible(f->hp() > 0);
    }
}

void AutoFightScreenMediator::onAttack(std::string_view label, FightHP& f) {
    auto* slot = slotOf(f);
    if (!slot) return;
    view().play(*slot, std::string(label));
    if (label != "dead") return;
    // A dead fighter's layer stops taking frames and is cleared, but its link stays in the list so
    // that disposeLayers still disposes it.
    for (auto it = layerLinks_.begin(); it != layerLinks_.end(); ++it)
        if (it->layer.get() == f.effectRender) {
            it->frames.disconnect();
            it->layer->clear();
        }
}

void AutoFightScreenMediator::onNuqi(FightHP& f) {
    if (auto* slot = slotOf(f))
        view().setBar(*slot, true, f.fighter().MaxGas > 0 ? f.gas() / f.fighter().MaxGas : 0);
}

void AutoFightScreenMediator::onDamage(FightHP& f, std::int32_t change, std::string_view kind) {
    auto* slot = slotOf(f);
    if (!slot || !slot->number) return;
    std::shared_ptr<rt::TextField> label;
    // An idle label is reused when there is one. A new one is 300 by 200 with its pivot at 150,
    // 100, so it scales around its middle and sits centred on the holder.
    if (numbers_.empty()) {
        label = std::make_shared<rt::TextField>(300, 200, "", "新宋体", 45);
        label->setHAlign(rt::HAlign::Center);
        label->setVAlign(rt::VAlign::Center);
        label->setPivotX(150);
        label->setPivotY(100);
        label->setTouchable(false);
    } else {
        label = std::move(numbers_.back());
        numbers_.pop_back();
    }
    const auto look = AutoFightTexts::damage(change, kind == FightHP::FIGHT_CRIT);
    label->setText(look.text);
    label->setColor(look.color);
    label->setScale(look.scale);
    // A reused label ended its last flight at y -200 with alpha 0, so both must be reset or the
    // new number would be invisible.
    label->setPosition(0, 0);
    label->setAlpha(1);
    slot->number->addChild(label);
    if (auto* tweens = view().tweens()) {
        // Listed before the flight starts, because land() looks the label up here and the end
        // callback carries only a plain pointer. The label waits 0.5 seconds, then rises and fades
        // for 0.7, so it lands after 1.2.
        flying_.push_back(label);
        life().to(*tweens, *label, 0.7, {{rt::Prop::Y, -200.0}, {rt::Prop::Alpha, 0.0}},
                  rt::TweenOptions().delay(0.5).onComplete([this, l = label.get()] { land(l); }));
    }
    view().setBar(*slot, false, f.fighter().HP > 0 ? f.hp() / f.fighter().HP : 0);
}

void AutoFightScreenMediator::onTimer() {
    // The searching text appears only while there is neither a boss nor an opponent; otherwise the
    // announced name stays.
    if (fight_.bossId == 0 && !fight_.data) view().setNextFight("正在搜寻敌人");
    view().setCountdown(fight_.currentTimer);
}

void AutoFightScreenMediator::onBtn(const std::string& name) {
    // Names without a branch here are ignored, so a new button needs one as well as its entry in
    // the view.
    if (name == "Btn_worldmap") uiManager.ChangeUI<PveScreen>();
    else if (name == "Btn_fastfight") askFastFight();
    else if (name == "btn_statistical") fillStatistics();
    else if (name == "btn_Seting") openSmelting();
}

void AutoFightScreenMediator::openSmelting() {
    auto panel = uiManager.ShowPopScreen<SteingSmeltingScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    // The panel is kept between openings, so the mask is set each time to show the avatar's
    // present value; without avatar data it is 0.
    panel->setMask(userData && userData->AvatarInfo ? userData->AvatarInfo->dwAutoSmelting : 0);
}

void AutoFightScreenMediator::fillStatistics() {
    const auto& csv = injector_.getInstance<GameAssetManager>().csvManager();
    const Map* map = fight_.mapInfo;
    // A missing map, avatar or level row counts as 0, so the panel can be filled before all the
    // data is there.
    const auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
    const Levelup* lv = avatar ? csv.getAppointData<Levelup, "Lv">(avatar->dwPlayerLevel) : nullptr;
    const auto lines = AutoFightTexts::statistics(fight_.currentFTimer, map ? map->ExpRewards() : 0,
                                                  map ? map->SilverAward() : 0, avatar ? avatar->dwExp : 0,
                                                  lv ? lv->ExpReq() : 0);
    // The order must match the lines from AutoFightTexts::statistics, since they are paired by
    // index; more than five lines would run past this array.
    const char* fields[] = {"t_fightnum", "t_Equip", "t_exp", "t_money", "t_lv"};
    for (std::size_t i = 0; i < lines.size(); ++i) view().setStatistic(fields[i], lines[i]);
}

void AutoFightScreenMediator::askFastFight() {
    const Vip* vip = injector_.getInstance<VipManager>().getVip();
    const std::int32_t bought = userData && userData->AvatarInfo ? userData->AvatarInfo->dwBuyFastFightCount : 0;
    // Filled in by the question text call, so the wording and the action behind yes come from the
    // same decision.
    bool canBuy = false;
    const std::string text =
        AutoFightTexts::fastFightQuestion(vip ? vip->VipLv() : 0, vip ? vip->QuickCombat() : 0, bought, canBuy);
    IBaseDialog* dialog = uiManager.ShowDialog(UIManager::YNDIALOG, true);
    if (!dialog) return;
    dialog->headText("快速战斗");
    dialog->containText(text);
    if (canBuy) {
        dialog->yesFunction(life().bind(
            [this] {
                request<FastRunReward>(Session::Gateway, FastRun::SNew(userData->accountID, std::int32_t(7200)),
                                       Wait::Modal, &AutoFightScreenMediator::onFastFight);
            },
            "the fast-fight question's yes"));
    } else {
        // When no fast fight can be bought, yes opens the recharge page. The callback holds the
        // manager alone and does not depend on this mediator.
        UIManager* ui = &uiManager;
        dialog->yesFunction([ui] { ui->openRecharge(); });
    }
}

void AutoFightScreenMediator::onFastFight(const FastRunReward& reply) {
    if (!IsRightResCode(reply.dwResult)) return;
    const auto& csv = injector_.getInstance<GameAssetManager>().csvManager();
    const std::string text = AutoFightTexts::fastFightSummary(
        reply.listDropItem, reply.dwFightCount, fight_.getPveMapName(), userData && userData->ifEquipmentFull(),
        [&csv](std::int32_t id) {
            const Item* row = csv.getAppointData<Item, "ItemID">(id);
            // An item the table lacks is treated as quality 0, so it still gets a place in the
            // summary.
            return row ? row->Qual() : 0;
        },
        [](const std::string& text, std::int32_t q) { return IntegrateManager::GetColorText(text, q); });
    // The cast gives null both for no dialog and for one of another type, so a single test covers
    // the two.
    auto* dialog = dynamic_cast<FastFightDialog*>(uiManager.ShowDialog(UIManager::FASTFIGHTDIALOG, true));
    if (!dialog) return;
    dialog->setheadText(1);
    dialog->containText(text);
}

void AutoFightScreenMediator::onSmelting(std::int32_t mask) {
    // An unchanged mask ends here before the VIP test, so a player without the right who only
    // looked at the panel gets no message.
    if (!userData || !userData->AvatarInfo || mask == userData->AvatarInfo->dwAutoSmelting) return;
    const Vip* vip = injector_.getInstance<VipManager>().getVip();
    if (!vip || vip->Smelting() == 0) {
        uiManager.ShowMessage(kNoSmeltingText, UIManager::BASEMESSAGE);
        return;
    }
    // The new mask comes back through the avatar's field push; the ack is not read.
    request(Session::Gateway, SetInfo::SNew(userData->accountID, userData->AvatarInfo->dwIsCosePointOut, mask));
}

}  // namespace game
