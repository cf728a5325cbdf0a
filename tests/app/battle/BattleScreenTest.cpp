// The battle screen in the headless client on the development layouts: floating numbers,
// the statistics panel and fast fight, while the idle battle runs on the manual clock.
#include "app/battle/BattleHarness.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/manager/UIManager.h"
#include "game/skill/FightHP.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/components/FendraCheck.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/ui/PopScreen/SteingSmeltingScreen.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace battletest;

namespace {

using FastRun = GatewayClienAndGameBattle_Client2GameFastRun;
using FastRunReward = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;

class BattleScreen : public BattleHarness {
protected:
    AutoFightScreen& show() {
        auto* s = uim().ChangeUI<AutoFightScreen>();
        EXPECT_TRUE(s);
        EXPECT_TRUE(within(2000, [&] { return s && s->isInitialized(); }));
        return *s;
    }
    template <class T>
    T* popUp() {
        for (auto& p : uim().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    // Plays until a fight runs; then one of the player's fighters and the holder its
    // damage numbers float from.
    void ownFighter(AutoFightScreen& screen, FightHP*& mine, rt::Sprite*& holder) {
        ASSERT_TRUE(play(60'000, [&] { return fight().fighting() && !fight().fightHP.empty(); }));
        for (auto& f : fight().fightHP)
            if (f->type == FightHP::TYPE_MINE) mine = f.get();
        ASSERT_TRUE(mine);
        holder = screen.find<rt::Sprite>("label_Hp" + std::to_string(mine->pos));
        ASSERT_TRUE(holder);
    }
};

}  // namespace

TEST_F(BattleScreen, FloatingNumbersShowHealsDodgesAndHitsInTheirLooks) {
    login();
    FightHP* mine = nullptr;
    rt::Sprite* holder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ownFighter(show(), mine, holder));
    struct Case {
        std::int32_t change;
        std::string_view kind;
        const char* text;
        std::uint32_t color;
        float scale;
    };
    const Case cases[] = {{35, FightHP::FIGHT_NORMAL, "+35", 0x80FF00, 1},
                          {0, FightHP::FIGHT_NORMAL, "闪避", 0x33CCFF, 1},
                          {-240, FightHP::FIGHT_CRIT, "-240", 0xFFFF00, 1.3f},
                          {-60, FightHP::FIGHT_NORMAL, "-60", 0xFF0000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fight().showDamage.dispatch(*mine, c.change, c.kind);
        ASSERT_GT(holder->numChildren(), 0);
        auto* label = dynamic_cast<rt::TextField*>(holder->getChildAt(holder->numChildren() - 1));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), c.color);
        EXPECT_FLOAT_EQ(label->scaleX(), c.scale);
    }
    // Each label floats away and goes back to the pool: the holder empties.
    const int before = holder->numChildren();
    EXPECT_TRUE(within(1300, [&] { return holder->numChildren() < before; }));
}

// The screen is kept, its mediator is not: numbers still floating when the screen leaves
// go with the mediator instead of finishing into it afterwards.
TEST_F(BattleScreen, NumbersInTheAirWhenTheScreenLeavesAreTakenDownWithIt) {
    login();
    FightHP* mine = nullptr;
    rt::Sprite* holder = nullptr;
    ASSERT_NO_FATAL_FAILURE(ownFighter(show(), mine, holder));
    const int before = holder->numChildren();
    fight().showDamage.dispatch(*mine, -60, FightHP::FIGHT_NORMAL);
    ASSERT_EQ(holder->numChildren(), before + 1);
    ASSERT_TRUE(uim().ChangeUI("IndexScreen"));
    settle();  // the old mediator is collected
    loop.advance(1500);
    settle();
    EXPECT_EQ(holder->numChildren(), before);
    // Back on the screen, its new mediator floats numbers as before.
    show();
    fight().showDamage.dispatch(*mine, -60, FightHP::FIGHT_NORMAL);
    ASSERT_GT(holder->numChildren(), 0);
    auto* label = holder->getChildAt(holder->numChildren() - 1);
    EXPECT_TRUE(within(1300, [&] { return label->parent() == nullptr; }));
}

TEST_F(BattleScreen, TheStatisticsCountFightsPerHourFromTheFightLength) {
    login();
    auto& screen = show();
    fight().currentFTimer = 35;
    ASSERT_TRUE(tap("btn_statistical"));
    auto* panel = screen.find<KiroSprite>("spr_fightStatistical");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(screen.find<rt::TextField>("spr_fightStatistical/t_fightnum")->text(), "102/小时");
    EXPECT_EQ(screen.find<rt::TextField>("spr_fightStatistical/t_Equip")->text(), "25%/每场");
    // Each number has its caption on its row, left of it.
    for (const char* row : {"fightnum", "Equip", "exp", "money", "lv"}) {
        auto* caption = screen.find<rt::TextField>(std::string("spr_fightStatistical/c_") + row);
        auto* value = screen.find<rt::TextField>(std::string("spr_fightStatistical/t_") + row);
        ASSERT_TRUE(caption && value) << row;
        EXPECT_FALSE(caption->text().empty()) << row;
        EXPECT_EQ(caption->y(), value->y()) << row;
        EXPECT_LE(caption->x() + caption->width(), value->x()) << row;
    }
    ASSERT_TRUE(tap("mapName"));  // a touch anywhere else closes it
    EXPECT_FALSE(panel->visible());
}

TEST_F(BattleScreen, AFastFightNamesItsPriceAndWhatIsLeftAndReportsTheServersRun) {
    LoginSync sync = LoginSync::sample(kMe, "甲");
    sync.avatar.dwBuyFastFightCount = 1;  // VIP 1 allows 3 a day
    login(sync);
    show();
    ASSERT_TRUE(tap("Btn_fastfight"));
    auto* ask = popUp<YesOrNoDialog>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->headField()->text(), "快速战斗");
    EXPECT_EQ(ask->containField()->text(), "进行快速战斗两小时,将消耗100钻石,确定继续？\n(您是VIP1,今日还剩余2次)");
    gateway.expect<FastRun>().reply(FastRunReward::SNew(
        kMe, std::int32_t(0), std::int32_t(240), std::int32_t(3),
        std::vector{drop(90001, 5000), drop(60001, 1), drop(61992, 3)}));
    ASSERT_TRUE(ask->yesBtn());
    tap(*ask->yesBtn());
    ASSERT_TRUE(untilReal([&] { return popUp<FastFightDialog>() != nullptr; }));
    auto run = gateway.received<FastRun>();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->dwTime, 7200);
    auto* report = popUp<FastFightDialog>();
    EXPECT_EQ(report->titleField()->text(), FastFightDialog::kFastTitle);
    const std::string body = report->containField()->text();
    EXPECT_NE(body.find("战斗了<font family=@FONTNAME color='#11D706'>240</font>次"), std::string::npos) << body;
    EXPECT_NE(body.find("金币：<font family=@FONTNAME color='#FF990F'>5000</font>"), std::string::npos) << body;
}

