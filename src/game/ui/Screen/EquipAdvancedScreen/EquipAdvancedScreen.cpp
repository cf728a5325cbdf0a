#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipStatElements.h"
#include "runtime/display/Image.h"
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
    action_ = find<FendraButton>("Btn_Advanced");
    duplicate_ = find<FendraButton>("advancedEquip");
    duplicateIcon_ = find<FendraImageLoader>("advancedEquip/icon");
    if (duplicate_) duplicate_->setLabel("");
    card_ = find<KiroSprite>("equipImg");
    coin_ = find<rt::Image>("icon_yb");
    name_ = find<rt::TextField>("equipname");
    money_ = find<rt::TextField>("label_money");
    pj_ = find<FendraProgressBar>("pj");
    if (pj_) {
        pj_->setMinimum(0);
        pj_->setMaximum(1);
    }
    stars_ = find<MaskClip>("stars");
    mcI_ = find<rt::LayoutMovieClip>("mcI");
    mcII_ = find<rt::LayoutMovieClip>("mcII");
    for (auto* mc : {mcI_, mcII_})
        if (mc) {
            mc->setTouchable(false);
            mc->gotoAndStop("stop");
        }
    if (mcI_)
        listeners() += mcI_->onComplete().add([this] {
            if (!mcII_) return;
            mcII_->setTouchable(false);
            mcII_->gotoAndPlay("part2");
        });
    onTap(action_, [this] {
        if (equip) advancedSiganl->dispatch(equip->sEquipmentInfoToClient->dwPos, targetPos);
    });
    onTap(duplicate_, [this] { changeSiganl->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

void EquipAdvancedScreen::setAdvancedEquip(EquipPtr piece) {
    equip = std::move(piece);
    if (!equip || !isInitialized()) return;
    const Item* item = equip->item();
    if (card_) {
        card_->removeChildren();
        if (item) card_->addChild(IntegrateManager::getCard(*item));
    }
    if (duplicateIcon_) {
        duplicateIcon_->removeChildren();
        if (item) duplicateIcon_->addChild(IntegrateManager::getEasyIcon(item));
    }
    update();
}

void EquipAdvancedScreen::update() {
    if (!equip || !isInitialized()) return;
    equip->update();
    const auto& rec = *equip->sEquipmentInfoToClient;
    equipFromIdVectory.clear();
    if (userData)
        for (auto& e : userData->getEquipFromId(rec.dwEquipmentID))
            if (e->sEquipmentInfoToClient->dwPos >= UserData::kWornSlots && e->sEquipmentInfoToClient->dwPos != rec.dwPos)
                equipFromIdVectory.push_back(e);
    const bool haveDuplicate = !equipFromIdVectory.empty();
    bool enabled = haveDuplicate;
    if (haveDuplicate) targetPos = equipFromIdVectory.front()->sEquipmentInfoToClient->dwPos;
    if (duplicateIcon_) duplicateIcon_->setColor(haveDuplicate ? kWhite : kShortTint);
    if (duplicate_) duplicate_->setEnabled(haveDuplicate);
    const std::int32_t cost = equip->getAdvancedEquipMoney();
    const std::int32_t coins = userData && userData->AvatarInfo ? userData->AvatarInfo->dwMoney : 0;
    const bool coinsEnough = coins >= cost;
    if (coin_) coin_->setColor(coinsEnough ? kWhite : kShortTint);
    enabled = enabled && coinsEnough;
    const Item* item = equip->item();
    const std::int32_t quality = item ? item->Qual() : 0;
    const char* label = kRefineLabel;
    if (rec.dwClass == kTopClass) {
        enabled = quality < kTopQuality;
        if (enabled) label = kStarUpLabel;
    }
    if (action_) {
        action_->setLabel(label);
        action_->setEnabled(enabled);
        action_->isShowFG(enabled);
    }
    if (auto* root = layout()) {
        const Equipment* row = equip->equipment();
        EquipStatElements::draw(*root, localAsset, row ? row->EquipmentType() : 0, [this](std::int32_t stat) {
            return std::to_string(equip->getValue(stat)) + "/" + std::to_string(equip->getAddValue(stat, 0, 1, true));
        });
    }
    const Equipment* row = equip->equipment();
    if (name_)
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->EquipmentName()) : std::nullopt,
                                               rec.dwClass, kNameColour, name_);
    if (pj_) pj_->setValue(std::min(1.0f, float(rec.dwClass) / kTopClass));
    if (stars_) stars_->setValue(quality);
    if (money_) money_->setText(std::to_string(cost));
}

void EquipAdvancedScreen::moviePlay() {
    if (mcII_) {
        mcII_->setTouchable(true);
        mcII_->gotoAndPlay("part1");
    }
    if (mcI_) mcI_->gotoAndPlay("play");
}

}  // namespace game
