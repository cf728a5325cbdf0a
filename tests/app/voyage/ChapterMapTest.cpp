// The checkpoint map in its chapter mode, which no screen opens: the real client logged in
// at a scripted gateway on a manual clock, the map given a chapter's Pve row by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/challenge/ChallengeHarness.h"
#include "game/command/game/EnterBattleSignal.h"
#include "game/command/game/EnterSaodangBattleSignal.h"
#include "game/command/system/BuySysSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Pve.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "runtime/tween/TweenManager.h"

namespace {

using namespace challengetest;
using Claim = GatewayClienAndGameBattle_Clien2GameBattlePerfectReward;
using Claimed = GatewayClienAndGameBattle_Game2ClienBattlePerfectReward;
using ClaimPush = GatewayClienAndGameBattle_Game2ClienCreatePerfectReward;

// Chapter 1001 holds maps 10101..10104; 10101 has no fight limit, 10104 three a day.
class ChapterMap : public ChallengeHarness {
protected:
    // A player who has reached map `mapId` of chapter `section`.
    void enterAt(std::int32_t section, std::int32_t mapId, std::int32_t power = 25, std::int32_t vip = 3) {
        auto sync = player(0, vip);
        sync.avatar.dwSectionID = section;
        sync.avatar.dwMapID = mapId;
        sync.avatar.dwPower = power;
        ASSERT_NO_FATAL_FAILURE(enter(std::move(sync)));
        // Cleared after the login, so a chapter counts as claimed only when a test puts its id in
        // this list.
        userData().listPerfectRewardInfo.clear();
    }
    const Pve* chapter(std::int32_t id) {
        return injector().getInstance<GameAssetManager>().csvManager().getAppointData<Pve, "SectionID">(CsvValue(id));
    }
    // Opens the map on the chapter and lets its first redraw run.
    MapScreen* open(std::int32_t section) {
        // An id with no Pve row gives null, and so does a map that never becomes active. Tests
        // that go on to use the map therefore assert on the result first.
        const Pve* pve = chapter(section);
        if (!pve) return nullptr;
        // From home, so the map registers again as a player's opening does.
        if (active<MapScreen>()) {
            uim().ChangeUI<IndexScreen>();
            within(5000, [&] { return active<IndexScreen>() != nullptr; });
        }
        // The chapter is handed over through the init function, and the wait below holds until the
        // screen reports itself initialized. The lambda keeps only the raw row pointer, so the csv
        // data has to outlive the call.
        auto* map = uim().ChangeUI<MapScreen>();
        map->setInitFunction([map, pve] { map->setCollection(MapScreen::checkpointIds(*pve), pve); });
        MapScreen* s = nullptr;
        within(5000, [&] { return (s = active<MapScreen>()) && s->isInitialized(); });
        frames(200);
        return s;
    }
    std::vector<KiroSprite*> rows(MapScreen& map) {
        std::vector<KiroSprite*> out;
        // Builds fresh sprites through the list's own icon factory, one per data item, instead of
        // picking out the ones on screen. A sprite shows the state at the time of the call, so
        // tests draw the rows again after each change. Items for which the factory gives nothing
        // are skipped, which would shift the later indexes.
        FendraList& list = *map.list();
        for (int i = 0; i < list.dataProvider()->length(); ++i)
            if (auto spr = list.iconFactory(list.dataProvider()->getItemAt(i), "", keptTaps))
                kept.push_back(spr), out.push_back(dynamic_cast<KiroSprite*>(spr.get()));
        return out;
    }
    static std::string text(KiroSprite& row, const char* name) {
        auto* t = row.getTextField(name);
        return t ? t->text() : "<none>";
    }
    static std::string tile(MapScreen& map) {
        auto* t = dynamic_cast<rt::TextField*>(map.find("tile"));
        return t ? t->text() : "<none>";
    }
    static FendraButton* button(KiroSprite& row, const char* name) { return row.getButton<FendraButton>(name); }
    void star(std::int32_t mapId, std::int8_t stars) {
        // Only appends. A second call for the same map leaves two records in the list, so a test
        // that changes stars clears the list first.
        auto r = std::make_shared<SMapStarInGameInfo>();
        r->dwMapID = mapId;
        r->byStar = stars;
        userData().listMapStarInGameInfo.push_back(r);
    }
    void used(std::int32_t mapId, int times) {
        for (int i = 0; i < times; ++i) userData().addMapcountInfo(mapId);
    }
    rt::TweenManager& tweens() { return injector().getInstance<rt::TweenManager>(); }
    // Owns the sprites behind the raw pointers rows() returns, which therefore stay valid until
    // the fixture is destroyed.
    std::vector<rt::DisplayObjectPtr> kept;
    rt::ConnectionBag keptTaps;  // the taps of the rows drawn here, as their list row would own them
};

TEST_F(ChapterMap, RowsShowFightsLeftStarsAndSweepsUpToThePlayersFurthestMap) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1001, 10103));
    star(10102, 2);
    // One of the three daily fights on 10104 is spent, which is where the "2" in the last case
    // comes from.
    used(10104, 1);
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(tile(*map), "青木林");
    EXPECT_EQ(map->checkMapId(), 10103);
    EXPECT_EQ(map->checkSectionID(), 1001);
    auto drawn = rows(*map);
    ASSERT_EQ(drawn.size(), 5u) << "four maps and the award row, no give-up row";
    struct Case {
        std::int32_t stars;
        const char* count;
        bool fight, sweep;
    };
    // 10101..10103 have no limit; 10102's own record says 2 stars; 10103 is the furthest
    // (no record: 0 stars); 10104 lies beyond it.
    const Case cases[] = {{3, "无限制", true, true}, {2, "无限制", true, false}, {0, "无限制", true, false}, {0, "2", false, false}};
    // Index 4 is the award row and is checked on its own below. The cases show that a sweep needs
    // three stars: 10101 lies before the furthest map and has no record, so it counts as three and
    // can be swept, while the record of 2 on 10102 hides its sweep but leaves the fight enabled.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i]->getChild<MaskClip>("xx")->value(), cases[i].stars);
        EXPECT_EQ(text(*drawn[i], "label_count"), cases[i].count);
        EXPECT_EQ(button(*drawn[i], "Btn_tz")->isEnabled(), cases[i].fight);
        EXPECT_EQ(button(*drawn[i], "Btn_sd")->visible(), cases[i].sweep);
        EXPECT_FALSE(drawn[i]->getChild<rt::DisplayObject>("noItem")->visible()) << "the map has special drops";
    }
    EXPECT_FALSE(button(*drawn[4], "Btn_lq")->isEnabled()) << "the chapter is not passed";
    EXPECT_EQ(button(*drawn[4], "Btn_lq")->label(), "领取");

    // Fights used up on a limited map disable its fight.
    userData().AvatarInfo->dwMapID = 10201;
    userData().AvatarInfo->dwSectionID = 1002;
    // One fight was counted at the start, so two more make three of three and the label falls from
    // "2" to "0". With the furthest map now in chapter 1002, 10104 is no longer beyond it, so the
    // spent fights are what disables the button.
    used(10104, 2);
    map->update();
    drawn = rows(*map);
    EXPECT_EQ(text(*drawn[3], "label_count"), "0");
    EXPECT_FALSE(button(*drawn[3], "Btn_tz")->isEnabled());
    EXPECT_TRUE(button(*drawn[2], "Btn_sd")->visible()) << "passed without a record: three stars";

    auto entered = std::make_shared<std::vector<std::int32_t>>();
    auto c = injector().getInstance<EnterBattleSignal>().add([entered](std::int32_t id) { entered->push_back(id); });
    // The result is checked without running frames in between, so the map has to pass the id on to
    // EnterBattleSignal during the dispatch itself.
    map->btnSignal->dispatch(MapScreen::kFight, 10102);
    EXPECT_EQ(*entered, std::vector<std::int32_t>{10102});
}

