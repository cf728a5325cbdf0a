#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/AdvanceControls.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class FendraList;
class HeroFightInfo;

// The advance of a hero by one class, eating a duplicate (another owned copy of the same
// hero outside the line-up) and paying coins. The heroes to choose from are pages; the
// duplicate to eat is the lowest-class one unless the player chose another in the picker,
// and that choice holds for as long as it is still a duplicate. Layout "HeroGrow" of the
// group "HerosScreen", symbol "spr_HeroAdvancedScreen".
class HeroAdvancedScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HeroAdvancedScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroGrow";
    static constexpr float kCardScale = 0.8f;
    static constexpr std::uint32_t kShortTint = AdvanceControls::kShortTint;
    static constexpr std::uint32_t kWhite = AdvanceControls::kWhite;

    using HeroPtr = std::shared_ptr<HeroFightInfo>;

    HeroAdvancedScreen();
    ~HeroAdvancedScreen() override;

    // Hero position, position of the duplicate to eat.
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> advancedSiganl;
    std::shared_ptr<rt::Signal<>> changeSiganl;

    HeroPtr hero;
    std::vector<HeroPtr> heroFromIdVectory;
    std::int32_t targetPos = 0;
    // The class at the last press of the action button (-1: none).
    std::int32_t classAtPress = -1;
    std::vector<HeroPtr> heroes;
    int selectedIndex = -1;

    void setAdvancedHero(std::vector<HeroPtr> list, int index);
    // The page in view changed to `index`: its hero, the duplicate icon and a fresh choice.
    void pageTo(int index);
    void update();
    void moviePlay();
    void updateList();
    // The lowest-class duplicate is taken at the next refresh (after a successful advance).
    void takeLowest() { lowest_ = true; }

    FendraButton* actionButton() const { return controls_.action; }
    FendraButton* duplicateButton() const { return controls_.duplicate; }

protected:
    void initialize() override;

private:
    void movieEnd();
    rt::DisplayObjectPtr page(int index, const std::string& symbol) const;

    AdvanceControls controls_;
    FendraList* list_ = nullptr;
    rt::TextField *name_ = nullptr, *money_ = nullptr, *lv_ = nullptr, *atk_ = nullptr, *hp_ = nullptr, *other_ = nullptr;
    ClassMarks marks_;
    rt::DisplayObject *pjUp_ = nullptr, *atkUp_ = nullptr, *hpUp_ = nullptr;
    bool lowest_ = true;
    bool playing_ = false;
};

}  // namespace game
