// A fighter's turn: the skill choice, the rage gate, hit-point labels and death, stuns,
// buffs and the revive.
#include "FightFixture.h"

#include "game/model/csvData/Buff.h"
#include "game/model/csvData/Monster.h"
#include "support/LogCapture.h"

using namespace game;
using fighttest::FightFixture;

namespace {

class Turns : public FightFixture {
protected:
    // One step as the loop runs it: the gate opens, then the active turn.
    bool turn(FightHP& f) {
        f.isAddGas = true;
        return f.startFight(1, all);
    }
    void setRage(FightHP& f, double v) {
        f.isAddGas = true;
        f.setGas(v);
    }
    fighttest::Stats tough{.HP = 1000000};
};

TEST_F(Turns, SkillChoiceByIdRageAndClass) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::int32_t cls;
        double rage;
        int cast;
        double rageAfter;  // the cast's hit lands on a living enemy
    };
    const std::vector<Case> cases = {
        {"rage 50: the 2xxxx skill", {10001, 20001, 30001, 999999}, 0, 50, 20001, 100},
        {"rage 100: the rage skill, rage spent, the hit adds none", {10001, 20001, 30001, 999999}, 0, 100, 30001, 0},
        {"no 2xxxx and no rage skill: the first", {10001, 999999}, 0, 0, 10001, 50},
        {"two affordable of one class: the later", {20001, 30001, 30002}, 0, 100, 30002, 0},
        {"a later affordable one of lower class never replaces a higher", {30004, 30001}, 1, 100, 30004, 0},
        {"a rage skill above the class is never cast", {20001, 30003}, 2, 100, 20001, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        all.clear();
        casts.clear();
        auto& me = add(FightHP::TYPE_MINE, 1, {.ClassCount = c.cls}, c.skills);
        add(FightHP::TYPE_EMERY, 1, tough);
        setRage(me, c.rage);
        EXPECT_TRUE(turn(me));
        EXPECT_EQ(casts, std::vector<int>{c.cast});
        EXPECT_EQ(me.skill->SkillId(), c.cast);
        EXPECT_EQ(me.gas(), c.rageAfter);
    }
}

TEST_F(Turns, WithEveryHitLandingTheRageSkillComesEveryThirdTurnAndFullRageCarriesItsBuff) {
    auto& me = add(FightHP::TYPE_MINE, 1, {}, {20001, 30001, 999999});
    add(FightHP::TYPE_EMERY, 1, tough);
    std::vector<int> rageTurns;
    for (int t = 1; t <= 9; ++t) {
        casts.clear();
        turn(me);
        if (casts == std::vector<int>{30001}) rageTurns.push_back(t);
        // Full rage (100 = MaxGas) carries the rage-full buff until the rage skill spends it.
        const bool full = !me.buffs().empty() && me.buffs().front().buff->ID() == FightHP::kRageFullBuff;
        EXPECT_EQ(full, me.gas() >= 100) << "turn " << t;
    }
    EXPECT_EQ(rageTurns, (std::vector<int>{3, 6, 9}));
}

TEST_F(Turns, ASecondTargetHitInOneStepAddsNoRageAndAnUnusedGateStaysOpen) {
    auto& me = add(FightHP::TYPE_MINE, 1, {}, {20001});  // 20001 hits every enemy
    add(FightHP::TYPE_EMERY, 1, tough);
    add(FightHP::TYPE_EMERY, 2, tough);
    turn(me);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(me.gas(), 50);
    // A step whose every hit is dodged leaves the gate open for the next change.
    random.script({0.0, 0.0});  // both dodged (a draw of 0 dodges at no edge)
    turn(me);
    EXPECT_EQ(me.gas(), 50);
    EXPECT_TRUE(me.isAddGas);
}

