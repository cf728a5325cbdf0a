// The voyage trial, the checkpoint map and the storehouse dungeon list on the development
// tree, in the real client logged in at a scripted gateway on a manual clock: what they
// show and what goes to the gateway when their buttons are pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle/BattleHarness.h"
#include "game/command/game/EnterGreatWayBattleSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Monster.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Shop.h"
#include "game/model/game/DescoveryData.h"
#include "game/model/game/EnemyHero.h"
#include "game/model/game/StorehouseData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace {

using namespace battletest;
using GetInfo = GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo;
using GotInfo = GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo;
using CardOffer = GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
using Draw = GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward;
using Drawn = GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward;
using GetDungeons = GatewayClienAndGameStorehouse_Clien2GameGetStorehouse;
using Dungeons = GatewayClienAndGameStorehouse_Game2ClienGetStorehouse;
using SetHard = GatewayClienAndGameStorehouse_Clien2GameSetHard;
using HardSet = GatewayClienAndGameStorehouse_Game2ClienSetHard;
using DungeonPush = GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse;
using Record = SStorehousePVEToClient;

// Both values stand in dwCheckpointsID where a map id would otherwise be, and both make every map
// read as passed. They differ in the award: kCleared leaves it to be claimed, kFinished does not.
constexpr std::int32_t kCleared = 2147483647, kFinished = 2147483646;

class VoyageScreens : public BattleHarness {
protected:
    void enter(std::int32_t level = 30) {
        auto sync = LoginSync::sample(kMe, "甲");
        sync.avatar.dwPlayerLevel = level;
        // VIP 1 allows one reset of the voyage trial, which the "1" and "0" in the attempt labels
        // depend on.
        sync.accountInfo.dwVIPLevel = 1;
        // The backend is a member of this fixture, so TearDown has to detach it before the fixture
        // goes away and leaves the engine with a dangling pointer.
        engine.setBackend(&quiet);
        runFrames();
        ASSERT_NO_FATAL_FAILURE(login(sync, Ui::Real));
    }
    void TearDown() override { engine.setBackend(nullptr); }
    template <class S>
    S* shown() {
        S* s = nullptr;
        // The pointer is taken again on every poll, so the one returned belongs to the screen
        // active at the end of the wait. It is null if no screen of that type is active by then.
        within(5000, [&] { return (s = active<S>()) && s->isInitialized(); });
        return s;
    }
    const CsvManager& csv() { return injector().getInstance<GameAssetManager>().csvManager(); }
    static std::string text(rt::DisplayObject* o) {
        auto* t = dynamic_cast<rt::TextField*>(o);
        return t ? t->text() : std::string("<none>");
    }
    static std::string text(KiroSprite& row, const char* name) { return text(row.getTextField(name)); }
    // The rows a list draws, by their data, as sprites.
    static std::vector<KiroSprite*> rows(FendraList& list) {
        std::vector<KiroSprite*> out;
        // The sprites are built for inspection and are not the ones on screen. Use tapRow() to
        // press a button the list itself has drawn.
        for (int i = 0; i < list.dataProvider()->length(); ++i)
            if (auto spr = list.iconFactory ? list.iconFactory(list.dataProvider()->getItemAt(i), "", keptTaps) : nullptr)
                kept.push_back(spr), out.push_back(dynamic_cast<KiroSprite*>(spr.get()));
        return out;
    }
    // Static because rows() is. The sprites are held until the program ends, so the raw pointers
    // handed out stay valid across tests.
    static inline std::vector<rt::DisplayObjectPtr> kept;
    static inline rt::ConnectionBag keptTaps;  // the taps of the rows drawn here, as their list row would own them
    // Every shown object of that name below the list, in drawing order: the rows' own buttons.
    static void allShown(rt::DisplayObject* root, const std::string& name, std::vector<rt::DisplayObject*>& out) {
        // A hidden object ends the search for its whole subtree, so a visible button inside a
        // hidden row is not collected. A parent comes before its children.
        if (!root || !root->visible()) return;
        if (root->name() == name) out.push_back(root);
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
            for (int i = 0; i < c->numChildren(); ++i) allShown(c->getChildAt(i), name, out);
    }
    // Taps the i-th shown button of that name in the list, once the list has drawn it.
    bool tapRow(FendraList& list, const std::string& name, std::size_t i) {
        // The index counts the shown buttons of that name, not the data rows. The one give-up
        // button of a list is therefore index 0 even when its row is the fourth. A disabled button
        // still takes up an index.
        std::vector<rt::DisplayObject*> found;
        if (!within(1000, [&] {
                // Emptied on every poll, because the list may have redrawn and the pointers from
                // the last pass may be gone.
                found.clear();
                allShown(&list, name, found);
                return found.size() > i;
            }))
            return false;
        tap(*found[i]);
        settle();
        return true;
    }
    std::shared_ptr<SKlotskiInfoToClient> state(std::int32_t level, std::int32_t pre, std::int32_t doing = 0) {
        auto s = std::make_shared<SKlotskiInfoToClient>();
        // The level is the stage the player stands at, the second number the best stage reached,
        // and the third is nonzero while a run is under way.
        s->dwLevel = level;
        s->dwPreLevel = pre;
        s->dwDoing = doing;
        return s;
    }
    rt::HeadlessRenderBackend quiet{false};
};