// The fast-fight question outlives the screen's mediator: the lost gateway's warning
// resets to login, which leaves pop-ups up, and the mediator is collected. Its "yes" then
// does nothing (under the sanitizers: touches no freed memory) and sends nothing.
TEST_F(BattleScreen, TheFastFightQuestionsYesAfterTheMediatorWentWithTheResetSendsNothing) {
    LoginSync sync = LoginSync::sample(kMe, "甲");
    sync.avatar.dwBuyFastFightCount = 1;
    login(sync, Ui::Real);
    auto& screen = show();
    ASSERT_NE(Game::gameContext->mediatorMap().mediatorOf(screen), nullptr);
    ASSERT_TRUE(tap("Btn_fastfight"));
    auto* ask = popUp<YesOrNoDialog>();
    ASSERT_TRUE(ask && ask->yesBtn());
    gateway.closeConnection();
    ASSERT_TRUE(within(3000, [&] { return prompts().size() == 1; }));
    EXPECT_EQ(prompts()[0]->containField()->text(), StartConnectNetServiceCommand::kClosedText);
    tap(*prompts()[0]->yesBtn());
    ASSERT_TRUE(within(3000, [&] { return activeScreen() && activeScreen()->className == "LoginScreen"; }));
    settle();
    ASSERT_EQ(Game::gameContext->mediatorMap().mediatorOf(screen), nullptr);
    ASSERT_EQ(popUp<YesOrNoDialog>(), ask);  // the question stays up
    tap(*ask->yesBtn());
    loop.advance(2000);
    settle();
    untilReal([&] { return gateway.count<FastRun>() > 0; }, std::chrono::milliseconds(300));
    EXPECT_EQ(gateway.count<FastRun>(), 0u);
    EXPECT_EQ(popUp<YesOrNoDialog>(), nullptr);  // the press still closed it
    EXPECT_EQ(logs.count("lifetime"), 1u);
    EXPECT_TRUE(logs.contains("lifetime", "came after AutoFightScreenMediator had left"));
}

