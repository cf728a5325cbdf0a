#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class QorpaPDParticleSystem;

// The stamina gift page: "spr_stengthAward" of the hub's library "Active", with the midday
// claim "btn_lq" (lqSignal), the evening claim "btn_lq2" (lq2Signal), "label_strength" and
// the burst "pd".
class StengthAwardScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "StengthAwardScreen";
    static constexpr const char* kGroup = "ActiveScreen";
    static constexpr const char* kLayout = "Active";
    static constexpr const char* kClaim = "领 取";
    static constexpr const char* kClaimed = "已领取";

    StengthAwardScreen();

    std::shared_ptr<rt::Signal<>> lqSignal;
    std::shared_ptr<rt::Signal<>> lq2Signal;

    // The buttons for the local hour `hour` and the gift flag (0: this window's gift not
    // taken), then one second of the burst.
    void onshow(int hour, std::int32_t flag);

    FendraButton* middayButton() const { return lq_; }
    FendraButton* eveningButton() const { return lq2_; }

protected:
    void initialize() override;

private:
    FendraButton* lq_ = nullptr;
    FendraButton* lq2_ = nullptr;
    rt::TextField* strength_ = nullptr;
    QorpaPDParticleSystem* pd_ = nullptr;
};

}  // namespace game
