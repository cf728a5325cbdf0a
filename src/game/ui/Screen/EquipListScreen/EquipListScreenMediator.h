#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills both pages from the store on every show, composes a piece (24_3) behind the
// exchange dialog and fills them again after a successful reply, and opens refining,
// strengthening and smelting.
class EquipListScreenMediator : public BaseScreenMediatorOf<EquipListScreen> {
public:
    using BaseScreenMediatorOf<EquipListScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void fill();
    void onEquip(const EquipListScreen::EquipPtr& equip, const std::string& button);
    void onChipHCSignal(std::int32_t equipmentID, std::int32_t shortfall);
};

}  // namespace game
