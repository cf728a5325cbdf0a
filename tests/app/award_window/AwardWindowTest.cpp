// The activity pages and award screens in a real window, reached as a person reaches them
// after `make run`: a new player on the in-process development server, then clicks and keys
// from xdotool only. Home's gold button to the gold fortune and a use; the sign-in, salary
// and level gift from home's buttons, each claimed; the console's "changeUI" to the refund
// wheel and a spin, and to the stamina gift and its claim, with the device zone set so the
// local hour is a midday one. Each step is checked from a screenshot. Needs an X display and
// xdotool: ctest runs it under xvfb-run (cmake/award.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"
#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreen.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/utils/DeviceZone.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "AWARD_SHOT_DIR";
constexpr std::uint32_t kTitle = 0xffe080;  // the shared title style's colour

// The device zone set so that the local hour now is 12:30-ish, inside the midday window.
struct MiddayZone {
    MiddayZone() {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        int offset = int((12 * 3600 + 1800 - now % 86400) % 86400);
        if (offset > 12 * 3600) offset -= 86400;
        DeviceZone::setFixedOffset(offset);
    }
    ~MiddayZone() { DeviceZone::setFixedOffset(std::nullopt); }
};

class Walk : public testsupport::DevWindow {
public:
    Walk() : DevWindow({kShots}) {}
    // A click on the window first could land on a claim button.
    void console(const std::string& command) { DevWindow::console(command, false); }
    // Taps the named control below `root` once no pop-up is up and nothing moves.
    bool clickOn(const std::function<rt::DisplayObject*()>& root, const char* name) {
        return tap([&] { return noPopUps() ? root() : nullptr; }, name);
    }
    template <class T>
    T* shown() {
        T* s = nullptr;
        EXPECT_TRUE(pumpUntil([&] { return (s = active<T>()) && still() && noPopUps(); })) << T::NAME;
        turns(6);
        return s;
    }
    bool ink(const rt::DisplayObject* o, std::uint32_t colour) const { return o && DevWindow::ink(*o, colour, 50); }
    // A shot whose title and the named texts are drawn.
    void shootLegible(const std::string& file, std::initializer_list<const char*> texts) {
        ASSERT_NO_FATAL_FAILURE(w.client.shoot(file, kShots));
        EXPECT_TRUE(ink(findShown(screen(), "title"), kTitle)) << file << ": the title is drawn";
        for (const char* t : texts) EXPECT_TRUE(ink(findShown(screen(), t), 0xffffff) || ink(findShown(screen(), t), kTitle))
            << file << ": " << t << " is drawn";
    }

    MiddayZone midday;
};

}  // namespace

