/*
 * Checks that the development tables are complete and agree with each other. The suite loads all
 * texts once into one shared CsvManager, which the tests then only read. The first test checks the
 * raw texts and that each gives a table; the others walk typed rows and ask whether the ids they
 * hold, or a fixed list of ids, exist in the table they point to. Cells with lists or pairs are
 * split by CsvCells first. Most checks do not stop the test, so one run reports many broken rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/CsvCells.h"
#include "game/model/csvData/Airborne.h"
#include "game/model/csvData/Bosswar.h"
#include "game/model/csvData/Buff.h"
#include "game/model/csvData/CardReward.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Fate.h"
#include "game/model/csvData/Guide.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/ItemShop.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Mall.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Monster.h"
#include "game/model/csvData/Operation.h"
#include "game/model/csvData/PrestigeShop.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Randomname.h"
#include "game/model/csvData/Recharge.h"
#include "game/model/csvData/Salary.h"
#include "game/model/csvData/Signaward.h"
#include "game/model/csvData/Skill.h"
#include "game/model/csvData/Story.h"
#include "game/model/csvData/Systemopen.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/csvData/Vip.h"
#include "support/LogCapture.h"
#include "unit/tables/DevData.h"

using namespace game;

namespace {

// Holds the shared tables and the helpers for walking and querying them. The tests must not change
// csv_, since each would pass its changes on to the next.
class DataLint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once for the whole suite, not per test, so the texts are parsed a single time.
        csv_ = new CsvManager;
        devdata::loadTexts(*csv_);
    }
    static void TearDownTestSuite() {
        delete csv_;
        csv_ = nullptr;
    }

    template <class T>
    static const std::vector<T>& rows() {
        // An absent table becomes an empty list, so a loop over it runs zero times and passes. It
        // is EveryTablePresentWithCrLfRowsAndKnownHeaders that reports a missing table. The static
        // fallback lets the function return a reference in both cases; a reference to real rows is
        // valid as long as csv_ lives.
        const auto* r = csv_->getTargetArr<T>();
        static const std::vector<T> none;
        return r ? *r : none;
    }
    // Whether some row's field loosely equals the key (no miss line, unlike getAppointData).
    template <class T>
    static bool has(std::string_view field, const CsvValue& key) {
        // The result is empty-handed in two ways, nullopt for an absent table and an empty list
        // for no match; both mean false here.
        auto found = csv_->getAppointDataArr<T>(field, key);
        return found && !found->empty();
    }
    static bool item(std::int32_t id) { return has<Item>("ItemID", id); }

    static CsvManager* csv_;
};
CsvManager* DataLint::csv_ = nullptr;

// A cross-reference check with a message naming the row that fails.
#define LINT_REF(cond, what) \
    do {                     \
        EXPECT_TRUE(cond) << what; \
    } while (0)

TEST_F(DataLint, EveryTablePresentWithCrLfRowsAndKnownHeaders) {
    auto texts = devdata::texts();
    // Collects class descriptions, not names, so two texts for the same table would count once.
    std::set<const CsvClassInfo*> seen;
    for (auto& [name, text] : texts) {
        // A fatal check, because info is dereferenced right after it. It returns from the whole
        // test, so later texts are not looked at.
        const CsvClassInfo* info = csv_->registered(name);
        ASSERT_NE(info, nullptr) << name << " is no registered table";
        // The registry lookup ignores letter case, so the exact spelling has to be compared
        // separately.
        EXPECT_EQ(info->name, name) << "file name letter case";
        seen.insert(info);
        ASSERT_NE(csv_->table(info->classKey), nullptr) << name << " yields no rows";
        // Visits each LF and looks at the character before it. The p > 0 test comes first so that
        // an LF at the very start fails the check instead of reading before the text.
        for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1))
            ASSERT_TRUE(p > 0 && text[p - 1] == '\r') << name << ": a row ends in LF alone";
        // Row 2 is the header row; every header names a field and every field has a header.
        std::size_t a = text.find("\r\n"), b = text.find("\r\n", a + 2), c = text.find("\r\n", b + 2);
        // The positions a, b and c are the ends of the first three lines. For "x", "y" and
        // "ID,Name" joined by CR LF they are 1, 4 and 13, so the header starts at 6 and is 13 - 4
        // - 2 = 7 characters long.
        std::string header = text.substr(b + 2, c - b - 2);
        std::set<std::string> headers;
        // Splits at commas. The bound is <= so that an empty name after a trailing comma is looked
        // at too: for "ID," s takes the values 0 and 3, and the second gives an empty header. At
        // the last name e becomes the size, and s = e + 1 ends the loop.
        for (std::size_t s = 0, e; s <= header.size(); s = e + 1) {
            e = header.find(',', s);
            if (e == std::string::npos) e = header.size();
            std::string h = header.substr(s, e - s);
            EXPECT_GE(info->indexOf(h), 0) << name << ": header " << h << " is no field";
            headers.insert(h);
        }
        // The opposite direction: the loop above finds headers without a field, this one finds
        // fields without a header.
        for (const CsvField& f : info->fields)
            EXPECT_TRUE(headers.count(std::string(f.name))) << name << ": no column for " << f.name;
    }
    // 43 different classes had a text, and the next check says that as many tables were loaded
    // from them.
    EXPECT_EQ(seen.size(), 43u);
    EXPECT_EQ(csv_->tableKeys().size(), 43u);
}

// These ids are written out here rather than found in another table, so the cross-reference tests
// below would not notice if one of their rows went missing.
TEST_F(DataLint, FixedIdsExist) {
    for (int id : {90001, 90002, 90003, 90005, 60001, 60002, 60003, 60004, 60005, 60006, 60007, 60008, 60993, 60994,
                   60995, 61993, 61994, 61995, 80001})
        EXPECT_TRUE(item(id)) << "item " << id;
    EXPECT_TRUE(has<Skill>("SkillId", 999999));
    EXPECT_TRUE(has<Buff>("ID", 0));
    EXPECT_TRUE(has<Buff>("ID", 900001));
    for (int id : {9001, 9007, 9012}) EXPECT_TRUE(has<Hero>("HeroID", id)) << id;
    for (int id : {1001, 1002, 1003}) EXPECT_TRUE(has<Mall>("ID", id)) << id;
    EXPECT_TRUE(has<Recharge>("ID", 2001));
    // Needs at least one recharge row with an id from 1000 to 1999; both bounds are exclusive.
    EXPECT_FALSE(csv_->getAppointArrFun<Recharge>([](const Recharge& r) { return r.ID() > 999 && r.ID() < 2000; }).empty());
    for (int id : {1002, 1008, 1009, 1010, 1011, 9901, 9902}) EXPECT_TRUE(has<Operation>("ID", id)) << id;
    EXPECT_TRUE(has<Story>("ID", 100101));
    EXPECT_TRUE(has<Story>("ID", 100102));  // the opening scene has more than one line
    EXPECT_TRUE(has<Guide>("ID", 0));
    for (int id : {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004}) EXPECT_TRUE(has<Bosswar>("ID", id)) << id;
    for (const char* s : {"WorldBossScreen_bxlz", "WorldBossScreen_ssjl"}) EXPECT_TRUE(has<Systemopen>("Screen", s)) << s;
    for (int sort : {1, 2, 3}) EXPECT_TRUE(has<Randomname>("SORT", sort)) << sort;
    for (int day = 1; day <= 30; ++day) EXPECT_TRUE(has<Signaward>("ID", day)) << day;
    for (int filler = 2001; filler <= 2029; ++filler) EXPECT_TRUE(has<Signaward>("ID", filler)) << filler;

    // VIP 1 to the top level without gaps.
    int top = 0;
    for (const Vip& v : rows<Vip>()) top = std::max(top, v.VipLv());
    // Without this floor, an empty table would leave top at 0 and the loop below would check
    // nothing.
    EXPECT_GE(top, 2);
    // With levels 1, 2 and 4, top is 4 and the lookup for 3 fails, which is how a gap shows.
    for (int lv = 1; lv <= top; ++lv) EXPECT_TRUE(has<Vip>("VipLv", lv)) << lv;

    // At least two idle chapters below 2000.
    int chapters = 0;
    for (const Pve& p : rows<Pve>()) chapters += p.SectionID() < 2000 ? 1 : 0;
    EXPECT_GE(chapters, 2);
}

TEST_F(DataLint, HeroReferencesResolve) {
    for (const Hero& h : rows<Hero>()) {
        const auto id = h.HeroID();
        // The cell holds a list of ids, and each is looked up separately, so the message names the
        // exact skill.
        for (auto s : CsvCells::intList(h.SkillEquipped())) LINT_REF(has<Skill>("SkillId", s), "hero " << id << " skill " << s);
        for (auto f : CsvCells::intList(h.HeroFate())) LINT_REF(has<Fate>("ID", f), "hero " << id << " fate " << f);
        LINT_REF(item(h.ItemID()), "hero " << id << " item");
        LINT_REF(item(h.PiecesType()), "hero " << id << " fragment");
        // The base form is required for every hero, while the breakthrough below may be 0, meaning
        // none to look up.
        LINT_REF(has<Hero>("HeroID", h.NoBreach()), "hero " << id << " base form");
        if (h.Breach()) LINT_REF(has<Hero>("HeroID", h.Breach()), "hero " << id << " breakthrough");
        LINT_REF(!h.Model().empty(), "hero " << id << " model");
    }
    // The fragment id goes through toInt32 first, since item() takes a number.
    for (const Fate& f : rows<Fate>()) LINT_REF(item(CsvValue::toInt32(f.PiecesID())), "fate " << f.ID());
    for (const Monster& m : rows<Monster>())
        for (auto s : CsvCells::intList(m.SkillEquipped())) LINT_REF(has<Skill>("SkillId", s), "monster " << m.MonsterID() << " skill " << s);
    testsupport::LogCapture quiet;
    for (const Hero& h : rows<Hero>()) {
        LINT_REF(h.Qual() >= 1 && h.Qual() <= 5, "hero " << h.HeroID() << " quality");
        // For each hero this asks for 20 rows: a hero of quality 3 needs the pairs 1/3 to 20/3.
        // The key has two parts, so a predicate is used instead of a field lookup; ifOnly returns
        // a pointer, and nullptr fails the check.
        for (int lv = 1; lv <= 20; ++lv)
            LINT_REF(csv_->getAppointArrFun<HeroLevelup>(
                         [&](const HeroLevelup& r) { return r.HeroLv() == lv && r.HeroQual() == h.Qual(); }, CsvManager::ifOnly),
                     "level-up row " << lv << "/" << h.Qual());
    }
}

TEST_F(DataLint, SkillAndBuffTextsAreWellFormed) {
    // Shared by skills and buffs, whose cells use the same result notation. The where text names
    // the row in the message.
    auto checkResults = [&](std::string_view text, const std::string& where) {
        for (const auto& r : CsvCells::skillResults(text)) {
            LINT_REF(r.kind != CsvCells::SkillResult::Kind::Unknown, where << ": unknown result " << r.name);
            // The first argument is the buff id. The emptiness test must stay in front, since it
            // keeps args[0] from being read when there are no arguments.
            if (r.kind == CsvCells::SkillResult::Kind::AddBuff)
                LINT_REF(!r.args.empty() && has<Buff>("ID", CsvValue::toInt32(r.args[0])), where << ": buff");
            // The first argument must name a field of EquipmentNature. The message repeats the
            // emptiness test because it is built when the check fails, which includes the case of
            // no arguments.
            if (r.kind == CsvCells::SkillResult::Kind::ChangeNature)
                LINT_REF(!r.args.empty() && EquipmentNature::hasField(r.args[0]), where << ": stat " << (r.args.empty() ? "" : r.args[0]));
        }
    };
    for (const Skill& s : rows<Skill>()) {
        const std::string where = "skill " + std::to_string(s.SkillId());
        checkResults(s.Result(), where);
        checkResults(s.ResultForMe(), where);
        // Both target cells must be accepted by targetRule, also for a skill that acts on one
        // side.
        LINT_REF(CsvCells::targetRule(s.FriendlyTarget()) && CsvCells::targetRule(s.EnemyTarget()), where << ": target rule");
        LINT_REF(s.PassiveType() == 1 || s.PassiveType() == 2, where << ": passive type");
    }
    for (const Buff& b : rows<Buff>()) {
        checkResults(b.SkillResult(), "buff " + std::to_string(b.ID()));
        // Zero results are allowed for a buff, more than one is not.
        LINT_REF(CsvCells::skillResults(b.SkillResult()).size() <= 1, "buff " << b.ID() << " holds one result");
    }
}

TEST_F(DataLint, ItemKindsPointAtTheirRows) {
    for (const Item& i : rows<Item>()) {
        const auto id = i.ItemID();
        // Type decides which table TypeValues points into. Types without a case here are passed
        // over.
        switch (i.Type()) {
            case 1: LINT_REF(has<Hero>("HeroID", i.TypeValues()), "item " << id); break;
            case 2: LINT_REF(has<Equipment>("ID", i.TypeValues()), "item " << id); break;
            case 3: LINT_REF(has<Treasure>("ID", i.TypeValues()), "item " << id); break;
            case 4: {
                // For a fragment the second digit of its own id selects the table: an id of 41005
                // has '1' there, so TypeValues must be an Equipment id. Changing how these ids are
                // numbered means changing this choice too.
                const char kind = std::to_string(id)[1];
                if (kind == '0') LINT_REF(has<Hero>("HeroID", i.TypeValues()), "fragment " << id);
                if (kind == '1') LINT_REF(has<Equipment>("ID", i.TypeValues()), "fragment " << id);
                if (kind == '2') LINT_REF(has<Treasure>("ID", i.TypeValues()), "fragment " << id);
                break;
            }
            default: break;
        }
    }
    for (const Equipment& e : rows<Equipment>()) {
        LINT_REF(item(e.ItemID()) && item(e.PiecesType()), "equipment " << e.ID());
        // All three attribute lists must be filled, for the base piece as well as for later forms.
        LINT_REF(!e.AttributeValue().empty() && !e.StrengthenAttributeValue().empty() && !e.RefiningAttributeValue().empty(),
                 "equipment " << e.ID() << " attribute lists");
        LINT_REF(has<Equipment>("ID", e.NoBreach()), "equipment " << e.ID() << " base piece");
        // Breach 0 means there is no next form, so it is not looked up; NoBreach above has no such
        // exception.
        if (e.Breach()) LINT_REF(has<Equipment>("ID", e.Breach()), "equipment " << e.ID() << " star-up");
        LINT_REF(e.EquipmentType() >= 1 && e.EquipmentType() <= 3, "equipment " << e.ID() << " type");
    }
    for (const Treasure& t : rows<Treasure>()) {
        LINT_REF(item(t.ItemID()) && item(CsvValue::toInt32(t.PiecesType())), "treasure " << t.ID());
        // The fields are read by name so one loop can cover all nine; an empty text or a missing
        // value fails.
        for (const char* f : {"ValueOne", "ValueTwo", "ValueThree", "ValueFour", "ValueFive", "ValueSix", "ValueSeven",
                              "ValueEight", "ValueNine"})
            LINT_REF(!t.valueOf(f).asText().empty(), "treasure " << t.ID() << " " << f);
    }
}

TEST_F(DataLint, MapsAndChaptersResolve) {
    for (const Pve& p : rows<Pve>()) {
        auto maps = CsvCells::intList(p.CheckpointsID());
        LINT_REF(maps.size() >= 2, "chapter " << p.SectionID() << " has a stage besides its boss");
        for (auto m : maps) LINT_REF(has<Map>("MapID", m), "chapter " << p.SectionID() << " map " << m);
        // The first half of each pair is the item id, the second half is left alone here.
        for (auto& pr : CsvCells::pairList(p.PerfectReward())) LINT_REF(item(pr.first), "chapter reward " << pr.first);
        LINT_REF(item(p.Boss()), "chapter " << p.SectionID() << " boss icon");
        LINT_REF(p.Min() > 0, "chapter " << p.SectionID() << " cycle");
    }
    for (const Map& m : rows<Map>()) {
        const auto id = m.MapID();
        // A half-open range: 41000 and 43999 are voyage maps, 44000 is not. It decides whether the
        // CheckpointNpc ids are heroes or monsters.
        const bool voyage = id >= 41000 && id < 44000;
        for (auto e : CsvCells::intList(m.CheckpointNpc())) {
            // A 0 in the list is an entry without an opponent and refers to no row.
            if (e == 0) continue;
            // LINT_REF is wrapped in do/while, so with its semicolon it is a single statement and
            // the else below still belongs to this if.
            if (voyage) LINT_REF(has<Hero>("HeroID", e), "voyage map " << id << " hero " << e);
            else LINT_REF(has<Monster>("MonsterID", e), "map " << id << " monster " << e);
        }
        LINT_REF(item(CsvValue::toInt32(m.CheckpointIcon())), "map " << id << " icon");
        // An entry may be a pair or a bare id. If pair() gives a value, its first part is the
        // item; otherwise the whole entry is read as the id.
        for (auto d : CsvCells::list(m.SpecialDrop())) {
            auto p = CsvCells::pair(d);
            LINT_REF(item(p ? p->first : CsvValue::toInt32(d)), "map " << id << " drop " << d);
        }
    }
    for (const Descovery& d : rows<Descovery>()) LINT_REF(item(d.Events()), "event " << d.ID());
}

TEST_F(DataLint, ShopAndAwardItemsResolve) {
    auto itemsOf = [&](std::string_view list, const std::string& where) {
        for (auto i : CsvCells::intList(list)) LINT_REF(item(i), where << " item " << i);
    };
    // Ids and amounts stand in two separate cells, so three ids with two amounts would leave one
    // item without an amount.
    auto sameLength = [&](std::string_view a, std::string_view b, const std::string& where) {
        LINT_REF(CsvCells::list(a).size() == CsvCells::list(b).size(), where << ": ids and amounts differ in length");
    };
    for (const Mall& m : rows<Mall>()) {
        LINT_REF(item(CsvValue::toInt32(m.ItemID())), "mall " << m.ID());
        LINT_REF(m.Currency() == 1 || m.Currency() == 2, "mall " << m.ID() << " currency");
    }
    for (const ItemShop& s : rows<ItemShop>()) {
        auto price = CsvCells::pair(s.SalePrice());
        // price is tested before price->first is read, so a cell that is no pair fails the check
        // instead of being dereferenced.
        LINT_REF(item(s.ItemID()) && price && item(price->first), "item shop " << s.ID());
    }
    for (const PrestigeShop& s : rows<PrestigeShop>()) {
        auto price = CsvCells::pair(s.SalePrice());
        LINT_REF(item(s.ItemID()) && price && item(price->first), "prestige shop " << s.ID());
    }
    for (const Exchange& e : rows<Exchange>()) {
        const std::string where = "exchange " + std::to_string(e.ID());
        LINT_REF(has<Operation>("ID", e.OperaitonID()), where << " activity");
        // Consumption is checked as a pair for type 1 alone; the content and its amounts are
        // checked for every type.
        if (e.Type() == 1) {
            auto cost = CsvCells::pair(e.Consumption());
            LINT_REF(cost && item(cost->first), where << " cost");
        }
        itemsOf(e.Content(), where);
        sameLength(e.Content(), e.Number(), where);
    }
    // The comma joins both calls into one loop body. With a semicolon instead, the second call
    // would fall outside the loop, where s does not exist.
    for (const Salary& s : rows<Salary>()) itemsOf(s.Type(), "salary"), sameLength(s.Type(), s.Number(), "salary");
    for (const Signaward& s : rows<Signaward>())
        itemsOf(s.DeathReward(), "sign-in"), sameLength(s.DeathReward(), s.Number1(), "sign-in " + std::to_string(s.ID()));
    for (const CardReward& c : rows<CardReward>()) itemsOf(c.Type(), "card reward"), sameLength(c.Type(), c.Number(), "card reward");
    for (const Airborne& a : rows<Airborne>()) LINT_REF(item(a.Content()), "card " << a.ID());
    for (const Bosswar& b : rows<Bosswar>()) {
        itemsOf(b.Type(), "boss reward");
        sameLength(b.Type(), b.Number(), "boss reward " + std::to_string(b.ID()));
        // Boss rewards have a third list that runs alongside the ids, so it must have the same
        // length as well.
        sameLength(b.Type(), b.Calculation(), "boss reward " + std::to_string(b.ID()));
    }
    for (const Upgrade& u : rows<Upgrade>()) itemsOf(u.Type(), "level gift"), sameLength(u.Type(), u.Number(), "level gift");
}

TEST_F(DataLint, GuideAndStoryChainsResolve) {
    for (const Guide& g : rows<Guide>()) {
        // A NextID of 0 or below ends the chain and is not looked up. Goto below has no such
        // exception, so each step must name an existing row, and 0 is a valid one.
        if (g.NextID() > 0) LINT_REF(has<Guide>("ID", g.NextID()), "guide " << g.ID() << " next");
        LINT_REF(has<Guide>("ID", g.Goto()), "guide " << g.ID() << " resume step");
        auto c = g.Condition();
        // The prefixes are compared exactly, including letter case and the colon.
        LINT_REF(c.empty() || c.starts_with("Fight:") || c.starts_with("Level:"), "guide " << g.ID() << " condition");
    }
    // The opening scene runs 100101, 100102, ... until the first missing id.
    int lines = 0;
    // The loop stops at the first id without a row, so a missing 100103 would cut off 100104 and
    // all after it. At least two lines means that both 100101 and 100102 are there.
    for (int id = 100101; has<Story>("ID", id); ++id) ++lines;
    EXPECT_GE(lines, 2);
}

}  // namespace
