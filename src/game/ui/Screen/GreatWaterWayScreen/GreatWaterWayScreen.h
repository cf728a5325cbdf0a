#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class MaskClip;
class SKlotskiInfoToClient;

// The voyage trial's entry ("spr_greatWaterWayScreen" of "GreatWaterWay"): the stage, the
// attempts left, the best progress as stars and percent, and the challenge button, which
// raises btnSignal("btn_cg").
class GreatWaterWayScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "GreatWaterWayScreen";
    static constexpr const char* kGroup = "GreatWaterWayScreen";
    static constexpr const char* kLayout = "GreatWaterWay";
    static constexpr const char* kChallenge = "btn_cg";
    static constexpr std::int32_t kStages = 15;
    static constexpr std::int32_t kUnknownStars = 4;

    GreatWaterWayScreen();

    std::shared_ptr<rt::Signal<std::string>> btnSignal;

    // Progress of the best stage reached, in whole stars and whole percent.
    static std::int32_t stars(std::int32_t preLevel) { return preLevel / 3; }
    static std::int32_t percent(std::int32_t preLevel) { return std::int32_t(100LL * preLevel / kStages); }

    void show(const SKlotskiInfoToClient& info, std::int32_t attemptsLeft);

    FendraButton* challengeButton() const { return cg_; }

protected:
    void initialize() override;

private:
    rt::TextField* guan_ = nullptr;
    rt::TextField* count_ = nullptr;
    rt::TextField* per_ = nullptr;
    MaskClip* star_ = nullptr;
    FendraButton* cg_ = nullptr;
};

}  // namespace game