// A star record below three on one map holds the whole chapter back; maps without one do not.
TEST_F(ChapterMap, ClaimabilityTakesEachMapByItsOwnStarRecord) {
    struct Case {
        std::vector<std::pair<std::int32_t, std::int8_t>> stars;
        bool taken, claimable;
        const char* label;
    };
    const Case cases[] = {
        {{}, false, true, "领取"},
        {{{10101, 3}, {10104, 3}}, false, true, "领取"},
        {{{10101, 3}, {10103, 2}}, false, false, "领取"},
        {{}, true, false, "已领取"},
    };
    // The furthest map lies in chapter 1002, which makes every map of 1001 a passed one. Only the
    // star records and the claimed list then decide each case.
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201));
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::to_string(c.stars.size()));
        // Both lists are set anew for each case. Without this the 2 recorded for 10103 in the
        // third case would still be there in the fourth.
        userData().listMapStarInGameInfo.clear();
        for (auto [id, s] : c.stars) star(id, s);
        userData().listPerfectRewardInfo = c.taken ? std::vector<std::int32_t>{1001} : std::vector<std::int32_t>{};
        map->update();
        EXPECT_EQ(map->claimable(), c.claimable);
        auto drawn = rows(*map);
        EXPECT_EQ(button(*drawn.back(), "Btn_lq")->isEnabled(), c.claimable);
        EXPECT_EQ(button(*drawn.back(), "Btn_lq")->label(), c.label);
    }
}