TEST_F(Turns, AStunCostsExactlyTheNextActiveTurn) {
    auto& me = add(FightHP::TYPE_MINE, 1, {}, {10001});
    add(FightHP::TYPE_EMERY, 1, tough);
    results.executeSkillResult("AddBuff:0", &me, &me);
    EXPECT_EQ(me.getAlterNature("buff_vertigo"), 1);
    EXPECT_FALSE(turn(me));
    EXPECT_TRUE(casts.empty());
    EXPECT_TRUE(me.buffs().empty());
    EXPECT_TRUE(turn(me));
    EXPECT_EQ(casts, std::vector<int>{10001});
}

TEST_F(Turns, PassiveCastsOnlyPassiveSkillsOfTheClassAndOtherKindsDoNothing) {
    auto& me = add(FightHP::TYPE_MINE, 1, {}, {10001, 40001, 999999});
    EXPECT_TRUE(me.startFight(2, all));
    EXPECT_EQ(casts, std::vector<int>{40001});
    EXPECT_EQ(me.skill, nullptr);
    EXPECT_EQ(me.getAlterNature("Damage"), 5);
    auto& low = add(FightHP::TYPE_MINE, 2, {}, {10001});
    EXPECT_FALSE(low.startFight(2, all));
    EXPECT_FALSE(me.startFight(3, all));
}

TEST_F(Turns, LossesAreLabelledInTheHitsOfTheLastHitTakenHealsInOne) {
    struct Label {
        std::int64_t at;
        std::int32_t value;
        bool operator==(const Label&) const = default;
    };
    std::vector<Label> shown;
    auto c = labels.add([&](FightHP&, std::int32_t v, std::string_view) { shown.push_back({loop.now(), v}); });
    auto& t = add(FightHP::TYPE_EMERY, 1, {.HP = 1000});
    // A three-hit loss of 100 at the hit moment: requested at 0, 100 and 200 ms; each later
    // label shows half a second after its request.
    t.fightCunt = 3;
    t.showHP = 0;
    t.setHp(900);
    loop.advance(1000, 1);
    EXPECT_EQ(shown, (std::vector<Label>{{0, -33}, {600, -33}, {700, -34}}));
    EXPECT_EQ(t.hp(), 900);
    // A heal of 500 on a fighter missing 100 shows +500 and caps; a loss of 1000 on 200 left
    // shows -1000 and kills, the death playing 1.5 s later.
    shown.clear();
    t.fightCunt = 1;
    t.showHP = 0;
    t.setHp(1400);
    EXPECT_EQ(shown, (std::vector<Label>{{1000, 500}}));
    EXPECT_EQ(t.hp(), 1000);
    t.showHP = 0;
    t.setHp(200);
    shown.clear();
    std::vector<std::pair<std::int64_t, std::string>> anims;
    auto a = attack.add([&](std::string_view kind, FightHP&) { anims.emplace_back(loop.now(), std::string(kind)); });
    const auto hitAt = loop.now();
    t.showHP = 0;
    t.setHp(-800);
    EXPECT_EQ(t.hp(), 0);
    EXPECT_TRUE(t.isDead());
    loop.advance(2000, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().value, -1000);
    EXPECT_EQ(anims, (std::vector<std::pair<std::int64_t, std::string>>{{hitAt + 1500, "dead"}}));
    EXPECT_FALSE(t.pushBuff(*csv.getAppointData<Buff, "ID">(CsvValue(1001))));  // the dead take no buff
}

TEST_F(Turns, ABuffIsNotStackedAndEveryBuffEndsAtDeath) {
    auto& me = add(FightHP::TYPE_MINE, 1, {.ATK = 200});
    auto& other = add(FightHP::TYPE_MINE, 2);
    results.executeSkillResult("AddBuff:1001", &me, &me);
    results.executeSkillResult("AddBuff:1001", &me, &me);
    EXPECT_EQ(me.getAlterNature("ATK"), 200 + 10 + 40);  // flat 10 + 20 % of 200, once
    EXPECT_EQ(me.effArr.size(), 1u);                    // one looping effect
    EXPECT_EQ(me.effArr[0]->type, EffectData::BUFF);
    results.executeSkillResult("AddBuff:1004", &me, &me);
    results.executeSkillResult("Damage:7", &other, &other);
    std::vector<std::int32_t> cleared;
    auto c = me.clearBuff.add([&](const Buff& b) { cleared.push_back(b.ID()); });
    me.setHp(0);
    EXPECT_EQ(cleared, (std::vector<std::int32_t>{1004, 1001}));  // last added first
    EXPECT_EQ(me.getAlterNature("ATK"), 200);
    EXPECT_EQ(me.getAlterNature("Damage"), 0);
    EXPECT_EQ(other.getAlterNature("Damage"), 7);
}

