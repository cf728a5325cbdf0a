// The combat views of heroes, equipment and treasures against small hand-written tables:
// stats, fates, fight value, previews, costs, texts and the re-reading of a changed id.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/api/FieldValue.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

using HeroIds = HeroFightInfo::HeroIds;

// Hero 9001 is the growth of the worked example (ATK 100 + 10/level + 2/class, HP 1000 +
// 100/level + 20/class, nothing else), quality 4, breaking through into 9101; 9002 adds
// CriticalChance 50 and Armor 100; 9005 is 9001 at quality 5; 9006 carries three fates and
// 9007 a fate on HP; 9003 is a plain teammate and 9004 shows three fates.
constexpr const char* kHeroes =
    "c\r\nt\r\n"
    "HeroID,HeroName,Qual,HeroFate,InitialHP,LevelupHP,ClassupHP,InitialATK,LevelupATK,ClassupATK,Armor,"
    "CriticalChance,ItemID,Breach,NoBreach\r\n"
    "9001,甲,4,1,1000,100,20,100,10,2,0,0,11001,9101,9001\r\n"
    "9002,乙,4,1,1000,100,20,100,10,2,100,50,11002,0,9002\r\n"
    "9003,丙,3,0,500,50,10,50,5,1,0,0,11003,0,9003\r\n"
    "9004,丁,3,1$2$3,500,50,10,50,5,1,0,0,11004,0,9004\r\n"
    "9005,戊,5,0,1000,100,20,100,10,2,0,0,11005,9101,9005\r\n"
    "9006,己,4,2$3$4$99,1000,100,20,100,10,2,0,0,11006,0,9006\r\n"
    "9007,庚,4,5,1000,100,20,100,10,2,0,0,11007,0,9007\r\n"
    "9101,甲·破,5,1,2000,200,40,200,20,4,0,0,11011,0,9001\r\n";
// Fate 1 needs the base item of piece 1001 (20101), 2 the base-form item of 9001 (11001),
// 3 and 4 9006's own item, 5 the item of treasure 2001; 4 raises stat 3, which no formula
// multiplies.
constexpr const char* kFates =
    "c\r\nt\r\nID,NameOfFate,BonusTypes,BonusResult,PiecesID\r\n"
    "1,剑心,1,25,20101\r\n2,同袍,1,10,11001\r\n3,自强,1,15,11006\r\n4,破甲,3,50,11006\r\n5,护宝,2,20,30101\r\n";
// 1002 is the next star of 1001 (its base piece is 1001); 1101-1105 have items of quality 1-5.
constexpr const char* kEquipment =
    "c\r\nt\r\nID,EquipmentType,AttributeValue,StrengthenAttributeValue,RefiningAttributeValue,ItemID,NoBreach,Breach\r\n"
    "1001,1,1~100,1~10,1~2,20101,1001,1002\r\n"
    "1002,3,1~100$2~500,1~10$2~50,1~2$2~10,20102,1001,0\r\n"
    "1101,1,1~1,,,20001,1101,0\r\n1102,1,1~1,,,20002,1102,0\r\n1103,1,1~1,,,20003,1103,0\r\n"
    "1104,1,1~1,,,20004,1104,0\r\n1105,1,1~1,,,20005,1105,0\r\n";
// 2001: base ATK 100; class 2 (1,50),(2,300); class 3 (1,60),(2,350); class 4 lacks HP.
constexpr const char* kTreasures =
    "c\r\nt\r\nID,AttributeValue,ValueOne,ValueTwo,ValueThree,ValueFour,ItemID\r\n"
    "2001,1~100,1~10$2~100,1~50$2~300,1~60$2~350,1~70,30101\r\n"
    "2002,2~300$4~5,1~10,1~20,1~30,1~40,30102\r\n";
constexpr const char* kItems =
    "c\r\nt\r\nItemID,Qual\r\n20101,1\r\n20102,3\r\n30101,5\r\n30102,4\r\n"
    "20001,1\r\n20002,2\r\n20003,3\r\n20004,4\r\n20005,5\r\n";