// ---- The voyage trial

TEST_F(VoyageScreens, TheEntryScreenFetchesTheStateOncePerLoginAndShowsStarsAndWholePercents) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        std::int32_t pre, stars;
        const char* percent;
    };
    // The percentage is cut, not rounded: stage 7 of 15 is 46.7% and shows as 46%. The stars fit
    // one for every three stages, so 7 gives 2 and 15 gives 5.
    const Case cases[] = {{7, 2, "46%"}, {15, 5, "100%"}, {0, 0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best stage " + std::to_string(c.pre));
        // Dropping the kept state is what makes the next show ask the gateway again. Going by way
        // of the home screen makes it a new show.
        userData().klotskiInfo.reset();
        uim().ChangeUI<IndexScreen>();
        uim().ChangeUI<GreatWaterWayScreen>();
        auto* s = shown<GreatWaterWayScreen>();
        ASSERT_NE(s, nullptr);
        // Requests add up over the loop, so the case at index i waits for i + 1 of them.
        ASSERT_TRUE(untilReal([&] { return gateway.count<GetInfo>() == std::size_t(&c - cases + 1); }));
        // Each case gets its own stage, 3, 4 and then 5. Waiting for that label proves that this
        // reply has been drawn and not the one before it.
        const std::int32_t stage = std::int32_t(&c - cases) + 3;
        gateway.push(GotInfo::SNew(kMe, state(stage, c.pre)));
        ASSERT_TRUE(untilReal([&] { return text(s->find("label_guan")) == std::to_string(stage) + "关"; }));
        EXPECT_EQ(text(s->find("label_per")), c.percent);
        EXPECT_EQ(s->find<MaskClip>("star")->value(), c.stars);
        EXPECT_EQ(text(s->find("label_count")), "1") << "VIP 1 allows one reset";
        EXPECT_TRUE(s->challengeButton()->isEnabled());
    }
    // Kept for the login: the next show asks nothing.
    uim().ChangeUI<IndexScreen>();
    uim().ChangeUI<GreatWaterWayScreen>();
    ASSERT_NE(shown<GreatWaterWayScreen>(), nullptr);
    // Lets a request that should not be there reach the gateway before the count is compared.
    settle();
    EXPECT_EQ(gateway.count<GetInfo>(), std::size(cases));
}

