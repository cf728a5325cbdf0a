#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/Screen/StarUpMaterials.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class EquipmentFightInfo;
class FendraButton;
class FendraImageLoader;
class FendraProgressBar;
class KiroSprite;
class MaskClip;

// The star-up of a class-9 piece below five stars: fixed materials by quality turn it into
// the next-star piece its row names. Layout "HeroForge" of the group "HerosScreen", symbol
// "spr_EquipAdvancedHighScreen".
class EquipAdvancedHighScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "EquipAdvancedHighScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroForge";
    static constexpr const char* kTitle = "装备升星";
    static constexpr std::size_t kMaterialSlots = 4;

    EquipAdvancedHighScreen();
    ~EquipAdvancedHighScreen() override;

    std::shared_ptr<EquipmentFightInfo> equip;
    std::shared_ptr<rt::Signal<>> onAdvancedSignal;

    void setAdvancedEquip(std::shared_ptr<EquipmentFightInfo> piece);
    // Plays the result clip; `onEnd` runs once when it completes.
    void showMc(std::function<void()> onEnd);
    // Stops the result clip at its first frame.
    void stopMc();

    FendraButton* actionButton() const { return action_; }
    FendraButton* material(std::size_t i) const { return materials_.button(i); }
    FendraImageLoader* materialIcon(std::size_t i) const { return materials_.icon(i); }

protected:
    void initialize() override;

private:
    FendraButton* action_ = nullptr;
    StarUpMaterials materials_;
    rt::TextField *title_ = nullptr, *name_ = nullptr;
    KiroSprite* card_ = nullptr;
    FendraProgressBar* pj_ = nullptr;
    MaskClip* stars_ = nullptr;
    rt::LayoutMovieClip* mc_ = nullptr;
    std::function<void()> onEnd_;
    std::vector<rt::Connection> starFrames_;
};

}  // namespace game
