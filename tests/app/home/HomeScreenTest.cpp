// The main menu and the home screen in the real client after a login through the
// development server: what they show, where every button leads, the news ticker, the
// gift code, the highlights, the badges and the sound question.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HomeHarness.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/ShowSprite.h"
#include "game/ground/Config.h"
#include "game/manager/AudioManager.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/share/ChannelSdks.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/PPSDK.h"
#include "game/ground/Config.h"
#include "runtime/platform/RecordingPhone.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreenMediator.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"

using namespace game;
using hometest::HomeHarness;

namespace {

// Logs in during SetUp, so every test body starts on the home screen with no pop-up open. The
// helpers are public because check lambdas in the tests receive a Home&, and protected access
// through a base reference would not compile there.
class Home : public ::HomeHarness {
public:
    // An ASSERT inside logIn() leaves only that helper. Wrapping it here turns the failure into a
    // fatal one of SetUp, and gtest then skips the test body rather than running it without a home
    // screen.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logIn()); }

    rt::TextField* headText(const char* name) { return menu()->head()->getTextField(name); }
    // Values written straight into userData() are announced by this signal. Tests that edit
    // AvatarInfo and then read the bar or the award buttons dispatch it in between.
    void update() { injector().getInstance<UpdateDataSignal>().dispatch(); }
    // Walks the open pop-ups in list order and returns the first whose dynamic type is T or
    // derives from it, or null if there is none. With a base type such as BaseDialog it therefore
    // matches subclasses too. The pointer is not owning.
    template <class T>
    T* popUp() {
        for (auto& p : uim().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(Home, TheHomeScreenShowsTheLineUpUnderTheHeadBar) {
    auto* m = menu();
    EXPECT_TRUE(m->headVisible());
    // Slid in, stopped on the last frame; asking for it again replays nothing.
    EXPECT_EQ(m->headClip()->currentFrame(), m->headClip()->totalFrames() - 1);
    m->setHeadVisible(true);
    EXPECT_FALSE(m->headClip()->playing());
    EXPECT_EQ(m->headClip()->currentFrame(), m->headClip()->totalFrames() - 1);
    // Out: the "up" part only, which ends with the bar off the top.
    m->setHeadVisible(false);
    EXPECT_TRUE(within(1000, [&] { return !m->headClip()->playing(); }));
    // The clip holds the "up" part first and then "down". Hiding must stop one frame before the
    // "down" label, while showing ends on the clip's last frame.
    EXPECT_EQ(m->headClip()->currentFrame(), m->headClip()->frameOfLabel("down") - 1);
    // One pixel of slack: a bar 100 high has to stand above y = -99.
    EXPECT_LT(m->head()->y(), -m->head()->height() + 1);
    m->setHeadVisible(true);
    EXPECT_TRUE(within(1000, [&] { return !m->headClip()->playing(); }));
    EXPECT_EQ(m->head()->y(), 0);
    const auto& avatar = *userData().AvatarInfo;
    EXPECT_EQ(headText("Label_Name")->text(), "开发者");
    // Large amounts are cut to whole units of 万 (10000) and not rounded: 158000 / 10000 = 15.8
    // shows as 15. The value 99999 further down is still written out in full.
    EXPECT_EQ(headText("Label_Yingbi")->text(), "15万");  // 158000
    EXPECT_EQ(headText("Label_Yuanbao")->text(), "520");
    EXPECT_EQ(headText("Label_Shengwang")->text(), "1200");
    EXPECT_EQ(headText("Label_Vip")->text(), "1");
    EXPECT_EQ(m->head()->getButton("Btn_lv")->label(), "12");
    const auto* row = userData().tables()->getAppointData<Levelup, "Lv">(12);
    ASSERT_NE(row, nullptr);
    // Both sides are cast before dividing, as an integer division would give 0 for any unfinished
    // level.
    EXPECT_FLOAT_EQ(m->head()->getProgressBar("Bar_Exp")->value(), float(avatar.dwExp) / float(row->ExpReq()));
    // Every frame of the slide shows the same values.
    userData().AvatarInfo->dwMoney = 99999;
    userData().AvatarInfo->dwPlayerLevel = 999;  // no Levelup row: a full bar
    update();
    // Each frame of the clip carries its own head sprite, so an update has to write to all of
    // them. If only the current one were filled, old values would flash up during the next slide.
    for (int f = 0; f < m->headClip()->totalFrames(); ++f) {
        auto* bar = dynamic_cast<KiroSprite*>(m->headClip()->frameContent(f))->getSprite("head");
        EXPECT_EQ(bar->getTextField("Label_Yingbi")->text(), "99999") << f;
        EXPECT_FLOAT_EQ(bar->getProgressBar("Bar_Exp")->value(), 1) << f;
    }

    auto* h = home();
    const auto lineUp = userData().getActiveHero();
    ASSERT_FALSE(lineUp.empty());
    // The sizes must agree before the loop indexes both lists. The cards are then matched to the
    // line-up by dwPos, so order counts as well as content.
    ASSERT_EQ(h->turntableList->size(), lineUp.size());
    for (std::size_t i = 0; i < lineUp.size(); ++i)
        EXPECT_EQ(h->turntableList->cards()[i].second->sHeroInfoToClient->dwPos, lineUp[i]->sHeroInfoToClient->dwPos);
    EXPECT_EQ(h->Label_fight->text(), std::to_string(userData().getAllFight()));
    // Desktop: no channel user centre, no first-recharge or exchange page.
    for (const char* hidden : {"Btn_ky", "Btn_pp", "Btn_cv", "Btn_shouchong", "Btn_shouban"})
        EXPECT_FALSE(h->button(hidden)->visible()) << hidden;
}

// The home screen's user-centre button of each store platform that has one: the only one
// of the three shown, and a tap opens that SDK's user centre (recorded by the stand-in).
struct UserCentre {
    // Written to the config as usePlatformName before the login.
    const char* platform;
    const char* button;
    // Id of the native extension whose recorded calls are read back; call is the exact text
    // expected there.
    const char* extension;
    const char* call;
};
// Built on HomeHarness and not on Home, because Home logs in during SetUp and the platform name
// has to be in the config before that.
class HomeUserCentre : public ::HomeHarness, public ::testing::WithParamInterface<UserCentre> {};

TEST_P(HomeUserCentre, TheChannelsButtonOpensItsUserCentre) {
    const UserCentre& c = GetParam();
    config->set("usePlatformName", std::string(c.platform));
    ASSERT_NO_FATAL_FAILURE(logIn());
    for (const char* b : {"Btn_ky", "Btn_pp", "Btn_cv"})
        EXPECT_EQ(home()->button(b)->visible(), std::string(b) == c.button) << b;
    auto& phone = injector().getInstance<rt::RecordingPhone>();
    // The publisher SDK takes calls once started, as the phone's start-up does.
    if (std::string(c.extension) == CorvaneAPI::kExtensionId) injector().getInstance<ChannelSdks>().corvane().initSDK();
    // Forgets whatever the login and initSDK() recorded, so the comparison below sees just the
    // calls raised by the tap.
    phone.extensions.clearCalls();
    const auto calls = [&] { return phone.extensions.callTexts(c.extension); };
    tap(*home()->button(c.button));
    settle();
    // Comparing the whole list also fails on a repeated or an additional call, not just on a
    // missing one.
    EXPECT_EQ(calls(), std::vector<std::string>{c.call});
    EXPECT_NE(home(), nullptr);
}

// The platform string becomes the suffix of the test name, so it has to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Platforms, HomeUserCentre,
                         ::testing::Values(UserCentre{"ckuaiyong", "Btn_ky", KY_sdk::kExtensionId, "setUpUser()"},
                                           UserCentre{"cpp", "Btn_pp", PPSDK::kExtensionId, "showCenter()"},
                                           UserCentre{"dodazavaz", "Btn_cv", CorvaneAPI::kExtensionId, "showMenu(1)"}),
                         [](const auto& info) { return std::string(info.param.platform); });

// Every button of the menu and the home screen: what a tap leads to, and the head bar after.
TEST_F(Home, EveryButtonLeadsWhereItShould) {
    // Where the button sits. This picks both the screen the case starts from and the object the
    // button is looked up on.
    enum class At { Menu, Head, Home };
    struct Case {
        At at;
        const char* button;
        const char* screen;  // the content screen after the tap
        // Expected head bar state after the tap; empty means the case does not check it.
        std::optional<bool> head;
        // Extra condition on the result, polled until it holds; an empty function means there is
        // none.
        std::function<bool(Home&)> check;
    };
    // The hub's page list stands on the page of that screen id.
    auto page = [](const char* p) {
        // The index is -1 while the hub or its page list does not exist yet, so the check answers
        // false and can be polled again. The sign is tested before the cast, since -1 as size_t
        // would be a huge index.
        return [p](Home& t) {
            auto* hub = t.active<ActiveScreen>();
            const int i = hub && hub->pageList() ? hub->pageList()->horizontalPageIndex() : -1;
            return i >= 0 && std::size_t(i) < hub->pages().size() && hub->pages()[std::size_t(i)]->screenClass == p;
        };
    };
    // The order matters for one pair: Btn_shouchong expects the page on which the Btn_Money case
    // just before it left the hub. Keep those two adjacent and in this order.
    const std::vector<Case> cases = {
        {At::Menu, "Btn_Maoxian", "AutoFightScreen", false, {}},
        {At::Menu, "Btn_Duiwu", "HerosScreen", false, {}},
        {At::Menu, "Btn_Shangcheng", "ShopScreen", true, {}},
        {At::Menu, "Btn_Zhengba", "TiaozhanScreen", true, {}},
        {At::Menu, "Btn_Huodong", "ActiveScreen", false, {}},
        {At::Menu, "Btn_Shouye", "IndexScreen", true, {}},
        {At::Head, "Btn_YuanbaoAdd", "ShopScreen", true,
         [](Home& t) { return t.active<ShopScreen>()->selectedTab() == "Btn_chongzhi"; }},
        {At::Head, "Btn_Vip", "MailScreen", {}, [](Home& t) { return t.popUp<VipScreen>() != nullptr; }},
        {At::Head, "Btn_lv", "MailScreen", {}, [](Home& t) { return t.popUp<PlayerInfoScreen>() != nullptr; }},
        {At::Head, "Btn_TiliAdd", "MailScreen", {},
         [](Home& t) {
             auto* d = t.popUp<BaseDialog>();
             return d && d->headField()->text() == "补充体力";
         }},
        {At::Home, "Btn_hero", "HerosListScreen", true, {}},
        {At::Home, "Btn_equip", "EquipListScreen", true, {}},
        {At::Home, "Btn_treasure", "TreasureListScreen", true, {}},
        {At::Home, "Btn_bag", "BagListScreen", true, {}},
        {At::Home, "Btn_handbook", "HandBookScreen", true, {}},
        {At::Home, "Btn_loginAward", "LoginAwardScreen", true, {}},
        {At::Home, "Btn_salary", "SalaryAwardScreen", true, {}},
        {At::Home, "Btn_Level", "LevelAwardScreen", true, {}},
        {At::Home, "Btn_mail", "MailScreen", true, {}},
        {At::Home, "Btn_liaotian", "ChatScreen", {}, {}},
        {At::Home, "btn_gh", "GuildScreen", false, {}},
        {At::Home, "Btn_Money", "ActiveScreen", false, page("ZhaocaiScreen")},
        // The recorded player has no first-recharge page: the list stays where it was.
        {At::Home, "Btn_shouchong", "ActiveScreen", false, page("ZhaocaiScreen")},
        {At::Home, "Btn_shouban", "SongShouBanScreen", false, {}},
        {At::Home, "Btn_smsd", "HappyShopScreen", true, [](Home& t) { return t.active<HappyShopScreen>()->shopTab() == 1; }},
        {At::Home, "btn_rl", "EquipSmeltScreen", {},
         [](Home& t) { return t.active<EquipSmeltScreen>()->previousScreen == "IndexScreen"; }},
        {At::Home, "Btn_gam", "IndexScreen", true,
         [](Home& t) { return t.toasts() == std::vector<std::string>{IndexScreenMediator::kNotOpenText}; }},
        {At::Home, "Btn_shezhi", "IndexScreen", true, [](Home& t) { return t.popUp<BaseDialog>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // From another screen, so a change to the home screen shows.
        uim().popUps().removeAllPopUp();
        // Home buttons need the home screen active, or home() is null. Menu and head cases start
        // from MailScreen, which is why the head buttons that only open a pop-up expect MailScreen
        // to be still there afterwards.
        uim().ChangeUI(std::string(c.at == At::Home ? "IndexScreen" : "MailScreen"));
        // The condition never holds, so this simply lets 300 ms pass for the change to finish.
        within(300, [] { return false; });
        // Starts the bar in the opposite state to the expected one. A case expecting false begins
        // with it shown, so a screen that leaves the bar alone cannot pass by luck.
        if (c.at == At::Menu) menu()->setHeadVisible(!c.head.value_or(true));
        FendraButton* b = c.at == At::Menu ? menu()->find<FendraButton>(c.button)
                          : c.at == At::Head ? menu()->head()->getButton(c.button)
                                             : home()->button(c.button);
        ASSERT_NE(b, nullptr);
        if (b->visible())
            tap(*b);
        else  // hidden on the desktop: what its tap would raise
            home()->btnSignal->dispatch(c.button);
        // The result is ignored on purpose: if the wait runs out, the comparison below reports
        // which screen is really active.
        within(500, [&] { return activeScreen() && activeScreen()->className == c.screen && activeScreen()->isInitialized(); });
        EXPECT_EQ(activeScreen()->className, c.screen);
        // Asks whether an expectation was given, not whether it is true, so an expected false is
        // checked as well.
        if (c.head) {
            EXPECT_EQ(menu()->headVisible(), *c.head);
        }
        if (c.check) {
            // The hub builds its pages 100 ms after it shows.
            EXPECT_TRUE(within(500, [&] { return c.check(*this); }));
        }
    }
}

// Tries both ways into the shop below its level. The plus button also asks for the recharge tab,
// and that request has to be dropped together with the refused change.
TEST_F(Home, ALevelGateRefusesTheChangeAndItsInitHook) {
    userData().AvatarInfo->dwPlayerLevel = 0;  // the shop opens at level 1
    tap(*menu()->find<FendraButton>("Btn_Shangcheng"));
    within(300, [] { return false; });
    EXPECT_EQ(activeScreen()->className, "IndexScreen");
    EXPECT_EQ(toasts(), std::vector<std::string>{"等级达到1级开放。"});
    tap(*menu()->head()->getButton("Btn_YuanbaoAdd"));
    within(300, [] { return false; });
    EXPECT_EQ(activeScreen()->className, "IndexScreen");
    userData().AvatarInfo->dwPlayerLevel = 12;
    // Opened now without asking for a tab. Landing on Btn_chongzhi here would mean that the
    // refused tap had left its tab choice behind.
    uim().ChangeUI<ShopScreen>();
    ASSERT_TRUE(within(500, [&] { return active<ShopScreen>() && active<ShopScreen>()->isInitialized(); }));
    EXPECT_EQ(active<ShopScreen>()->selectedTab(), "Btn_dj");  // the draw tab, as from the menu
}

TEST_F(Home, TickerShowsEachNoticeForThirtySecondsInQueueOrder) {
    auto* m = menu();
    EXPECT_FALSE(m->tickerBack()->visible());
    EXPECT_EQ(m->ticker()->x(), 720);
    // An item reference (class 5) and a player name with markup in it.
    userData().pushGdtChatInfo("1004$id:90002$5$小明<b>");
    EXPECT_TRUE(m->tickerBack()->visible());
    EXPECT_EQ(m->ticker()->x(), 720);
    const std::string first = m->tickerLabel()->text();
    // The label takes rich text, so the markup in the player's name must be escaped before it is
    // put into the template. Parsing it below gives the literal <b> back as text and not as a tag.
    EXPECT_EQ(first, IntegrateManager::GetColorText("钻石+5", 5) + "将小明&lt;b&gt;精炼至更高境界！");
    const auto runs = rt::RichText::parse(first, rt::TextRun{});
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "钻石+5");
    EXPECT_EQ(runs[0].color, 0xFFD611u);
    EXPECT_EQ(runs[1].text, "将小明<b>精炼至更高境界！");
    // Queued while it scrolls: a plain notice at the back, a template one at the front.
    userData().pushGdtChatInfo("服务器维护通知");
    // The flag true puts this notice ahead of the waiting one but does not interrupt the one on
    // screen, so the order becomes 1004, 1001, then the plain notice.
    userData().pushGdtChatInfo("1001$小红$id:60001", true);
    EXPECT_EQ(m->tickerLabel()->text(), first);
    pass(15000);
    // The way from 720 to -720 is 1440 pixels in 30 s, or 4.8 per 100 ms step. The tolerance of 8
    // therefore allows about one step of drift.
    EXPECT_NEAR(m->ticker()->x(), 0, 8);  // halfway from 720 to minus its width (720)
    pass(15000);
    EXPECT_EQ(m->tickerLabel()->text(), "恭喜小红获得了" + IntegrateManager::GetColorText("刷新令", 2) + "！");
    EXPECT_NEAR(m->ticker()->x(), 720, 8);
    pass(30000);
    EXPECT_EQ(m->tickerLabel()->text(), "服务器维护通知");
    pass(30000);
    // With the queue empty the ticker hides its back and returns to its starting x, ready for the
    // next notice.
    EXPECT_FALSE(m->tickerBack()->visible());
    EXPECT_EQ(m->ticker()->x(), 720);
    // A template without its row is skipped; the next notice starts at once.
    userData().pushGdtChatInfo("9999$x", false);
    EXPECT_FALSE(m->tickerBack()->visible());
    userData().pushGdtChatInfo("整点活动开始");
    EXPECT_TRUE(m->tickerBack()->visible());
    EXPECT_EQ(m->tickerLabel()->text(), "整点活动开始");
}

TEST_F(Home, GiftCodesAreSentOnceAndTheResultIsShown) {
    tap(*menu()->head()->getButton("Btn_lv"));
    auto* player = popUp<PlayerInfoScreen>();
    ASSERT_NE(player, nullptr);
    // Opened again: still one connection, so one request per code.
    player->close();
    tap(*menu()->head()->getButton("Btn_lv"));
    // Reopening must give the same instance. That is what makes the check meaningful: a handler
    // connected at each opening would now be there twice and send each code twice.
    ASSERT_EQ(popUp<PlayerInfoScreen>(), player);
    // Counts the answers by their log line, which also shows answers that raise no toast, such as
    // an accepted code.
    auto answered = [&] {
        int n = 0;
        for (auto& l : logs.lines) n += l.text.find("gift code answered") != std::string::npos;
        return n;
    };
    // An empty code must not reach the server, so no answer may turn up in the log.
    player->jhmSignal->dispatch("");
    settle(200);
    EXPECT_EQ(answered(), 0);
    // Typed into the pop-up's gift-code entry and confirmed.
    tap(*player->layout()->getButton("Btn_lpm"));
    auto* entry = popUp<TextIntDialog>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->maxChars(), 16);
    entry->input()->setText("NOPE");
    tap(*entry->yesBtn());
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(popUp<PlayerInfoScreen>(), player);
    EXPECT_EQ(toasts(), std::vector<std::string>{"激活码不存在"});
    EXPECT_EQ(answered(), 1);
    // Waits for the old toast to go, or the later waits for a toast would be met at once by this
    // one.
    within(5000, [&] { return toasts().empty(); });
    player->jhmSignal->dispatch("DEVGIFT");
    // An accepted code shows no toast, so the wait is on the second answer and on no network
    // message being pending.
    ASSERT_TRUE(untilReal([&] { return answered() == 2 && userData().netMessageCount() == 0; }));
    settle(50);
    EXPECT_TRUE(toasts().empty());
    // The same code again: the server has marked it as used and now refuses it with a different
    // text than for an unknown code.
    player->jhmSignal->dispatch("DEVGIFT");
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{"激活码已经失效"});
    // The code itself must not appear in the network log.
    EXPECT_FALSE(logs.contains("network", "DEVGIFT"));
}

// Recharge from either pop-up is the menu's recharge button: the shop on its recharge page.
TEST_F(Home, RechargeFromThePlayerOrVipPopUpOpensTheShopsRechargePage) {
    for (const char* opener : {"Btn_lv", "Btn_Vip"}) {
        SCOPED_TRACE(opener);
        // The first round ends in the shop, so each round goes back to the home screen first.
        uim().ChangeUI(IndexScreen::NAME);
        tap(*menu()->head()->getButton(opener));
        BaseUI* pop = popUp<PlayerInfoScreen>();
        if (!pop) pop = popUp<VipScreen>();
        ASSERT_NE(pop, nullptr);
        auto* layout = std::string(opener) == "Btn_lv" ? popUp<PlayerInfoScreen>()->layout() : popUp<VipScreen>()->layout();
        tap(*layout->getButton("Btn_CZ"));
        ASSERT_TRUE(within(500, [&] { return active<ShopScreen>() && active<ShopScreen>()->isInitialized(); }));
        EXPECT_EQ(active<ShopScreen>()->selectedTab(), "Btn_chongzhi");
        // The pop-up has to close on its way to the shop and not stay on top of it.
        EXPECT_TRUE(uim().popUps().allPop().empty());
    }
}

TEST_F(Home, AwardButtonsLightWhenSomethingCanBeClaimed) {
    struct Case {
        // The four inputs are copied into AvatarInfo. In upgradeBits each claimed gift has its
        // bit: 0b11 means the first two are taken, so the third decides, dark at level 12 and lit
        // at 15. With -1 all bits are set and nothing is left.
        int level, loginSign, rewardState, upgradeBits;
        // Expected light of the sign-in, salary and level gift buttons. In these rows salary
        // follows rewardState alone: lit at 0, dark at 1.
        bool sign, salary, gift;
    };
    const Case cases[] = {
        {12, 10000000, 0, 0, true, true, true},    // the first gift (level 5) is reached
        {12, 10000001, 1, 0b11, false, false, false},  // the third gift wants level 15
        {15, 0, 0, 0b11, true, true, true},
        {1, 0, 0, 0, false, true, false},          // below level 2 the sign-in stays grey
        {99, 0, 0, -1, true, true, false},         // every gift claimed
    };
    for (const auto& c : cases) {
        auto& a = *userData().AvatarInfo;
        a.dwPlayerLevel = c.level;
        a.dwLoginSign = c.loginSign;
        a.dwLoginRewardState = c.rewardState;
        a.dwUpgradeActive = c.upgradeBits;
        update();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(home()->button("Btn_loginAward")->isActive(), c.sign);
        EXPECT_EQ(home()->button("Btn_salary")->isActive(), c.salary);
        EXPECT_EQ(home()->button("Btn_Level")->isActive(), c.gift);
    }
}

TEST_F(Home, BadgesFollowTheBadgeSignalAndTheBagsOfTheAbsence) {
    auto& counts = injector().getInstance<ShowCountSignal>();
    auto* hero = home()->button("Btn_hero");
    ASSERT_NE(hero->badge(), nullptr);
    // The flag stands for heroes gained while away. The ALL dispatch must turn it into a visible
    // badge and clear it, so that it lights the badge just once.
    userData().haveHero = true;
    counts.dispatch(ShowSprite::ALL, false, false);
    EXPECT_TRUE(hero->badge()->visible());
    EXPECT_FALSE(hero->badge()->isMan);
    EXPECT_FALSE(userData().haveHero);
    // With true as the last argument the same signal puts the badge out.
    counts.dispatch(ShowSprite::HERO, false, true);
    EXPECT_FALSE(hero->badge()->visible());
    // A single kind lights its own button only; the chat badge beside it stays dark.
    counts.dispatch(ShowSprite::MAIL, false, false);
    EXPECT_TRUE(home()->button("Btn_mail")->badge()->visible());
    EXPECT_FALSE(home()->button("Btn_liaotian")->badge()->visible());
    // Fortune: lit while the VIP row's tries (3 at VIP 1) are not used up.
    auto* money = home()->button("Btn_Money");
    // All 3 tries used means dark; with 2 used one is left and the button lights. The AVATAR
    // dispatch makes the button look at the count again.
    userData().AvatarInfo->dwAddMoneyActive = 3;
    counts.dispatch(ShowSprite::AVATAR, false, false);
    EXPECT_FALSE(money->isActive());
    userData().AvatarInfo->dwAddMoneyActive = 2;
    counts.dispatch(ShowSprite::AVATAR, false, false);
    EXPECT_TRUE(money->isActive());
}

TEST_F(Home, TheSoundQuestionChangesTheVolumesOnlyWhenTheSettingChanges) {
    auto& audio = injector().getInstance<AudioManager>();
    // Opens the question, checks its texts, taps one answer and waits until the dialog has gone,
    // so the next call cannot pick up the old one.
    auto answer = [&](bool yes) {
        tap(*home()->button("Btn_shezhi"));
        auto* d = popUp<BaseDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->headField()->text(), "设置");
        EXPECT_EQ(d->containField()->text(), "是否开启声音提示?");
        EXPECT_EQ(dynamic_cast<FendraButton*>(d->yesBtn())->label(), "开启");
        EXPECT_EQ(dynamic_cast<FendraButton*>(d->noBtn())->label(), "关闭");
        tap(*(yes ? d->yesBtn() : d->noBtn()));
        within(1000, [&] { return popUp<BaseDialog>() == nullptr; });
    };
    Config::isPlaySound() = true;
    // A value that neither answer sets, as on gives 1 and off gives 0. If it is still 0.3
    // afterwards, the volume was not written. The 0.2 for the sound below works the same way.
    audio.setVolumeMusic(0.3);
    answer(true);  // already on: nothing changes
    EXPECT_DOUBLE_EQ(audio.VolumeMusic(), 0.3);
    answer(false);
    EXPECT_FALSE(Config::isPlaySound());
    EXPECT_DOUBLE_EQ(audio.VolumeMusic(), 0);
    EXPECT_DOUBLE_EQ(audio.VolumeSound(), 0);
    audio.setVolumeSound(0.2);
    answer(false);  // already off
    EXPECT_DOUBLE_EQ(audio.VolumeSound(), 0.2);
    answer(true);
    EXPECT_TRUE(Config::isPlaySound());
    EXPECT_DOUBLE_EQ(audio.VolumeMusic(), 1);
    EXPECT_DOUBLE_EQ(audio.VolumeSound(), 0.7);
}

TEST_F(Home, ATapOnAHeroCardOpensThatHerosPage) {
    auto& carousel = *home()->turntableList;
    ASSERT_GE(carousel.size(), 2u);
    // The card drawn on top (the front one), tapped through the display engine.
    rt::DisplayObject* front = carousel.getChildAt(carousel.numChildren() - 1);
    std::int32_t slot = -1;
    // Finds the hero that belongs to the front card. If no card matches, slot stays -1 and the
    // comparison at the end fails.
    for (auto& [card, hero] : carousel.cards())
        if (card.get() == front) slot = hero->sHeroInfoToClient->dwPos;
    auto* back = dynamic_cast<KiroSprite*>(front)->getImage("back");
    ASSERT_NE(back, nullptr);
    tap(*back);
    ASSERT_TRUE(within(500, [&] { return active<HerosScreen>() && active<HerosScreen>()->isInitialized(); }));
    ASSERT_NE(active<HerosScreen>()->selectedHero(), nullptr);
    EXPECT_EQ(active<HerosScreen>()->selectedHero()->sHeroInfoToClient->dwPos, slot);
    EXPECT_FALSE(menu()->headVisible());
}

TEST_F(Home, ComparisonReportsTheChosenHeroOnceAndEachOpeningStartsWithoutListeners) {
    game::SOfflinePlayerInfoPvpToClient rival;
    rival.szPlayerName = "对手";
    rival.dwMight = 4321;
    const auto theirs = userData().getAllHero();
    // choose(1, 2) below takes the third hero of the rival's side, so at least three are needed.
    ASSERT_GE(theirs.size(), 3u);
    // Each opening asks for the cached pop-up and fills it again. The player's own hero list
    // serves as the rival's.
    auto open = [&] {
        auto pop = uim().ShowPopScreen<ContrastHeroScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        pop->setHeroInfo(userData(), rival, theirs);
        return pop;
    };
    auto pop = open();
    // Name and fighting value alternate for each side, so the parity of the index picks the text
    // field.
    const std::pair<const char*, std::string> shown[] = {
        {"MyInfo", userData().AvatarInfo->szPlayerName}, {"MyInfo", std::to_string(userData().getAllFight())},
        {"Info", "对手"}, {"Info", "4321"}};
    for (std::size_t i = 0; i < std::size(shown); ++i)
        EXPECT_EQ(pop->layout()->getSprite(shown[i].first)->getTextField(i % 2 ? "PlayerFighting" : "PlayerName")->text(),
                  shown[i].second);
    const auto ours = userData().getActiveHero();
    ASSERT_EQ(pop->heroes(0).size(), ours.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(pop->heroes(0)[i]->sHeroInfoToClient->dwPos, ours[i]->sHeroInfoToClient->dwPos);

    std::vector<std::pair<int, const HeroFightInfo*>> got;
    auto record = [&](std::int32_t side, const ContrastHeroScreen::HeroPtr& h) { got.emplace_back(side, h.get()); };
    // Both handles stay in scope until the test ends, so a listener that falls silent was dropped
    // by the pop-up and not by its handle going away.
    auto first = pop->ckSignal->add(record);
    pop->choose(1, 2);
    // Side 1 with index 2 must give exactly one report, holding the very object from theirs and
    // not a copy, since the pointers are compared.
    EXPECT_EQ(got, (std::vector<std::pair<int, const HeroFightInfo*>>{{1, theirs[2].get()}}));
    EXPECT_EQ(popUp<ContrastHeroScreen>(), nullptr);

    // The next opening carries only its own listener; closing reports nothing and drops it.
    got.clear();
    pop = open();
    EXPECT_EQ(pop.get(), popUp<ContrastHeroScreen>());
    auto second = pop->ckSignal->add(record);
    tap(*pop->layout()->getButton("Btn_close"));
    EXPECT_EQ(popUp<ContrastHeroScreen>(), nullptr);
    // Raised by hand after closing: if either listener were still connected, got would not be
    // empty.
    pop->ckSignal->dispatch(0, ours.front());
    EXPECT_TRUE(got.empty());
}
