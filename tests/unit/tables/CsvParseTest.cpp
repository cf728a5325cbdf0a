/*
 * Pins down how CsvManager turns table text into typed rows and how its lookups answer. A table
 * name and its text go in through analysisCsv; the third CR LF line is the header and data starts
 * at the fourth. The parameterised CsvRules suite checks single cells through getTargetArr, while
 * the CsvText tests check whole texts. The CsvLookups fixture loads two small tables anew for each
 * test and queries them by field name, column number, compile-time field or predicate. Some tests
 * also check the log lines a miss writes, so the wording of those lines is part of the contract.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Gamemsg.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Operation.h"
#include "game/model/csvData/Treasure.h"
#include "support/LogCapture.h"

using game::CsvManager;
using game::CsvValue;
using game::Gamemsg;

namespace {

// Two caption rows, then the given rows, joined with CR LF.
std::string table(const std::vector<std::string>& rows, const std::string& eol = "\r\n") {
    // The two filler lines push rows[0] to the third line, where the parser expects the header.
    // The result also ends in a line end, so these tables cover a trailing CR LF;
    // FourRowsGiveOneRowOrNone covers text without one.
    std::string out = "caption" + eol + "type";
    for (auto& r : rows) out += eol + r;
    return out + eol;
}

// One input table and the values expected from its first data row. With rowCount 0 the three
// expected values are not read, since there is no row to compare.
struct CellCase {
    const char* name;
    std::vector<std::string> rows;  // header first
    std::size_t rowCount;
    // expected of row 0
    CsvValue id, test, priority;
};

class CsvRules : public ::testing::TestWithParam<CellCase> {};

TEST_P(CsvRules, ParsesRowAsSpecified) {
    const CellCase& c = GetParam();
    CsvManager csv;
    csv.analysisCsv("Gamemsg", table(c.rows));
    const auto* rows = csv.getTargetArr<Gamemsg>();
    // A table that yields no rows is absent, not empty: getTargetArr gives nullptr. The return is
    // needed because rows->front() below has nothing to point at in that case.
    if (c.rowCount == 0) {
        EXPECT_EQ(rows, nullptr);
        return;
    }
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), c.rowCount);
    const Gamemsg& r = rows->front();
    // Values are read by field id and compared as CsvValue, so a none value, an empty text and a
    // number 0 can be told apart, which the typed getters would not show.
    EXPECT_EQ(r.GetValue(Gamemsg::ID_ID), c.id);
    EXPECT_EQ(r.GetValue(Gamemsg::ID_Test), c.test);
    EXPECT_EQ(r.GetValue(Gamemsg::ID_Priority), c.priority);
}

// A default CsvValue holds neither number nor text. It stands for a text field that got no value,
// as opposed to "" for a cell that was there but empty.
const CsvValue kNone{};

// Integer cells drop fractions towards zero (-7.9 gives -7), read words as 0 and wrap at 32 bits:
// 4294967297 is 2^32 + 1 and gives 1, while 2147483648 gives the smallest int, written as
// -2147483647 - 1 because its plain literal does not fit an int. An unquoted 0 in a text field
// counts as no value, but a quoted one is stored as "0". Reading ends at the first row whose first
// cell is empty or undefined, so later good rows are dropped too; a quoted empty first cell does
// not end it.
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvRules,
    ::testing::Values(
        CellCase{"int_12", {"ID,Test,Priority", "12,a,1"}, 1, 12, "a", 1},
        CellCase{"int_zero", {"ID,Test,Priority", "0,a,1"}, 1, 0, "a", 1},
        CellCase{"int_empty", {"ID,Test,Priority", "x,a,"}, 1, 0, "a", 0},
        CellCase{"int_word", {"ID,Test,Priority", "1,a,word"}, 1, 1, "a", 0},
        CellCase{"int_fraction_and_blanks", {"ID,Test,Priority", "1,a, -7.9 "}, 1, 1, "a", -7},
        CellCase{"int_wraps_at_32_bits", {"ID,Test,Priority", "4294967297,a,2147483648"}, 1, 1, "a", -2147483647 - 1},
        CellCase{"text_12", {"ID,Test,Priority", "1,12,0"}, 1, 1, "12", 0},
        CellCase{"text_zero_is_no_text", {"ID,Test,Priority", "1,0,0"}, 1, 1, kNone, 0},
        CellCase{"text_empty_is_empty_text", {"ID,Test,Priority", "1,,0"}, 1, 1, "", 0},
        CellCase{"text_word", {"ID,Test,Priority", "1,word,0"}, 1, 1, "word", 0},
        CellCase{"quoted_zero_is_stored", {"ID,Test,Priority", "1,\"0\",\"0\""}, 1, 1, "0", 0},
        CellCase{"quoted_cell_joined_across_commas", {"ID,Test,Priority", "1,\"x,y\",3"}, 1, 1, "x,y", 3},
        CellCase{"quoted_cell_under_unknown_header", {"ID,Nope,Priority", "1,\"x,y\",3"}, 1, 1, kNone, 3},
        CellCase{"inner_quotes_kept", {"ID,Test,Priority", "1,\"a\"\"b,c\",3"}, 1, 1, "a\"\"b,c", 3},
        CellCase{"unclosed_quote_takes_rest", {"ID,Test,Priority", "1,\"x,y,z"}, 1, 1, "x,y,z", 0},
        CellCase{"extra_cells_ignored", {"ID,Test,Priority", "1,a,2,9,9"}, 1, 1, "a", 2},
        CellCase{"fewer_cells_default", {"ID,Test,Priority", "1"}, 1, 1, kNone, 0},
        CellCase{"header_case_sensitive", {"id,test,Priority", "1,a,2"}, 1, 0, kNone, 2},
        CellCase{"empty_first_cell_stops", {"ID,Test,Priority", "1,a,2", ",b,3", "4,c,5"}, 1, 1, "a", 2},
        CellCase{"undefined_first_cell_stops", {"ID,Test,Priority", "1,a,2", "undefined,b,3"}, 1, 1, "a", 2},
        CellCase{"quoted_empty_first_cell_kept", {"ID,Test,Priority", "\"\",a,2"}, 1, 0, "a", 2},
        CellCase{"first_data_row_empty_leaves_absent", {"ID,Test,Priority", ",a,2"}, 0, 0, kNone, 0},
        CellCase{"undefined_first_row_leaves_absent", {"ID,Test,Priority", "undefined,a,2"}, 0, 0, kNone, 0},
        CellCase{"header_only_leaves_absent", {"ID,Test,Priority"}, 0, 0, kNone, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Written out by hand instead of through table(), to get exactly four lines and no final line end.
// That is the smallest text that can hold a data row, and an empty first cell in that row leaves
// the table absent.
TEST(CsvText, FourRowsGiveOneRowOrNone) {
    CsvManager a;
    a.analysisCsv("Levelup", "c0\r\nc1\r\nLv,ExpReq\r\n3,40");
    ASSERT_NE(a.getTargetArr<game::Levelup>(), nullptr);
    EXPECT_EQ(a.getTargetArr<game::Levelup>()->size(), 1u);
    CsvManager b;
    b.analysisCsv("Levelup", "c0\r\nc1\r\nLv,ExpReq\r\n,40");
    EXPECT_EQ(b.getTargetArr<game::Levelup>(), nullptr);
}

TEST(CsvText, LfOnlyTextLeavesTableAbsent) {
    CsvManager csv;
    // Without CR LF there is no line break the parser accepts, so no header or data line is found.
    // The failed attempt must also leave nothing behind, as the same manager loads the same name
    // next.
    csv.analysisCsv("Levelup", table({"Lv,ExpReq", "1,100", "2,200"}, "\n"));
    EXPECT_EQ(csv.getTargetArr<game::Levelup>(), nullptr);
    // The same table with CR LF loads, so the line end alone made the difference.
    csv.analysisCsv("Levelup", table({"Lv,ExpReq", "1,100", "2,200"}));
    ASSERT_NE(csv.getTargetArr<game::Levelup>(), nullptr);
    EXPECT_EQ(csv.getTargetArr<game::Levelup>()->size(), 2u);
}

TEST(CsvText, FirstTextWinsWhateverTheLetterCase) {
    CsvManager csv;
    // Both spellings name the Levelup table. The second text has other values and one more row, so
    // the size and the field checks would show either a replacement or a merge.
    csv.analysisCsv("LEVELUP", table({"Lv,ExpReq", "1,100"}));
    csv.analysisCsv("levelup", table({"Lv,ExpReq", "7,700", "8,800"}));
    const auto* rows = csv.getTargetArr<game::Levelup>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].Lv(), 1);
    EXPECT_EQ((*rows)[0].ExpReq(), 100);
}

TEST(CsvText, UnregisteredNameIgnored) {
    CsvManager csv;
    csv.analysisCsv("NoSuchTable", table({"Lv,ExpReq", "1,100"}));
    // An unknown name must not create an entry, even an empty one, and must not fail either.
    EXPECT_TRUE(csv.tableKeys().empty());
}

TEST(CsvRegistration, EveryInstanceRegistersAndRepeatsCollapse) {
    CsvManager first;
    CsvManager second;  // a later instance is fully usable too
    second.analysisCsv("Operation", table({"ID,Name", "9901,boss"}));
    ASSERT_NE(second.getTargetArr<game::Operation>(), nullptr);
    // The count is taken after a second manager exists. If registrations piled up per instance, it
    // would exceed the 43 distinct classes.
    EXPECT_EQ(first.registeredClasses().size(), 43u);
    // Compares addresses: the registry hands back the class's own classInfo object, whatever the
    // letter case of the name.
    EXPECT_EQ(first.registered("operation"), &game::Operation::classInfo());
    EXPECT_EQ(first.registered("OPERATION"), &game::Operation::classInfo());
}

// ---- lookups ----

class CsvLookups : public ::testing::Test {
protected:
    // Hero id 5 appears twice on purpose, so first-match and all-match lookups differ. The four
    // Gamemsg rows hold a digit text, an empty text, no text (the unquoted 0) and a word in Test,
    // one for each kind of comparison.
    void SetUp() override {
        csv.analysisCsv("Hero", table({"HeroID,HeroName,ItemID", "5,five,11005", "6,six,11006", "5,dup,11007"}));
        csv.analysisCsv("Gamemsg", table({"ID,Test,Priority", "1,7,0", "2,,0", "3,0,0", "4,abc,0"}));
    }
    CsvManager csv;
};

TEST_F(CsvLookups, LooseEquality) {
    struct Case {
        const char* field;
        CsvValue key;
        int expectedId;  // Gamemsg ID or -1 for none
    };
    const Case cases[] = {
        {"Test", 7, 1},        // a number finds its digits in a text field
        {"Test", "7", 1},      // text against text
        {"Test", " 7 ", -1},   // texts compare exactly
        {"Test", 0, 2},        // number 0 against the empty text
        {"Test", "", 2},       // empty text against empty text
        {"Test", "0", -1},     // a "0" cell is no text, which equals nothing
        {"Test", "abc", 4},
        {"ID", "2", 2},        // the text of a number finds an int field
        {"ID", " 3 ", 3},      // read as a number, blanks ignored
        {"ID", "3.0", 3},
        {"ID", "x", -1},       // a non-number equals no number
        {"ID", CsvValue(), -1},
        {"Nope", 1, -1},       // a field the class does not have matches nothing
    };
    testsupport::LogCapture logs;
    for (const Case& c : cases) {
        // The lookup returns the first matching row, so its ID tells which row matched; -1 stands
        // for nullptr and is no ID in the table.
        const Gamemsg* r = csv.getAppointData<Gamemsg>(c.field, c.key);
        const int got = r ? r->ID() : -1;
        EXPECT_EQ(got, c.expectedId) << c.field << "=" << c.key.toString();
    }
}

TEST_F(CsvLookups, ByNameAndColumnFindTheFirstRow) {
    const game::Hero* byName = csv.getAppointData<game::Hero>("HeroID", "5");
    // Column numbers and names must lead to the same stored row, hence the pointer comparison
    // below. HeroID is column 1.
    const game::Hero* byColumn = csv.getAppointData<game::Hero>(1, 5);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, byColumn);
    EXPECT_EQ(byName->HeroName(), "five");
    // The array form returns an optional list of row pointers in table order, so the duplicate
    // comes second.
    auto all = csv.getAppointDataArr<game::Hero>("HeroID", 5);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[1]->HeroName(), "dup");
}

// Int keys on int fields are answered from an index; it must give what the scan gives.
TEST_F(CsvLookups, IndexedIntKeysAnswerAsTheScanAndFollowTablesAddedLater) {
    struct Case {
        std::int32_t itemID;
        const char* name;  // nullptr: no row
    };
    testsupport::LogCapture logs;
    // The smallest int has to stay last: its miss is the newest log line when logs.lines.back() is
    // checked further down, as the HeroID lookups in between succeed. Zero, a negated real id and
    // this limit cover keys that no row has.
    for (const Case c : {Case{11006, "six"}, Case{11007, "dup"}, Case{11005, "five"}, Case{0, nullptr}, Case{-11005, nullptr},
                         Case{std::numeric_limits<std::int32_t>::min(), nullptr}}) {
        SCOPED_TRACE(c.itemID);
        const game::Hero* byName = csv.getAppointData<game::Hero>("ItemID", c.itemID);
        // The field name is a template argument here. Both forms must return the very same row, or
        // nullptr together.
        const game::Hero* fixed = csv.getAppointData<game::Hero, "ItemID">(c.itemID);
        EXPECT_EQ(byName, fixed);
        EXPECT_EQ(byName ? std::string(byName->HeroName()) : "none", c.name ? c.name : "none");
    }
    const game::Hero* first = csv.getAppointData<game::Hero, "HeroID">(5);
    const game::Hero* byText = csv.getAppointData<game::Hero, "HeroID">("5.0");  // a text key compares loosely
    ASSERT_TRUE(first && byText);
    EXPECT_EQ(first->HeroName(), "five");  // the first of two
    EXPECT_EQ(byText, first);
    EXPECT_EQ(logs.lines.back().text, "[class Hero]表中查找字段[ItemID=-2147483648]没有找到!");
    // A table absent at the first lookup and loaded afterwards is found.
    auto level2 = [&] { return csv.getAppointData<game::Levelup, "Lv">(2); };
    // Asking before the load matters: if the first miss were remembered as an empty index, the
    // lookups after analysisCsv would still fail.
    EXPECT_EQ(level2(), nullptr);
    csv.analysisCsv("Levelup", table({"Lv,ExpReq", "1,100", "2,200"}));
    ASSERT_NE(level2(), nullptr);
    EXPECT_EQ(level2()->ExpReq(), 200);
}

TEST_F(CsvLookups, MissLogsOneCsvLineAbsentTableLogsNothing) {
    testsupport::LogCapture logs;
    EXPECT_EQ(csv.getAppointData<game::Hero>("HeroID", 77), nullptr);
    ASSERT_EQ(logs.count("Csv"), 1u);
    EXPECT_EQ(logs.lines[0].text, "[class Hero]表中查找字段[HeroID=77]没有找到!");
    // A lookup by column number puts that number in the message where the field name would stand.
    EXPECT_EQ(csv.getAppointData<game::Hero>(1, "x"), nullptr);
    EXPECT_EQ(logs.lines.back().text, "[class Hero]表中查找字段[1=x]没有找到!");

    // Drops the two Hero misses, so the final count covers the absent-table lookups alone.
    logs.lines.clear();
    EXPECT_EQ(csv.getAppointData<game::Levelup>("Lv", 1), nullptr);  // absent table
    // An absent table gives nullopt here, but the predicate form gives a plain empty list, so
    // callers must test the two results differently.
    EXPECT_EQ(csv.getAppointDataArr<game::Levelup>("Lv", 1), std::nullopt);
    EXPECT_TRUE(csv.getAppointArrFun<game::Levelup>([](auto&) { return true; }).empty());
    EXPECT_EQ(logs.count("Csv"), 0u);
}

TEST_F(CsvLookups, PredicateLookups) {
    auto odd = [](const Gamemsg& r) { return r.ID() % 2 == 1; };
    auto none = [](const Gamemsg&) { return false; };
    auto list = csv.getAppointArrFun<Gamemsg>(odd);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->ID(), 3);
    // The ifOnly tag changes the return type from a list to a single row pointer: the first match,
    // or nullptr. Of the ids 1 to 4, the odd ones are 1 and 3.
    const Gamemsg* first = csv.getAppointArrFun<Gamemsg>(odd, CsvManager::ifOnly);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(csv.getAppointArrFun<Gamemsg>(none, CsvManager::ifOnly), nullptr);
    EXPECT_TRUE(csv.getAppointArrFun<Gamemsg>(none).empty());

    // This form passes the predicate one field's value instead of the row. For a field the class
    // lacks the result stays empty, even with a predicate that accepts everything.
    auto big = csv.getAppointDataArrFun<Gamemsg>("ID", [](const CsvValue& v) { return v.asInt() >= 3; });
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0]->ID(), 3);
    EXPECT_TRUE(csv.getAppointDataArrFun<Gamemsg>("Nope", [](const CsvValue&) { return true; }).empty());
}

TEST(CsvTreasure, ColumnFourDoesNotExist) {
    CsvManager csv;
    // The fourth header, RefiningCeiling, lands in column 5, because the column numbers skip 4.
    csv.analysisCsv("Treasure", table({"ID,TreasureName,AttributeValue,RefiningCeiling", "2001,t,1~5,9"}));
    const auto* rows = csv.getTargetArr<game::Treasure>();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE((*rows)[0].GetValue(4).isNone());
    EXPECT_EQ((*rows)[0].GetValue(5), CsvValue(9));
    EXPECT_EQ(game::Treasure::GetMessage(4), "");
    testsupport::LogCapture logs;
    // Even a none key does not match the missing column, although reading it gives none. Both
    // lookups count as ordinary misses and write one line each.
    EXPECT_EQ(csv.getAppointData<game::Treasure>(4, CsvValue()), nullptr);
    EXPECT_EQ(csv.getAppointData<game::Treasure>(4, 0), nullptr);
    EXPECT_EQ(logs.count("Csv"), 2u);
}

}  // namespace