TEST_F(ChapterMap, APassedChapterOffersItsClaimThenTheNextChapterAfterTheGainedItems) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201));
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    // The offer comes up from opening the map alone; no button has been tapped yet.
    EXPECT_EQ(shown(), (Shown{"完美通关", "恭喜主人完美通关了“青木林”所有关卡，可以领取完美通关奖励了！", "领取", "稍后"}));
    press(true);
    ASSERT_TRUE(untilReal([&] { return gateway.count<Claim>() == 1; }));
    EXPECT_EQ(gateway.received<Claim>()->dwSectionID, 1001);
    // The offer of the next chapter hangs on this named tween, which is already in place before
    // the gateway has answered. The test resumes it by hand further down, in place of closing the
    // gained items.
    EXPECT_TRUE(tweens().isActive(DropItemScreen::kResumeDelay));
    // The chapter id travels in this push, while the reply after it carries only a result, 0 for
    // success. Both are sent before the wait for the claimed list to fill.
    gateway.push(ClaimPush::SNew(kMe, std::int32_t(1001)));
    gateway.push(Claimed::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(untilReal([&] { return !userData().listPerfectRewardInfo.empty(); }));
    // Gives an offer that came too early the time to appear, so the null check means something.
    frames(500);
    EXPECT_EQ(dialog(), nullptr) << "the next chapter waits for the gained items to close";
    auto drawn = rows(*map);
    EXPECT_EQ(button(*drawn.back(), "Btn_lq")->label(), "已领取");
    EXPECT_FALSE(button(*drawn.back(), "Btn_lq")->isEnabled());

    tweens().resume(DropItemScreen::kResumeDelay);
    frames(200);
    EXPECT_EQ(shown(), (Shown{"战报", "主人你已经通关了“青木林”所有关卡，可以进入下一章节！", "前往下章", "留在本章"}));
    // Yes moves the open map on to chapter 1002: the same map pointer is read afterwards and the
    // test changes no screen itself.
    press(true);
    ASSERT_NE(map->pve(), nullptr);
    EXPECT_EQ(map->pve()->SectionID(), 1002);
    EXPECT_EQ(tile(*map), "寒风岭");
    EXPECT_EQ(rows(*map).size(), 5u);

    // Once per chapter for the run: showing chapter 1001 again offers nothing.
    map = open(1001);
    EXPECT_EQ(dialog(), nullptr);
    // The pool holds the chapters whose next-chapter offer has been made. Other tests put 1001 in
    // it beforehand to keep that dialog away; the claim offer is not held back by it.
    EXPECT_EQ(userData().listNextPVEPool, std::vector<std::int32_t>{1001});
}