// A record as read from the server, its fields in wire order.
template <class R>
std::shared_ptr<R> record(std::initializer_list<std::int32_t> values, bool fromServer = true) {
    auto r = std::make_shared<R>();
    int field = 1;
    for (auto v : values) r->SetValue(field++, v);
    r->isFromServer = fromServer;
    return r;
}
std::shared_ptr<SHeroInfoToClient> heroRecord(int id, int pos, int level, int cls, bool fromServer = true) {
    return record<SHeroInfoToClient>({id, pos, level, cls}, fromServer);
}

class CombatViews : public ::testing::Test {
protected:
    void SetUp() override {
        csv.analysisCsv("Hero", kHeroes);
        csv.analysisCsv("Fate", kFates);
        csv.analysisCsv("Equipment", kEquipment);
        csv.analysisCsv("Treasure", kTreasures);
        csv.analysisCsv("Item", kItems);
        user.setTables(&csv);
    }
    std::shared_ptr<EquipmentFightInfo> piece(int id, int level, int cls, int pos = 0) {
        return std::make_shared<EquipmentFightInfo>(record<SEquipmentInfoToClient>({id, pos, level, cls}), &csv);
    }
    std::shared_ptr<TreasureFightInfo> treasure(int id, int cls, int exp = 0) {
        return std::make_shared<TreasureFightInfo>(record<STreasureInfoToClient>({id, 0, cls, exp}), &csv);
    }
    const Hero& heroRow(int id) { return *csv.getAppointData<Hero>("HeroID", id); }

    CsvManager csv;
    UserData user;
};

