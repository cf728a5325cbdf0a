// The player-state store on its own: orders, limits, lookups, the setters with side effects
// and the return to login, against small hand-written tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ground/Mobile.h"
#include "game/manager/CsvManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/RequestUi.h"
#include "runtime/platform/GameAnalytics.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

template <class R>
using Records = UserData::Records<R>;

// Each call makes a new record, so one hero id can sit in several slots at once, as 9001 does in
// the order test. The slot decides the role: 0 to 5 is the line-up, 6 an assist, and 12 upward the
// bag.
std::shared_ptr<SHeroInfoToClient> hero(int id, int pos, int cls = 0, int level = 1) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwClass = cls;
    h->dwLevel = level;
    return h;
}
// A worn piece sits at three times the hero's slot plus 0 to 2, and the tests place bag pieces
// from 36 up. The class is the refining level, the last key of the equipment order.
std::shared_ptr<SEquipmentInfoToClient> piece(int id, int pos, int cls = 0) {
    auto e = std::make_shared<SEquipmentInfoToClient>();
    e->dwEquipmentID = id;
    e->dwPos = pos;
    e->dwClass = cls;
    return e;
}
std::shared_ptr<STreasureInfoToClient> treasure(int id, int pos) {
    auto t = std::make_shared<STreasureInfoToClient>();
    t->dwTreasureID = id;
    t->dwPos = pos;
    return t;
}
std::shared_ptr<SItemInfoToClient> stack(int id, int pos, int num) {
    auto s = std::make_shared<SItemInfoToClient>();
    s->dwItemID = id;
    s->dwPos = pos;
    s->dwNum = num;
    return s;
}

// Records only the toasts.
struct ToastUi : RequestUi {
    Handle showBlocker() override { return 0; }
    void removeBlocker(Handle) override {}
    Handle showModalMessage(const std::string&) override { return 0; }
    void moveOutModalMessage(Handle) override {}
    void showMessage(const std::string& text, const std::string& kind) override { toasts.push_back(kind + ":" + text); }
    std::vector<std::string> toasts;
};

// Each test gets its own fixture object, so tables, toasts, analytics calls and player state start
// fresh. The store reaches its surroundings through the links set in SetUp, which point at members
// of this object.
class Store : public ::testing::Test {
protected:
    // A table text has two filler lines, then the column names, then the rows. The rows are chosen
    // so that ties occur: 9002 and 9004 share quality 5, and 9001 and 9006 share quality 3.
    void SetUp() override {
        // Hero: quality by id; 9005 has no row.
        csv.analysisCsv("Hero", "c\r\nt\r\nHeroID,Qual\r\n9001,3\r\n9002,5\r\n9003,4\r\n9004,5\r\n9006,3\r\n");
        // Equipment 1001-1004 with their item rows and parts; 1005 has no row.
        csv.analysisCsv("Equipment",
                        "c\r\nt\r\nID,EquipmentType,ItemID\r\n1001,1,20101\r\n1002,2,20201\r\n1003,1,20102\r\n1004,1,20103\r\n");
        // Equipment rows carry no quality; it comes through the item id. Piece 1003 leads to item
        // 20102 and so to quality 4, piece 1002 to item 20201 and quality 3.
        csv.analysisCsv("Item", "c\r\nt\r\nItemID,Qual\r\n20101,3\r\n20201,3\r\n20102,4\r\n20103,4\r\n");
        csv.analysisCsv("Treasure", "c\r\nt\r\nID,ItemID\r\n2001,0\r\n");
        user.setLinks(UserData::Links{[this] { return &csv; }, [this]() -> RequestUi* { return &ui; },
                                      [this] { return &analytics; }});
    }
    // The version text is static state of Mobile and outlives the fixture. Without this line the
    // phone text set by the analytics test would stay in force for the next test in the same run.
    void TearDown() override { Mobile::setVersionText(Mobile::desktopVersionText()); }

