// The activity pages and award screens in a real window, reached as a person reaches them
// after `make run`: a new player on the in-process development server, then clicks and keys
// from xdotool only. Home's gold button to the gold fortune and a use; the sign-in, salary
// and level gift from home's buttons, each claimed; the console's "changeUI" to the refund
// wheel and a spin, and to the stamina gift and its claim, with the device zone set so the
// local hour is a midday one. Each step is checked from a screenshot. Needs an X display and
// xdotool: ctest runs it under xvfb-run (cmake/award.cmake); disabled for plain runs.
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
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Config.h"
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
#include "game/ui/base/PlaceholderScreen.h"
#include "game/utils/DeviceZone.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "AWARD_SHOT_DIR";
constexpr std::uint32_t kTitle = 0xffe080;  // the shared title style's colour

struct GuideOff {
    GuideOff() { Config::useGuide = false; }
    ~GuideOff() { Config::useGuide = true; }
};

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

class Walk {
public:
    Walk() {
        if (!w.ready()) return;
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = (w.client.storage.path() / "devserver").string();
        std::filesystem::create_directories(o.dataFolder);
        dev = std::make_unique<devserver::DevServer>(net, o);
        w.client.config.set("ip", std::string("127.0.0.1"));
        w.client.config.set("port", std::int64_t(dev->accountPort()));
        if (const char* d = std::getenv(kShots)) std::filesystem::create_directories(d);
    }
    UIManager& ui() const { return *UIManager::Instance(); }
    UserData& user() const { return ui().injector().getInstance<UserData>(); }
    template <class T>
    T* active() const {
        auto* s = dynamic_cast<T*>(ui().getNavigatorActive());
        return s && s->isInitialized() ? s : nullptr;
    }
    rt::DisplayObject* screen() const { return ui().getNavigatorActive(); }
    bool pumpUntil(const std::function<bool()>& done, int turns = 300) { return w.pumpUntil(done, turns); }
    void turns(int n) { pumpUntil([] { return false; }, n); }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        w.click(b.x + b.width / 2, b.y + b.height / 2);
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    bool still() const {
        for (const auto& r : ui().catalogue().rows)
            if (r.navigator && r.navigator->isTransitioning()) return false;
        return true;
    }
    bool noPopUps() const { return ui().popUps().allPop().empty(); }
    bool clickOn(const std::function<rt::DisplayObject*()>& root, const char* name) {
        rt::DisplayObject* o = nullptr;
        if (!pumpUntil([&] { return still() && noPopUps() && (o = findShown(root(), name)) != nullptr; })) return false;
        click(*o);
        return true;
    }
    bool homeReady() const {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        auto* s = ui().getNavigatorActive();
        return s && s->className == "IndexScreen" && s->isInitialized() && menu && menu->isInitialized() &&
               !menu->headClip()->playing() && noPopUps() && still();
    }
    bool goHome() {
        if (homeReady()) return true;
        if (!clickOn([&] { return ui().getMainActive(); }, "Btn_Shouye")) return false;
        return pumpUntil([&] { return homeReady(); });
    }
    // Types a console command: the console key, the command, Return, the key again.
    void console(const std::string& command) {
        testsupport::ConsoleWindow::xdotool("key grave");
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->isOpen(); }));
        testsupport::ConsoleWindow::xdotool("type --delay 20 '" + command + "'");
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->commandLine().text() == command; })) << w.overlay->commandLine().text();
        testsupport::ConsoleWindow::xdotool("key Return");
        turns(2);
        testsupport::ConsoleWindow::xdotool("key grave");
        ASSERT_TRUE(pumpUntil([&] { return !w.overlay->isOpen(); }));
    }
    template <class T>
    T* shown() {
        T* s = nullptr;
        EXPECT_TRUE(pumpUntil([&] { return (s = active<T>()) && still() && noPopUps(); })) << T::NAME;
        turns(6);
        return s;
    }
    // Whether the last shot has a pixel near `colour` in the stage box of `o`.
    bool ink(const rt::DisplayObject* o, std::uint32_t colour) const {
        if (!o) return false;
        const auto b = o->getBounds(nullptr);
        for (float y = b.y; y < b.y + b.height; y += 1)
            for (float x = b.x; x < b.x + b.width; x += 1)
                if (channelDiff(w.client.at(x, y), colour) < 50) return true;
        return false;
    }
    // A shot whose title and the named texts are drawn.
    void shootLegible(const std::string& file, std::initializer_list<const char*> texts) {
        ASSERT_NO_FATAL_FAILURE(w.client.shoot(file, kShots));
        EXPECT_TRUE(ink(findShown(screen(), "title"), kTitle)) << file << ": the title is drawn";
        for (const char* t : texts) EXPECT_TRUE(ink(findShown(screen(), t), 0xffffff) || ink(findShown(screen(), t), kTitle))
            << file << ": " << t << " is drawn";
    }

    GuideOff guideOff;
    MiddayZone midday;
    testsupport::ConsoleWindow w;
    rt::NetContext net{w.client.loop};
    std::unique_ptr<devserver::DevServer> dev;
};

}  // namespace

