// The world boss and its pop-ups on their development layouts, logged in at a scripted
// gateway on a manual clock in a fixed zone (UTC): the countdowns of the daily window, the
// fight the idle battle reports, the hit pushes, the shares of the ranking and the report.
#include <optional>

#include "app/challenge/ChallengeHarness.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreen.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/utils/DeviceZone.h"
#include "game/utils/ServerClock.h"
#include "runtime/controls/DefaultListItemRenderer.h"

namespace game {
inline void PrintTo(const KillInfoScreen::TopRow& r, std::ostream* o) {
    *o << "{" << r.type << " " << r.name << " " << r.damage << " " << r.ty1 << r.info1 << " " << r.ty2 << r.info2 << "}";
}
}  // namespace game

using namespace challengetest;

namespace {

using BossInfo = GatewayClienAndGameBattle_Clien2GameBossInfo;
using BossInfoReply = GatewayClienAndGameBattle_Game2ClienBossInfo;
using Hit = GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
using RankAsk = GatewayClienAndGameBattle_Clien2GameHurtRankList;
using RankReply = GatewayClienAndGameBattle_Game2ClienHurtRankList;
using ReportAsk = GatewayClienAndGameBattle_Clien2GamePriorPeriod;
using ReportReply = GatewayClienAndGameBattle_Game2ClienPriorPeriod;
using Cheer = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
using CheerReply = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;

// The sample player's day (2026-01-01, UTC); boss 8001's window opens at 12:00 for an hour.
constexpr std::int32_t kDay = 1767225600;
constexpr std::int32_t at(int h, int m, int s = 0) { return kDay + h * 3600 + m * 60 + s; }

std::shared_ptr<BossInfoReply> state(std::int32_t boss, std::int32_t openCD, std::int32_t hp = 1000,
                                     std::int32_t maxHp = 1000, std::int32_t hurt = 0) {
    return BossInfoReply::SNew(kMe, boss, std::int32_t(3), hp, maxHp, std::int32_t(0), std::int32_t(0), openCD,
                               std::int32_t(0), hurt, std::int32_t(2));
}

class Boss : public ChallengeHarness {
protected:
    void SetUp() override {
        DeviceZone::setFixedOffset(0);
        LoginSync s = player(100, 1);
        s.avatar.dwPlayerLevel = 22;
        // Nobody in the line-up: the idle battle fights nothing, so the gateway hears the
        // boss's messages alone.
        s.heroes.clear();
        ASSERT_NO_FATAL_FAILURE(enter(s));
    }
    void TearDown() override {
        for (const auto& p : gateway.problems()) ADD_FAILURE() << p;
        DeviceZone::setFixedOffset(std::nullopt);
    }
    void setNow(std::int32_t seconds) { injector().getInstance<ServerClock>().setServerTime(seconds); }
    WorldBossScreen* boss() { return active<WorldBossScreen>(); }
    // Shows the world boss with `id` set, answering its state request with `reply`.
    void show(std::int32_t id, std::shared_ptr<BossInfoReply> reply) {
        gateway.expect<BossInfo>().reply(std::move(reply));
        const std::size_t asked = gateway.count<BossInfo>();
        uim().ChangeUI("MailScreen");
        settle();
        auto* s = uim().ChangeUI<WorldBossScreen>(true, "_bxlz");
        ASSERT_TRUE(s);
        s->setInitFunction([s, id] { s->setBossID(id); });
        ASSERT_TRUE(within(3000, [&] { return boss() && boss()->isInitialized() && gateway.count<BossInfo>() > asked; }));
        ASSERT_TRUE(untilReal([&] { return gateway.scriptDone(); }));
        settle();
        frames(100);
    }
    std::string text(rt::TextField* t) { return t ? t->text() : "<none>"; }
    template <class T>
    T* popUp() {
        return ChallengeHarness::popUp<T>();
    }
};

}  // namespace

