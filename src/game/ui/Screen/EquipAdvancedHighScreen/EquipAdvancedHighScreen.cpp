/*
 * Shows a piece of equipment before its advance to the next star and plays the clip that presents
 * the result. setAdvancedEquip() stores the piece and fills in its name, card, materials, stats
 * and stars, and the action button only raises onAdvancedSignal. showMc() then refreshes the same
 * piece and dresses the frames of the clip with it. The callback given to showMc() waits in onEnd_
 * until the clip completes or stopMc() drops it.
 */
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/EquipStarUp.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipStatElements.h"
#include "game/ui/Screen/StarUpMaterials.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

EquipAdvancedHighScreen::EquipAdvancedHighScreen() : BaseScreen(NAME, kGroup) { onAdvancedSignal = creatSignal<>(); }

EquipAdvancedHighScreen::~EquipAdvancedHighScreen() = default;

void EquipAdvancedHighScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_EquipAdvancedHighScreen");
    action_ = find<FendraButton>("Btn_levelUp");
    std::vector<std::string> names;
    // Builds the layout names "item0", "item1" and so on, one for each material slot.
    for (std::size_t i = 0; i < kMaterialSlots; ++i) names.push_back("item" + std::to_string(i));
    materials_.find(*this, names);
    title_ = find<rt::TextField>("title");
    if (title_) title_->setText(kTitle);
    name_ = find<rt::TextField>("heroname");
    card_ = find<KiroSprite>("equipContain");
    pj_ = find<FendraProgressBar>("pj");
    if (pj_) {
        // The range matches the fraction that setAdvancedEquip() writes.
        pj_->setMinimum(0);
        pj_->setMaximum(1);
    }
    stars_ = find<MaskClip>("stars");
    mc_ = find<rt::LayoutMovieClip>("mc");
    if (mc_) {
        // The clip must not catch touches meant for the controls beneath it.
        mc_->setTouchable(false);
        mc_->gotoAndStop("stop");
        listeners() += mc_->onComplete().add([this] {
            // Moved out and cleared before the call, so it runs once, and an end handler that
            // calls showMc() again does not have its new callback wiped.
            auto end = std::move(onEnd_);
            onEnd_ = nullptr;
            if (end) end();
        });
    }
    onTap(action_, [this] { onAdvancedSignal->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

void EquipAdvancedHighScreen::setAdvancedEquip(std::shared_ptr<EquipmentFightInfo> piece) {
    equip = std::move(piece);
    // Before initialize() the piece is merely stored, so the controls need another call once the
    // layout is built. A null piece leaves the controls as they were.
    if (!equip || !isInitialized()) return;
    const auto& rec = *equip->sEquipmentInfoToClient;
    const Item* item = equip->item();
    const Equipment* row = equip->equipment();
    // A piece without an item row counts as quality 0, and that value picks both the materials and
    // the stars.
    const std::int32_t quality = item ? item->Qual() : 0;
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    if (name_)
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->EquipmentName()) : std::nullopt,
                                               rec.dwClass, EquipAdvancedScreen::kNameColour, name_);
    if (card_) {
        card_->removeChildren();
        if (item) card_->addChild(IntegrateManager::getCard(*item));
    }
    std::vector<StarUpMaterials::Need> needs;
    for (const auto& m : EquipStarUp::materialsOf(quality)) needs.push_back({m.itemID, m.count});
    // Besides showing the materials, this tells whether the user has enough of them, which decides
    // the state of the button.
    const bool enough = materials_.show(needs, userData, assetManager);
    if (action_) {
        action_->setEnabled(enough);
        action_->isShowFG(enough);
    }
    // The next-star piece, fresh, at the strengthening level the piece keeps.
    const Equipment* nextRow = row && csv ? csv->getAppointData<Equipment, "ID">(CsvValue(row->Breach())) : nullptr;
    auto next = nextRow ? EquipmentFightInfo::creatFromEquip(*nextRow, csv) : nullptr;
    const std::int32_t keptLevel = equip->getNextQualLevelUp();
    // Each stat reads as the current value and the next one: 120 now and 180 after gives
    // "120-->180". Without a next piece the right side is 0. The next value is taken at keptLevel,
    // so the comparison includes the strengthening that carries over.
    if (auto* root = layout())
        EquipStatElements::draw(*root, localAsset, row ? row->EquipmentType() : 0, [&](std::int32_t stat) {
            return std::to_string(equip->getValue(stat)) + "-->" +
                   std::to_string(next ? next->getAddValue(stat, keptLevel, 0, false) : 0);
        });
    // The cast keeps the division from dropping the fraction: a dwClass at half of kTopClass fills
    // half the bar, and one above it is held at 1.
    if (pj_) pj_->setValue(std::min(1.0f, float(rec.dwClass) / EquipAdvancedScreen::kTopClass));
    if (stars_) stars_->setValue(quality);
}

// Plays the result clip and calls onEnd when it completes. Without a clip or a piece onEnd runs at
// once, so the caller's next step is not lost.
void EquipAdvancedHighScreen::showMc(std::function<void()> onEnd) {
    if (!mc_ || !equip) {
        if (onEnd) onEnd();
        return;
    }
    // Must come before the reads below, so that the name, card and quality are taken from the
    // refreshed piece.
    equip->update();
    const auto& rec = *equip->sEquipmentInfoToClient;
    const Item* item = equip->item();
    const Equipment* row = equip->equipment();
    const std::int32_t quality = item ? item->Qual() : 0;
    // Handlers from an earlier showing hold the last frame for the quality of that time, so they
    // go before new ones are added.
    starFrames_.clear();
    // Every frame of the clip is a sprite of its own: each shows the result.
    for (int f = 0; f < mc_->totalFrames(); ++f) {
        auto* frame = dynamic_cast<KiroSprite*>(mc_->frameContent(f));
        // A frame without a "label" is passed over whole, including any "hero" or "star" it may
        // hold.
        if (!frame || !frame->optionalChild<rt::TextField>("label")) continue;
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->EquipmentName()) : std::nullopt,
                                               rec.dwClass, quality, frame->getTextField("label"));
        if (auto* hero = frame->optionalChild<KiroSprite>("hero")) {
            hero->removeChildren();
            if (item) hero->addChild(IntegrateManager::getCard(*item));
        }
        if (auto* star = frame->optionalChild<rt::LayoutMovieClip>("star")) {
            // Quality 3 looks up "star3": the stars play from "star1" and stop on reaching that
            // frame. A negative result means there is no such label, and then no stop handler is
            // added.
            const int last = star->frameOfLabel("star" + std::to_string(quality));
            star->gotoAndPlay("star1");
            if (last >= 0)
                starFrames_.push_back(star->onFrame().add([star, last](int at) {
                    // Testing for at or beyond the frame also stops the stars if the exact frame
                    // is skipped.
                    if (at >= last) star->stop();
                }));
        }
    }
    // Set before the clip starts, so completion finds it. A callback still waiting from an earlier
    // call is replaced without being run.
    onEnd_ = std::move(onEnd);
    mc_->gotoAndPlay("play");
}

void EquipAdvancedHighScreen::stopMc() {
    // Cleared before the clip is stopped, so ending the clip this way does not run the waiting
    // callback.
    onEnd_ = nullptr;
    if (mc_) mc_->gotoAndStop("stop");
}

}  // namespace game