TEST(AwardWindow, NeedsDisplay_GoldFortuneSignInSalaryLevelGiftWheelAndStaminaByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Walk t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_NO_FATAL_FAILURE(t.toHome("awardee", "pw-award-1"));
    auto& user = t.user();

    // The gold fortune: home's gold button opens the hub on its page.
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_Money"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.still() && t.screenIs("ActiveScreen"); }));
    rt::DisplayObject* use = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] { return t.still() && t.noPopUps() && (use = findShown(t.screen(), "btn_zhaocai")); }));
    t.turns(6);
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("fortune.png", {"labei_money", "label_gold", "label_lastTime"}));
    const std::int32_t coins = user.AvatarInfo->dwMoney;
    t.click(*use);
    ASSERT_TRUE(t.pumpUntil([&] { return user.AvatarInfo->dwAddMoneyActive == 1; }));
    EXPECT_EQ(user.AvatarInfo->dwMoney, coins + 30000 + 500 * user.AvatarInfo->dwPlayerLevel);
    ASSERT_TRUE(t.pumpUntil([&] {
        auto* price = dynamic_cast<rt::TextField*>(findShown(t.screen(), "label_gold"));
        return price && price->text() == "20";
    }));
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("fortune_used.png", {"label_gold"}));

    // The sign-in from home: today's reward claimed.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_loginAward"));
    auto* sign = t.shown<LoginAwardScreen>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(t.pumpUntil([&] { return sign->claimButton()->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("signin.png", {"label"}));
    t.click(*sign->claimButton());
    // The new player's first day is doubled from a VIP level above theirs: the offer comes
    // first, and its "领取" takes the single reward.
    YesOrNoDialog* offer = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] {
        for (const auto& p : t.ui().popUps().allPop())
            if (auto* d = dynamic_cast<YesOrNoDialog*>(p.get())) offer = d;
        return offer || sign->claimButton()->label() == "已领取";
    }));
    if (offer) {
        ASSERT_NE(offer->noBtn(), nullptr);
        t.pumpUntil([&] { return offer->alpha() >= 1; }, 40);
        t.turns(4);
        ASSERT_NO_FATAL_FAILURE(t.w.client.shoot("signin_offer.png", kShots));
        EXPECT_TRUE(t.ink(offer->containField(), 0xffffff)) << "the offer's text is drawn";
        t.click(*offer->noBtn());
    }
    ASSERT_TRUE(t.pumpUntil([&] { return sign->claimButton()->label() == "已领取"; }));
    EXPECT_EQ(user.AvatarInfo->dwLoginSign, 1);
    t.turns(4);
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("signin_claimed.png", {}));

    // The salary from home.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_salary"));
    auto* salary = t.shown<SalaryAwardScreen>();
    ASSERT_NE(salary, nullptr);
    ASSERT_TRUE(t.pumpUntil([&] { return salary->claimButton()->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("salary.png", {"label_ch"}));
    t.click(*salary->claimButton());
    ASSERT_TRUE(t.pumpUntil([&] { return salary->claimButton()->label() == "已领取"; }));
    EXPECT_EQ(user.AvatarInfo->dwLoginRewardState, 1);

    // The level gift from home: the first gift, at the new player's level.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_Level"));
    auto* gifts = t.shown<LevelAwardScreen>();
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(gifts->claimButton()->isEnabled());
    const std::string first = gifts->topText()->text();
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("level.png", {"label"}));
    t.click(*gifts->claimButton());
    ASSERT_TRUE(t.pumpUntil([&] { return user.AvatarInfo->dwUpgradeActive == 1 && gifts->topText()->text() != first; }));
    t.turns(4);
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("level_claimed.png", {"label"}));

    // The refund wheel by its name: a spin, the pointer's turn, the multiple's dialog.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_NO_FATAL_FAILURE(t.console("changeUI TurntableScreen"));
    auto* wheel = t.shown<TurntableScreen>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("wheel.png", {}));
    t.click(*wheel->spinButton());
    ASSERT_TRUE(t.pumpUntil([&] {
        for (const auto& p : t.ui().popUps().allPop())
            if (dynamic_cast<PromptDialog*>(p.get())) return true;
        return false;
    }, 400));
    EXPECT_NE(user.AccountInfo->dwRestitutionMultiplying, 0);
    EXPECT_FALSE(wheel->spinButton()->isEnabled());
    t.turns(10);
    ASSERT_NO_FATAL_FAILURE(t.w.client.shoot("wheel_won.png", kShots));
    {
        PromptDialog* d = nullptr;
        for (const auto& p : t.ui().popUps().allPop())
            if (auto* q = dynamic_cast<PromptDialog*>(p.get())) d = q;
        ASSERT_NE(d, nullptr);
        EXPECT_NE(d->containField()->text().find("倍返还"), std::string::npos);
        EXPECT_TRUE(t.ink(d->containField(), 0xffffff)) << "the multiple's text is drawn";
        ASSERT_NE(d->yesBtn(), nullptr);
        t.click(*d->yesBtn());
        ASSERT_TRUE(t.pumpUntil([&] { return t.noPopUps(); }));
    }

    // The stamina gift by its name, at a midday hour of the device zone.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_NO_FATAL_FAILURE(t.console("changeUI StengthAwardScreen"));
    auto* stamina = t.shown<StengthAwardScreen>();
    ASSERT_NE(stamina, nullptr);
    ASSERT_TRUE(stamina->middayButton()->isEnabled());
    EXPECT_FALSE(stamina->eveningButton()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("stamina.png", {"label_strength"}));
    const std::int32_t power = user.AvatarInfo->dwPower;
    t.click(*stamina->middayButton());
    ASSERT_TRUE(t.pumpUntil([&] { return stamina->middayButton()->label() == "已领取"; }));
    EXPECT_EQ(user.AvatarInfo->dwPower, power + 8);
    t.turns(4);
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("stamina_claimed.png", {"label_strength"}));
}