// The settings button's panel starts from the player's mask; a changed mask is sent where
// the VIP row allows smelting and refused with a toast where it does not.
TEST_F(BattleScreen, TheSettingsPanelSavesAChangedSmeltMaskWhereTheVipRowAllowsIt) {
    using SetInfo = GatewayClienAndGameSet_Client2GameSetInfo;
    login();
    show();
    struct Case {
        int vip, mask;
        std::vector<int> ticks;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {1, 0, {0, 2}, {"VIP-2 开启自动熔炼"}},  // the VIP 1 row does not smelt
        {2, 5, {}, {}},                          // saved unchanged
        {2, 5, {1}, {}},                         // sent as 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip * 100 + c.mask);
        userData().AccountInfo->dwVIPLevel = c.vip;
        userData().AvatarInfo->dwAutoSmelting = c.mask;
        ASSERT_TRUE(tap("btn_Seting"));
        auto* panel = popUp<SteingSmeltingScreen>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->mask(), c.mask);
        for (int k : c.ticks) tap(*panel->check(k));
        tap(*panel->kiro_index()->getButton("btn_bc"));
        EXPECT_EQ(popUp<SteingSmeltingScreen>(), nullptr);
        settle();
        EXPECT_EQ(toasts(), c.toasts);
        ASSERT_TRUE(within(5000, [&] { return toasts().empty(); }));
    }
    // One message, from the last save only: one listener per opening, none left over.
    ASSERT_TRUE(untilReal([&] { return gateway.count<SetInfo>() >= 1; }));
    settle();
    EXPECT_EQ(gateway.count<SetInfo>(), 1u);
    auto sent = gateway.received<SetInfo>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->dwAutoSmelting, 7);
    EXPECT_EQ(sent->dwCosePointOut, 1);
}

// The longest line a fight writes (the tables' longest names, a deified hero as the target,
// a seven-digit hit, a critical) stays inside its own row of the log: no line runs into the
// next row.
TEST_F(BattleScreen, TheLongestLogLineStaysInsideItsRow) {
    login();
    AutoFightScreen& screen = show();
    const std::string line =
        "你的英雄 <font family=@FONTNAME color='#FFD611'>岚行者·破</font> 使用 <font family=@FONTNAME "
        "color='#66FF00'>风卷残云</font> 攻击了 <font family=@FONTNAME color='#999999'>[神]岚行者·破</font> ,造成 "
        "<font family=@FONTNAME color='#FF0000'>1234567</font> 点伤害<font family=@FONTNAME "
        "color='#FF0000'>(暴击)</font>";
    screen.setdata({AutoFightData{0, line}, AutoFightData{0, line}, AutoFightData{0, line}});
    loop.advance(100);
    auto* list = screen.find<FendraList>("list_info");
    ASSERT_TRUE(list);
    auto* first = list->rendererForIndex(0);
    auto* second = list->rendererForIndex(1);
    ASSERT_TRUE(first && second);
    const float step = second->y() - first->y();
    auto* row = dynamic_cast<KiroSprite*>(first->currentIcon());
    ASSERT_TRUE(row);
    auto* text = row->getTextField("text");
    ASSERT_TRUE(text);
    const rt::Rectangle drawn = text->textBounds();
    EXPECT_GT(drawn.height, 0);
    EXPECT_LE(text->y() + drawn.y + drawn.height, step) << text->numLines() << " lines";
    EXPECT_LE(text->x() + drawn.x + drawn.width, list->width());
}
