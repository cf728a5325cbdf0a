#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraCheck;

// The auto-smelt settings ("spr_SetingPanel"): four check boxes "Check_0".."Check_3" and
// the save button "btn_bc", which reports the mask on bcSignal and closes; saving is the
// only way out. The opener presets the boxes from the player's mask before it shows.
class SteingSmeltingScreen : public BaseUI {
public:
    static constexpr const char* NAME = "SteingSmeltingScreen";

    SteingSmeltingScreen();

    std::shared_ptr<rt::Signal<std::int32_t>> bcSignal;

    // Builds the layout at once if needed, so the opener can set the boxes before the show.
    void setMask(std::int32_t mask);
    std::int32_t mask() const;
    FendraCheck* check(int k) const;
    KiroSprite* kiro_index() const { return layout(); }

protected:
    void initialize() override;

private:
    void build();
};

}  // namespace game
