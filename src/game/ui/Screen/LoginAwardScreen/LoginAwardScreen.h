#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game/LoginAwardData.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class FendraList;

// The daily sign-in: "spr_loginAwardScreen" of the library "LoginAward" with today's day in
// "one" (claim "Btn_xz", "t_Double", rewards "list") and the later days in "list" (each
// "label" and rewards "list"). Its claim button raises xzSignal with today's day.
class LoginAwardScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "LoginAwardScreen";
    static constexpr const char* kGroup = "LoginAwardScreen";
    static constexpr const char* kLayout = "LoginAward";
    static constexpr const char* kClaim = "领  取";
    static constexpr const char* kClaimed = "已领取";
    static constexpr const char* kLevelNeeded = "2级以上可领取";
    // The level from which today's reward can be claimed.
    static constexpr std::int32_t kClaimLevel = 2;

    LoginAwardScreen();

    std::shared_ptr<rt::Signal<LoginAwardData>> xzSignal;
    std::int32_t state = 0;  // 0: today's reward not claimed yet
    std::int32_t today = 0;  // the first Signaward ID shown

    // The days in order, today first, for a player of that level.
    void setCollection(std::vector<LoginAwardData> days, std::int32_t playerLevel);
    // The claim button as `state` has it.
    void update();
    // A later day's caption: "明日登录奖励" for tomorrow, else the day's number and "日登录奖励".
    static std::string dayText(std::int32_t count);

    FendraButton* claimButton() const { return claim_; }
    FendraList* list() const { return list_; }
    rt::TextField* doubleText() const { return double_; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawDay(const LoginAwardData& day, const std::string& symbol);
    FendraButton* claim_ = nullptr;
    FendraList* list_ = nullptr;
    FendraList* todayList_ = nullptr;
    rt::TextField* double_ = nullptr;
    LoginAwardData today_;
    std::int32_t level_ = 0;
};

}  // namespace game
