#include "game/ui/PopScreen/PlayerInfoScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraProgressBar.h"
#include "game/manager/VipManager.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/ui/PopScreen/VipProgress.h"
#include "game/manager/GameAssetManager.h"
#include "game/components/KiroSprite.h"
#include "game/manager/UIManager.h"
#include "game/manager/ViewServices.h"
#include "runtime/context/Injector.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

constexpr const char* kRecharge = "Btn_YuanbaoAdd";

void removeFromLayer(BaseUI& view) {
    if (auto* s = view.services(); s && s->popUps().isPopUp(&view)) s->popUps().removePopUp(&view, false);
}

// Taps of the layout's button go to `fn` for as long as the pop-up lives.
void onButton(KiroSprite& spr, const char* name, rt::ConnectionBag& bag, std::function<void()> fn) {
    if (auto* b = spr.getButton(name)) bag += b->onTriggered().add(std::move(fn));
}

const UserData* player() {
    auto* ui = UIManager::Instance();
    return ui ? ui->injector().tryGetInstance<UserData>() : nullptr;
}

}  // namespace

PlayerInfoScreen::PlayerInfoScreen() {
    czSignal = creatSignal<std::string>();
    jhmSignal = creatSignal<std::string>();
}

void PlayerInfoScreen::close() { removeFromLayer(*this); }

void PlayerInfoScreen::initialize() {
    BaseUI::initialize();
    spr_ = FirstLoadLayout::buildInto(*this, assetManager, "spr_playerInfo");
    onButton(*spr_, "Btn_CZ", listeners(), [this] {
        czSignal->dispatch(kRecharge);
        close();
    });
    onButton(*spr_, "Btn_close", listeners(), [this] { close(); });
    onButton(*spr_, "Btn_lpm", listeners(), [this] {
        auto* ui = UIManager::Instance();
        auto* entry = ui ? dynamic_cast<TextIntDialog*>(ui->ShowDialog(UIManager::TEXTINTDIALOG)) : nullptr;
        if (!entry) return;
        entry->headText("礼包码");
        entry->setMaxChars(kCodeChars);
        // The dialog passes on only a text that is not empty.
        std::weak_ptr<rt::Signal<std::string>> signal = jhmSignal;
        entry->yesTextFunction([signal](const std::string& code) {
            if (auto s = signal.lock()) s->dispatch(code);
        });
    });
    refill();
}

void PlayerInfoScreen::addedToStage() {
    BaseUI::addedToStage();
    refill();
}

void PlayerInfoScreen::refill() {
    const UserData* user = player();
    if (!spr_ || !user || !user->AvatarInfo) return;
    if (auto* t = spr_->getTextField("label_name")) t->setText(user->AvatarInfo->szPlayerName);
    if (auto* t = spr_->getTextField("label_lv")) t->setText("Lv." + std::to_string(user->AvatarInfo->dwPlayerLevel));
    const auto& a = *user->AvatarInfo;
    auto set = [this](const char* name, const std::string& text) {
        if (auto* t = spr_->getTextField(name)) t->setText(text);
    };
    auto* ui = UIManager::Instance();
    if (ui && ui->assetManager()) set("label_ch", playerTitle(ui->assetManager()->csvManager(), a.dwPlayerLevel, a.dwPVPScore));
    set("label_dj", std::to_string(a.dwPlayerLevel));
    set("label_jy", std::to_string(a.dwExp));
    set("label_jb", std::to_string(a.dwMoney));
    set("label_sw", std::to_string(a.dwPrestige));
    set("label_zb", ArenaChallenges::text(a.dwPVPCount));
    if (user->AccountInfo) {
        set("label_zs", std::to_string(user->AccountInfo->dwGold));
        set("label_vip", std::to_string(user->AccountInfo->dwVIPLevel));
    }
}

VipScreen::VipScreen() { czSignal = creatSignal<std::string>(); }

void VipScreen::close() { removeFromLayer(*this); }

void VipScreen::initialize() {
    BaseUI::initialize();
    spr_ = FirstLoadLayout::buildInto(*this, assetManager, "spr_vip");
    onButton(*spr_, "Btn_CZ", listeners(), [this] {
        czSignal->dispatch(kRecharge);
        close();
    });
    onButton(*spr_, "Btn_close", listeners(), [this] { close(); });
    refill();
}

void VipScreen::addedToStage() {
    BaseUI::addedToStage();
    refill();
}

void VipScreen::refill() {
    const UserData* user = player();
    if (!spr_ || !user || !user->AccountInfo) return;
    auto* ui = UIManager::Instance();
    auto* vip = ui ? ui->injector().tryGetInstance<VipManager>() : nullptr;
    const Vip* next = vip ? vip->getNextVip() : nullptr;  // raises a VIP level of 0 to 1 first
    if (auto* t = spr_->getTextField("label_vip")) t->setText("VIP " + std::to_string(user->AccountInfo->dwVIPLevel));
    const auto progress = VipProgress::of(user->AccountInfo->dwVIPLevel, user->AccountInfo->dwTotalConsumption, next);
    if (auto* t = spr_->getTextField("label_money")) t->setText(progress.text);
    if (auto* bar = spr_->getProgressBar("bar")) bar->setValue(float(progress.bar));
    if (user->AvatarInfo) {
        if (auto* t = spr_->getTextField("label_name")) t->setText(user->AvatarInfo->szPlayerName);
        if (auto* t = spr_->getTextField("label_lv")) t->setText("Lv." + std::to_string(user->AvatarInfo->dwPlayerLevel));
    }
}

}  // namespace game
