/*
 * Brings the rows up to date on showing and turns a press inside a row into a change of screen.
 * The button name and the kind of record in the row together pick the target, and the record
 * travels there inside the next screen's init function.
 */
#include "game/ui/Screen/ChooseScreen/ChooseScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"

namespace game {

void ChooseScreenMediator::subscribe() { on(view().pressBtnSignal, &ChooseScreenMediator::onPress); }

void ChooseScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (userData) view().updata(*userData);
}

// Back from the refining and strengthening screens leads here.
void ChooseScreenMediator::onPress(const PickerRow& row, const std::string& button) {
    if (button == "Btn_jl" && row.treasure) {
        if (auto* next = uiManager.ChangeUI<TreasureAdvancedScreen>()) {
            next->previousScreen = ChooseScreen::NAME;
            // The lambda holds its own shared pointer to the record, so it stays valid until the
            // init function runs, whatever happens to the row.
            next->setInitFunction([next, t = row.treasure] { next->setAdvancedTreasure(t); });
        }
    } else if (button == "Btn_jl" && row.equip) {
        if (auto* refine = uiManager.ChangeUI<EquipAdvancedScreen>())
            refine->setInitFunction([refine, piece = row.equip] { refine->setAdvancedEquip(piece); });
    } else if (button == "Btn_qh" && row.equip) {
        // Strengthening needs a piece: "Btn_qh" on a treasure row matches no branch and opens
        // nothing.
        if (auto* next = uiManager.ChangeUI<EquipLevelUpScreen>()) {
            next->previousScreen = ChooseScreen::NAME;
            next->setInitFunction([next, equip = row.equip] { next->setLevelUpEquip(equip); });
        }
    }
}

}  // namespace game