TEST_F(CombatViews, HeroStatsFatesAndFightValue) {
    struct Case {
        const char* what;
        int heroID, pos, level, cls;
        bool fromServer;
        std::vector<int> pieces;  // equipment ids worn at level 5, class 3
        std::vector<int> treasures;  // treasure ids worn at class 2
        std::optional<HeroIds> team;
        int atk, hp, fightValue, armorPen;
    };
    const Case cases[] = {
        // (100 + 8 x 16) x 1.25 + 228 = 513; 1000 + 8 x 160 = 2280; 513 x 0.17 + 2280 x 0.047.
        {"worked example: a fate of 25 on ATK and one piece of 228", 9001, 0, 5, 3, true, {1001}, {}, HeroIds{}, 513, 2280,
         194, 0},
        {"the same with CriticalChance 50 and Armor 100", 9002, 0, 5, 3, true, {1001}, {}, HeroIds{}, 513, 2280, 277, 0},
        {"the same hero in slot 6: no fate", 9001, 6, 5, 3, true, {1001}, {}, HeroIds{}, 456, 2280, 184, 0},
        {"a record the client made: no fate", 9001, 0, 5, 3, false, {1001}, {}, HeroIds{}, 456, 2280, 184, 0},
        {"level 0, class 0: three levels of growth", 9001, 0, 0, 0, true, {}, {}, HeroIds{}, 130, 1300, 83, 0},
        // Fates 2 (+10) and 3 (+15): x 1.25 before the gear; fate 4 on stat 3 changes nothing.
        {"two fates on ATK from the team, one on stat 3", 9006, 0, 5, 3, true, {1001}, {}, HeroIds{9101, 9006}, 513, 2280,
         194, 0},
        {"own base item only: x 1.15", 9006, 0, 5, 3, true, {1001}, {}, HeroIds{9006}, 490, 2280, 190, 0},
        // A breakthrough teammate counts by the item of its base form (9001's 11001).
        {"a broken-through teammate: x 1.1", 9006, 0, 5, 3, true, {1001}, {}, HeroIds{9101}, 478, 2280, 188, 0},
        {"a fate on HP from the hero's treasure", 9007, 0, 5, 3, true, {}, {2001}, HeroIds{}, 378, 3036, 206, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroFightInfo::EquipmentViews pieces;
        for (int id : c.pieces) pieces.push_back(piece(id, 5, 3));
        HeroFightInfo::TreasureViews treasures;
        for (int id : c.treasures) treasures.push_back(treasure(id, 2));
        HeroFightInfo view(heroRecord(c.heroID, c.pos, c.level, c.cls, c.fromServer), pieces, treasures, c.team, &csv,
                           &user);
        EXPECT_EQ(view.ATK(), c.atk);
        EXPECT_EQ(view.HP(), c.hp);
        EXPECT_EQ(view.FightValue(), c.fightValue);
        EXPECT_EQ(view.ArmorPen(), c.armorPen);
        EXPECT_EQ(view.GetValue(1), c.atk);
        const HeroInfoBuf buf(&view);
        EXPECT_EQ(buf.FightValue, c.fightValue);
        EXPECT_EQ(buf.at(1), c.atk);
        EXPECT_EQ(buf.at(2), c.hp);
    }
}

TEST_F(CombatViews, OtherStatsAreTheRowPlusTheGearAndOnlyIds1To14HaveAValue) {
    HeroFightInfo view(heroRecord(9002, 0, 5, 3), HeroFightInfo::EquipmentViews{piece(1002, 0, 0)},
                       HeroFightInfo::TreasureViews{treasure(2002, 1)}, HeroIds{}, &csv, &user);
    EXPECT_EQ(view.Armor(), 105);          // 100 from the row, 5 from the treasure
    EXPECT_EQ(view.CriticalChance(), 50);  // no gear on it
    EXPECT_EQ(view.GetValue(0), std::nullopt);
    EXPECT_EQ(view.GetValue(15), std::nullopt);
    // HP: the row's growth, the piece's 500 + 3 x 50 and the treasure's 300.
    EXPECT_EQ(view.HP(), 2280 + 650 + 300);
    const HeroInfoBuf buf(&view);
    EXPECT_EQ(buf.Armor, 105);
    EXPECT_EQ(buf.at(4), 105);
    EXPECT_EQ(HeroInfoBuf(nullptr), HeroInfoBuf());
    for (int i = 0; i < HeroInfoBuf::kValues; ++i) EXPECT_EQ(HeroInfoBuf().at(i), 0);
}

TEST_F(CombatViews, FatesThroughTheStoreFollowTheLineUpWhenTheViewIsBuilt) {
    // 9006's fate 3 needs its own item: active in the line-up, not in slot 6, not unowned.
    auto hero = heroRecord(9006, 0, 5, 3);
    user.setHeroInfo({hero});
    auto active = [](const HeroFightInfo& v) {
        std::vector<std::int32_t> ids;
        for (const FateType& f : v.fateTypes)
            if (f.type) ids.push_back(f.fate->ID());
        return ids;
    };
    auto inLineUp = user.getHeroFromPos(0);
    EXPECT_EQ(active(*inLineUp), (std::vector<std::int32_t>{3, 4}));
    ASSERT_EQ(inLineUp->fateTypes.size(), 3u);  // the part without a Fate row is skipped
    hero->dwPos = 6;
    EXPECT_TRUE(active(*user.getHeroFromPos(6)).empty());
    EXPECT_EQ(active(*inLineUp), (std::vector<std::int32_t>{3, 4}));  // fixed when built
    EXPECT_TRUE(active(*HeroFightInfo::creatFromHero(heroRow(9006), std::nullopt, &csv, &user)).empty());
    // Back into the line-up: the old view keeps what it had, a new one sees the fates.
    auto outside = user.getHeroFromPos(6);
    hero->dwPos = 2;
    EXPECT_TRUE(active(*outside).empty());
    EXPECT_EQ(active(*user.getHeroFromPos(2)), (std::vector<std::int32_t>{3, 4}));
}

TEST_F(CombatViews, UnownedAndEmptyHeroViews) {
    auto unowned = HeroFightInfo::creatFromHero(heroRow(9001), std::nullopt, &csv, &user);
    EXPECT_EQ(unowned->ATK(), 130);
    EXPECT_EQ(unowned->sHeroInfoToClient->dwLevel, 0);
    EXPECT_FALSE(unowned->sHeroInfoToClient->isFromServer);
    EXPECT_FALSE(unowned->equipmentFightInfos.has_value());
    auto empty = HeroFightInfo::creatTempEmpty(&csv, &user);
    EXPECT_EQ(empty->type, HeroFightInfo::TYPE_EMPTY);
    EXPECT_EQ(empty->HeroID(), 0);
    EXPECT_EQ(unowned->type, HeroFightInfo::TYPE_NORMAL);
    // A hero id without a row: an empty row, no fates, the gear still counts.
    testsupport::LogCapture logs;
    HeroFightInfo missing(heroRecord(9999, 0, 5, 3), HeroFightInfo::EquipmentViews{piece(1001, 5, 3)}, std::nullopt,
                          std::nullopt, &csv, &user);
    EXPECT_TRUE(missing.fateTypes.empty());
    EXPECT_TRUE(missing.itemIds.empty());
    EXPECT_EQ(missing.ATK(), 228);
    EXPECT_EQ(missing.HP(), 0);
    EXPECT_EQ(logs.count("Csv"), 1u);
    (void)missing.ATK();
    EXPECT_EQ(logs.count("Csv"), 1u) << "a missing row is looked up once, not on every read";
}

TEST_F(CombatViews, PreviewsAndTheBreakthroughRule) {
    struct Case {
        const char* what;
        int heroID, level, cls;
        int dLevel, dClass;
        bool relative;
        int atk, hp;
    };
    const Case cases[] = {
        {"the level-up screen: two levels more", 9001, 5, 3, 2, 0, true, 100 + 10 * 16, 1000 + 10 * 160},
        {"class 8 to 9 keeps the row", 9001, 5, 8, 0, 1, true, 100 + 8 * 28, 1000 + 8 * 280},
        {"class 9 to 10 of quality 4: the Breach row at class 0", 9001, 5, 9, 0, 1, true, 200 + 8 * 20, 2000 + 8 * 200},
        {"class 9 to 10 of quality 5: its own row at class 10", 9005, 5, 9, 0, 1, true, 100 + 8 * 30, 1000 + 8 * 300},
        {"not relative: the level and class as given", 9001, 40, 9, 10, 2, false, 100 + 13 * 14, 1000 + 13 * 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroFightInfo view(heroRecord(c.heroID, 0, c.level, c.cls), std::nullopt, std::nullopt, HeroIds{}, &csv, &user);
        EXPECT_EQ(view.GetATK(c.dLevel, c.dClass, c.relative), c.atk);
        EXPECT_EQ(view.GetHP(c.dLevel, c.dClass, c.relative), c.hp);
    }
    // A preview keeps the view's fates and gear: (100 + 9 x 16) x 1.25 + 228.
    HeroFightInfo geared(heroRecord(9001, 0, 5, 3), HeroFightInfo::EquipmentViews{piece(1001, 5, 3)}, std::nullopt,
                         HeroIds{}, &csv, &user);
    EXPECT_EQ(geared.GetATK(1, 0, true), 533);
    EXPECT_DOUBLE_EQ(geared.getFate(1), 1.25);
    EXPECT_DOUBLE_EQ(geared.getFate(2), 1.0);
}

TEST_F(CombatViews, AdvanceCostFateTextNatureTextsAndABreakthroughInPlace) {
    auto own = heroRecord(9001, 0, 5, 2);
    HeroFightInfo view(own, std::nullopt, std::nullopt, HeroIds{}, &csv, &user);
    struct Cost {
        int quality, coins;
    };
    for (const Cost c : {Cost{1, 600}, Cost{2, 1800}, Cost{3, 9000}, Cost{4, 18000}, Cost{5, 54000}, Cost{0, 0}}) {
        SCOPED_TRACE(c.quality);
        Hero row;
        row.setText("Qual", std::to_string(c.quality));
        view.setHero(&row);
        EXPECT_EQ(view.getAdvancedHeroMoney(), c.coins);
    }
    view.setHero(&heroRow(9001));
    EXPECT_EQ(view.getNature(), "攻击力：<br>血量：");
    EXPECT_EQ(view.getNatureValue(), "212<br>2120");

    // Three fates: the first active (its item is the teammate's base item), two a line.
    HeroFightInfo three(heroRecord(9004, 1, 1, 0), std::nullopt, std::nullopt, HeroIds{9101}, &csv, &user);
    ASSERT_EQ(three.fateTypes.size(), 3u);
    EXPECT_EQ(three.getFateString(),
              "<font family=@FONTNAME color='#808080'>【剑心】</font>      "
              "<font family=@FONTNAME color='#FFFFFF'>【同袍】</font><br>"
              "<font family=@FONTNAME color='#808080'>【自强】</font>      ");

    // A breakthrough changes the record's hero id in place: the next read uses the new row.
    own->dwHeroID = 9101;
    EXPECT_EQ(view.hero()->HeroID(), 9101);
    EXPECT_EQ(view.ATK(), 200 + 8 * (20 + 4 * 2));
}

TEST_F(CombatViews, EquipmentValuesPreviewsAndCosts) {
    auto p = piece(1001, 5, 3);
    EXPECT_EQ(p->getValue(1), 228);                   // 100 + 8 x (10 + 2 x 3)
    EXPECT_EQ(p->getAddValue(1, 0, 1, true), 244);    // 100 + 8 x (10 + 2 x 4)
    EXPECT_EQ(p->getAddValue(1, 2, 0), 150);          // not relative: 100 + 5 x 10
    EXPECT_EQ(p->getValue(2), 0);
    EXPECT_EQ(p->getValue(0), 0);
    EXPECT_EQ(p->getValue(15), 0);
    EXPECT_EQ(p->getLevelUpEquipMoney(10, 4), 1650);
    EXPECT_EQ(p->getLevelUpEquipMoney(), 30 * 5);  // its own level 5 and quality 1
    for (int q = 1; q <= 5; ++q) EXPECT_EQ(p->getLevelUpEquipMoney(0, q), 0) << q;
    EXPECT_EQ(p->getLevelUpEquipMoney(10, 6), 0);

    // The strengthening level the coins spent at quality 1 buy at quality 2: a sum past
    // them is one level less, a sum equal to them that level.
    struct Next {
        int level, result;
    };
    for (const Next n : {Next{0, 0}, Next{1, 0}, Next{2, 0}, Next{3, 1}, Next{10, 7}, Next{2000000000, 0}}) {
        SCOPED_TRACE(n.level);
        p->sEquipmentInfoToClient->dwLevel = n.level;
        EXPECT_EQ(p->getNextQualLevelUp(), n.result);
    }
    auto top = piece(1105, 10, 0);
    EXPECT_EQ(top->getNextQualLevelUp(), 0);  // quality 5 has no next quality

    struct Refine {
        int equipmentID, cls, coins;
    };
    for (const Refine r : {Refine{1101, 2, 300}, Refine{1102, 2, 900}, Refine{1103, 0, 90000}, Refine{1104, 0, 180000},
                           Refine{1105, 1, 576000}, Refine{9999, 1, 0}}) {
        SCOPED_TRACE(r.equipmentID);
        testsupport::LogCapture quiet;
        EXPECT_EQ(piece(r.equipmentID, 0, r.cls)->getAdvancedEquipMoney(), r.coins);
    }
}

TEST_F(CombatViews, EquipmentTextsEmptyViewsAndAnAdvanceInPlace) {
    auto p = EquipmentFightInfo::creatFromEquip(*csv.getAppointData<Equipment>("ID", 1002), &csv);
    EXPECT_EQ(p->getNature(), "攻击力：<br>血量：");
    EXPECT_EQ(p->getNatureValue(), "130<br>650");
    EXPECT_EQ(p->strengthenAttribute(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(p->strengthenAttributeNature(), (std::vector<std::int32_t>{10, 50}));
    EXPECT_EQ(p->refiningAttributeNature(), (std::vector<std::int32_t>{2, 10}));
    p->update();
    EXPECT_EQ(p->getValue(2), 650);

    // An advance changes the record's id in place: rows and stats come from the new row.
    auto worn = piece(1001, 5, 3);
    EXPECT_EQ(worn->getValue(2), 0);
    worn->sEquipmentInfoToClient->dwEquipmentID = 1002;
    EXPECT_EQ(worn->getValue(2), 500 + 8 * (50 + 10 * 3));
    EXPECT_EQ(worn->item()->ItemID(), 20102);
    EXPECT_EQ(worn->equipment()->ID(), 1002);

    testsupport::LogCapture logs;
    auto none = piece(9999, 5, 3);
    EXPECT_FALSE(none->hasRow());
    for (int s = 1; s <= 14; ++s) EXPECT_EQ(none->getValue(s), 0);
    EXPECT_EQ(logs.count("Csv"), 1u);
    auto empty = EquipmentFightInfo::creatTempEmpty(&csv);
    EXPECT_EQ(empty->type, EquipmentFightInfo::TYPE_EMPTY);
    EXPECT_EQ(empty->getValue(1), 0);
    EXPECT_EQ(logs.count("Csv"), 1u);
}

TEST_F(CombatViews, TreasureValuesPreviewsExperienceAndRefiningAgain) {
    auto t = treasure(2001, 2, 33);
    EXPECT_EQ(t->getValue(1), 150);
    EXPECT_EQ(t->getValue(2), 300);
    EXPECT_EQ(t->getAddValue(1, 1, true), 160);  // the ValueThree pairs
    EXPECT_EQ(t->getAddValue(2, 1, true), 350);
    EXPECT_EQ(t->getAddValue(1, 4), 170);  // not relative: class 4
    EXPECT_EQ(t->refiningAttribute(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(t->getNature(), "攻击力：");
    EXPECT_EQ(t->getNatureValue(), "150");

    // Class 0: no bonus and no refining stats, so previews are the base values.
    auto fresh = TreasureFightInfo::creatFromEquip(*csv.getAppointData<Treasure>("ID", 2001), &csv);
    EXPECT_TRUE(fresh->refiningAttribute().empty());
    EXPECT_EQ(fresh->getValue(1), 100);
    EXPECT_EQ(fresh->getAddValue(1, 3), 100);

    // A refining step, then update: the bonus is the new class column alone; HP, which
    // class 4 lacks, keeps nothing of class 3.
    t->sTquipmentInfoToClient->dwClass = 3;
    EXPECT_EQ(t->getValue(1), 150) << "until update the view keeps the bonus it parsed";
    t->update();
    EXPECT_EQ(t->getValue(1), 160);
    EXPECT_EQ(t->getValue(2), 350);
    t->sTquipmentInfoToClient->dwClass = 4;
    t->update();
    EXPECT_EQ(t->getValue(1), 170);
    EXPECT_EQ(t->getValue(2), 0);
    EXPECT_EQ(t->refiningAttribute(), (std::vector<std::int32_t>{1}));

    struct Exp {
        int treasureID, cls;
        const char* text;
    };
    for (const Exp e : {Exp{2001, 4, "33/210"}, Exp{2001, 10, "33/满级"}, Exp{2002, 0, "33/20"}, Exp{2002, 9, "33/350"}}) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(treasure(e.treasureID, e.cls, 33)->expText(), e.text);
    }
    EXPECT_EQ(TreasureFightInfo::upExpAt(3, 1), "50");  // the nearest row, quality 4
    EXPECT_EQ(TreasureFightInfo::upExpAt(6, 1), "75");
    EXPECT_EQ(TreasureFightInfo::upExpAt(5, 11), "");

    testsupport::LogCapture logs;
    auto none = treasure(9999, 2);
    EXPECT_FALSE(none->hasRow());
    EXPECT_EQ(none->getValue(1), 0);
    EXPECT_EQ(TreasureFightInfo::creatTempEmpty(&csv)->type, TreasureFightInfo::TYPE_EMPTY);
    EXPECT_EQ(logs.count("Csv"), 1u);
}

}  // namespace