    // Writes a view as id@slot because ids repeat: 9001@20 and 9001@16 are different records of
    // the same hero.
    static std::vector<std::string> heroOrder(const UserData::HeroViews& v) {
        std::vector<std::string> out;
        for (const auto& h : v)
            out.push_back(std::to_string(h->sHeroInfoToClient->dwHeroID) + "@" + std::to_string(h->sHeroInfoToClient->dwPos));
        return out;
    }
    static std::vector<std::string> equipmentOrder(const UserData::EquipmentViews& v) {
        std::vector<std::string> out;
        for (const auto& e : v)
            out.push_back(std::to_string(e->sEquipmentInfoToClient->dwEquipmentID) + "@" +
                          std::to_string(e->sEquipmentInfoToClient->dwPos));
        return out;
    }

    // These three are declared before user so that they are destroyed after it: members go in
    // reverse order, and the links inside user hand out pointers to them.
    CsvManager csv;
    ToastUi ui;
    rt::GameAnalytics analytics;
    UserData user;
};

TEST_F(Store, HeroOrderPutsTheLineUpFirstThenHigherQualityHigherClassLowerHeroId) {
    testsupport::LogCapture logs;
    // Arrival order deliberately unlike the result.
    user.setHeroInfo({hero(9001, 20), hero(9006, 14, 2), hero(9004, 15, 1), hero(9003, 2), hero(9002, 30, 1),
                      hero(9002, 13, 3), hero(9001, 0), hero(9005, 12), hero(9001, 16)});
    // The slot splits the line-up from the rest but does not rank within a group: 9003@2 stands
    // before 9001@0, and 9002@30 before 9004@15.
    EXPECT_EQ(heroOrder(user.getAllHero()),
              (std::vector<std::string>{
                  "9003@2",                      // line-up: quality 4
                  "9001@0",                      // line-up: quality 3
                  "9002@13",                     // quality 5, class 3
                  "9002@30", "9004@15",          // quality 5, class 1: the lower hero id first
                  "9006@14",                     // quality 3, class 2
                  "9001@20", "9001@16",          // quality 3, class 0: equal keys keep arrival order
                  "9005@12",                     // no Hero row: quality 0, id 0
              }));
    // The bag alone, the same order without the line-up.
    EXPECT_EQ(heroOrder(user.getNotActiveHero()),
              (std::vector<std::string>{"9002@13", "9002@30", "9004@15", "9006@14", "9001@20", "9001@16", "9005@12"}));
    // The line-up in slot order, its ids in arrival order.
    EXPECT_EQ(heroOrder(user.getActiveHero()), (std::vector<std::string>{"9001@0", "9003@2"}));
    // 9003 arrived before 9001, so the ids read 9003, 9001 while the views above read 9001, 9003.
    // Pairing the two lists by index would mix up the heroes.
    EXPECT_EQ(user.getActiveHeroID(), (std::vector<std::int32_t>{9003, 9001}));
    EXPECT_EQ(user.getActiveHerolength(), 2);
    // The missing row was reported by the table manager (once per view built).
    EXPECT_TRUE(logs.contains("Csv", "HeroID=9005"));
}

TEST_F(Store, EquipmentOrderPutsWornFirstThenHigherQualityHigherItemIdHigherClass) {
    user.setEquipmentInfo({piece(1001, 40, 5), piece(1002, 41), piece(1003, 20), piece(1004, 42, 1), piece(1004, 43, 2),
                           piece(1001, 5), piece(1005, 44), piece(1003, 1)});
    EXPECT_EQ(equipmentOrder(user.getAllEquip()),
              (std::vector<std::string>{
                  "1003@1", "1001@5",    // worn (slot below 18), by the same keys: quality 4, then 3
                  "1004@43", "1004@42",  // quality 4, item 20103: the higher refining level first
                  "1003@20",             // quality 4, item 20102 (18-35 is not worn)
                  "1002@41", "1001@40",  // quality 3: the higher item id first, whatever the class
                  "1005@44"}));          // no rows: quality 0, item 0
}