TEST_F(VoyageScreens, ARunUnderWayHandsOverToTheStageScreenWithItsRoutesDropsAndFactors) {
    ASSERT_NO_FATAL_FAILURE(enter());
    userData().setKlotskiInfo(state(1, 0, 1));
    // An addition of 25 becomes the factor 1 + 25/100 = 1.25 in the HP argument. Attack has no
    // addition here and stays at 1.0.
    userData().klotskiInfo->dwAddHP = 25;
    std::vector<std::tuple<std::int32_t, double, double>> entered;
    auto c = injector().getInstance<EnterGreatWayBattleSignal>().add(
        [&](std::int32_t map, double hp, double atk) { entered.emplace_back(map, hp, atk); });
    uim().ChangeUI<GreatWaterWayScreen>();
    auto* stage = shown<GreatWaterWayCheckPointScreen>();
    ASSERT_NE(stage, nullptr) << "dwDoing hands over on show";
    EXPECT_EQ(text(stage->find("lable_gk")), "第1关");
    const auto drawn = rows(*stage->list());
    // Stage 1 has three routes, drawn from easy to hard. The background frame follows the same
    // index.
    ASSERT_EQ(drawn.size(), 3u);
    const char* difficulty[] = {"简单难度", "中等难度", "困难难度"};
    const char* label[] = {"走大道", "趟小道", "闯险道"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(text(*drawn[i], "label_nandu"), difficulty[i]);
        EXPECT_EQ(drawn[i]->getButton<FendraButton>("btn_cg")->label(), label[i]);
        EXPECT_EQ(drawn[i]->getMovie("mapbg")->currentFrame(), int(i));
        EXPECT_GT(std::stoi(text(*drawn[i], "fighter")), 0);
    }
    // "60001~1$60002~2": its first two entries, no coins.
    const Item* first = csv().getAppointData<Item, "ItemID">(CsvValue(60001));
    EXPECT_EQ(text(*drawn[0], "label1"), std::string(first->Name()) + "*1");
    ASSERT_TRUE(tapRow(*stage->list(), "btn_cg", 1));
    ASSERT_EQ(entered.size(), 1u);
    // 1.25 and 1.0 are exact in binary, so the doubles can be compared for equality. Tapping the
    // middle row enters map 42001.
    EXPECT_EQ(entered[0], std::make_tuple(42001, 1.25, 1.0));
}

TEST_F(VoyageScreens, RouteDropsSkipEmptyEntriesSoAnEmptySpecialDropShowsTheCoinsAlone) {
    ASSERT_NO_FATAL_FAILURE(enter(30));
    const Map* bare = csv().getAppointData<Map, "MapID">(CsvValue(42002));
    // Guards the premise: if the table ever gave this map a special drop, the test would no longer
    // cover the empty case.
    ASSERT_TRUE(bare && bare->SpecialDrop().empty());
    const auto drops = VoyageRoute::dropsOf(csv(), *bare, 30);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].item->ItemID(), 90001);
    // The coins grow with the level passed in, here 30 times the map's silver award. They come
    // after the item entries, as the next map shows.
    EXPECT_EQ(drops[0].count, bare->SilverAward() * 30);
    const Map* one = csv().getAppointData<Map, "MapID">(CsvValue(41002));
    const auto two = VoyageRoute::dropsOf(csv(), *one, 30);
    ASSERT_EQ(two.size(), 2u) << "one entry and the coins";
    EXPECT_EQ(two[1].item->ItemID(), 90001);
    EXPECT_EQ(VoyageRoute::mapsOf(csv(), 2).size(), 2u) << "a stage of two routes";
}

TEST_F(VoyageScreens, TheTappedCardShowsThePrizeAndTheOtherItemsLandInLayoutOrderLastFirst) {
    ASSERT_NO_FATAL_FAILURE(enter());
    userData().setKlotskiInfo(state(1, 0, 1));
    gateway.push(CardOffer::SNew(kMe, std::int32_t(5)));
    // The offer is kept as a pending reward id. Opening the stage screen while one is pending
    // brings up the card pop-up.
    ASSERT_TRUE(untilReal([&] { return userData().couldKlotskCard == 5; }));
    uim().ChangeUI<GreatWaterWayCheckPointScreen>();
    ASSERT_NE(shown<GreatWaterWayCheckPointScreen>(), nullptr);
    auto card = uim().cachedPopScreen<GreatWaterWayCardScreen>();
    ASSERT_TRUE(uim().popUps().isPopUp(card.get()));
    ASSERT_EQ(card->cards().size(), 4u);
    EXPECT_EQ(text(card->find("label_checkpoint")), "无") << "row 5 is the last";
    // Two cards are tapped before any reply, yet one request goes out. The first tap also fixes
    // where the prize will appear, so card 0 does not take it over.
    tap(*card->cards()[2]);
    tap(*card->cards()[0]);
    ASSERT_TRUE(untilReal([&] { return gateway.count<Draw>() == 1; }));
    EXPECT_EQ(gateway.received<Draw>()->dwCardRewardID, 5);
    gateway.push(Drawn::SNew(kMe, std::int32_t(0), std::int32_t(5), std::int32_t(0)));
    // A successful reply clears the pending id, which is the signal that the cards have been
    // filled.
    ASSERT_TRUE(untilReal([&] { return userData().couldKlotskCard == UserData::kNoCard; }));
    // A card with no item reads as 0, so an unfilled card shows up as a failed comparison.
    auto id = [&](std::size_t c) { return card->itemOn(c) ? card->itemOn(c)->ItemID() : 0; };
    // Row 5 holds 90001, 90002, 60001, 60002: the prize on card 2, then 60002, 60001, 90002.
    EXPECT_EQ(id(2), 90001);
    EXPECT_EQ(id(0), 60002);
    EXPECT_EQ(id(1), 60001);
    EXPECT_EQ(id(3), 90002);
    tap(*card->cards()[1]);
    settle();
    EXPECT_EQ(gateway.count<Draw>(), 1u) << "a tap after the reply sends nothing";
    // The pop-up closes by itself about two seconds after the reply; the extra 100 ms is slack.
    ASSERT_TRUE(within(2100, [&] { return !uim().popUps().isPopUp(card.get()); }));
}