TEST_F(Turns, AReviveBuffTurnsAKillIntoOneHitPointThenTwoHealsWhileTheNextStepWaits) {
    auto& me = add(FightHP::TYPE_MINE, 1, {.HP = 1000});
    results.executeSkillResult("AddBuff:1002", &me, &me);
    me.effArr.clear();
    bool stepped = false;
    tweens.delayedCall("nextFight", 0.1, [&] { stepped = true; });
    std::vector<std::int32_t> shown;
    auto c = labels.add([&](FightHP&, std::int32_t v, std::string_view) { shown.push_back(v); });
    me.showHP = 0;
    me.setHp(-500);
    EXPECT_FALSE(me.isDead());
    EXPECT_EQ(me.hp(), 1);
    EXPECT_TRUE(me.buffs().empty());
    ASSERT_EQ(me.effArr.size(), 1u);  // the buff's end effect
    EXPECT_EQ(me.effArr[0]->model, "revive");
    EXPECT_EQ(shown, std::vector<std::int32_t>{-1500});  // the hit's full label
    loop.advance(550);
    EXPECT_EQ(me.hp(), 501);
    EXPECT_FALSE(stepped);
    loop.advance(200);
    EXPECT_EQ(me.hp(), 1000);
    loop.advance(50);  // 0.8 s: the step goes on with the rest of its delay
    EXPECT_FALSE(stepped);
    loop.advance(150);
    EXPECT_TRUE(stepped);

    // Round 0: never revives.
    auto& other = add(FightHP::TYPE_MINE, 2);
    results.executeSkillResult("AddBuff:1003", &other, &other);
    other.setHp(0);
    EXPECT_TRUE(other.isDead());
}

TEST_F(Turns, FightersFromRowsCarry999999LastAndCountRageByClass) {
    testsupport::LogCapture logs;
    csv.analysisCsv("Monster",
                    "c\r\nt\r\nMonsterID,MonsterName,Qual,SkillEquipped,HP,ATK,Dodge,Model,Class\r\n"
                    "5001,山贼,2,30003$77777$20001,600,80,20,m5001,0\r\n");
    Fighter f;
    f.SetMonsterData(csv, *csv.getAppointData<Monster, "MonsterID">(CsvValue(5001)), 4);
    std::vector<int> ids;
    for (auto* s : f.Skills) ids.push_back(s->SkillId());
    EXPECT_EQ(ids, (std::vector<int>{30003, 20001, 999999}));
    EXPECT_EQ(f.MaxGas, 100);  // a monster counts its rage skills of every class
    EXPECT_EQ(f.pos, 4);
    EXPECT_EQ(f.HP, 600);
    EXPECT_EQ(f.Dodge, 20);
    EXPECT_EQ(f.Name, "山贼");
    EXPECT_TRUE(logs.contains("殴打策划", "77777"));
    Fighter blank;
    blank.SetHeroData(csv, nullptr);
    EXPECT_TRUE(blank.Skills.empty());
    EXPECT_EQ(blank.HP, 0);
}

TEST_F(Turns, AFighterWithoutRageSkillsIsFullAsSoonAsItHasRage) {
    auto& me = add(FightHP::TYPE_MINE, 1, {}, {10001});
    EXPECT_EQ(me.fighter().MaxGas, 0);
    setRage(me, 0);
    EXPECT_TRUE(me.buffs().empty());
    setRage(me, 1);
    ASSERT_EQ(me.buffs().size(), 1u);
    EXPECT_EQ(me.buffs()[0].buff->ID(), FightHP::kRageFullBuff);
}

}  // namespace
