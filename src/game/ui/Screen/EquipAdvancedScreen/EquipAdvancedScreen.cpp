/*
 * Draws the refining screen for one piece and raises a signal when the player refines or wants
 * another duplicate. setAdvancedEquip replaces the card and the duplicate's icon, then calls
 * update, which works out again what depends on class, stars, duplicates and coins. targetPos
 * carries the duplicate's slot, set by update or from outside, to the refine signal. Both methods
 * draw nothing until a piece is set and the layout is built.
 */
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipStatElements.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

EquipAdvancedScreen::EquipAdvancedScreen() : BaseScreen(NAME, kGroup) {
    ifOncePreviousScreen = true;
    advancedSiganl = creatSignal<std::int32_t, std::int32_t>();
    changeSiganl = creatSignal<>();
}

EquipAdvancedScreen::~EquipAdvancedScreen() = default;

void EquipAdvancedScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_EquipAdvancedScreen");
    controls_.find(*this, "advancedEquip");
    card_ = find<KiroSprite>("equipImg");
    name_ = find<rt::TextField>("equipname");
    money_ = find<rt::TextField>("label_money");
    marks_.find(*this);
    if (controls_.mcI) listeners() += controls_.mcI->onComplete().add([this] { controls_.endMovie(); });
    onTap(controls_.action, [this] {
        // targetPos is read at the tap, not when the handler is made, so a duplicate chosen later
        // is the one sent.
        if (equip) advancedSiganl->dispatch(equip->sEquipmentInfoToClient->dwPos, targetPos);
    });
    onTap(controls_.duplicate, [this] { changeSiganl->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

void EquipAdvancedScreen::setAdvancedEquip(EquipPtr piece) {
    equip = std::move(piece);
    if (!equip || !isInitialized()) return;
    const Item* item = equip->item();
    if (card_) {
        // Emptied even when the piece has no item, so the card of the previous piece can't stay.
        card_->removeChildren();
        if (item) card_->addChild(IntegrateManager::getCard(*item));
    }
    if (auto* icon = controls_.duplicateIcon) {
        icon->removeChildren();
        if (item) icon->addChild(IntegrateManager::getEasyIcon(item));
    }
    update();
}

void EquipAdvancedScreen::update() {
    if (!equip || !isInitialized()) return;
    equip->update();
    const auto& rec = *equip->sEquipmentInfoToClient;
    equipFromIdVectory.clear();
    // Slots below kWornSlots are left out so that a worn piece is never offered as food, and the
    // piece's own slot is left out so that it can't eat itself.
    if (userData)
        for (auto& e : userData->getEquipFromId(rec.dwEquipmentID))
            if (e->sEquipmentInfoToClient->dwPos >= UserData::kWornSlots && e->sEquipmentInfoToClient->dwPos != rec.dwPos)
                equipFromIdVectory.push_back(e);
    const bool haveDuplicate = !equipFromIdVectory.empty();
    // Goes back to the first duplicate on every call, so a call made after the player has picked
    // another one would lose that choice.
    if (haveDuplicate) targetPos = equipFromIdVectory.front()->sEquipmentInfoToClient->dwPos;
    const std::int32_t cost = equip->getAdvancedEquipMoney();
    bool enabled = controls_.showMeans(haveDuplicate, cost, userData);
    const Item* item = equip->item();
    const std::int32_t quality = item ? item->Qual() : 0;
    const char* label = kRefineLabel;
    // At the top class the duplicate and the coins no longer decide. With 4 stars the button is
    // enabled and reads as star-up; with 5 it is disabled and keeps the refining label.
    if (rec.dwClass == kTopClass) {
        enabled = quality < kTopQuality;
        if (enabled) label = kStarUpLabel;
    }
    controls_.showAction(label, enabled);
    if (auto* root = layout()) {
        const Equipment* row = equip->equipment();
        EquipStatElements::draw(*root, localAsset, row ? row->EquipmentType() : 0, [this](std::int32_t stat) {
            return std::to_string(equip->getValue(stat)) + "/" + std::to_string(equip->getAddValue(stat, 0, 1, true));
        });
    }
    const Equipment* row = equip->equipment();
    // A piece without a table row passes no name rather than reading through a null row.
    if (name_)
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->EquipmentName()) : std::nullopt,
                                               rec.dwClass, kNameColour, name_);
    marks_.show(rec.dwClass, quality);
    if (money_) money_->setText(std::to_string(cost));
}

void EquipAdvancedScreen::moviePlay() { controls_.playMovie(); }

}  // namespace game