TEST_F(ChapterMap, ARefusedClaimToastsAndLeavesTheAwardClaimable) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201));
    // Rules out the next-chapter offer, so a dialog seen in this test can only be about the claim.
    userData().listNextPVEPool = {1001};
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    // Puts off the claim offer that opening the map brought up. The claim is then sent through the
    // award row's signal instead.
    press(false);
    EXPECT_EQ(gateway.count<Claim>(), 0u) << "稍后 sends nothing";
    map->awardSignal->dispatch();
    ASSERT_TRUE(untilReal([&] { return gateway.count<Claim>() == 1; }));
    // Any result other than 0 is treated here as a refusal. No push with the chapter id comes with
    // it, so the claimed list stays empty and the redrawn button stays enabled.
    gateway.push(Claimed::SNew(kMe, std::int32_t(1702)));
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    frames(200);
    EXPECT_TRUE(button(*rows(*map).back(), "Btn_lq")->isEnabled());
    EXPECT_EQ(dialog(), nullptr) << "no fresh claim offer on a refusal";
}

TEST_F(ChapterMap, AClaimedChapterBeforeTheFurthestOffersTheNextChapterOnOpeningOnly) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201));
    // With 1001 claimed there is nothing left to offer but the next chapter, and the pool is still
    // empty, so that offer appears as soon as the map opens.
    userData().listPerfectRewardInfo = {1001};
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(shown().head, "战报");
    press(false);
    EXPECT_EQ(map->pve()->SectionID(), 1001) << "留在本章";
    // open() passes through the home screen first because a map is showing, so this is a real
    // second opening and not a redraw.
    open(1002);
    EXPECT_EQ(dialog(), nullptr) << "chapter 1002 is the furthest, not passed";
}

struct SweepCase {
    const char* name;
    std::int32_t mapId, used, power, vip;
    // Null means that no toast is expected. The two counts below are read only when the sweep
    // question is expected, so the other cases leave them at 0.
    const char* toast;
    std::int32_t dialogCount, swept;
};

class ChapterSweep : public ChapterMap, public testing::WithParamInterface<SweepCase> {};

