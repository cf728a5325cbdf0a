#pragma once
#include <cstdint>

#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the smelting slots through the multi-select picker or by the automatic fill,
// warns before five-star pieces go, and smelts by 24_15. The selection outlives the trip
// to the picker and is emptied whenever the screen is left another way.
class EquipSmeltScreenMediator : public BaseScreenMediatorOf<EquipSmeltScreen> {
public:
    using BaseScreenMediatorOf<EquipSmeltScreen>::BaseScreenMediatorOf;
    static constexpr const char* kChooseText = "请选择熔炼装备!";
    static constexpr const char* kWarnTitle = "熔炼装备";
    static constexpr const char* kWarnText = "当前熔炼物品中存在五星装备，五星装备熔炼几率获得其它五星装备！";

private:
    void subscribe() override;
    void onInit() override;
    void onLeave() override;
    void onAdd(std::int32_t entry);
    void onAuto();
    void onSmelt();
    void send();

    bool isDel = true;
};

}  // namespace game
