#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraButton;

// The refund wheel page: "spr_zhuanpan" of the hub's library "Active", with the slot icons
// "icon1".."icon10", the pointer "xuanzhong" and the spin button "btn_cj" (raises cjSignal).
// A turn ends with turnedSignal (the slot's index).
class TurntableScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "TurntableScreen";
    static constexpr const char* kGroup = "ActiveScreen";
    static constexpr const char* kLayout = "Active";
    static constexpr int kSlots = 10;
    static constexpr double kTurnSeconds = 3.0;

    TurntableScreen();

    std::shared_ptr<rt::Signal<>> cjSignal;
    std::shared_ptr<rt::Signal<int>> turnedSignal;

    // Read by the build: a spin already made (the button is disabled for good).
    bool spun = false;
    // The slot textures in slot order, read by the build.
    std::vector<std::string> icons;

    // Turns the pointer to slot `index`: four whole turns plus `index` tenths, clockwise,
    // over three seconds easing out; the button is disabled from the start.
    void turnTo(int index);
    // The pointer's end angle for a slot, in radians.
    static double angleOf(int index);
    // The shortest decimal of a multiple in hundredths (150: "1.5", 200: "2").
    static std::string multipleText(std::int32_t hundredths);

    FendraButton* spinButton() const { return spin_; }
    rt::DisplayObject* pointer() const { return pointer_; }

protected:
    void initialize() override;

private:
    FendraButton* spin_ = nullptr;
    rt::DisplayObject* pointer_ = nullptr;
};

}  // namespace game