TEST_F(VoyageScreens, ARefusedDrawClosesThePopUpAfterTwoSecondsWithTheRewardStillPending) {
    ASSERT_NO_FATAL_FAILURE(enter());
    userData().setKlotskiInfo(state(1, 0, 1));
    // Set directly instead of through an offer from the gateway, since only the pending id matters
    // to the stage screen.
    userData().couldKlotskCard = 1;
    uim().ChangeUI<GreatWaterWayCheckPointScreen>();
    ASSERT_NE(shown<GreatWaterWayCheckPointScreen>(), nullptr);
    auto card = uim().cachedPopScreen<GreatWaterWayCardScreen>();
    // The label speaks of the row after the pending one: reward 1 reads row 2, and the last row
    // has nothing to name and shows 无.
    EXPECT_EQ(text(card->find("label_checkpoint")), "10") << "row 2's condition 110";
    tap(*card->cards()[1]);
    ASSERT_TRUE(untilReal([&] { return gateway.count<Draw>() == 1; }));
    gateway.push(Drawn::SNew(kMe, std::int32_t(1009), std::int32_t(1), std::int32_t(0)));
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_TRUE(uim().popUps().isPopUp(card.get()));
    // The two waits bracket the delay: still open after 1900 ms, closed within the next 200, so
    // the closing falls around the two-second mark.
    EXPECT_FALSE(within(1900, [&] { return !uim().popUps().isPopUp(card.get()); }));
    EXPECT_TRUE(within(200, [&] { return !uim().popUps().isPopUp(card.get()); }));
    // Unlike a successful draw, a refused one keeps the id, so the reward can be offered again.
    EXPECT_EQ(userData().couldKlotskCard, 1);
    EXPECT_EQ(gateway.count<Draw>(), 1u);
}

TEST_F(VoyageScreens, ResetAtTheFirstStageOnlyToastsAndNoAttemptsLeftDisablesBothButtons) {
    ASSERT_NO_FATAL_FAILURE(enter());
    userData().setKlotskiInfo(state(1, 0, 1));
    uim().ChangeUI<GreatWaterWayCheckPointScreen>();
    auto* stage = shown<GreatWaterWayCheckPointScreen>();
    ASSERT_NE(stage, nullptr);
    tap(*stage->resetButton());
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts().back(), "主人，已经是第一关了。");
    EXPECT_EQ(gateway.countReceived(39, 13), 0u);
    // One reset used out of the one that VIP 1 allows leaves 0 attempts.
    userData().klotskiInfo->dwSurplus = 1;
    // With a run under way the entry screen would hand over to the stage screen at once, so the
    // flag is lowered to look at the entry and raised again before the stage screen is shown.
    userData().klotskiInfo->dwDoing = 0;
    uim().ChangeUI<GreatWaterWayScreen>();
    auto* entry = shown<GreatWaterWayScreen>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(within(500, [&] { return text(entry->find("label_count")) == "0"; }));
    EXPECT_FALSE(entry->challengeButton()->isEnabled());
    userData().klotskiInfo->dwDoing = 1;
    uim().ChangeUI<GreatWaterWayCheckPointScreen>();
    ASSERT_NE(shown<GreatWaterWayCheckPointScreen>(), nullptr);
    // Reads the pointer from the first showing, so the test relies on the stage screen being the
    // same object when it is shown again.
    EXPECT_FALSE(stage->resetButton()->isEnabled());
}

// ---- The checkpoint map and the storehouse dungeons

