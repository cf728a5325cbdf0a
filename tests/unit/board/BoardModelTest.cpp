// The board's rules on fixed boards: group search, best group, repair, clears and refills,
// the kind chosen at birth, combos, the combo fight and rounds on the board clock.
#include <numbers>
#include <set>

#include "BoardFixture.h"
#include "game/board/ParticleViewObject.h"

using namespace boardtest;

namespace {

// One board to search. An empty best means that no group counts, as for the painted pair in
// "none": two tiles are too few.
struct BestCase {
    const char* name;
    std::vector<std::vector<Cell>> groups;  // painted SOIL, each apart from the others
    std::vector<Cell> best;                 // in search order
};

class BestGroup : public BoardFixture, public ::testing::WithParamInterface<BestCase> {};

// The returned list is compared in order, so these cases pin the path of the search as well as the
// choice of group. A change to the order in which neighbours are visited fails here even if the
// same tiles are found.
TEST_P(BestGroup, IsTheFirstLargestGroupInScanOrder) {
    paint(kPlain);
    for (const auto& g : GetParam().groups)
        for (auto [c, r] : g) tile(c, r)->setMineColorType(4);
    // Null is the answer for a board without a group, so a caller has to test for it before
    // reading the list.
    const auto* best = board.check();
    if (GetParam().best.empty()) {
        EXPECT_EQ(best, nullptr);
        return;
    }
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(cells(*best), GetParam().best);
}

// A search from an empty list reaches its own tile through the first neighbour that meets
// it, so the lists start with that neighbour.
INSTANTIATE_TEST_SUITE_P(
    Boards, BestGroup,
    ::testing::Values(
        BestCase{"none", {{{3, 3}, {4, 3}}}, {}},
        BestCase{"largest", {{{1, 0}, {1, 1}, {1, 2}}, {{5, 1}, {6, 1}, {7, 1}, {6, 2}}},
                 {{6, 1}, {7, 1}, {5, 1}, {6, 2}}},
        BestCase{"tie goes to the earlier column", {{{6, 2}, {6, 3}, {6, 4}}, {{2, 4}, {3, 4}, {4, 4}}},
                 {{3, 4}, {4, 4}, {2, 4}}},
        BestCase{"tie in one column goes to the lower group", {{{0, 3}, {0, 4}, {1, 4}}, {{0, 0}, {1, 0}, {2, 0}}},
                 {{1, 0}, {2, 0}, {0, 0}}},
        BestCase{"at the edge a tile meets itself", {{{7, 0}, {7, 1}, {7, 2}}}, {{7, 0}, {7, 1}, {7, 2}}}),
    [](const auto& info) {
        // Test names may not hold spaces, so "tie goes to the earlier column" becomes
        // "tie_goes_to_the_earlier_column". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Column 0 of the plain board reads 0, 2, 0 from the bottom, so it has no group until nextDrop
// makes its three lowest tiles alike. The kinds are compared with tile (0, 0) and not with a
// number, which leaves open the kind that the repair picks.
TEST_F(BoardFixture, WithoutAGroupTheBottomOfColumnZeroIsRepairedIntoOne) {
    paint(kPlain);
    ASSERT_EQ(board.check(), nullptr);
    board.nextDrop();
    EXPECT_EQ(tile(0, 1)->mineColorType(), tile(0, 0)->mineColorType());
    EXPECT_EQ(tile(0, 2)->mineColorType(), tile(0, 0)->mineColorType());
    const auto got = cells(board.currentBest);
    // A set drops the search order, which does not matter here, but still demands exactly these
    // three cells.
    EXPECT_EQ(std::set<Cell>(got.begin(), got.end()), (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}}));
}

// One clear and what column 5 looks like afterwards. The tapped cell is given apart from the group
// because the search starts there and so fixes the order of the refill.
struct ClearCase {
    const char* name;
    std::vector<Cell> group;
    Cell tap;
    // Column 5 after the clear, bottom up: the cell each tile came from.
    std::vector<Cell> column5;
};

class Clear : public BoardFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(Clear, TheTilesAboveFallAndTheClearedOnesRefillTheTopInGroupOrder) {
    paint(kPlain);
    paint(std::initializer_list<Cell>{}, 4);
    for (auto [c, r] : GetParam().group) tile(c, r)->setMineColorType(4);
    // Tiles are recognised by pointer: a clear reuses the same objects and moves the cleared ones
    // to the top. With the old column kept by row, each tile found later can be traced to the row
    // it came from.
    std::vector<game::QuadViewObject*> before;
    for (int r = 0; r < 5; ++r) before.push_back(tile(5, r));
    std::vector<int> drops;
    auto conn = board.dropSignal.add([&](const std::vector<game::DropData>& d) {
        for (const auto& x : d) drops.push_back(x.colorNumber);
    });
    tile(GetParam().tap.first, GetParam().tap.second)->auto_();
    std::vector<Cell> got;
    for (int r = 0; r < 5; ++r) {
        auto* t = tile(5, r);
        // The tile's own row field has to agree with its place in the matrix, or later searches
        // and taps would work from a stale position.
        EXPECT_EQ(t->row, r);
        for (int from = 0; from < 5; ++from)
            if (before[std::size_t(from)] == t) got.emplace_back(5, from);
    }
    // Tapping (5, 1) in the middle of rows 0 to 2 gives the search order 1, 2, 0. The tiles from
    // rows 3 and 4 fall to rows 0 and 1, and the cleared ones follow above them in that order: 3,
    // 4, 1, 2, 0.
    EXPECT_EQ(got, GetParam().column5);
    // The signal carries one number for each of the five kinds, zeros included, so the count for
    // kind 4 is the last entry.
    EXPECT_EQ(drops, (std::vector<int>{0, 0, 0, 0, int(GetParam().group.size())}));
    EXPECT_EQ(board.fightData.SOIL, int(GetParam().group.size()));
}

INSTANTIATE_TEST_SUITE_P(Columns, Clear,
                         ::testing::Values(ClearCase{"from_the_bottom", {{5, 0}, {5, 1}, {5, 2}}, {5, 0},
                                                     {{5, 3}, {5, 4}, {5, 0}, {5, 1}, {5, 2}}},
                                           ClearCase{"from_the_middle", {{5, 0}, {5, 1}, {5, 2}}, {5, 1},
                                                     {{5, 3}, {5, 4}, {5, 1}, {5, 2}, {5, 0}}},
                                           ClearCase{"across_columns", {{4, 2}, {5, 2}, {6, 2}}, {4, 2},
                                                     {{5, 0}, {5, 1}, {5, 3}, {5, 4}, {5, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three tiles are the least that clears. A tap on a pair counts as a miss: it resets the combo,
// ends a running combo fight and tells the listeners of both, while the board and the totals stay
// as they were.
TEST_F(BoardFixture, AGroupOfTwoGoesGreyAndBreaksTheCombo) {
    paint(kPlain);
    paint({{3, 3}, {4, 3}}, 4);
    // The running combo is set by hand, which spares the ten clears that would otherwise be needed
    // to reach it.
    board.comboFight = true;
    board.combo = 4;
    std::vector<bool> starts;
    std::vector<int> counts;
    auto a = board.comboStartSignal.add([&](bool b) { starts.push_back(b); });
    auto b = board.comboCountChangeSignal.add([&](int n) { counts.push_back(n); });
    tile(3, 3)->auto_();
    EXPECT_EQ(board.combo, 0);
    EXPECT_FALSE(board.comboFight);
    EXPECT_EQ(starts, std::vector<bool>{false});
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_EQ(tile(3, 3)->mineColorType(), 4);  // nothing cleared
    EXPECT_EQ(board.fightData.SOIL, 0);
}

TEST_F(BoardFixture, TheComboFightAlsoTakesTheBorderAndBurstsExplosions) {
    paint(kPlain);
    paint({{3, 2}, {4, 2}, {5, 2}}, 4);
    board.comboFight = true;
    int total = 0;
    auto conn = board.dropSignal.add([&](const std::vector<game::DropData>& d) {
        for (const auto& x : d) total += x.colorNumber;
    });
    tile(3, 2)->auto_();
    // The three painted tiles have three neighbours above, three below and one at each end: 3 + 8
    // = 11. Diagonal neighbours are not taken, since they would bring the total to 15.
    EXPECT_EQ(total, 11);
    int explosions = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 5; ++r) explosions += board.burstAt(c, r)->effect() == "Explosions";
    // The whole board is scanned, so a burst on a tile outside the 11 would show up as well.
    EXPECT_EQ(explosions, 11);
}

// One tile born under scripted chance. The draws are listed in the order they are used, and cell
// picks the neighbours that can be copied.
struct KindCase {
    const char* name;
    int difficulty;
    std::vector<double> draws;
    Cell cell;
    int kind;
};

class KindAtBirth : public BoardFixture, public ::testing::WithParamInterface<KindCase> {};

// Around (3, 2) of the plain board: below 1, left 2, right 0; (0, 0) is 0 and (7, 2) is 3.
TEST_P(KindAtBirth, FollowsTheDifficultyAndTheDraws) {
    paint(kPlain);
    // The first draw is held against the difficulty as a percentage: at 30, a draw of 0.29 gives a
    // random kind and 0.30 copies a neighbour. At 100 even 0.99 stays random.
    board.difficulty = GetParam().difficulty;
    random.script({});
    for (double d : GetParam().draws) random.values.push_back(d);
    auto [c, r] = GetParam().cell;
    // When copying, the second draw picks the source by thirds: 0.33 right, 0.66 left, 0.67 below.
    // A random kind takes the third draw times five, cut to a whole number: 0.5 gives 2 and 0.99
    // gives 4. The second draw is used up in that case too, so the script must hold a value for
    // it.
    tile(c, r)->setBorn(c, r, false);
    EXPECT_EQ(tile(c, r)->mineColorType(), GetParam().kind);
}

// The two edge cases have no neighbour on the chosen side, so the tile keeps the kind it had
// before: 0 at (0, 0) and 3 at (7, 2).
INSTANTIATE_TEST_SUITE_P(
    Draws, KindAtBirth,
    ::testing::Values(KindCase{"random_kind_under_the_difficulty", 30, {0.29, 0.9, 0.5}, {3, 2}, 2},
                      KindCase{"random_kind_last_index", 30, {0.0, 0.9, 0.99}, {3, 2}, 4},
                      KindCase{"at_the_difficulty_copies_below", 30, {0.30, 0.67}, {3, 2}, 1},
                      KindCase{"copies_left", 0, {0.5, 0.66}, {3, 2}, 2},
                      KindCase{"copies_right", 0, {0.5, 0.33}, {3, 2}, 0},
                      KindCase{"below_the_bottom_is_itself", 0, {0.5, 0.9}, {0, 0}, 0},
                      KindCase{"right_of_the_last_column_is_itself", 0, {0.5, 0.1}, {7, 2}, 3},
                      KindCase{"difficulty_100_is_always_random", 100, {0.99, 0.9, 0.2}, {3, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFixture, OnAGuideMapTheBoardIsTheGuideLayout) {
    model.map = mapOfType(8);
    ASSERT_NE(model.map, nullptr);
    // The fixture's constructor already filled the board while no map was set, so it has to be
    // filled again for the guide map to take effect.
    board.startPushInView(container, nullptr);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(tile(c, r)->mineColorType(), game::ModelData::guideColorType[std::size_t(r)][std::size_t(c)])
                << c << "," << r;
}

// Expected state after a run of clears. The combo and the combo count are separate figures: they
// agree up to ten and part once the combo fight runs.
struct ComboCase {
    const char* name;
    std::vector<int> gaps;  // ms before each successful clear
    int combo, comboCount;
    bool comboFight;
};

class Combo : public BoardFixture, public ::testing::WithParamInterface<ComboCase> {};

// A gap of 1500 ms still continues the combo and 1501 ms starts it again at one. Twelve quick
// clears give a combo of 12 but a count of 10, because the fight begins at the tenth and the count
// then stands still.
TEST_P(Combo, CountsClearsWithinTheGap) {
    for (int gap : GetParam().gaps) {
        clock.advance(gap);
        board.ifRightClear(true);
    }
    EXPECT_EQ(board.combo, GetParam().combo);
    EXPECT_EQ(board.comboCount(), GetParam().comboCount);
    EXPECT_EQ(board.comboFight, GetParam().comboFight);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, Combo,
    ::testing::Values(ComboCase{"nine", std::vector<int>(9, 1500), 9, 9, false},
                      ComboCase{"ten_start_the_fight", std::vector<int>(10, 1500), 10, 10, true},
                      ComboCase{"a_long_gap_restarts_at_one", {0, 100, 100, 1501}, 1, 1, false},
                      ComboCase{"clears_in_the_fight_are_not_counted", std::vector<int>(12, 10), 12, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The count signal fires on every second clear, hence 2, 4, 6, 8, 10 for ten clears, and once more
// with 0 when the fight ends. The start signal must fire a single time, although it reports both
// the start and the end.
TEST_F(BoardFixture, TheComboFightStartsOnceAndEndsAfterItsTime) {
    std::vector<bool> starts;
    std::vector<int> evens;
    auto a = board.comboStartSignal.add([&](bool b) { starts.push_back(b); });
    auto b = board.comboCountChangeSignal.add([&](int n) { evens.push_back(n); });
    // This bonus lengthens the fight: 5000 + 700 = 5700 ms. The two waits below put the end
    // between 5699 and 5701 ms.
    board.skillData.AngerLonger = 700;
    for (int i = 0; i < 10; ++i) board.ifRightClear(true);
    EXPECT_EQ(starts, std::vector<bool>{true});
    EXPECT_EQ(evens, (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(board.fightData.combo, 10);
    loop.advance(5699);
    EXPECT_TRUE(board.comboFight);
    loop.advance(2);
    EXPECT_FALSE(board.comboFight);
    EXPECT_EQ(starts, (std::vector<bool>{true, false}));
    EXPECT_EQ(evens.back(), 0);
}

TEST_F(BoardFixture, ARoundEndsAfterTenSecondsOfPlayedBoardClock) {
    std::vector<std::pair<int, std::string>> rounds;
    auto conn = board.roundTypeSignal.add([&](int n, const std::string& t) { rounds.emplace_back(n, t); });
    // The first successful clear is what starts the round, so its ten seconds run from here.
    board.ifRightClear(true);
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDSTART);
    loop.advance(2000);
    board.isPlay = false;
    loop.advance(3000);  // paused: does not count
    board.isPlay = true;
    // Played time is now 2000 + 8000 = 10000 ms, with the paused 3000 left out. At exactly ten
    // seconds the round is still open; the 200 ms that follow close it.
    loop.advance(8000);
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDSTART);
    EXPECT_NEAR(board.timePer, 1.0, 0.011);
    loop.advance(200);
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDEND);
    // Both signals carry round number 0. The number has moved on to 1 by the time the test reads
    // it afterwards, so a listener sees the number of the round that is ending.
    EXPECT_EQ(rounds, (std::vector<std::pair<int, std::string>>{{0, "roundstart"}, {0, "roundend"}}));
    EXPECT_EQ(board.roundNumber(), 1);
    EXPECT_FALSE(board.couldTouch());
}

TEST_F(BoardFixture, OnAGuideMapTheRoundWaitsForTheGuide) {
    model.map = mapOfType(8);
    board.gameStart();
    board.ifRightClear(true);
    // Three times the length of a normal round passes without ending it; on this map only
    // guide_nextRound does that.
    loop.advance(30000);
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDSTART);
    board.guide_nextRound();
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDEND);
}

TEST_F(BoardFixture, SkipJumpsTheBoardClockToTheRoundEnd) {
    board.gameStart();
    const auto before = board.getGameTimer();
    // Skipping moves the board clock at once, but the round type changes only when the loop next
    // runs, which is why the test advances by 100 ms before it looks.
    board.skipFight();
    EXPECT_EQ(board.getGameTimer(), before + game::ModelData::kRoundTime);
    EXPECT_FALSE(board.couldTouch());
    loop.advance(100);
    EXPECT_EQ(board.roundType, game::ModelData::ROUNDEND);
    // gameStart leaves a delayed call that would allow taps again. Were it still pending after a
    // skip, the player could tap in a round that is over.
    loop.advance(2000);  // the start's delayed call was cancelled
    EXPECT_FALSE(board.couldTouch());
}

// Each refused tap has one reason at a time: first taps are not allowed, then the last clear is
// too recent, and at the end auto-play is on. The interval is open again at exactly 200 ms.
TEST_F(BoardFixture, TapsCountOnlyWhenAcceptedAndApartFromTheLastClear) {
    paint(kPlain);
    paint({{5, 0}, {5, 1}, {5, 2}}, 4);
    paint({{1, 0}, {1, 1}, {1, 2}}, 4);
    board.jiangeTime = board.getGameTimer();
    board.touchTile(*tile(5, 0));  // taps refused
    EXPECT_EQ(board.fightData.SOIL, 0);
    board.setCouldTouch(true);
    board.touchTile(*tile(5, 0));  // within 200 ms
    EXPECT_EQ(board.fightData.SOIL, 0);
    clock.advance(200);
    board.touchTile(*tile(5, 0));
    EXPECT_EQ(board.fightData.SOIL, 3);
    board.autoFight = true;
    clock.advance(500);
    // The group in column 1 is still whole and 500 ms have passed, so auto-play alone explains the
    // refusal.
    board.touchTile(*tile(1, 0));  // auto-play refuses taps
    EXPECT_EQ(board.fightData.SOIL, 3);
}

TEST_F(BoardFixture, AutoPlayClearsTheBestGroupAfterItsDelay) {
    paint(kPlain);
    paint({{5, 0}, {5, 1}, {5, 2}, {6, 2}}, 4);
    board.autoFight = true;
    board.setCouldTouch(true);
    // One millisecond before 600 nothing has been cleared, and at 601 the whole group of four is
    // gone.
    loop.advance(599);
    EXPECT_EQ(board.fightData.SOIL, 0);
    loop.advance(2);
    EXPECT_EQ(board.fightData.SOIL, 4);
}

// Hit points of both sides and the verdict expected from them. An empty result means that the
// fight goes on and no signal is sent.
struct StarCase {
    const char* name;
    std::vector<double> mine, emery;  // hit points
    int stars;
    std::vector<bool> result;  // vetorySiganl of check
};

class Stars : public ::testing::TestWithParam<StarCase> {};

// Fighters at zero hit points count as lost, and the stars fall from 3 to 2 to 1 with none, one
// and two own losses. The enemy side is tested first, so when both sides are down the result is a
// win, and a side without fighters counts as down.
TEST_P(Stars, CountTheOwnLossesAndTestTheEnemiesFirst) {
    game::FightModel model;
    for (double hp : GetParam().mine) {
        model.fightHPs.push_back(std::make_shared<game::FightHP>(game::FightHP::TYPE_MINE, std::make_shared<game::Fighter>(),
                                                                  nullptr, nullptr));
        // Hit points are written straight into the field, so no attack has to be played to bring a
        // fighter to zero.
        model.fightHPs.back()->_hp = hp;
    }
    for (double hp : GetParam().emery) {
        model.fightHPs.push_back(std::make_shared<game::FightHP>(game::FightHP::TYPE_EMERY,
                                                                  std::make_shared<game::Fighter>(), nullptr, nullptr));
        model.fightHPs.back()->_hp = hp;
    }
    std::vector<bool> got;
    auto conn = model.vetorySiganl.add([&](bool b) { got.push_back(b); });
    EXPECT_EQ(model.getStar(), GetParam().stars);
    model.check();
    EXPECT_EQ(got, GetParam().result);
    model.clear();
}

INSTANTIATE_TEST_SUITE_P(Sides, Stars,
                         ::testing::Values(StarCase{"none_lost", {5, 5, 5}, {1}, 3, {}},
                                           StarCase{"one_lost", {5, 0, 5}, {0}, 2, {true}},
                                           StarCase{"two_lost", {0, 0, 5}, {3}, 1, {}},
                                           StarCase{"own_side_down", {0, 0}, {3}, 1, {false}},
                                           StarCase{"both_down_is_a_win", {0}, {0}, 2, {true}},
                                           StarCase{"no_fighters", {}, {}, 3, {true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A quarter turn maps (x, y) to (-y, x), so the 100 by 50 clip covers x from -50 to 0 and y from 0
// to 100. Moved by (10, 20) it starts at (-40, 20) and is 50 wide and 100 high. Without a clip the
// result is empty.
TEST(QuickSpriteClip, IsTheBoundsOfTheTransformedClipInTheTargetSpace) {
    game::QuickSprite root;
    auto box = std::make_shared<game::QuickSprite>();
    root.addChild(box);
    EXPECT_FALSE(box->getClipRect(&root));
    box->setClipRect(rt::Rectangle{0, 0, 100, 50});
    box->setPosition(10, 20);
    box->setRotation(float(std::numbers::pi / 2));
    rt::Rectangle out;
    const auto r = box->getClipRect(&root, &out);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x, -40, 1e-3);
    EXPECT_NEAR(r->y, 20, 1e-3);
    EXPECT_NEAR(r->width, 50, 1e-3);
    EXPECT_NEAR(r->height, 100, 1e-3);
    // The rectangle passed in receives the same bounds as the returned one, so a caller may use
    // either.
    EXPECT_EQ(out, *r);
    box->setClipRect(std::nullopt);
    EXPECT_FALSE(box->getClipRect(&root));
}

}  // namespace
