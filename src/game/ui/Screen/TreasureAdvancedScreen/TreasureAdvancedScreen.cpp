/*
 * Shows one treasure with its stats and up to four material buttons, and turns taps into signals
 * or a local auto-fill. The materials are kept as bag positions in addtreasures, a vector shared
 * with the picker, and updateTreasures() looks each position up again on every redraw.
 * setAdvancedTreasure() starts a new choice, finderTreasures() fills one in, and clearTreasures()
 * ends it after a successful refine. Sending the request is left to whoever listens to
 * advancedSiganl.
 */
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/EquipmentNature.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

namespace {
constexpr double kGlowSec = 1.0;

// Builds an orange caption followed by a cyan value. The tags need the rich text mode that
// initialize() switches on for "nature".
std::string paragraph(const std::string& caption, const std::string& value) {
    return "<font family=@FONTNAME color='#FF8000'>" + caption + "</font><font family=@FONTNAME color='#00FFFF'>" +
           value + "</font>";
}
}  // namespace

// addtreasures is allocated once and from then on cleared in place. Replacing the pointer would
// leave a picker that holds the old vector editing a list this screen no longer reads.
TreasureAdvancedScreen::TreasureAdvancedScreen()
    : BaseScreen(NAME, kGroup), addtreasures(std::make_shared<std::vector<std::int32_t>>()) {
    ifOncePreviousScreen = true;
    advancedSiganl = creatSignal<>();
    addTreasureSignal = creatSignal<>();
}

TreasureAdvancedScreen::~TreasureAdvancedScreen() = default;

void TreasureAdvancedScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_TreasureAdvancedScreen");
    nature_ = find<rt::TextField>("nature");
    if (nature_) nature_->setRichText(true);
    name_ = find<rt::TextField>("treasurename");
    card_ = find<KiroSprite>("treasureImg");
    pd_ = find<QorpaPDParticleSystem>("pd");
    // Keeps the effect still on opening; clearTreasures() starts it after a refine.
    if (pd_ && pd_->pd) pd_->pd->stop(true);
    for (std::size_t k = 0; k < kMaterials; ++k) {
        // The result is stored even when null, so that index k stays in step with addtreasures.
        // updateTreasures() skips the null entries.
        materials_.push_back(find<FendraButton>("advanced_" + std::to_string(k)));
        // The signal carries no index: a tap on any of the four buttons opens the choice of the
        // whole list.
        onTap(materials_.back(), [this] { addTreasureSignal->dispatch(); });
    }
    onTap(find<FendraButton>("Btn_Advanced"), [this] { advancedSiganl->dispatch(); });
    // The auto button just fills the list on the client; nothing is sent until "Btn_Advanced" is
    // tapped.
    onTap(find<FendraButton>("Btn_AdvancedAuto"), [this] {
        finderTreasures();
        updateTreasures();
    });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

void TreasureAdvancedScreen::setAdvancedTreasure(std::shared_ptr<TreasureFightInfo> t) {
    treasure = std::move(t);
    addtreasures->clear();
    // Before the layout exists the treasure is stored but nothing is drawn, so callers that want
    // it shown must call this once the screen is built.
    if (!treasure || !isInitialized()) return;
    const Item* item = treasure->item;
    if (name_) name_->setText(item ? std::string(item->Name()) : std::string());
    if (card_) {
        // Emptied even when there is no item, or the card of the treasure shown before would stay.
        card_->removeChildren();
        if (item) card_->addChild(IntegrateManager::getCard(*item));
    }
    updateTreasures();
}

// Keeps the order of getAllTreasure(). With the refined treasure at position 20 and others at 5
// and 31, 5 is dropped as worn (17 or below), 20 as the treasure itself, and 31 remains. Without
// user data or a treasure the result is empty.
std::vector<std::shared_ptr<TreasureFightInfo>> TreasureAdvancedScreen::candidates() const {
    std::vector<std::shared_ptr<TreasureFightInfo>> out;
    if (!userData || !treasure) return out;
    const std::int32_t self = treasure->sTquipmentInfoToClient->dwPos;
    for (auto& t : userData->getAllTreasure()) {
        const std::int32_t pos = t->sTquipmentInfoToClient->dwPos;
        if (pos != self && pos > kLastWornSlot) out.push_back(t);
    }
    return out;
}

// Replaces the earlier choice instead of adding to it. Treasures of class 1 and up are passed over
// so that the auto button does not spend them, though candidates() still offers them to the
// picker. Fewer than four matches give a shorter list.
void TreasureAdvancedScreen::finderTreasures() {
    addtreasures->clear();
    notActiveTreasures = candidates();
    for (const auto& t : notActiveTreasures) {
        if (addtreasures->size() >= kMaterials) break;
        if (t->sTquipmentInfoToClient->dwClass == 0) addtreasures->push_back(t->sTquipmentInfoToClient->dwPos);
    }
}

void TreasureAdvancedScreen::updateTreasures() {
    if (!isInitialized()) return;
    for (std::size_t k = 0; k < materials_.size(); ++k) {
        FendraButton* b = materials_[k];
        if (!b) continue;
        auto* icon = dynamic_cast<FendraImageLoader*>(b->currentIcon());
        // A k past the end of the list, or a position that no longer holds a treasure, gives null
        // and draws the button as empty. With two materials chosen, buttons 0 and 1 show icons and
        // 2 and 3 show the add text.
        auto material = k < addtreasures->size() && userData ? userData->getTreasureFromPos((*addtreasures)[k]) : nullptr;
        if (material) {
            b->setLabel("");
            if (icon && material->item && assetManager) icon->setSource(assetManager->getTexture(material->item->ItemIcon()));
        } else {
            b->setLabel(kAddText);
            if (icon) icon->clearSource();
        }
    }
    if (nature_) nature_->setText(natureText());
}

std::string TreasureAdvancedScreen::natureText() const {
    if (!treasure || !treasure->sTquipmentInfoToClient) return {};
    const auto& rec = *treasure->sTquipmentInfoToClient;
    std::string out = paragraph("等级:  ", std::to_string(rec.dwClass));
    out += "<br>" + paragraph("经验:  ", treasure->expText());
    for (std::int32_t stat : treasure->refiningAttribute()) {
        std::string value = std::to_string(treasure->getValue(stat));
        // Below class 9 the current value is followed by the one from getAddValue(), for example
        // "100-->120". At class 9 there is no further class, so the value stands alone.
        if (rec.dwClass != kTopClass) value += "-->" + std::to_string(treasure->getAddValue(stat, 1, true));
        out += "<br>" + paragraph(std::string(EquipmentNature::GetMessage(stat)) + ":  ", value);
    }
    return out;
}

// The order matters: the list is emptied and the treasure updated before the redraw, because
// updateTreasures() reads both for the buttons and the stat text.
void TreasureAdvancedScreen::clearTreasures() {
    addtreasures->clear();
    if (pd_ && pd_->pd) pd_->pd->start(kGlowSec);
    if (treasure) treasure->update();
    updateTreasures();
}

}  // namespace game