// A state reply whose opening is past puts the screen straight into the open state, its
// escape at the end of today's window or, when that is over, of tomorrow's; an opening to
// come waits for it, and the fight button then only toasts and sends nothing.
TEST_F(Boss, TheStateReplyOpensTheWindowOrWaitsForIt) {
    struct Case {
        const char* what;
        std::int32_t now, openCD;
        bool open;
        const char* caption;
        std::uint32_t color;
        std::int32_t escape;
        const char* countdown;
    };
    const Case cases[] = {
        {"inside today's window", at(12, 30), at(12, 0), true, WorldBossScreen::kEscape, WorldBossScreen::kEscapeColor,
         at(13, 0), "00:30:00"},
        {"today's window over", at(14, 0), at(12, 0), true, WorldBossScreen::kEscape, WorldBossScreen::kEscapeColor,
         at(13, 0) + 86400, "23:00:00"},
        {"opening to come", at(11, 0), at(12, 0), false, WorldBossScreen::kWaiting, WorldBossScreen::kWaitingColor, 0,
         "01:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setNow(c.now);
        ASSERT_NO_FATAL_FAILURE(show(WorldBossScreen::kLingzhu, state(WorldBossScreen::kLingzhu, c.openCD)));
        auto* b = boss();
        EXPECT_EQ(b->isOpen, c.open);
        EXPECT_EQ(b->_bossOver, c.escape);
        EXPECT_EQ(text(b->lastTimeLabel()), c.caption);
        EXPECT_EQ(b->timeLabel()->color(), c.color);
        EXPECT_EQ(text(b->timeLabel()), c.countdown);
        EXPECT_EQ(text(b->cdLabel()), "00:00:00");
        ASSERT_TRUE(b->fightButton()->isEnabled());
        if (c.open) continue;
        tap(*b->fightButton());
        settle();
        EXPECT_EQ(toasts(), std::vector<std::string>{"boss战尚未开启!"});
        frames(2500);
        EXPECT_EQ(gateway.count<CutBossHP>(), 0u);
        EXPECT_FALSE(userData()._haveAttBoss);
    }
}

// The fight runs in the idle battle, one report a cooldown; when the escape countdown ends
// on the shown screen the fight stops, the button is enabled again and the caption waits
// for tomorrow's opening.
TEST_F(Boss, TheEscapeEndsTheFightAndWaitsForTomorrow) {
    setNow(at(12, 59, 50));
    ASSERT_NO_FATAL_FAILURE(show(WorldBossScreen::kLingzhu, state(WorldBossScreen::kLingzhu, at(12, 0))));
    auto* b = boss();
    gateway.expect<CutBossHP>().reply(BossCD::SNew(kMe, std::int32_t(20), std::int32_t(0)));
    tap(*b->fightButton());
    EXPECT_TRUE(userData()._haveAttBoss);
    EXPECT_FALSE(b->fightButton()->isEnabled());
    ASSERT_TRUE(play(1500, [&] { return gateway.count<CutBossHP>() == 1 && text(b->cdLabel()) == "00:00:20"; }));
    EXPECT_EQ(gateway.received<CutBossHP>()->dwCutHP, 0);
    frames(2000);
    EXPECT_FALSE(b->fightButton()->isEnabled()) << "still fighting";
    ASSERT_TRUE(play(9000, [&] { return !userData()._haveAttBoss; }));
    EXPECT_TRUE(b->fightButton()->isEnabled());
    EXPECT_FALSE(b->isOpen);
    EXPECT_EQ(text(b->lastTimeLabel()), WorldBossScreen::kWaiting);
    EXPECT_EQ(b->timeLabel()->color(), WorldBossScreen::kWaitingColor);
    // Tomorrow's opening, 23 hours on (less the part of a second the countdown's end took).
    const std::string left = text(b->timeLabel());
    EXPECT_TRUE(left == "23:00:00" || left == "22:59:59") << left;
    frames(6000);
    EXPECT_EQ(gateway.count<CutBossHP>(), 1u) << "no report after the stop";
}

// A push for the other boss changes nothing; one for the shown boss floats its hit and
// updates HP, damage and place; one that brings it to 0 HP asks the state again.
TEST_F(Boss, HitPushesOfTheShownBossUpdateItAndItsDeathAsksAgain) {
    setNow(at(12, 30));
    ASSERT_NO_FATAL_FAILURE(show(WorldBossScreen::kLingzhu, state(WorldBossScreen::kLingzhu, at(12, 0), 1000, 1000, 4)));
    auto* b = boss();
    EXPECT_EQ(text(b->damageLabel()), "4(0.4%)");
    struct Case {
        std::int32_t boss, hp;
        const char* hpText;
        std::size_t floating, asked;
    };
    const Case cases[] = {
        {WorldBossScreen::kShengshen, 0, "1000/1000", 0, 1},
        {WorldBossScreen::kLingzhu, 500, "500/1000", 1, 1},
        {WorldBossScreen::kLingzhu, 0, "0/1000", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss * 10000 + c.hp);
        if (c.asked == 2) gateway.expect<BossInfo>().reply(state(WorldBossScreen::kLingzhu, at(12, 0), 2000, 2000, 9));
        gateway.push(Hit::SNew(kMe, Uint64(9, 9), std::string("乙"), std::int32_t(500), c.boss, c.hp, std::int32_t(7),
                               std::int32_t(1)));
        ASSERT_TRUE(untilReal([&] { return gateway.count<BossInfo>() == c.asked && b->floatingHits() == c.floating; }));
        settle();
        if (c.asked == 1) {
            EXPECT_EQ(text(b->find<rt::TextField>("label_hp")), c.hpText);
            EXPECT_EQ(text(b->find<rt::TextField>("state/label_num")), c.boss == WorldBossScreen::kLingzhu ? "1" : "2");
        }
    }
    ASSERT_TRUE(untilReal([&] { return text(b->find<rt::TextField>("label_hp")) == "2000/2000"; }));
    EXPECT_EQ(gateway.received<BossInfo>(1)->dwBossID, WorldBossScreen::kLingzhu);
    frames(3000);
    EXPECT_EQ(b->floatingHits(), 0u) << "each hit fades out";
}

// Opened by name without a boss: nothing is asked, the bar is empty and the share "0.0%".
TEST_F(Boss, OpenedByNameWithoutABossAsksNothing) {
    auto* s = uim().ChangeUI<WorldBossScreen>(true, "_bxlz");
    ASSERT_TRUE(s);
    ASSERT_TRUE(within(3000, [&] { return s->isInitialized(); }));
    frames(500);
    EXPECT_EQ(gateway.count<BossInfo>(), 0u);
    EXPECT_EQ(s->bar()->value(), 0.f);
    EXPECT_EQ(text(s->damageLabel()), "0(0.0%)");
}

// The ranking numbers its rows by position and reads shares of "0.0" as "0" and of "100.0"
// as "100", against the max HP of the shown boss, while the world boss keeps "0.0".
TEST_F(Boss, TheRankingsSharesDropAZeroDecimalAtTheEnds) {
    setNow(at(12, 30));
    ASSERT_NO_FATAL_FAILURE(show(WorldBossScreen::kLingzhu, state(WorldBossScreen::kLingzhu, at(12, 0), 10000, 10000, 4)));
    EXPECT_EQ(text(boss()->damageLabel()), "4(0.0%)");
    std::vector<SBossRankInfo> rows(3);
    rows[0].szName = "甲", rows[0].dwHurt = 10000;
    rows[1].szName = "乙", rows[1].dwHurt = 50;
    rows[2].szName = "丙", rows[2].dwHurt = 4;
    gateway.expect<RankAsk>().reply(RankReply::SNew(kMe, std::int32_t(1), rows));
    ASSERT_TRUE(tap("btn_now"));
    auto* pop = popUp<NowDamageScreen>();
    ASSERT_TRUE(pop);
    ASSERT_TRUE(within(3000, [&] { return pop->isInitialized() && pop->rows().size() == 3; }));
    frames(200);
    EXPECT_EQ(text(pop->find<rt::TextField>("tile")), "不朽领主");
    const char* expected[][3] = {{"1", "甲", "10000(100%)"}, {"2", "乙", "50(0.5%)"}, {"3", "丙", "4(0%)"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = pop->list()->rendererForIndex(i);
        ASSERT_TRUE(r) << i;
        auto* row = dynamic_cast<KiroSprite*>(r->currentIcon());
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(text(row->getTextField("T_R")), expected[i][0]);
        EXPECT_EQ(text(row->getTextField("label_nowName")), expected[i][1]);
        EXPECT_EQ(text(row->getTextField("label_nowDamge")), expected[i][2]);
    }
}

// A report at level 0 takes the max HP 3000000 (8001) or 5000000 (8002), so rule-1 rewards
// are 0; at most three top rows; empty lucky names are skipped.
TEST_F(Boss, TheReportAtLevelZeroAndItsTopRows) {
    struct Case {
        std::int32_t boss;
        std::int32_t killerHurt;
    };
    for (const Case c : {Case{WorldBossScreen::kLingzhu, 30000}, Case{WorldBossScreen::kShengshen, 50000}}) {
        SCOPED_TRACE(c.boss);
        setNow(at(12, 30));
        ASSERT_NO_FATAL_FAILURE(show(c.boss, state(c.boss, at(12, 0))));
        SBosswarPriorPeriodToClient report;
        report.dwBossDLevel = 0;
        report.dwBossDTime = 3725;
        report.szBossKilllerName = "杀手";
        report.dwBossKilllerHP = c.killerHurt;
        report.szBossHurtName = {"一号", "二号", "三号", "四号"};
        report.dwBossHurtHP = {c.killerHurt * 100, c.killerHurt, 1, 0};
        report.szBossLuckName = {"", "幸运", ""};
        gateway.expect<ReportAsk>().reply(ReportReply::SNew(kMe, report));
        ASSERT_TRUE(tap("btn_old"));
        auto* pop = popUp<KillInfoScreen>();
        ASSERT_TRUE(pop);
        ASSERT_TRUE(within(3000, [&] { return pop->isInitialized() && !pop->topRows().empty(); }));
        frames(200);
        EXPECT_EQ(gateway.received<ReportAsk>(gateway.count<ReportAsk>() - 1)->dwBossID, c.boss);
        EXPECT_EQ(text(pop->find<rt::TextField>("tile")), WorldBossScreen::bossName(c.boss));
        EXPECT_EQ(text(pop->find<rt::TextField>("label_damge")), std::to_string(c.killerHurt) + "(1.0%)");
        EXPECT_EQ(text(pop->find<rt::TextField>("text_ty1")), "钻石奖励:");
        EXPECT_EQ(text(pop->find<rt::TextField>("text_info1")), "100");
        EXPECT_EQ(text(pop->find<rt::TextField>("label_infoLev")), "0");
        EXPECT_EQ(text(pop->find<rt::TextField>("label_infoTime")), "01:02:05");
        EXPECT_EQ(text(pop->find<rt::TextField>("label_xyj")), "幸运/t");
        using Row = KillInfoScreen::TopRow;
        const std::string k = std::to_string(c.killerHurt);
        EXPECT_EQ(pop->topRows(),
                  (std::vector<Row>{{"贡献第一", "一号", k + "00(100%)", "银币奖励:", "0", "声望奖励:", "50"},
                                    {"贡献第二", "二号", k + "(1.0%)", "银币奖励:", "0", "声望奖励:", "40"},
                                    {"贡献第三", "三号", "1(0%)", "银币奖励:", "0", "声望奖励:", "30"}}));
        pop->close();
        settle();
    }
}

// The picker: a boss above the player's level toasts and the picker stays; the other
// opens the world boss for its boss and the picker closes. The cheer sends type 0.
TEST_F(Boss, ThePickerOpensTheBossItsLevelAllows) {
    setNow(at(12, 30));
    uim().ShowPopScreen<BossListScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    auto* picker = popUp<BossListScreen>();
    ASSERT_TRUE(within(3000, [&] { return picker->isInitialized(); }));
    frames(200);
    EXPECT_EQ(text(picker->find<rt::TextField>("btn_2/icon/t_lv")), "25 级开放");
    tap(*picker->find<rt::Button>("btn_2"));
    settle();
    EXPECT_EQ(toasts(), std::vector<std::string>{"等级达到25级开放。"});
    EXPECT_TRUE(popUp<BossListScreen>());
    gateway.expect<BossInfo>().reply(state(WorldBossScreen::kLingzhu, at(12, 0)));
    tap(*picker->find<rt::Button>("btn_1"));
    ASSERT_TRUE(within(3000, [&] { return boss() && gateway.count<BossInfo>() == 1; }));
    EXPECT_EQ(gateway.received<BossInfo>()->dwBossID, WorldBossScreen::kLingzhu);
    EXPECT_FALSE(popUp<BossListScreen>());
    ASSERT_TRUE(untilReal([&] { return gateway.scriptDone(); }));
    frames(200);
    EXPECT_EQ(text(boss()->find<rt::TextField>("bossName")), "不朽领主");
    gateway.expect<Cheer>().reply(CheerReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("btn_guwu"));
    ASSERT_TRUE(untilReal([&] { return gateway.count<Cheer>() == 1 && gateway.scriptDone(); }));
    EXPECT_EQ(gateway.received<Cheer>()->dwEnhanceType, 0);
}

// The cheer options by name: the non-VIP rows of the first boss; a tapped row sends its
// type and, refused or not, the options go after the reply. The VIP list gives every row
// the VIP type of its boss, another boss than the two type 0.
TEST_F(Boss, ACheerOptionSendsItsTypeAndTheOptionsGoAfterTheReply) {
    ASSERT_TRUE(uim().changeUIByConsole("ZhuzhenScreen"));
    ASSERT_TRUE(within(3000, [&] { return active<ZhuzhenScreen>() && active<ZhuzhenScreen>()->isInitialized(); }));
    auto* cheer = active<ZhuzhenScreen>();
    frames(200);
    ASSERT_EQ(cheer->options().size(), 3u);
    gateway.expect<Cheer>().reply(CheerReply::SNew(kMe, std::int32_t(ErrorCode::RESULTCODE_COMMON_MISSING_GOLD)));
    auto* row = cheer->list()->rendererForIndex(1);
    ASSERT_TRUE(row);
    tap(*row);
    ASSERT_TRUE(untilReal([&] { return gateway.count<Cheer>() == 1 && gateway.scriptDone(); }));
    settle();
    EXPECT_EQ(gateway.received<Cheer>()->dwEnhanceType, 1);
    EXPECT_EQ(toasts().size(), 1u);
    ASSERT_TRUE(within(1000, [&] { return !active<ZhuzhenScreen>(); }));
    struct Case {
        bool vip;
        std::int32_t boss;
        std::int32_t types[3];
    };
    const Case cases[] = {{false, WorldBossScreen::kLingzhu, {0, 1, 2}}, {false, WorldBossScreen::kShengshen, {10, 11, 12}},
                          {true, WorldBossScreen::kLingzhu, {3, 3, 3}}, {true, WorldBossScreen::kShengshen, {13, 13, 13}},
                          {false, 0, {0, 0, 0}}};
    for (const auto& c : cases) {
        cheer->setData(c.vip, c.boss);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cheer->cheerType(i), c.types[i]) << c.vip << " " << c.boss << " " << i;
    }
}
