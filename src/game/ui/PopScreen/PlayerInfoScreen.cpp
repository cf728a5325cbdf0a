/*
 * Fills the player and VIP pop-ups from the injected UserData. Both follow one path: initialize
 * builds the layout and wires the buttons once, then each addedToStage calls refill, which reads
 * the data afresh; a change made while a pop-up is up shows at the next opening. In the VIP pop-up
 * refill also hands the table's rows to a shared collection, and the list calls drawRow for them,
 * which compares each row with ownLevel_ to mark the player's own.
 */
#include "game/ui/PopScreen/PlayerInfoScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/ui/PopScreen/VipProgress.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "game/utils/TimeLabel.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

constexpr const char* kRecharge = "Btn_YuanbaoAdd";

// Null when the view has no UI manager or the injector holds no UserData, so both refills test it
// before reading.
const UserData* player(const BaseUI& view) {
    auto* ui = view.screens();
    return ui ? ui->injector().tryGetInstance<UserData>() : nullptr;
}

}  // namespace

PlayerInfoScreen::PlayerInfoScreen() {
    czSignal = creatSignal<std::string>();
    jhmSignal = creatSignal<std::string>();
    life().setOwner("PlayerInfoScreen");
}

void PlayerInfoScreen::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, "spr_playerInfo");
    onTap(find<FendraButton>("Btn_CZ"), [this] {
        czSignal->dispatch(kRecharge);
        close();
    });
    onTap(find<FendraButton>("Btn_close"), [this] { close(); });
    // Pairs each loader in the layout with its texture name; a loader the layout lacks is skipped,
    // as are all three without an asset manager.
    for (auto [loader, texture] : {std::pair{"icon_zs", "img_currency1"}, std::pair{"icon_jb", "img_currency2"},
                                   std::pair{"icon_sw", "img_sw"}})
        if (auto* icon = find<FendraImageLoader>(loader); icon && assetManager)
            icon->setSource(assetManager->getTexture(texture));
    // find gives a raw pointer while TimeLabel::add takes a shared one, hence the cast of self().
    if (auto* t = find<rt::TextField>("label_zbhf"))
        countdown_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(t->self()));
    onTap(find<FendraButton>("Btn_lpm"), [this] {
        auto* ui = screens();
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
    const UserData* user = player(*this);
    // Without a layout or avatar data nothing is touched, and the texts keep what they had.
    if (!layout() || !user || !user->AvatarInfo) return;
    const auto& a = *user->AvatarInfo;
    auto set = [this](const char* name, const std::string& text) {
        if (auto* t = find<rt::TextField>(name)) t->setText(text);
    };
    set("label_name", a.szPlayerName);
    set("label_lv", "Lv." + std::to_string(a.dwPlayerLevel));
    auto* ui = screens();
    // The title and the experience bar need the CSV tables; without an asset manager just these
    // two are left as they are, and the plain numbers below are still set.
    if (ui && ui->assetManager()) {
        const CsvManager& csv = ui->assetManager()->csvManager();
        set("label_ch", playerTitle(csv, a.dwPlayerLevel, a.dwPVPScore));
        if (auto* bar = find<FendraProgressBar>("exp"))
            bar->setValue(float(experienceFill(csv, a.dwPlayerLevel, a.dwExp)));
    }
    set("label_dj", std::to_string(a.dwPlayerLevel));
    set("label_jy", std::to_string(a.dwExp));
    set("label_jb", std::to_string(a.dwMoney));
    set("label_sw", std::to_string(a.dwPrestige));
    set("label_zb", ArenaChallenges::text(a.dwPVPCount));
    // With 3 challenges used, 12 of 15 are left and the countdown runs to the hour; with 0 used
    // nothing is missing and it is set to 0. Doing this on each refill restarts it for the current
    // count.
    if (countdown_) {
        if (ArenaChallenges::refilling(a.dwPVPCount)) countdown_->setZhengdian();
        else countdown_->setValue(0);
    }
    // Account data is tested apart from avatar data, so its absence costs only the gold and VIP
    // texts.
    if (user->AccountInfo) {
        set("label_zs", std::to_string(user->AccountInfo->dwGold));
        set("label_vip", std::to_string(user->AccountInfo->dwVIPLevel));
    }
}

// The collection exists from construction, so refill can fill it even if the layout has no list to
// show it.
VipScreen::VipScreen() : rows_(std::make_shared<rt::ListCollection>()) { czSignal = creatSignal<std::string>(); }

void VipScreen::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, "spr_vip");
    onTap(find<FendraButton>("Btn_CZ"), [this] {
        czSignal->dispatch(kRecharge);
        close();
    });
    onTap(find<FendraButton>("Btn_close"), [this] { close(); });
    list_ = find<FendraList>("list");
    if (list_) {
        list_->drawRowsWith(
            [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
                // The cast needs the exact stored type: refill adds &row of a const Vip, so the
                // any holds a const Vip*. Storing another pointer type would make the cast give
                // null and the row would not be drawn.
                const auto* row = std::any_cast<const Vip*>(&data);
                return row && *row ? drawRow(**row, symbol) : nullptr;
            },
            FendraList::RowTap::Row);
        list_->setDataProvider(rows_);
    }
}