std::shared_ptr<Record> dungeon(std::int32_t open, std::int32_t section, std::int32_t hard, std::int32_t at) {
    auto r = std::make_shared<Record>();
    // A count of 1 marks a dungeon as cleared; other values are shown as they are. The checkpoint
    // is either the map now being fought or one of the two end values above.
    r->dwIsOpen = open;
    r->dwSectionID = section;
    r->dwhard = hard;
    r->dwCheckpointsID = at;
    return r;
}

TEST_F(VoyageScreens, ACheckpointMapReadsItsRecordClearedFinishedFreshOrPartlyFought) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const Pve* pve = csv().getAppointData<Pve, "SectionID">(CsvValue(2001));
    ASSERT_NE(pve, nullptr);
    const std::vector<std::int32_t> ids = {60101, 60102, 60103};
    // The login's list and the map's data share one record. A change made to it through either is
    // seen by the next drawing of the rows.
    auto open = [&](std::shared_ptr<Record> r) {
        userData().listStorehousePVEToClient = {r};
        auto data = std::make_shared<StorehouseData>(r, pve);
        auto* map = uim().ChangeUI<MapScreen>();
        map->setInitFunction([map, ids, data] { map->setCollection(ids, data); });
        map = shown<MapScreen>();
        return rows(*map->list());
    };
    for (std::int32_t at : {kCleared, kFinished}) {
        SCOPED_TRACE(at);
        const auto drawn = open(dungeon(2, 2001, 1, at));
        ASSERT_EQ(drawn.size(), 5u) << "three maps, the award and the give-up";
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(drawn[i]->getButton<FendraButton>("Btn_tz")->label(), "已通关");
            EXPECT_FALSE(drawn[i]->getButton<FendraButton>("Btn_tz")->isEnabled());
            EXPECT_EQ(text(*drawn[i], "per"), "100%");
            EXPECT_FLOAT_EQ(drawn[i]->getChild<FendraProgressBar>("bar")->value(), 1.0f);
        }
        // Index 3 is the award row, after the three maps. It is the one thing that tells the two
        // end values apart on this screen.
        EXPECT_EQ(drawn[3]->getButton<FendraButton>("Btn_lq")->isEnabled(), at == kCleared);
        EXPECT_EQ(text(active<MapScreen>()->find("tile")), "大秘宝");
    }
    // The checkpoint is the first map, so that one can be fought and the second is still locked.
    auto fresh = dungeon(2, 2001, 1, 60101);
    auto drawn = open(fresh);
    EXPECT_EQ(text(*drawn[0], "per"), "0%");
    EXPECT_TRUE(drawn[0]->getButton<FendraButton>("Btn_tz")->isEnabled());
    EXPECT_FALSE(drawn[1]->getButton<FendraButton>("Btn_tz")->isEnabled());
    const std::int32_t hp1 = csv().getAppointData<Monster, "MonsterID">(CsvValue(5001))->HP();
    const std::int32_t hp2 = csv().getAppointData<Monster, "MonsterID">(CsvValue(5002))->HP();
    // Opening the map wrote these values into the record, whose HP list was empty before.
    // Positions without an enemy stay 0.
    EXPECT_EQ(fresh->listNPCHP, (std::vector<std::int32_t>{hp1, 0, hp2, 0, 0, 0})) << "sized to the enemies, full HP in order";
    // Half of each enemy's HP is left, so half of the total is taken off: 50% and a bar at 0.5.
    fresh->listNPCHP = {hp1 / 2, 0, hp2 / 2, 0, 0, 0};
    // The rows are drawn again on the map already open, with no new setCollection, so progress has
    // to be read from the record at drawing time.
    drawn = rows(*active<MapScreen>()->list());
    EXPECT_EQ(text(*drawn[0], "per"), "50%");
    EXPECT_FLOAT_EQ(drawn[0]->getChild<FendraProgressBar>("bar")->value(), 0.5f);
}

