#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace game {

// The voyage trial's cheer ("spr_greatWaterWayInspireScreen"): every button among the
// layout's children raises btnSignal with its name; "btn_close" also closes it.
class GreatWaterWayGuWuScreen : public BaseUI {
public:
    static constexpr const char* NAME = "GreatWaterWayGuWuScreen";
    static constexpr const char* kGroup = "GreatWaterWayScreen";
    static constexpr const char* kLayout = "GreatWaterWay";
    static constexpr const char* kClose = "btn_close";

    GreatWaterWayGuWuScreen();

    std::shared_ptr<rt::Signal<std::string>> btnSignal;

    // The boost type of a button: gj10, gj25, gj45 (attack) 0 to 2, sm10, sm25, sm45 (HP) 3
    // to 5; -1 for any other name.
    static std::int32_t boostType(const std::string& button);

protected:
    void initialize() override;
};

}  // namespace game
