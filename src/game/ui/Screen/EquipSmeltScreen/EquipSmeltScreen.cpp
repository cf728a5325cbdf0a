/*
 * Shows six smelting slots backed by one shared selection of equipment positions, where entry k
 * belongs to slot k. Taps go out as signals, and the selection is changed from outside or by
 * finderEquip; update then redraws every slot from it. pdStart plays the effect and empties the
 * selection, so an update has to follow it for the slots to look empty.
 */
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// Serves as both the emission time and the length of the emitter's move, so a stream ends as it
// reaches the hammer.
constexpr double kStreamSec = 1.0;
constexpr double kGlowSec = 1.2;
}  // namespace

// The selection vector is made once and shared with the picker, so it must be cleared or edited in
// place; a replacement would leave the picker working on the old one.
EquipSmeltScreen::EquipSmeltScreen() : BaseScreen(NAME, kGroup), addEquip(std::make_shared<std::vector<std::int32_t>>()) {
    ifOncePreviousScreen = true;
    addEquipSignal = creatSignal<std::int32_t>();
    onSmeltSignal = creatSignal<>();
    autoSignal = creatSignal<>();
}

EquipSmeltScreen::~EquipSmeltScreen() = default;

void EquipSmeltScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_EquipSmeltScreen", LAYOUT_ALLTOP);
    // Each round adds one entry to all three vectors, even when a lookup finds nothing, so index k
    // means the same slot in each. That is why later code tests the entries for null.
    for (std::size_t k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k);
        slots_.push_back(find<FendraButton>("Equip_" + n));
        labels_.push_back(find<rt::TextField>("label_" + n));
        streams_.push_back(find<QorpaPDParticleSystem>("pd" + n));
        if (streams_.back() && streams_.back()->pd) streams_.back()->pd->stop(true);
        onTap(slots_.back(), [this, k] {
            // Read at tap time: with three pieces chosen, slot 2 sends its position and slot 3
            // sends -1.
            addEquipSignal->dispatch(k < addEquip->size() ? (*addEquip)[k] : kGone);
        });
    }
    hammer_ = find("chuizi_img");
    glow_ = find<rt::LayoutMovieClip>("faguang");
    if (glow_) {
        glow_->setTouchable(false);
        glow_->gotoAndStop("stop");
    }
    onTap(find<FendraButton>("Btn_auto"), [this] { autoSignal->dispatch(); });
    onTap(find<FendraButton>("Btn_Smelt"), [this] { onSmeltSignal->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

rt::DisplayObjectPtr EquipSmeltScreen::emptyIcon() const {
    KiroLibrary* library = localAsset ? localAsset->getKiro(kLayout) : nullptr;
    return library ? library->buildImage(kEmptySlot) : nullptr;
}

// A full selection is kept as it is. A partial one is thrown away and rebuilt, not topped up: with
// four chosen, all four go before the candidates are read, and they stay gone if there are none.
bool EquipSmeltScreen::finderEquip() {
    if (addEquip->size() >= kSlots) return true;
    addEquip->clear();
    auto candidates = userData ? userData->getNotActiveEquip() : UserData::EquipmentViews{};
    if (candidates.empty()) return false;
    auto quality = [](const std::shared_ptr<EquipmentFightInfo>& e) { return e->item() ? e->item()->Qual() : 0; };
    // Qualities 3, 1, 2 are taken as 1, 2, 3. The stable sort keeps the given order among equals,
    // and a piece without an item counts as 0 and so comes early.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const auto& a, const auto& b) { return quality(a) < quality(b); });
    for (std::size_t i = 0; i < candidates.size() && i < kSlots; ++i)
        addEquip->push_back(candidates[i]->sEquipmentInfoToClient->dwPos);
    return true;
}

void EquipSmeltScreen::update() {
    // Before initialize the slot vectors are empty, and indexing them below would run past their
    // end.
    if (!isInitialized()) return;
    for (std::size_t k = 0; k < kSlots; ++k) {
        std::shared_ptr<EquipmentFightInfo> piece;
        if (k < addEquip->size()) {
            piece = userData ? userData->getEquipmentInfoByPos((*addEquip)[k]) : nullptr;
            // Marked instead of erased, so the pieces after it keep their slots.
            if (!piece) (*addEquip)[k] = kGone;
        }
        const Equipment* row = piece ? piece->equipment() : nullptr;
        if (FendraButton* b = slots_[k]) {
            if (row)
                b->setDefaultIcon(IntegrateManager::getIcon(row));
            else
                b->setDefaultIcon(emptyIcon());
        }
        if (labels_[k]) labels_[k]->setText(row ? std::string(row->EquipmentName()) : std::string());
    }
}

void EquipSmeltScreen::pdStart() {
    // The number of streams is taken before the selection is cleared, and capped because streams_
    // has just kSlots entries.
    const std::size_t n = std::min(addEquip->size(), kSlots);
    addEquip->clear();
    rt::TweenManager* tw = tweens();
    rt::Point target{0, 0};
    if (hammer_) {
        // The centre of the hammer: x 100 with width 40 gives 120. Without a hammer the target
        // stays at 0, 0.
        const auto b = hammer_->getBounds(nullptr);
        target = {b.x + b.width / 2, b.y + b.height / 2};
    }
    for (std::size_t k = 0; k < n; ++k) {
        QorpaPDParticleSystem* s = streams_[k];
        if (!s || !s->pd) continue;
        // The previous run left the emitter at the hammer, so it is put back to its origin first.
        s->pd->setEmitterX(0);
        s->pd->setEmitterY(0);
        s->pd->start(kStreamSec);
        // The emitter moves in its own stream's coordinates, so the shared target is converted for
        // each slot.
        const rt::Point local = s->globalToLocal(target);
        if (tw)
            life().to(*tw, *s->pd, kStreamSec, {{rt::ParticleSystem::kEmitterX, local.x}, {rt::ParticleSystem::kEmitterY, local.y}});
    }
    if (glow_) {
        glow_->gotoAndPlay("play");
        if (tw) life().delayedCall(*tw, "smeltGlow", kGlowSec, [this] { glow_->gotoAndStop("stop"); });
    }
}

}  // namespace game