// The exploration mode, which no screen enters: progress from the enemies' Hero rows, an
// untouched map full, the give-up sent at once.
TEST_F(VoyageScreens, AnExplorationDungeonReadsItsProgressFromTheEnemyHeroesAndGivesUpWithoutADialog) {
    using GiveUp = GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE;
    ASSERT_NO_FATAL_FAILURE(enter());
    const Pve* pve = csv().getAppointData<Pve, "SectionID">(CsvValue(2001));
    const auto* descoveries = csv().getTargetArr<Descovery>();
    const auto* shops = csv().getTargetArr<Shop>();
    ASSERT_TRUE(pve && descoveries && !descoveries->empty() && shops && !shops->empty());
    SDescoveryInfoToClient rec;
    rec.dwPos = 7;
    rec.dwCheckpointsID = 41001;
    // The enemies are scaled by this level and not by the player's, which is 30 here. The expected
    // total below therefore uses 20.
    rec.dwWhenCreateLevel = 20;
    // The HP written to rec further down has to show in the rows drawn after it, so rec must stay
    // alive and in place as long as the map reads this data.
    auto data = std::make_shared<DescoveryData>(rec, descoveries->front(), *pve, shops->front());
    auto* map = uim().ChangeUI<MapScreen>();
    map->setInitFunction([map, data] { map->setCollection({41001, 60101}, data); });
    map = shown<MapScreen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(text(map->find("tile")), std::string(pve->SectionName())) << "not the storehouse title";
    auto drawn = rows(*map->list());
    // Two maps, then the award row, then the give-up row.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(text(*drawn[0], "per"), "100%") << "no HP taken off yet";
    EXPECT_NE(drawn[3]->getTextField("label_time"), nullptr) << "the exploration give-up row";
    // 9002 and 9004 count; the list stops at the 0 after them.
    const std::int64_t total = enemyHero(csv(), 9002, 20)->HP() + enemyHero(csv(), 9004, 20)->HP();
    // A quarter of the total HP is left, so three quarters are taken off. All of it can sit in the
    // first slot because the slots are summed.
    rec.listNPCHP = {std::int32_t(total / 4), 0, 0, 0};
    drawn = rows(*map->list());
    EXPECT_EQ(text(*drawn[0], "per"), std::to_string(MapScreen::percent(total / 4, total)) + "%");
    EXPECT_EQ(text(*drawn[1], "per"), "0%") << "a map past the current one";
    // Only the give-up row has a button of this name, hence index 0. The request goes out with no
    // dialog to confirm in between.
    ASSERT_TRUE(tapRow(*map->list(), "Btn_fq", 0));
    ASSERT_TRUE(untilReal([&] { return gateway.count<GiveUp>() == 1; }));
    EXPECT_EQ(gateway.received<GiveUp>()->dwDescoveryPos, 7);
}

TEST(MapScreenPercent, WholePercentsOfTheHPTakenOff) {
    struct Case {
        std::int64_t left, total;
        std::int32_t percent;
    };
    // Results are cut down, so 1 HP left of 1000 gives 99 and 100 is reached only at zero. A total
    // of 0 gives 0 instead of a division by zero.
    for (const Case& c : {Case{1, 1000, 99}, Case{800, 1000, 20}, Case{500, 1000, 50}, Case{0, 1000, 100}, Case{5, 0, 0}})
        EXPECT_EQ(MapScreen::percent(c.left, c.total), c.percent) << c.left << "/" << c.total;
}

