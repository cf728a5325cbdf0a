#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "game/ui/base/BaseUI.h"

namespace game {

class FendraButton;

// The storehouse difficulty picker ("spr_hardSelect" of "FirstLoad"): four difficulty
// buttons, each open from its unlock level; a choice calls _fun with 1 to 4 and closes.
class HardSelectScreen : public BaseUI {
public:
    static constexpr const char* NAME = "HardSelectScreen";
    static constexpr std::array<std::int32_t, 4> kUnlock = {20, 40, 60, 80};

    // Applies the level locks for the player's level.
    void setData(std::int32_t playerLevel);
    std::function<void(std::int32_t)> _fun;

    FendraButton* button(int difficulty) const;

protected:
    void initialize() override;

private:
    std::array<FendraButton*, 4> buttons_{};
};

}  // namespace game
