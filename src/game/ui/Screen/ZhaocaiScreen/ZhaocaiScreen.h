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

// The gold fortune page of the activity hub: "spr_zhaocaiScreen" of the hub's library
// "Active", with the use button "btn_zhaocai" (raises zhaocaiSignal), the coins of a use
// "labei_money", its price "label_gold", the uses left "label_lastTime" and the burst "pd".
class ZhaocaiScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ZhaocaiScreen";
    static constexpr const char* kGroup = "ActiveScreen";
    static constexpr const char* kLayout = "Active";

    // What the page shows, from the uses made, the player's level and the VIP row's uses.
    struct Counts {
        std::int32_t coins = 0;  // per use
        std::int32_t price = 0;  // diamonds of the next use
        std::int32_t left = 0;   // uses left, negative after a VIP change
        std::int32_t lucky = 0;  // uses allowed
        static Counts of(std::int32_t level, std::int32_t used, std::int32_t lucky) {
            return {30000 + 500 * level, (used + 1) * 10, lucky - used, lucky};
        }
    };

    ZhaocaiScreen();

    std::shared_ptr<rt::Signal<>> zhaocaiSignal;

    void onshow(const Counts& counts);
    // One second of the burst while uses are left (as of the last refresh).
    void showPD();

    FendraButton* useButton() const { return use_; }

protected:
    void initialize() override;

private:
    FendraButton* use_ = nullptr;
    rt::TextField* money_ = nullptr;
    rt::TextField* gold_ = nullptr;
    rt::TextField* lastTime_ = nullptr;
    QorpaPDParticleSystem* pd_ = nullptr;
    std::int32_t left_ = 0;
};

}  // namespace game