TEST_F(Store, PartFiltersKeepTheOrderAndTheUnwornOneSkipsSlots18To35) {
    user.setEquipmentInfo({piece(1001, 20), piece(1003, 36), piece(1002, 40), piece(1004, 2), piece(1001, 37)});
    EXPECT_EQ(equipmentOrder(user.getEquipFromPart(1)), (std::vector<std::string>{"1004@2", "1003@36", "1001@20", "1001@37"}));
    EXPECT_EQ(equipmentOrder(user.getNotActiveEquipFromPart(1)), (std::vector<std::string>{"1003@36", "1001@37"}));
    // Without a part the unworn list keeps slot 20, which the part version above drops, so the two
    // calls are not interchangeable.
    EXPECT_EQ(equipmentOrder(user.getNotActiveEquip()),
              (std::vector<std::string>{"1003@36", "1002@40", "1001@20", "1001@37"}));
    EXPECT_EQ(equipmentOrder(user.getEquipFromId(1001)), (std::vector<std::string>{"1001@20", "1001@37"}));
    // Slots 36, 37 and 40 count. Slot 2 is worn, and slot 20 lies between worn and bag.
    EXPECT_EQ(user.getEquipmentNum(), 3);
}

// A hero's places are three times the slot and the two after it: slot 1 owns 3, 4 and 5, slot 5
// owns 15, 16 and 17. By that rule slot 6 would begin at 18, so the piece put there shows that the
// rule stops at the line-up.
TEST_F(Store, AHeroViewWearsTheGearOfItsThreePlacesInArrivalOrderAndNoGearOutsideTheLineUp) {
    user.setHeroInfo({hero(9001, 1), hero(9002, 6), hero(9003, 5)});
    user.setEquipmentInfo({piece(1002, 5), piece(1001, 3), piece(1003, 6), piece(1004, 4), piece(1001, 18)});
    user.setTreasureInfo({treasure(2001, 17), treasure(2001, 4), treasure(2001, 15)});
    auto h1 = user.getHeroFromPos(1);
    ASSERT_TRUE(h1 && h1->equipmentFightInfos && h1->treasureFightInfos);
    EXPECT_EQ(equipmentOrder(*h1->equipmentFightInfos), (std::vector<std::string>{"1002@5", "1001@3", "1004@4"}));
    ASSERT_EQ(h1->treasureFightInfos->size(), 1u);
    EXPECT_EQ((*h1->treasureFightInfos)[0]->sTquipmentInfoToClient->dwPos, 4);
    // Slot 5 wears 15 to 17; slot 6 (assist) wears nothing, not even an empty list.
    auto h5 = user.getHeroFromPos(5);
    EXPECT_TRUE(h5->equipmentFightInfos->empty());
    EXPECT_EQ(h5->treasureFightInfos->size(), 2u);
    auto h6 = user.getHeroFromPos(6);
    EXPECT_FALSE(h6->equipmentFightInfos.has_value());
    EXPECT_FALSE(h6->treasureFightInfos.has_value());
    // Who wears a slot: 20 belongs to nobody, 17 to the hero of slot 5.
    EXPECT_EQ(user.getHeroNameFromEquip(20), nullptr);
    EXPECT_EQ(user.getHeroNameFromEquip(17)->sHeroInfoToClient->dwHeroID, 9003);
    EXPECT_EQ(user.getHeroNameFromEquip(9), nullptr);  // slot 3 holds no hero
    EXPECT_EQ(user.getTreasuresFromHeropos(5), (std::vector<std::int32_t>{2001, 2001}));
}

TEST_F(Store, ViewsHoldTheStoresOwnRecordsAndAGivenListIsEmptiedAndReturned) {
    user.setHeroInfo({hero(9001, 0), hero(9002, 12)});
    UserData::HeroViews mine = user.getAllHero();
    ASSERT_EQ(mine.size(), 2u);
    // The view in mine was built before this change and shares the record with the store, so level
    // 40 shows up without a new lookup. Code that needs the old level must copy the number first.
    user.updateHero(0, SHeroInfoToClient::ID_dwLevel, 40);
    EXPECT_EQ(mine[0]->sHeroInfoToClient->dwLevel, 40);  // a field update reaches every holder
    // The given list is cleared before it is filled: mine held two heroes and now holds just the
    // one in the bag.
    UserData::HeroViews& back = user.getNotActiveHero(mine);
    EXPECT_EQ(&back, &mine);
    EXPECT_EQ(heroOrder(mine), std::vector<std::string>{"9002@12"});
    // Fragment lookups hand out the records themselves.
    auto f = std::make_shared<SBebrisInfoToClient>();
    f->dwBebrisID = 41001;
    f->dwNum = 2;
    user.setBebrisInfo({f});
    // Writing 9 through the looked-up record changes what getBebrisCount reads, as both go to the
    // same object. The text 41 finds 41001, while 40 matches nothing.
    user.getBebrisInfo("41")[0]->dwNum = 9;
    EXPECT_EQ(user.getBebrisCount(41001), 9);
    EXPECT_TRUE(user.getBebrisInfo("40").empty());
}