// The row's fights (10 without limit) in the question, then min(stamina, 10, fights left).
TEST_P(ChapterSweep, AsksForTheRowsFightsAndRunsAsManyAsStaminaAndFightsAllow) {
    const SweepCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201, c.power, c.vip));
    // Claimed and already in the pool, chapter 1001 raises no dialog of its own on opening. What
    // dialog() and shown() report afterwards comes from the sweep.
    userData().listPerfectRewardInfo = {1001};
    userData().listNextPVEPool = {1001};
    used(c.mapId, c.used);
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    std::vector<std::string> bought;
    std::vector<std::int32_t> sweeps;
    auto b = injector().getInstance<BuySysSignal>().add([&](const std::string& kind, const BuySysSignal::Info& info) {
        // Flattens a purchase request to the kind plus, if there is one, its first value after a
        // colon. std::get throws if that value is not a 32-bit integer.
        bought.push_back(kind + (info.empty() ? "" : ":" + std::to_string(std::get<std::int32_t>(info[0]))));
    });
    // The completion callback is ignored, so no further sweep follows and the list holds the first
    // count alone.
    auto s = injector().getInstance<EnterSaodangBattleSignal>().add(
        [&](std::function<void(bool)>, const Map&, std::int32_t n) { sweeps.push_back(n); });
    // The number the row would pass: 10 for the map without a limit, otherwise what is left of
    // three, so 3 used gives 0 and leads to the toast.
    const std::int32_t fights = c.mapId == 10101 ? MapScreen::kSweepMax : 3 - c.used;
    map->sdSignal->dispatch(c.mapId, fights);
    settle();
    if (c.toast) {
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
        EXPECT_EQ(dialog(), nullptr);
    } else if (c.vip == 1) {
        EXPECT_EQ(bought, std::vector<std::string>{"noVip:3"});
        EXPECT_NE(shown().head, "扫荡") << "the purchase command's VIP dialog only";
    } else {
        const std::string name = c.mapId == 10101 ? "青木林·1" : "青木林·4";
        // The question names the row's fights, not the number that will run. With three fights
        // left and two stamina it asks about 3, and yes then sweeps min(2, 10, 3) = 2.
        EXPECT_EQ(shown(), (Shown{"扫荡", "主人你确定扫荡关卡“" + name + "”" + std::to_string(c.dialogCount) + "次？", "扫荡", "取消"}));
        press(true);
        EXPECT_EQ(sweeps, std::vector<std::int32_t>{c.swept});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChapterSweep,
                         testing::Values(SweepCase{"NoLimit", 10101, 0, 25, 3, nullptr, 10, 10},
                                         SweepCase{"ThreeLeftTwoStamina", 10104, 0, 2, 3, nullptr, 3, 2},
                                         SweepCase{"NoneLeft", 10104, 3, 25, 3, "主人，关卡可用次数不足了。", 0, 0},
                                         SweepCase{"NoSweepAtThisVip", 10101, 0, 25, 1, nullptr, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterMap, EachSweepThatRanCountsAFightAndTheNextFollowsASecondLaterUntilOneDoesNotRun) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 10201, 3));
    userData().listPerfectRewardInfo = {1001};
    userData().listNextPVEPool = {1001};
    auto* map = open(1001);
    ASSERT_NE(map, nullptr);
    // Keeps each completion callback, so the test decides when a sweep ends and whether it counts
    // as run.
    std::vector<std::pair<std::function<void(bool)>, std::int32_t>> sweeps;
    auto s = injector().getInstance<EnterSaodangBattleSignal>().add(
        [&](std::function<void(bool)> done, const Map&, std::int32_t n) { sweeps.emplace_back(done, n); });
    map->sdSignal->dispatch(10104, 3);
    settle();
    press(true);
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_EQ(sweeps[0].second, 3);
    // Reporting true is what counts the fight, in the callback and not when the sweep is started.
    sweeps[0].first(true);
    EXPECT_EQ(userData().getMapcountInfo(10104), 1);
    // The manual clock pins the delay exactly: nothing at 999 ms, the next sweep at 1000.
    loop.advance(999);
    settle();
    EXPECT_EQ(sweeps.size(), 1u) << "a second between sweeps";
    loop.advance(1);
    settle();
    ASSERT_EQ(sweeps.size(), 2u);
    // One of the three asked for has run, so the next sweep is handed 2.
    EXPECT_EQ(sweeps[1].second, 2);
    sweeps[1].first(false);  // a full bag
    EXPECT_EQ(userData().getMapcountInfo(10104), 1);
    frames(2000);
    EXPECT_EQ(sweeps.size(), 2u) << "a sweep that did not run ends them";
    // Only the first sweep counted, so 3 - 1 = 2 fights are left.
    EXPECT_EQ(text(*rows(*map)[3], "label_count"), "2");

    // Without stamina the yes offers stamina instead.
    std::vector<std::string> bought;
    auto b = injector().getInstance<BuySysSignal>().add(
        [&](const std::string& kind, const BuySysSignal::Info&) { bought.push_back(kind); });
    userData().AvatarInfo->dwPower = 0;
    // The question still comes up at zero stamina; the shortage matters only once yes is pressed.
    // The sweep list staying at two shows that nothing was started.
    map->sdSignal->dispatch(10101, MapScreen::kSweepMax);
    settle();
    press(true);
    EXPECT_EQ(bought, std::vector<std::string>{"tili"});
    EXPECT_EQ(sweeps.size(), 2u);
}

}  // namespace