TEST_F(VoyageScreens, TheDungeonListMarksOnlyACountOfOneAsClearedAndAsksForADifficultyOnce) {
    ASSERT_NO_FATAL_FAILURE(enter(45));
    uim().ChangeUI<SpecialPveScreen>();
    auto* list = shown<SpecialPveScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(untilReal([&] { return gateway.count<GetDungeons>() == 1; }));
    // One record of each kind: attempts left, cleared, and no difficulty chosen yet. The first two
    // share the same checkpoint value, so the count alone must decide which one reads as cleared.
    gateway.push(Dungeons::SNew(kMe, std::vector{dungeon(2, 2101, 1, kFinished), dungeon(1, 2301, 1, kFinished),
                                                 dungeon(3, 2001, 0, 60101)}));
    ASSERT_TRUE(untilReal([&] { return userData().listStorehousePVEToClient.size() == 3; }));
    ASSERT_TRUE(within(500, [&] { return list->list()->dataProvider()->length() == 3; }));
    auto drawn = rows(*list->list());
    EXPECT_EQ(text(*drawn[0], "label_count"), "2");
    EXPECT_TRUE(drawn[0]->getButton<FendraButton>("Btn_tz")->isEnabled());
    EXPECT_EQ(text(*drawn[1], "label_count"), "0");
    EXPECT_EQ(drawn[1]->getButton<FendraButton>("Btn_tz")->label(), "已通关");
    EXPECT_FALSE(drawn[1]->getButton<FendraButton>("Btn_tz")->isEnabled());
    EXPECT_EQ(text(*drawn[2], "t_Describes"), "洞中藏宝\n山贼把守");

    // The third dungeon has difficulty 0, so its button opens the picker and not the map.
    ASSERT_TRUE(tapRow(*list->list(), "Btn_tz", 2));
    auto picker = uim().cachedPopScreen<HardSelectScreen>();
    ASSERT_TRUE(within(500, [&] { return uim().popUps().isPopUp(picker.get()); }));
    const char* labels[] = {"", "", "60级开放", "80级开放"};
    // Buttons are numbered from 1 and the labels from 0. At level 45 the first two difficulties
    // are open, and the others name the level they need.
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(picker->button(d)->isEnabled(), d <= 2) << d;
        EXPECT_EQ(picker->button(d)->label(), labels[d - 1]) << d;
    }
    // Feeds the picker a level of 80 directly, which opens difficulty 3 without a new login.
    picker->setData(80);
    EXPECT_TRUE(picker->button(3)->isEnabled());
    tap(*picker->button(3));
    ASSERT_TRUE(untilReal([&] { return gateway.count<SetHard>() == 1; }));
    const auto sent = gateway.received<SetHard>()->stStorehousePVEToClient;
    EXPECT_EQ(sent.dwhard, 3);
    // The chosen difficulty changes the section too: difficulty 3 of dungeon 2001 is sent as 2003.
    EXPECT_EQ(sent.dwSectionID, 2003);
    // Holds the record itself, so the checks after the reply prove that it was updated in place
    // and not swapped for a new one.
    const auto kept = userData().listStorehousePVEToClient[2];
    EXPECT_EQ(kept->dwhard, 0) << "the kept record waits for the reply";
    // A push before the reply stays: its checkpoint is not overwritten.
    Record pushed = *dungeon(3, 2003, 3, 60102);
    // The push moves the checkpoint from 60101 to 60102, and the reply with result 0 comes after
    // it. The reply must settle difficulty and section without putting the old checkpoint back.
    gateway.push(DungeonPush::SNew(kMe, pushed));
    gateway.push(HardSet::SNew(kMe, std::int32_t(0)));
    // The test changes no screen here; the successful reply is what opens the map.
    auto* map = shown<MapScreen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(kept->dwhard, 3);
    EXPECT_EQ(kept->dwSectionID, 2003);
    EXPECT_EQ(kept->dwCheckpointsID, 60102);
    ASSERT_NE(map->pve(), nullptr);
    EXPECT_EQ(map->pve()->SectionID(), 2003);
    EXPECT_EQ(text(map->find("tile")), "大秘宝");
    EXPECT_EQ(map->previousScreen, SpecialPveScreen::NAME);
}

TEST_F(VoyageScreens, ARefusedDifficultyChangesNothingAndOpensNoMap) {
    ASSERT_NO_FATAL_FAILURE(enter(80));
    // A list that is already filled keeps the screen from asking the gateway, as the last check
    // confirms.
    userData().listStorehousePVEToClient = {dungeon(3, 2001, 0, 60101)};
    uim().ChangeUI<SpecialPveScreen>();
    auto* list = shown<SpecialPveScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tapRow(*list->list(), "Btn_tz", 0));
    auto picker = uim().cachedPopScreen<HardSelectScreen>();
    ASSERT_TRUE(within(500, [&] { return uim().popUps().isPopUp(picker.get()); }));
    tap(*picker->button(2));
    ASSERT_TRUE(untilReal([&] { return gateway.count<SetHard>() == 1; }));
    // A nonzero result brings a toast, and the record keeps difficulty 0 and section 2001, so the
    // player can choose again.
    gateway.push(HardSet::SNew(kMe, std::int32_t(1702)));
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    // Gives a wrongly opened map the time to appear before the screen is checked.
    settle();
    EXPECT_EQ(userData().listStorehousePVEToClient[0]->dwhard, 0);
    EXPECT_EQ(userData().listStorehousePVEToClient[0]->dwSectionID, 2001);
    EXPECT_NE(active<SpecialPveScreen>(), nullptr);
    EXPECT_EQ(gateway.count<GetDungeons>(), 0u) << "a kept list asks nothing";
}

}  // namespace
