// The result texts of skills: the hit formula and its four draws, the target rules with
// their preference tables, and one cast's effects and delays.
#include "FightFixture.h"

#include "game/skill/FightTargets.h"
#include "support/LogCapture.h"

using namespace game;
using fighttest::FightFixture;
using fighttest::Stats;

namespace {

// The subclass adds nothing of its own: the fighter list, the scripted random source, the loop and
// the signals used below are inherited from FightFixture.
class Results : public FightFixture {};

// A hit is ATK x percent / 100 x 100 / (100 + the resistance left after penetration), times 2 on a
// crit and times 1.2 for an augment of 20. The third case traces as 100 x 100 / 200 = 50, crit
// 100, augment 120. Lifesteal and rebound are then percentages of that final 120, which gives 12
// and 6.
TEST_F(Results, ChangeHpWorkedExamples) {
    struct Case {
        const char* what;
        const char* result;
        Stats a, t;
        std::vector<double> draws;  // dodge, spread, crit, stun
        std::int32_t damageAugment;
        std::int32_t targetChange;
        std::int32_t attackerChange;
        std::string_view fightType;
    };
    // The spread case has a percentage of -120 + 0.5 x -20 = -130 and armour left of 80 - 30 = 50,
    // so 500 x -1.3 x 100 / 150 = -433.3 and the fraction is dropped. The heal is 100 x 0.5 x 100
    // / 200 = 25, doubled to 50, of which the 10 % rebound takes 5 from the caster. In the magic
    // case an ArmorPen of 500 has no effect; 150 - 50 leaves the same 100 as the physical one.
    const std::vector<Case> cases = {
        {"physical: 100 x -100 / 100 x 100 / 200", "ChangeHP:0$-100$0$1", {.ATK = 100, .ArmorPen = 50},
         {.Armor = 150}, {0.5, 0, 0.5, 0.5}, 0, -50, 0, FightHP::FIGHT_NORMAL},
        {"magic reads magic resist and magic pen", "changehp:1$-100$0$1", {.ATK = 100, .ArmorPen = 500, .MagicPen = 50},
         {.Armor = 0, .MagicResist = 150}, {0.5, 0, 0.5, 0.5}, 0, -50, 0, FightHP::FIGHT_NORMAL},
        {"a crit doubles, the damage augment adds 20 %", "ChangeHP:0$-100$0$1",
         {.ATK = 100, .ArmorPen = 50, .CriticalChance = 50}, {.Armor = 150}, {0.5, 0, 0.1, 0.5}, 20, -120, 0,
         FightHP::FIGHT_CRIT},
        {"lifesteal 10 % heals the attacker 12", "ChangeHP:0$-100$0$1",
         {.ATK = 100, .ArmorPen = 50, .CriticalChance = 50, .SuckB = 10}, {.Armor = 150}, {0.5, 0, 0.1, 0.5}, 20,
         -120, 12, FightHP::FIGHT_CRIT},
        {"rebound 5 % costs the attacker 6", "ChangeHP:0$-100$0$1", {.ATK = 100, .ArmorPen = 50, .CriticalChance = 50},
         {.Armor = 150, .Rebound = 5}, {0.5, 0, 0.1, 0.5}, 20, -120, -6, FightHP::FIGHT_CRIT},
        {"spread drawn at 0.5, cut toward zero: -433", "ChangeHP:0$-120$-20$1", {.ATK = 500, .ArmorPen = 30},
         {.Armor = 80}, {0.5, 0.5, 0.5, 0.5}, 0, -433, 0, FightHP::FIGHT_NORMAL},
        {"a heal takes armour, a crit and the ally's rebound too", "ChangeHP:1$50$0$1",
         {.ATK = 100, .CriticalChance = 100}, {.HP = 2000, .MagicResist = 100, .Rebound = 10}, {0.5, 0, 0.1, 0.5}, 0,
         50, -5, FightHP::FIGHT_CRIT},
        {"an unknown kind changes nothing", "ChangeHP:5$-100$0$1", {}, {}, {0.5, 0, 0.5, 0.5}, 0, 0, 0,
         FightHP::FIGHT_NORMAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        all.clear();
        auto& a = add(FightHP::TYPE_MINE, 1, c.a);
        auto& t = add(FightHP::TYPE_EMERY, 1, c.t);
        a._hp = 500;  // room for a heal
        t._hp = 1000;
        if (c.damageAugment) a.addNatureAugment("Damage", c.damageAugment);
        random.values.assign(c.draws.begin(), c.draws.end());
        random.draws = 0;
        results.executeSkillResult(c.result, &a, &t);
        // Four draws are made even when the spread is 0 or the kind is unknown. Leaving out a draw
        // that seems needless would shift the values that later hits receive from the same
        // sequence.
        EXPECT_EQ(random.draws, 4);
        EXPECT_EQ(t.hp() - 1000, c.targetChange);
        EXPECT_EQ(a.hp() - 500, c.attackerChange);
        EXPECT_EQ(t.fightType(), c.fightType);
        EXPECT_EQ(a.gas(), 0);  // the gate was closed
    }
}

// A draw equal to p still dodges: Dodge 10 against AR 10 has an edge of 0, so p is 0, and a draw
// of 0.0 dodges. With AR above Dodge there is no chance, not even at a draw of 1e-9.
TEST_F(Results, DodgeChanceIsTheEdgeOverOneHundredPlusTheEdge) {
    struct Case {
        std::int32_t dodge, ar;
        double draw;
        bool dodged;
    };
    // Dodge 30 against AR 10: p = 20 / 120 = 0.1666...
    const std::vector<Case> cases = {
        {30, 10, 0.166, true}, {30, 10, 0.167, false}, {10, 10, 0.0, true}, {10, 30, 1e-9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dodge << " vs " << c.ar << " draw " << c.draw);
        all.clear();
        // The recorded hits are compared as a whole list in both branches, so those of the
        // previous case have to go along with its fighters.
        hits.clear();
        std::vector<std::int32_t> shown;
        auto l = labels.add([&](FightHP&, std::int32_t v, std::string_view) { shown.push_back(v); });
        auto& a = add(FightHP::TYPE_MINE, 1, {.AR = c.ar});
        auto& t = add(FightHP::TYPE_EMERY, 1, {.Dodge = c.dodge});
        a.isAddGas = true;
        random.values = {c.draw};
        random.draws = 0;
        results.executeSkillResult("ChangeHP:0$-100$0$1", &a, &t);
        if (c.dodged) {
            // A dodge ends the hit after its first draw; spread, crit and stun are not drawn.
            EXPECT_EQ(random.draws, 1);
            EXPECT_EQ(t.hp(), 1000);
            EXPECT_EQ(shown, std::vector<std::int32_t>{0});  // at once: the screen shows a dodge
            EXPECT_EQ(hits, (std::vector<Hit>{{"mine1", "emery1", 0}}));
            // A dodge earns no gas and leaves the gate open, while the same hit landing is worth
            // 50.
            EXPECT_EQ(a.gas(), 0);
            EXPECT_TRUE(a.isAddGas);
        } else {
            EXPECT_EQ(t.hp(), 900);
            EXPECT_EQ(a.gas(), 50);
            EXPECT_EQ(hits, (std::vector<Hit>{{"mine1", "emery1", -100}}));
        }
    }
}

TEST_F(Results, AStunLandsAtTheHitMomentAndAHitThenBuffResultLetsTheBuffThroughADodge) {
    auto& a = add(FightHP::TYPE_MINE, 1, {.Stun = 100});
    auto& t = add(FightHP::TYPE_EMERY, 1);
    random.values = {0.5, 0, 0.9, 0.4};  // stun p = 100 / 200
    // The last argument is the delay of the hit moment in seconds. The stun is put on the loop for
    // that moment, so it is absent right after the call and present once 320 ms have passed.
    results.executeSkillResult("ChangeHP:0$-100$0$1", &a, &t, 0.3);
    EXPECT_EQ(t.getAlterNature("buff_vertigo"), 0);
    loop.advance(320);
    EXPECT_EQ(t.getAlterNature("buff_vertigo"), 1);

    auto& u = add(FightHP::TYPE_EMERY, 2);
    // Neither side has a dodge edge here, so p is 0 and this draw meets it exactly.
    random.values = {0.0};  // dodged
    results.executeSkillResult("changehp:0$-100$0$1", &a, &u);
    // The second result runs on its own and does not ask whether the first one was dodged, so the
    // buff adds its 30 while the hit points stay at 1000.
    results.executeSkillResult("AddBuff:1004", &a, &u);
    EXPECT_EQ(u.hp(), 1000);
    EXPECT_EQ(u.getAlterNature("Damage"), 30);
}

TEST_F(Results, ResultNamesIgnoreCaseUnknownOnesAreLoggedAndEmptyTextsDoNothing) {
    testsupport::LogCapture logs;
    auto& t = add(FightHP::TYPE_MINE, 1, {.ATK = 200});
    // The two numbers are a flat part and a percentage: 5 + 10 % of 200 = 25. The part after the
    // second colon has no influence.
    results.executeSkillResult("CHANGENATURE:ATK$5$10:ignored", &t, &t);
    EXPECT_EQ(t.getAlterNature("ATK"), 200 + 25);
    // Stopping takes the change back by reading the same numbers again. The percentage has to come
    // from the base of 200; taken from the raised 225 it would be 5 + 22.5, and the value would
    // not return to 200.
    results.stopBuff("ChangeNature:ATK$5$10", nullptr, 0, &t, &t);
    EXPECT_EQ(t.getAlterNature("ATK"), 200);
    results.executeSkillResult("Fly:1", &t, &t);
    EXPECT_TRUE(logs.contains("Skill", "[Fly]技能没找到"));
    // Counted after the one expected miss, so the next three calls can be shown to add no line.
    // Stopping an unknown result is silent, although executing one is logged.
    const auto lines = logs.lines.size();
    results.executeSkillResult("", &t, &t);
    results.executeSkillResult("undefined", &t, &t);
    results.stopBuff("Fly:1", nullptr, 0, &t, &t);
    EXPECT_EQ(logs.lines.size(), lines);
    // Results the console runs have no fighters: nothing happens.
    results.executeSkillResult("ChangeHP:0$-100$0$1", nullptr, nullptr);
    results.executeSkillResult("AddBuff:0", nullptr, nullptr);
}

// Slots 1 to 3 are the front row and 4 to 6 the back row, so a column is a slot and the one three
// above it. The lists of living enemies are chosen so that the preferred slot is often empty and
// the order of the fallbacks shows.
TEST_F(Results, TargetRules) {
    struct Case {
        const char* what;
        int attackerSlot;
        int rule;
        std::vector<int> alive;  // enemy slots, in list order
        std::vector<double> draws;
        std::vector<int> selected;
    };
    // BackOne from slot 2 finds 5 empty and takes 6 although 4 is alive too. Column from slot 2
    // moves on to 1 and 4 when both 2 and 5 are empty. Rows and columns come back front to back
    // and in slot order, whatever the list order: {4, 1} gives {1, 4}. All and the random rules
    // keep the list order.
    const std::vector<Case> cases = {
        {"back one from slot 3 with enemies only in 1 and 2", 3, FightTargets::BackOne, {1, 2}, {}, {2}},
        {"back one from slot 6 ends 3, 2, 1", 6, FightTargets::BackOne, {1, 2}, {}, {2}},
        {"back one from slot 2", 2, FightTargets::BackOne, {1, 4, 6}, {}, {6}},
        {"front one from slot 1", 1, FightTargets::FrontOne, {3, 5}, {}, {3}},
        {"front one from slot 5", 5, FightTargets::FrontOne, {1, 4}, {}, {1}},
        {"column from slot 2 against 1 and 4", 2, FightTargets::Column, {4, 1}, {}, {1, 4}},
        {"column from slot 2 against 2 and 5", 2, FightTargets::Column, {1, 2, 5}, {}, {2, 5}},
        {"column from slot 6 against 2 alone", 6, FightTargets::Column, {2}, {}, {2}},
        {"front row", 1, FightTargets::FrontRow, {4, 3, 1}, {}, {1, 3}},
        {"front row empty: the back row", 1, FightTargets::FrontRow, {6, 4}, {}, {4, 6}},
        {"back row empty: the front row", 1, FightTargets::BackRow, {2, 1}, {}, {1, 2}},
        {"all, in list order", 1, FightTargets::All, {5, 2}, {}, {5, 2}},
        {"one random", 1, FightTargets::OneRandom, {1, 2, 3}, {0.5}, {2}},
        {"two random over four keep list order", 1, FightTargets::TwoRandom, {1, 2, 3, 4}, {0.0, 0.5}, {2, 4}},
        {"two random over two keeps both", 1, FightTargets::TwoRandom, {3, 1}, {}, {3, 1}},
        {"three random over four", 1, FightTargets::ThreeRandom, {1, 2, 3, 4}, {0.99}, {1, 2, 3}},
        {"no candidate", 1, FightTargets::FrontOne, {}, {}, {}},
        {"an unknown rule", 1, 12, {1}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        all.clear();
        auto& a = add(FightHP::TYPE_MINE, c.attackerSlot);
        for (int slot : c.alive) add(FightHP::TYPE_EMERY, slot);
        add(FightHP::TYPE_EMERY, 1).setHp(0);  // the dead are never candidates
        // OneRandom picks by index: 0.5 x 3 cut to 1 is slot 2. The larger random rules draw whom
        // to drop. Two of {1, 2, 3, 4} with 0.0 and 0.5: index 0 drops slot 1, then index 1 of {2,
        // 3, 4} drops slot 3, leaving {2, 4}. Three of four need one draw: 0.99 x 4 cut to 3 drops
        // slot 4. When there are no more candidates than wanted, nothing is drawn.
        random.values.assign(c.draws.begin(), c.draws.end());
        std::vector<int> got;
        for (FightHP* f : FightTargets::select(c.rule, a, FightHP::TYPE_EMERY, all, random)) got.push_back(f->pos);
        EXPECT_EQ(got, c.selected);
        // Leftover values would mean that the rule drew less often than the case lists.
        EXPECT_TRUE(random.values.empty());
    }
    all.clear();
    auto& a = add(FightHP::TYPE_MINE, 4);
    // Self returns the caster even though the enemy side is asked for and has nobody in it.
    EXPECT_EQ(FightTargets::select(FightTargets::Self, a, FightHP::TYPE_EMERY, all, random), std::vector<FightHP*>{&a});
}

TEST_F(Results, AColumnCastHitsTheFrontAtOnceAndTheBackATenthLaterWithOneFlightToTheBack) {
    // The caster's own column, 2 and 5, is empty on the enemy side, so the cast falls back to
    // slots 1 and 4.
    auto& a = add(FightHP::TYPE_MINE, 2, {.ATK = 100}, {50001});
    auto& front = add(FightHP::TYPE_EMERY, 1);
    auto& back = add(FightHP::TYPE_EMERY, 4);
    std::vector<std::pair<int, std::int64_t>> shown;
    auto l = labels.add([&](FightHP& f, std::int32_t, std::string_view) { shown.emplace_back(f.pos, loop.now()); });
    std::vector<std::pair<int, std::int64_t>> behit;
    auto b = attack.add([&](std::string_view kind, FightHP& f) {
        if (kind == "behit") behit.emplace_back(f.pos, loop.now());
    });
    a.isAddGas = true;
    a.startFight(1, all);
    EXPECT_EQ(front.hp(), 900);  // hit-point changes happen when the cast resolves
    EXPECT_EQ(back.hp(), 900);
    std::vector<FightHP*> flights;
    // A flight is held by the attacker and names its target, while the hit effects checked at the
    // end are held by the fighters struck.
    for (const auto& e : a.effArr)
        if (e->type == EffectData::FLY) flights.push_back(e->target);
    EXPECT_EQ(flights, std::vector<FightHP*>{&back});
    // Steps of 1 ms let the signals be stamped at exactly 300 and 400; a coarser step could report
    // them late.
    loop.advance(600, 1);
    // Hit effect "hit$auto$8$0$300": the hit moment is 0.3 s, 0.1 s more for the back row.
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::int64_t>>{{1, 300}, {4, 400}}));
    EXPECT_EQ(behit, shown);
    EXPECT_EQ(front.effArr.size(), 1u);
    EXPECT_EQ(back.effArr.size(), 1u);
}

TEST_F(Results, PooledRequestsComeBackLastInFirstOutAndStartFromTheDefaults) {
    auto first = RecyledObjectManager::New<EffectData>();
    // The fields are model, blend mode, frames per second, delay and timer, the last two in
    // milliseconds and kept in seconds. The type passed in is overruled here by the model's first
    // letter.
    first->initData("Bfire$add$12$300$500", EffectData::NORMAL);
    EXPECT_EQ(first->type, EffectData::BIG);  // a model beginning with "B" is big
    EXPECT_EQ(first->blendMode, "add");
    EXPECT_EQ(first->fps, 12);
    EXPECT_DOUBLE_EQ(first->delay, 0.3);
    EXPECT_DOUBLE_EQ(first->timer, 0.5);
    EXPECT_TRUE(first->enableType());
    // The plain pointer stays usable after the handle is given back because the pool keeps the
    // object. It shows both that the object was disabled and that the next request receives the
    // same one.
    EffectData* raw = first.get();
    RecyledObjectManager::Destory(std::move(first));
    EXPECT_FALSE(raw->enableType());
    auto again = RecyledObjectManager::New<EffectData>();
    EXPECT_EQ(again.get(), raw);
    // A short text must reset what it leaves out, or "add", 12 and 0.3 from the previous use would
    // show through.
    again->initData("hit", EffectData::FLY);
    EXPECT_EQ(again->blendMode, "auto");
    EXPECT_EQ(again->fps, 8);
    EXPECT_EQ(again->delay, 0);
    EXPECT_EQ(again->type, EffectData::FLY);
}

TEST_F(Results, ATextWrittenOverInTheSameBufferIsReadAnew) {
    // Results and effects are split once where their text lies; a typed command or a
    // reused buffer puts other text at the same place, of the same length or not.
    auto& a = add(FightHP::TYPE_MINE, 1);
    testsupport::LogCapture logs;
    std::string text = "Damage:30";
    results.executeSkillResult(text, &a, &a);
    EXPECT_EQ(a.getAlterNature(Nature::Damage), 30);
    // Trusting the address and length alone would apply 30 a second time and give 60; the sum of
    // 75 shows that the characters themselves are compared.
    text = "Damage:45";  // same length, same buffer
    results.executeSkillResult(text, &a, &a);
    EXPECT_EQ(a.getAlterNature(Nature::Damage), 75);
    text = "Dmage:45";
    results.executeSkillResult(text, &a, &a);
    EXPECT_TRUE(logs.contains("Skill", "[Dmage]"));
    EXPECT_EQ(a.getAlterNature(Nature::Damage), 75);

    std::string effect = "hit$add$12$100$300";
    EXPECT_EQ(EffectData::parse(effect).timer, 0.3);
    effect = "hit$add$12$100$700";
    const auto f = EffectData::parse(effect);
    EXPECT_EQ(f.timer, 0.7);
    EXPECT_EQ(f.model, "hit");
    // The caller's text therefore has to outlive the parsed data and stay unchanged while the
    // model is read, which is why f is checked before the buffer is written again below.
    EXPECT_EQ(f.model.data(), effect.data());  // a view into the caller's text
    effect = "big";
    EXPECT_EQ(EffectData::parse(effect).blendMode, "auto");
}

TEST_F(Results, ACastFollowsItsRowWhenTheRowIsGivenOtherTexts) {
    // What a cast reads from its row is worked out on the row's first cast; a row given
    // other texts or rules since is cast by what it says now.
    auto& a = add(FightHP::TYPE_MINE, 1);
    auto& t = add(FightHP::TYPE_EMERY, 1);
    Skill s;
    s.setText("SkillId", "77001");
    s.setText("FriendlyTarget", "9");
    s.setText("EnemyTarget", "0");
    s.setText("Result", "ChangeHP:0$-100$0$1");
    // A new command object is made for each cast, so nothing kept from one cast to the next can
    // live in the command.
    FightDamageCommand(results).execute(a, all, s);
    EXPECT_EQ(t.hp(), 900);
    EXPECT_TRUE(t.effArr.empty());

    // Keeping the first reading would take another 100 and leave 800 instead of 600. The hit
    // effect is likewise absent on the first cast and has to be picked up on the second.
    s.setText("Result", "ChangeHP:0$-300$0$1");
    s.setText("HitEffe", "spark$auto$8$0$0");
    FightDamageCommand(results).execute(a, all, s);
    EXPECT_EQ(t.hp(), 600);
    ASSERT_EQ(t.effArr.size(), 1u);
    EXPECT_EQ(t.effArr.back()->model, "spark");

    s.setText("EnemyTarget", "42");  // a rule that selects nobody
    FightDamageCommand(results).execute(a, all, s);
    EXPECT_EQ(t.hp(), 600);
}

}  // namespace
