/*
 * Pins down how table rows expose their columns, by number and by name, and how CsvCells takes
 * apart cells that pack several values into one text. The row tests cover which column numbers
 * exist, what a value of the wrong type does to a column, and that copies own their texts. The
 * CsvCells tests feed short texts to each parser and fix its separators, its defaults and its
 * answer to malformed parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/csvData/Buff.h"
#include "game/model/csvData/CsvCells.h"
#include "game/model/csvData/EquipmentNature.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Treasure.h"

using game::CsvCells;
using game::CsvValue;
using game::EquipmentNature;

namespace {

TEST(EquipmentNature, ColumnsOneToFourteenOnly) {
    EquipmentNature n;
    struct Case {
        int id;
        bool exists;
        std::string_view caption;
    };
    // The ids are both ends of the valid range and their neighbours just outside, where a write is
    // ignored and a read gives none. `n` is kept across the cases, so column 14 still holds 7
    // after the loop.
    for (const Case& c : {Case{0, false, ""}, Case{1, true, "攻击力"}, Case{14, true, "抗晕"}, Case{15, false, ""}}) {
        EXPECT_EQ(!n.GetValue(c.id).isNone(), c.exists) << c.id;
        EXPECT_EQ(EquipmentNature::GetMessage(c.id), c.caption) << c.id;
        n.SetValue(c.id, CsvValue(7));
        EXPECT_EQ(n.GetValue(c.id), c.exists ? CsvValue(7) : CsvValue()) << c.id;
    }
    EXPECT_EQ(EquipmentNature::ID_ATK, 1);
    EXPECT_EQ(EquipmentNature::ID_StunResist, 14);
    EXPECT_EQ(n.StunResist(), 7);
}

TEST(EquipmentNature, SetValueTakesOnlyItsType) {
    EquipmentNature n;
    n.SetValue(1, CsvValue(12));
    EXPECT_EQ(n.ATK(), 12);
    // A text is not converted for an int column, even when it holds digits. The column falls back
    // to 0 and the earlier 12 is lost.
    n.SetValue(1, CsvValue("12"));
    EXPECT_EQ(n.GetValue(1), CsvValue(0));
}

// SetValue and setText differ: SetValue with a value of the wrong type resets the column, here to
// none, while setText converts the text to the column's type, so "3.9" becomes 3. Field names are
// matched with their case, and an unknown name gives false or none.
TEST(RowShape, TextSetValueAndFieldAccessByName) {
    game::Buff b;
    EXPECT_TRUE(b.GetValue(game::Buff::ID_Name).isNone());
    b.SetValue(game::Buff::ID_Name, CsvValue("stun"));
    EXPECT_EQ(b.Name(), "stun");
    b.SetValue(game::Buff::ID_Name, CsvValue(3));
    EXPECT_TRUE(b.GetValue(game::Buff::ID_Name).isNone());
    EXPECT_EQ(game::Buff::ID_ICON_FOR, 9);

    EXPECT_TRUE(game::Buff::hasField("Round"));
    EXPECT_FALSE(game::Buff::hasField("round"));
    EXPECT_TRUE(b.setText("Round", "3.9"));
    EXPECT_EQ(b.valueOf("Round"), CsvValue(3));
    EXPECT_FALSE(b.setText("Nope", "1"));
    EXPECT_TRUE(b.valueOf("Nope").isNone());
}

TEST(RowShape, CopiesKeepTheirOwnTexts) {
    // Held by pointer so the original can be destroyed before its copy is read; a copy that merely
    // referred to the original's text would fail here.
    auto original = std::make_unique<game::Buff>();
    original->setText("Name", std::string(40, 'x'));
    original->SetValue(game::Buff::ID_End, CsvValue("end"));
    game::Buff copy = *original;
    original.reset();
    EXPECT_EQ(copy.Name(), std::string(40, 'x'));
    EXPECT_EQ(copy.End(), "end");
    game::Buff assigned;
    assigned = copy;
    copy.setText("Name", "changed");
    EXPECT_EQ(assigned.Name(), std::string(40, 'x'));
}

// Column numbers can have gaps, so they cannot be derived from a field's position: AttributeValue
// is 3 and RefiningCeiling, not 4 but 5.
TEST(RowShape, TreasureColumnsSkipFour) {
    EXPECT_EQ(game::Treasure::ID_AttributeValue, 3);
    EXPECT_EQ(game::Treasure::ID_RefiningCeiling, 5);
    EXPECT_EQ(game::Treasure::ID_Describe, 18);
    game::Treasure t;
    EXPECT_TRUE(t.setText("ValueNine", "1~9"));
    EXPECT_EQ(t.valueOf("ValueNine"), CsvValue("1~9"));
    EXPECT_EQ(game::Hero::GetMessage(game::Hero::ID_HeroID), "英雄ID");
}

// Empty parts count, so "a$$b" gives three. A part that is no number becomes 0 in intList and
// keeps its place, whereas pairList drops a part that is no pair.
TEST(CsvCells, ListsAndPairs) {
    EXPECT_TRUE(CsvCells::list("").empty());
    EXPECT_EQ(CsvCells::list("a$$b").size(), 3u);
    EXPECT_EQ(CsvCells::intList("100001$200001$x"), (std::vector<std::int32_t>{100001, 200001, 0}));
    EXPECT_EQ(CsvCells::pair("90001~250"), (CsvCells::Pair{90001, 250}));
    EXPECT_EQ(CsvCells::pair("90001"), std::nullopt);
    EXPECT_EQ(CsvCells::pairList("1~5$bad$2~-3"), (std::vector<CsvCells::Pair>{{1, 5}, {2, -3}}));
}

TEST(CsvCells, AttributesFillAStatVector) {
    // Stats 15 and 0 lie outside columns 1 to 14 and have no effect.
    EquipmentNature n = CsvCells::attributes("1~60$2~400$15~9$0~1$2~500");
    EXPECT_EQ(n.ATK(), 60);
    EXPECT_EQ(n.HP(), 500);  // the later pair of a stat wins
    EXPECT_EQ(n.Armor(), 0);
}

// "a&b" means a + b * level: "500&20" at level 10 gives 500 + 200 = 700. Without the & the amount
// is the same at any level.
TEST(CsvCells, AmountsAndColonTimes) {
    struct Case {
        const char* text;
        int level;
        std::int64_t expected;
    };
    for (const Case& c : {Case{"7&0", 30, 7}, Case{"0&2", 30, 60}, Case{"500&20", 10, 700}, Case{"12", 5, 12}})
        EXPECT_EQ(CsvCells::amount(c.text).at(c.level), c.expected) << c.text;

    // The six places are year, month, day, hour, minute and second, with 2000 added to the year.
    // The same form also serves as a time of day or as a duration, where the third place counts
    // days. Places left off at the end are zero.
    auto open = CsvCells::colonTime("14:6:1:0:0:0");
    EXPECT_EQ(open.year(), 2014);
    EXPECT_EQ(open.month(), 6);
    EXPECT_EQ(open.day(), 1);
    EXPECT_EQ(CsvCells::colonTime("0:0:0:20:30:0").timeOfDaySeconds(), 20 * 3600 + 30 * 60);
    EXPECT_EQ(CsvCells::colonTime("0:0:2:1:0:0").durationSeconds(), 2 * 86400 + 3600);
    EXPECT_EQ(CsvCells::colonTime("0:0:0:1").timeOfDaySeconds(), 3600);
}

TEST(CsvCells, Effects) {
    EXPECT_EQ(CsvCells::effect(""), std::nullopt);
    // Parts after the name are optional: blend mode and fps fall back to "auto" and 8, but a delay
    // left out stays unset instead of becoming 0.
    auto plain = CsvCells::effect("hit_slash");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->blendMode, "auto");
    EXPECT_EQ(plain->fps, 8);
    EXPECT_FALSE(plain->large());
    EXPECT_FALSE(plain->delayMs);
    auto full = CsvCells::effect("Bfire$add$10$100$1000");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, "Bfire");
    EXPECT_EQ(full->blendMode, "add");
    EXPECT_EQ(full->fps, 10);
    EXPECT_EQ(full->delayMs, 100);
    EXPECT_EQ(full->durationMs, 1000);
    EXPECT_TRUE(full->large());
}

TEST(CsvCells, SkillResults) {
    using Kind = CsvCells::SkillResult::Kind;
    EXPECT_TRUE(CsvCells::skillResults("").empty());
    // "|" separates results, ":" the name from its arguments and "$" the arguments. Names are
    // matched without regard to case and stored in lower case. An unrecognised name still yields
    // an entry, of kind Unknown, so positions are kept.
    auto r = CsvCells::skillResults("ChangeHP:0$-120$10$3|ADDBUFF:900001|Vertigo|explode:1");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, Kind::ChangeHp);
    EXPECT_EQ(r[0].args, (std::vector<std::string>{"0", "-120", "10", "3"}));
    EXPECT_EQ(r[1].kind, Kind::AddBuff);
    EXPECT_EQ(r[1].name, "addbuff");
    EXPECT_EQ(r[2].kind, Kind::Vertigo);
    EXPECT_TRUE(r[2].args.empty());
    EXPECT_EQ(r[3].kind, Kind::Unknown);
    EXPECT_EQ(CsvCells::skillResults("changenature:ATK$5$10")[0].args[0], "ATK");  // stat names keep their case
}

// The valid rules are 0 to 9; numbers on either side give nullopt rather than a default rule.
TEST(CsvCells, TargetRules) {
    EXPECT_EQ(CsvCells::targetRule(0), CsvCells::TargetRule::OneRandom);
    EXPECT_EQ(CsvCells::targetRule(9), CsvCells::TargetRule::Caster);
    EXPECT_EQ(CsvCells::targetRule(10), std::nullopt);
    EXPECT_EQ(CsvCells::targetRule(-1), std::nullopt);
}

}  // namespace