TEST_F(Store, BagLimitsAndTheBattleCheck) {
    struct Case {
        const char* what;
        int bagPieces, wornPieces, stacks;
        bool equipmentFull, bagFull;
        const char* toast;  // of the battle check, "" for none
    };
    const Case cases[] = {
        {"99 in the bag and 18 worn", 99, 18, 0, false, false, ""},
        {"one more piece", 100, 18, 0, true, true, "basemessage:装备背包已满，请清理后再执行操作。"},
        {"117 stacks", 0, 0, 117, false, false, ""},
        {"118 stacks", 0, 0, 118, false, true, "basemessage:杂物背包已满，请清理后再执行操作。"},
        {"both", 100, 18, 118, true, true, "basemessage:装备杂物背包已满，请清理后再执行操作。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row from empty lists; otherwise the pieces of the first row would still
        // count in the second. The toasts belong to the interface and need their own clear.
        user.reset();
        ui.toasts.clear();
        for (int i = 0; i < c.wornPieces; ++i) user.addEquipmentInfo(piece(1001, i));
        for (int i = 0; i < c.bagPieces; ++i) user.addEquipmentInfo(piece(1001, 36 + i));
        for (int i = 0; i < c.stacks; ++i) user.addItemInfo(stack(60001, i, 1));
        EXPECT_EQ(user.ifEquipmentFull(), c.equipmentFull);
        // This limit is lower than that of the battle check. With 117 stacks ifItemFull is already
        // true while ifBagFull is still false; the latter turns true at 118.
        EXPECT_EQ(user.ifItemFull(), c.stacks >= 100);
        EXPECT_EQ(user.ifBagFull(), c.bagFull);
        EXPECT_EQ(ui.toasts, std::string(c.toast).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    }
}

TEST_F(Store, HeroBagCountsSlots12AndUpWithTheExtraOfADraw) {
    for (int i = 0; i < 12; ++i) user.addHero(hero(9001, i));  // line-up and assist: not counted
    for (int i = 0; i < 90; ++i) user.addHero(hero(9001, 12 + i));
    // The argument is added to the count before the comparison with 100: 90 plus 9 stays below, 90
    // plus 10 reaches it. After one more hero 9 is enough, and 91 with no argument is still below.
    EXPECT_FALSE(user.ifHeroFull(9));
    EXPECT_TRUE(user.ifHeroFull(10));
    user.addHero(hero(9001, 1005));  // parked by a move: a bag slot
    EXPECT_EQ(user.getHeroNum(), 91);
    EXPECT_TRUE(user.ifHeroFull(9));
    EXPECT_FALSE(user.ifHeroFull());
}

TEST_F(Store, CurrencyAndItemLookups) {
    // Before the records arrived the currencies are 0.
    EXPECT_EQ(user.findItemCount(UserData::kCoinItem), 0);
    EXPECT_EQ(user.findItemCount(UserData::kDiamondItem), 0);
    user.AvatarInfo = std::make_shared<SAvatarInfoToClient>();
    user.AvatarInfo->dwMoney = 500;
    user.AvatarInfo->dwPrestige = 7;
    user.AccountInfo = std::make_shared<SAccountInfoToClient>();
    user.AccountInfo->dwGold = 30;
    // 90001 is also put in the bag as a stack of 99, to show that the avatar's money, 500, wins.
    // Two stacks of 60001 show that the answer is the first one, 4, and not the sum of 12.
    user.setItemInfo({stack(90001, 1, 99), stack(60001, 2, 4), stack(60001, 3, 8), stack(90005, 4, 6), stack(60994, 5, 3)});
    struct Case {
        int id, count;
    };
    for (const Case c : {Case{90001, 500}, Case{90002, 30}, Case{90003, 7}, Case{90005, 6}, Case{60001, 4}, Case{1, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(user.findItemCount(c.id), c.count);
    }
    EXPECT_EQ(user.findItemIDFromPos(3), 60001);
    EXPECT_EQ(user.findItemIDFromPos(9), 0);
    const Hero& heroRow = *csv.getAppointData<Hero>("HeroID", 9001);
    EXPECT_EQ(user.getWNBebrisCountFromItem(heroRow, 4), 3);
    EXPECT_EQ(user.getWNBebrisCountFromItem(heroRow, 2), 0);
    EXPECT_EQ(user.getWNBebrisCountFromItem(*csv.getAppointData<Equipment>("ID", 1001), 4), 0);
}

TEST_F(Store, MapStarsCountsAndProgress) {
    auto star = [](int map, int stars) {
        auto s = std::make_shared<SMapStarInGameInfo>();
        s->dwMapID = map;
        s->byStar = stars;
        return s;
    };
    // The second argument is the furthest map. Map 5 without a record lies below 7 and counts as 3
    // stars; map 7 itself gives 0. Once a record exists its own stars are returned, even when they
    // are fewer.
    EXPECT_EQ(user.getMapstarInfo(5, 7), 3);  // before the furthest map: won
    EXPECT_EQ(user.getMapstarInfo(7, 7), 0);
    auto pushed = star(5, 1);
    user.updateMapstarInfo(pushed);  // not listed: the pushed record itself is kept
    user.updateMapstarInfo(star(5, 2));
    EXPECT_EQ(user.listMapStarInGameInfo.size(), 1u);
    // The second update changed the object pushed first, from 1 star to 2, so the caller that
    // handed it over still shares it with the store.
    EXPECT_EQ(pushed->byStar, 2);
    EXPECT_EQ(user.getMapstarInfo(5, 7), 2);
    user.addMapcountInfo(10);
    user.addMapcountInfo(10);
    EXPECT_EQ(user.getMapcountInfo(10), 2);
    EXPECT_EQ(user.pushMapStarInfo(8, 2)->byStar, 2);
    EXPECT_EQ(user.pushMapStarInfo(8, 1)->byStar, 2);  // never lowered
    EXPECT_EQ(user.findMapStarInfo(8)->byStar, 2);
}

TEST_F(Store, ChatListKeeps21LinesAndAnEmptyNameIsThePlayers) {
    user.AvatarInfo = std::make_shared<SAvatarInfoToClient>();
    user.AvatarInfo->szPlayerName = "我";
    for (int i = 0; i < 20; ++i) user.addChatInfo("m" + std::to_string(i), 1, "x");
    // With no name given, the line takes it from AvatarInfo, which is set beforehand. This is the
    // 21st line, the last that fits; the next one pushes m0 out and makes m1 the front.
    user.addChatInfo("m20", -1);
    ASSERT_EQ(user.ChatInfoList.size(), 21u);
    EXPECT_EQ(user.ChatInfoList.back().CszName, "我");
    EXPECT_EQ(user.ChatInfoList.back().Ctype, -1);
    user.addChatInfo("m21", 1, "y");
    ASSERT_EQ(user.ChatInfoList.size(), 21u);
    EXPECT_EQ(user.ChatInfoList.front().CszMessage, "m1");
    int pushed = 0;
    auto c = user.pushGdtChatInfoSignal.add([&] { ++pushed; });
    user.pushGdtChatInfo("back");
    user.pushGdtChatInfo("front", true);
    EXPECT_EQ(user.gdtChatInfo(), (std::deque<std::string>{"front", "back"}));
    EXPECT_EQ(pushed, 2);
}

TEST_F(Store, WaitCountSignalsEachTimeItIsZeroAfterAChange) {
    int zero = 0;
    auto c = user.noNetMessageSignal.add([&] { ++zero; });
    user.setNetMessageCount(1);
    EXPECT_EQ(zero, 0);
    user.setNetMessageCount(0);
    EXPECT_EQ(zero, 1);
    // The argument is the new count, not a step. A negative one is held at 0, and the signal fires
    // again although the count was 0 already, so listeners must bear repeated calls.
    user.setNetMessageCount(-1);
    EXPECT_EQ(user.netMessageCount(), 0);
    EXPECT_EQ(zero, 2);
}

TEST_F(Store, TheAnalyticsAccountExistsOnlyOnAPhoneAndTakesNameAndLevel) {
    user.setAccountID(Uint64(1, -5));
    EXPECT_EQ(user.account, nullptr);
    EXPECT_TRUE(analytics.calls().empty());
    Mobile::setVersionText("AND 15.0");
    user.setAccountID(Uint64(1, -5));
    ASSERT_NE(user.account, nullptr);
    // The id joins the two halves as signed decimals, high 1 and low -5, with nothing between
    // them; the dash is the minus sign.
    EXPECT_EQ(user.account->id(), "1-5");
    auto avatar = std::make_shared<SAvatarInfoToClient>();
    avatar->szPlayerName = "甲";
    avatar->dwPlayerLevel = 9;
    user.setAvatarInfo(avatar);
    EXPECT_EQ(user.AvatarInfo, avatar);
    // The whole call list is compared, so the order counts too: the level goes out as 0 before the
    // avatar's name and its real level of 9.
    EXPECT_EQ(analytics.calls(),
              (std::vector<std::string>{"getAccount 1-5", "setLevel 1-5 0", "setAccountName 1-5 甲", "setLevel 1-5 9"}));
    EXPECT_EQ(user.accountID, Uint64(1, -5));
}

TEST_F(Store, ResetEmptiesThePlayersListsInPlaceAndKeepsWhatTheRunOwns) {
    user.AvatarInfo = std::make_shared<SAvatarInfoToClient>();
    user.setHeroInfo({hero(9001, 0)});
    user.setEquipmentInfo({piece(1001, 0)});
    user.setItemInfo({stack(60001, 1, 1)});
    auto count = std::make_shared<SPVEHitCountInfo>();
    count->dwMapID = 3;
    user.setMapcountInfo({count});
    user.setKlotskiInfo(std::make_shared<SKlotskiInfoToClient>());
    user.isGetExchangeInfo = true;
    user.addChatInfo("hi", 1, "x");
    user.pushGdtChatInfo("notice");
    user.listNextPVEPool.push_back(1001);
    user.couldKlotskCard = 7;
    user.haveHero = true;
    const auto& heldHeroes = user.listHeroInfoToClient;
    user.reset();
    EXPECT_TRUE(heldHeroes.empty());
    EXPECT_TRUE(user.listEquipmentInfoToClient.empty());
    EXPECT_TRUE(user.listItemInfoToClient.empty());
    EXPECT_TRUE(user.listMapCountInfo.empty());  // a second login never sees these counts
    EXPECT_TRUE(user.ChatInfoList.empty());
    EXPECT_EQ(user.klotskiInfo, nullptr);
    EXPECT_FALSE(user.isGetExchangeInfo);
    // The next sync replaces the records; the run's own members stay.
    EXPECT_NE(user.AvatarInfo, nullptr);
    EXPECT_EQ(user.gdtChatInfo().size(), 1u);
    EXPECT_EQ(user.listNextPVEPool.size(), 1u);
    EXPECT_EQ(user.couldKlotskCard, 7);
    // The flag does not follow the list: it stays true although the hero list is now empty.
    EXPECT_TRUE(user.haveHero);
}

TEST(ClientDataJson, RoundTripAndMissingIndex) {
    ClientData d;
    d.GuideIndex = 12;
    EXPECT_EQ(d.getJsonValue(), "{\"GuideIndex\":12}");
    ClientData e;
    e.setJsonValue(d.getJsonValue());
    EXPECT_EQ(e.GuideIndex, 12);
    // An absent key, broken text, a number in quotes and a number above 2147483647 give 0 instead
    // of keeping the old value. The first text runs while GuideIndex is still 12, which shows the
    // overwrite.
    for (const char* text : {"{}", "not json", "{\"GuideIndex\":\"3\"}", "{\"GuideIndex\":99999999999}"}) {
        SCOPED_TRACE(text);
        e.setJsonValue(text);
        EXPECT_EQ(e.GuideIndex, 0);
    }
}

}  // namespace
