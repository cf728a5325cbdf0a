// The idle battle's report text, from drop lists to the dialog body.
#include <gtest/gtest.h>

#include "game/manager/CsvManager.h"
#include "game/model/networkData/UserData.h"
#include "game/share/FightReport.h"

using namespace game;

namespace {

// The rows are chosen to meet in pairs: 60003 and 60004 share quality 3 and type 6, so their
// counts merge, while 61004 and 59001 share type 5 and differ by the id's first digits. 60009 has
// a quality outside the accepted range. Changing a quality or type here changes the expected texts
// below.
constexpr const char* kItems =
    "c\r\nt\r\nItemID,Qual,Name,Type,TypeValues,SmallItemIcon,ItemIcon,TipsIcon,Describe,WhereType,WhereValues\r\n"
    "60003,3,钥匙,6,0,0,0,0,0,0,0\r\n"
    "60004,3,星辉石,6,0,0,0,0,0,0,0\r\n"
    "61004,4,碎片,5,0,0,0,0,0,0,0\r\n"
    "60009,7,无品质,6,0,0,0,0,0,0,0\r\n"
    "40012,2,英雄碎片,4,0,0,0,0,0,0,0\r\n"
    "59001,2,装备材料,5,0,0,0,0,0,0,0\r\n";

SBattleDropItemToClient drop(std::int32_t id, std::int32_t n) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = n;
    return d;
}

// A `std::string` rather than a character pointer, so that the expected texts can join literals to
// it with +.
const std::string kOrange = "<font family=@FONTNAME color='#FF990F'>";
const std::string kGreen = "<font family=@FONTNAME color='#11D706'>";

class FightReportTest : public ::testing::Test {
protected:
    FightReportTest() { tables.analysisCsv("Item", kItems); }
    // Builds a fast-fight report in which only the drops and the bag-full flag vary. It passes no
    // `UserData`, so these cases look at the text alone.
    std::string body(std::vector<SBattleDropItemToClient> drops, bool full = false) {
        FightReport::Input in;
        in.variant = FightReport::Variant::FastFight;
        in.drops = std::move(drops);
        in.fightCount = 12;
        in.mapName = "青木林";
        in.equipmentFull = full;
        return FightReport::text(in, &tables);
    }
    CsvManager tables;
};

// The part after "总计获得奖励：\n".
std::string rewards(const std::string& text) {
    // A text without the heading gives a marker instead of an empty string, so it can't pass for a
    // report with no rewards, whose remainder is "\n". Both `find` and `size` count bytes, which
    // keeps the cut right for multi-byte characters.
    const std::string head = "总计获得奖励：\n";
    const auto at = text.find(head);
    return at == std::string::npos ? std::string("<no head>") : text.substr(at + head.size());
}

}  // namespace

TEST_F(FightReportTest, RewardLinesFromDropLists) {
    struct Case {
        const char* what;
        std::vector<SBattleDropItemToClient> drops;
        std::string lines;
    };
    // Each expected text ends with one extra newline after its reward lines, which is all that an
    // empty list leaves. The 9000x currencies have no row in `kItems` and still get their lines,
    // unlike 77777.
    const std::vector<Case> cases = {
        {"a later currency entry replaces the earlier", {drop(90001, 100), drop(90001, 50)},
         "金币：" + kOrange + "50</font>\n\n"},
        {"star items of one quality add up into one line", {drop(60003, 2), drop(60004, 5)},
         "获得：<font family=@FONTNAME color='#3077FC'>三星物品</font>x7\n\n"},
        {"an id beginning 61 is a universal fragment of its quality", {drop(61004, 3)},
         "获得：<font family=@FONTNAME color='#E718E1'>装备万能碎片</font>x3\n\n"},
        {"currencies only: no 获得 line, in the table's order",
         {drop(90005, 30), drop(90003, 4), drop(90002, 2), drop(90001, 9)},
         "金币：" + kOrange + "9</font>\n钻石：" + kOrange + "2</font>\n声望：" + kOrange + "4</font>\n经验：" + kOrange +
             "30</font>\n\n"},
        {"an id without a row and a quality outside 1 to 5 add nothing", {drop(77777, 5), drop(60009, 2)}, "\n"},
        {"an empty list", {}, "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewards(body(c.drops)), c.lines) << c.what;
}

TEST_F(FightReportTest, HeadOfBothVariantsAndTheBagFullNote) {
    // With no drops, the blank line after the heading remains and the note follows it without a
    // newline of its own.
    EXPECT_EQ(body({}, true), "在您快速战斗的" + kGreen + "两小时</font>内\n您在地图" + kOrange + "青木林</font>战斗了" +
                                  kGreen + "12</font>次\n总计获得奖励：\n\n<font family=@FONTNAME color='#FF0000'>装备背包已满</font>");
    FightReport::Input in;
    in.variant = FightReport::Variant::Offline;
    // 7530.75 seconds: 2 hours, 5 minutes and a rest of 30.75 seconds that the text drops.
    in.awaySeconds = 2 * 3600 + 5 * 60 + 30.75;
    EXPECT_TRUE(FightReport::text(in, &tables).starts_with("在您离线战斗的" + kGreen + "2小时5分钟</font>内\n"));
}

// Both runs use the same drops, each with a fresh `UserData`, so the flags can differ only through
// the variant. The returned text is ignored; the flags set on the player are what counts.
TEST_F(FightReportTest, OnlyTheOfflineVariantMarksTheNewItemFlags) {
    FightReport::Input in;
    in.drops = {drop(40012, 1), drop(59001, 1), drop(60003, 1)};
    UserData fast;
    in.variant = FightReport::Variant::FastFight;
    FightReport::text(in, &tables, &fast);
    EXPECT_FALSE(fast.haveHero || fast.haveEquipment || fast.haveItem || fast.haveTreasure);
    UserData offline;
    in.variant = FightReport::Variant::Offline;
    FightReport::text(in, &tables, &offline);
    // "40…" a hero fragment, type 5 with "59…" equipment, type 6 an item; no treasure.
    EXPECT_TRUE(offline.haveHero);
    EXPECT_TRUE(offline.haveEquipment);
    EXPECT_TRUE(offline.haveItem);
    EXPECT_FALSE(offline.haveTreasure);
}
