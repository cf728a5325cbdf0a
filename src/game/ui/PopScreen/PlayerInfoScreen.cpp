#include "game/ui/PopScreen/PlayerInfoScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/ui/PopScreen/VipProgress.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "game/utils/TimeLabel.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ListCollection.h"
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
    life().setOwner("PlayerInfoScreen");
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
    for (auto [loader, texture] : {std::pair{"icon_zs", "img_currency1"}, std::pair{"icon_jb", "img_currency2"},
                                   std::pair{"icon_sw", "img_sw"}})
        if (auto* icon = spr_->getImageLoader(loader); icon && assetManager) icon->setSource(assetManager->getTexture(texture));
    if (auto* t = spr_->getTextField("label_zbhf"))
        countdown_ = TimeLabel::add(std::dynamic_pointer_cast<rt::TextField>(t->self()));
    onButton(*spr_, "Btn_lpm", listeners(), [this] {
        auto* ui = UIManager::Instance();
        auto* entry = ui ? dynamic_cast<TextIntDialog*>(ui->ShowDialog(UIManager::TEXTINTDIALOG)) : nullptr;
        if (!entry) return;
        entry->headText("礼包码");
        entry->setMaxChars(kCodeChars);
        // The dialog passes on only a text that is not empty; it may outlive this pop-up.
        entry->yesTextFunction(
            life().bind([this](const std::string& code) { jhmSignal->dispatch(code); }, "the gift code's yes"));
    });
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
    if (ui && ui->assetManager()) {
        const CsvManager& csv = ui->assetManager()->csvManager();
        set("label_ch", playerTitle(csv, a.dwPlayerLevel, a.dwPVPScore));
        if (auto* bar = spr_->getProgressBar("exp")) bar->setValue(float(experienceFill(csv, a.dwPlayerLevel, a.dwExp)));
    }
    set("label_dj", std::to_string(a.dwPlayerLevel));
    set("label_jy", std::to_string(a.dwExp));
    set("label_jb", std::to_string(a.dwMoney));
    set("label_sw", std::to_string(a.dwPrestige));
    set("label_zb", ArenaChallenges::text(a.dwPVPCount));
    if (countdown_) {
        if (ArenaChallenges::refilling(a.dwPVPCount)) countdown_->setZhengdian();
        else countdown_->setValue(0);
    }
    if (user->AccountInfo) {
        set("label_zs", std::to_string(user->AccountInfo->dwGold));
        set("label_vip", std::to_string(user->AccountInfo->dwVIPLevel));
    }
}

VipScreen::VipScreen() : rows_(std::make_shared<rt::ListCollection>()) { czSignal = creatSignal<std::string>(); }

void VipScreen::close() { removeFromLayer(*this); }

void VipScreen::initialize() {
    BaseUI::initialize();
    spr_ = FirstLoadLayout::buildInto(*this, assetManager, "spr_vip");
    onButton(*spr_, "Btn_CZ", listeners(), [this] {
        czSignal->dispatch(kRecharge);
        close();
    });
    onButton(*spr_, "Btn_close", listeners(), [this] { close(); });
    list_ = spr_->getList("list");
    if (list_) {
        list_->iconFactory = [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* row = std::any_cast<const Vip*>(&data);
            return row && *row ? drawRow(**row, symbol) : nullptr;
        };
        list_->resetItemRendererFactory();
        list_->setDataProvider(rows_);
    }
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
    // Every row is drawn anew, so the mark follows the level the player has now.
    ownLevel_ = user->AccountInfo->dwVIPLevel;
    rows_->removeAll();
    int own = -1;
    if (const auto* table = ui && ui->assetManager() ? ui->assetManager()->csvManager().getTargetArr<Vip>() : nullptr)
        for (const Vip& row : *table) {
            if (row.VipLv() == ownLevel_) own = rows_->length();
            rows_->addItem(&row);
        }
    if (list_ && own >= 0) list_->scrollToDisplayIndex(own, kScrollSec);
}

std::shared_ptr<rt::DisplayObject> VipScreen::drawRow(const Vip& row, const std::string& symbol) const {
    KiroLibrary* lib = assetManager ? assetManager->getKiro(FirstLoadLayout::kLibrary) : nullptr;
    if (!lib) return nullptr;
    auto spr = lib->buildSprite(symbol);
    const bool own = row.VipLv() == ownLevel_;
    const std::string top = "VIP-" + std::to_string(row.VipLv());
    if (auto* t = spr->getTextField("label_top")) {
        t->setRichText(own);
        t->setText(own ? IntegrateManager::GetColorText(top, kOwnQuality) : top);
    }
    if (auto* t = spr->getTextField("label_contain")) t->setText(std::string(row.Description()));
    if (auto* mark = spr->getImage("biaoqian")) mark->setVisible(own);
    return spr;
}

}  // namespace game