TEST(AwardWindow, DISABLED_GoldFortuneSignInSalaryLevelGiftWheelAndStaminaByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Walk t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_TRUE(t.pumpUntil([&] { return UIManager::Instance() && t.active<LoginScreen>(); }, 400));

    // A new account's way in: name and password, the server, a character, a first hero, the notice.
    {
        auto* login = t.active<LoginScreen>();
        t.click(*login->userName);
        testsupport::ConsoleWindow::xdotool("type --delay 20 awardee");
        t.click(*login->userPassword);
        testsupport::ConsoleWindow::xdotool("type --delay 20 pw-award-1");
        ASSERT_TRUE(t.pumpUntil([&] { return login->userPassword->text() == "pw-award-1"; }));
        t.click(*login->okButton);
    }
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<SelectServerScreen>() && t.active<SelectServerScreen>()->chosen(); }));
    ASSERT_TRUE(t.pumpUntil([&] { return t.noPopUps(); }));
    t.click(*t.active<SelectServerScreen>()->okButton);
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<CreatPlayerScreen>() != nullptr; }));
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_ok"));
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_1"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<GongGaoScreen>() && t.noPopUps(); }));
    t.click(*t.active<GongGaoScreen>()->closeButton);
    ASSERT_TRUE(t.pumpUntil([&] { return t.homeReady(); }));
    auto& user = t.user();

    // The gold fortune: home's gold button opens the hub on its page; while the hub shows only
    // its name, the page is opened by its name.
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_Money"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.still() && t.ui().getNavigatorActive() && t.ui().getNavigatorActive()->className != "IndexScreen"; }));
    if (dynamic_cast<PlaceholderScreen*>(t.ui().getNavigatorActive()))
        ASSERT_NO_FATAL_FAILURE(t.console("changeUI ZhaocaiScreen"));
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
    ASSERT_TRUE(t.goHome());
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
    ASSERT_TRUE(t.goHome());
    ASSERT_TRUE(t.clickOn([&] { return t.screen(); }, "Btn_salary"));
    auto* salary = t.shown<SalaryAwardScreen>();
    ASSERT_NE(salary, nullptr);
    ASSERT_TRUE(t.pumpUntil([&] { return salary->claimButton()->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(t.shootLegible("salary.png", {"label_ch"}));
    t.click(*salary->claimButton());
    ASSERT_TRUE(t.pumpUntil([&] { return salary->claimButton()->label() == "已领取"; }));
    EXPECT_EQ(user.AvatarInfo->dwLoginRewardState, 1);

    // The level gift from home: the first gift, at the new player's level.
    ASSERT_TRUE(t.goHome());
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
    ASSERT_TRUE(t.goHome());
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
    ASSERT_TRUE(t.goHome());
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
