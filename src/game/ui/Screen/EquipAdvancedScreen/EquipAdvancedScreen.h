#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/Screen/AdvanceControls.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}  // namespace rt

namespace game {

class EquipmentFightInfo;
class FendraButton;
class KiroSprite;

// Refining: raises a piece's class by eating a duplicate (another owned piece of the same
// equipment id outside the formation) and paying coins; at class 9 below five stars the
// action leads to the star-up screen instead. Filled only by setAdvancedEquip and after a
// refine, so a show from the picker keeps the chosen duplicate. Layout "HeroForge" of the
// group "HerosScreen", symbol "spr_EquipAdvancedScreen".
class EquipAdvancedScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "EquipAdvancedScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroForge";
    static constexpr std::int32_t kTopClass = 9;
    static constexpr std::int32_t kTopQuality = 5;
    static constexpr std::int32_t kNameColour = 8;
    static constexpr std::uint32_t kShortTint = AdvanceControls::kShortTint;
    static constexpr std::uint32_t kWhite = AdvanceControls::kWhite;
    static constexpr const char* kRefineLabel = "精 炼";
    static constexpr const char* kStarUpLabel = "升 星";

    using EquipPtr = std::shared_ptr<EquipmentFightInfo>;

    EquipAdvancedScreen();
    ~EquipAdvancedScreen() override;

    EquipPtr equip;
    std::vector<EquipPtr> equipFromIdVectory;
    std::int32_t targetPos = 0;
    // The piece's slot, the duplicate's slot.
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> advancedSiganl;
    std::shared_ptr<rt::Signal<>> changeSiganl;

    void setAdvancedEquip(EquipPtr piece);
    void update();
    void moviePlay();

    FendraButton* actionButton() const { return controls_.action; }
    FendraButton* duplicateButton() const { return controls_.duplicate; }

protected:
    void initialize() override;

private:
    AdvanceControls controls_;
    ClassMarks marks_;
    KiroSprite* card_ = nullptr;
    rt::TextField *name_ = nullptr, *money_ = nullptr;
};

}  // namespace game