void VipScreen::addedToStage() {
    BaseUI::addedToStage();
    refill();
}

void VipScreen::refill() {
    const UserData* user = player(*this);
    if (!layout() || !user || !user->AccountInfo) return;
    auto* ui = screens();
    auto* vip = ui ? ui->injector().tryGetInstance<VipManager>() : nullptr;
    // This call has to stay ahead of the reads of dwVIPLevel below; otherwise the label and
    // progress would use the level from before the raise.
    const Vip* next = vip ? vip->getNextVip() : nullptr;  // raises a VIP level of 0 to 1 first
    auto set = [this](const char* name, const std::string& text) {
        if (auto* t = find<rt::TextField>(name)) t->setText(text);
    };
    set("label_vip", "VIP " + std::to_string(user->AccountInfo->dwVIPLevel));
    const auto progress = VipProgress::of(user->AccountInfo->dwVIPLevel, user->AccountInfo->dwTotalConsumption, next);
    set("label_money", progress.text);
    if (auto* bar = find<FendraProgressBar>("bar")) bar->setValue(float(progress.bar));
    if (user->AvatarInfo) {
        set("label_name", user->AvatarInfo->szPlayerName);
        set("label_lv", "Lv." + std::to_string(user->AvatarInfo->dwPlayerLevel));
    }
    // Every row is drawn anew, so the mark follows the level the player has now.
    ownLevel_ = user->AccountInfo->dwVIPLevel;
    // ownLevel_ is set before the rows are replaced because drawRow reads it as soon as the list
    // draws them.
    rows_->removeAll();
    int own = -1;
    if (const auto* table = ui && ui->assetManager() ? ui->assetManager()->csvManager().getTargetArr<Vip>() : nullptr)
        for (const Vip& row : *table) {
            // The length before the add is the index this row is about to get: a match on the
            // third row gives 2. Should two rows carry the level, the later one wins.
            if (row.VipLv() == ownLevel_) own = rows_->length();
            // Only the address is stored, so the table's rows must stay in place as long as the
            // collection holds them.
            rows_->addItem(&row);
        }
    // own is still -1 when no row has the player's level, and the list is then not scrolled.
    if (list_ && own >= 0) list_->scrollToDisplayIndex(own, kScrollSec);
}

std::shared_ptr<rt::DisplayObject> VipScreen::drawRow(const Vip& row, const std::string& symbol) const {
    auto spr = layoutSprite(FirstLoadLayout::kLibrary, symbol);
    const bool own = row.VipLv() == ownLevel_;
    const std::string top = "VIP-" + std::to_string(row.VipLv());
    if (auto* t = spr->getTextField("label_top")) {
        // Rich text is on for the player's own row alone, whose heading comes from GetColorText;
        // the other rows set theirs plain.
        t->setRichText(own);
        t->setText(own ? IntegrateManager::GetColorText(top, kOwnQuality) : top);
    }
    if (auto* t = spr->getTextField("label_contain")) t->setText(std::string(row.Description()));
    if (auto* mark = spr->getImage("biaoqian")) mark->setVisible(own);
    return spr;
}

}  // namespace game
