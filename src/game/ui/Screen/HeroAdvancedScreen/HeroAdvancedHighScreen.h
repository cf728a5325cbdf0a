#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/Screen/StarUpMaterials.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class FendraImageLoader;
class FendraProgressBar;
class HeroFightInfo;
class MaskClip;

// Deify (class 9, five stars), breakthrough (class 9, three or four stars) and sanctify
// (class 19) of a hero, each paying fixed amounts of material items. Opened from the
// advance screen only. Layout "HeroGrow" of the group "HerosScreen", symbol
// "spr_HeroAdvancedHighScreen".
class HeroAdvancedHighScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HeroAdvancedHighScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroGrow";
    static constexpr std::size_t kMaterialSlots = 4;

    HeroAdvancedHighScreen();
    ~HeroAdvancedHighScreen() override;

    std::shared_ptr<rt::Signal<std::int32_t>> advancedSiganl;
    std::shared_ptr<HeroFightInfo> hero;

    void setAdvancedHero(std::shared_ptr<HeroFightInfo> h);
    void showMc(std::function<void()> onEnd);

    FendraButton* actionButton() const { return action_; }
    FendraButton* material(std::size_t i) const { return materials_.button(i); }
    FendraImageLoader* materialIcon(std::size_t i) const { return materials_.icon(i); }
    rt::LayoutMovieClip* resultClip() const { return mc_; }

protected:
    void initialize() override;

private:
    FendraButton* action_ = nullptr;
    StarUpMaterials materials_;
    rt::TextField *title_ = nullptr, *name_ = nullptr, *atk_ = nullptr, *hp_ = nullptr;
    KiroSprite* heroImg_ = nullptr;
    ClassMarks marks_;
    rt::DisplayObject *pjUp_ = nullptr, *xxUp_ = nullptr, *atkUp_ = nullptr, *hpUp_ = nullptr;
    rt::LayoutMovieClip* mc_ = nullptr;
    std::function<void()> onEnd_;
    rt::ConnectionBag starFrames_;
};

}  // namespace game
