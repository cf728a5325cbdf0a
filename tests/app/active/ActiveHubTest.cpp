// The activity hub: its pages from the open exchange records (one per Operation, ordered
// by Sequence), the records held once whether the list came with the login or on 40_1,
// the currency bar's amounts and the strip's glows by the hour of the server clock.
#include "ActiveHarness.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Operation.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreenMediator.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "runtime/display/TextField.h"

using namespace game;

namespace {

// State 1 counts as open and gives a page; with state 0, as in the "none open" case below, the
// same kind of record gives none. The last two fields stay zero.
SExchangeInfoToClient open(std::int32_t id, std::int32_t state = 1) {
    return devserver::record<SExchangeInfoToClient>({id, state, 0, 0});
}

// Fixture for the tests that need a logged-in client with the hub on screen. The plain TEST cases
// call the text, glow and page list code directly and need no login.
class Hub : public activetest::ActiveHarness {
protected:
    // Each page as its screen id, exchange pages with their Operation id.
    static std::vector<std::string> names(const ActiveScreen::Pages& pages) {
        std::vector<std::string> out;
        for (const auto& p : pages)
            out.push_back(p->operaiton ? p->screenClass + " " + std::to_string(p->operaiton->ID()) : p->screenClass);
        return out;
    }
    // The hub must be the active screen. The strip is laid out first because the renderer and its
    // "pd" part are looked up in built rows. A missing part fails the expectation as well as
    // returning false, so a check that a row is dark can't pass just because the row was never
    // built.
    bool glowing(int row) {
        auto* hub = active<ActiveScreen>();
        layOut(hub->strip());
        auto* r = hub->strip()->rendererForIndex(row);
        auto* pd = r ? dynamic_cast<QorpaPDParticleSystem*>(part(r, "pd")) : nullptr;
        EXPECT_TRUE(pd && pd->pd) << "row " << row;
        return pd && pd->pd && pd->pd->isEmitting();
    }
};

}  // namespace

TEST(HubText, AmountsFromAHundredThousandShowInTenThousands) {
    // 100000 is the first amount to be shortened: 100000 / 10000 gives 10, while 99999 stays in
    // full. The part below ten thousand is not shown, so 1234567 (123.4567) reads 123.
    const std::pair<std::int64_t, const char*> cases[] = {
        {100000, "10万"}, {1234567, "123万"}, {99999, "99999"}, {123456, "12万"}, {0, "0"}};
    for (auto [value, shown] : cases) EXPECT_EQ(ActiveScreen::amountText(value), shown) << value;
}

TEST(HubText, TheCardFlipGlowsInTheStaminaHoursUnclaimedAndTheGoldPageWhileUsesAreLeft) {
    struct Case {
        const char* page;
        int hour;
        std::int32_t power, luckyLeft;
        bool glows;
    };
    // With nothing claimed, the card flip glows at 12 and 19 and is dark at 11 and 14; a claimed
    // power of 1 keeps it dark at 13. The gold page at hour 3 depends on luckyLeft alone, and an
    // exchange page stays dark even with 5 left.
    const Case cases[] = {{AirBorneScreen::NAME, 12, 0, 0, true},  {AirBorneScreen::NAME, 19, 0, 0, true},
                          {AirBorneScreen::NAME, 14, 0, 0, false}, {AirBorneScreen::NAME, 11, 0, 0, false},
                          {AirBorneScreen::NAME, 13, 1, 0, false}, {ZhaocaiScreen::NAME, 3, 0, 1, true},
                          {ZhaocaiScreen::NAME, 3, 0, 0, false},   {ExchangeScreen::NAME, 12, 0, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ActiveScreen::glows(c.page, c.hour, c.power, c.luckyLeft), c.glows) << c.page << " " << c.hour;
}

TEST(HubPages, PagesOfEqualSequenceKeepTheOrderTheyWereMadeIn) {
    CsvManager tables;
    tables.init();
    // Each table text has three heading rows (letters, types, column names) before its data.
    // Exchange rows 1 and 2 lead to Operations 7001 and 7002, which share Sequence 1, so the sort
    // has a tie to keep in order.
    tables.analysisCsv("Exchange",
                       "a,b,c,d,e,f,g,h,i,j\r\nint,int,int,string,string,string,int,int,string,string\r\n"
                       "ID,OperaitonID,Type,Consumption,Content,Number,NumberOf,ResetTime,Description,icon\r\n"
                       "1,7001,2,1,90002,1,1,0,d,i\r\n2,7002,2,1,90002,1,1,0,d,i\r\n");
    tables.analysisCsv("Operation",
                       "a,b,c,d,e,f,g,h,i,j,k,l,m\r\nint,string,int,string,int,string,string,string,string,string,string,int,int\r\n"
                       "ID,Name,OpenType,OpenValue,IntervalType,IntervalValue,OpenTime,ContinueTime,Description,Icon,ReceiveTime,Whether,Sequence\r\n"
                       "7001,A,1,0,1,0,0,0,d,img_a,0,0,1\r\n7002,B,1,0,1,0,0,0,d,img_b,0,0,1\r\n");
    UserData user;
    // Record 2 comes before record 1 on purpose: the expected order is B, A, so a sort that broke
    // ties by id or shuffled equal entries would fail.
    user.listExchangeInfoToClient = {std::make_shared<SExchangeInfoToClient>(open(2)),
                                     std::make_shared<SExchangeInfoToClient>(open(1))};
    const ActiveScreen hub;
    std::vector<std::string> order;
    for (const auto& p : ActiveScreenMediator::pageList(hub.activeListData(), user, tables, false))
        order.push_back(p->operaiton ? std::string(p->operaiton->Name()) : p->screenClass);
    EXPECT_EQ(order, (std::vector<std::string>{AirBorneScreen::NAME, ZhaocaiScreen::NAME, "B", "A"}));
}

TEST_F(Hub, OneExchangePagePerOperationOfAnOpenRecordOrderedBySequence) {
    logInAs(nullptr);
    auto* hub = openHub();
    ASSERT_NE(hub, nullptr);
    struct Case {
        const char* what;
        std::vector<SExchangeInfoToClient> records;
        std::vector<std::string> pages;
    };
    const std::string flip = AirBorneScreen::NAME, gold = ZhaocaiScreen::NAME, ex = ExchangeScreen::NAME;
    // The second case repeats 102001 and adds 102002, and all three records lead to Operation
    // 1020, so one page results. The third lists 1008 before 1002 and expects them swapped, which
    // shows that Sequence decides and not the order of the records.
    const std::vector<Case> cases{
        {"none open", {open(100201, 0)}, {flip, gold}},
        {"three open records of one Operation", {open(102001), open(102002), open(102001)}, {flip, gold, ex + " 1020"}},
        {"Sequence 3 after the buy-gold page, 2 before it", {open(100801), open(100201)}, {flip, gold, ex + " 1002", ex + " 1008"}},
        {"a record without an Exchange row adds nothing", {open(99), open(100901)}, {flip, gold, ex + " 1009"}},
    };
    // The page list is computed directly from the swapped records, so the open hub need not be
    // rebuilt for each case. Clearing first keeps one case's records out of the next.
    for (const auto& c : cases) {
        user().listExchangeInfoToClient.clear();
        for (const auto& r : c.records) user().listExchangeInfoToClient.push_back(std::make_shared<SExchangeInfoToClient>(r));
        EXPECT_EQ(names(ActiveScreenMediator::pageList(hub->activeListData(), user(), *user().tables(), false)), c.pages)
            << c.what;
    }
    user().listExchangeInfoToClient.clear();
    // With no records left, the last argument alone adds the wheel page, after the two fixed ones.
    const auto withWheel = names(ActiveScreenMediator::pageList(hub->activeListData(), user(), *user().tables(), true));
    EXPECT_EQ(withWheel, (std::vector<std::string>{flip, gold, "TurntableScreen"}));
}

TEST_F(Hub, TheRecordsAreHeldOnceWhetherTheLoginBroughtThemOrTheHubAskedForThem) {
    logInAs([](devserver::LoginSync& p) { p.exchanges = {open(100201), open(100901)}; });
    ASSERT_TRUE(user().isGetExchangeInfo);
    ASSERT_EQ(user().listExchangeInfoToClient.size(), 2u);
    auto* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // The login already set the flag and brought both records. A second fetch that appended its
    // reply would leave 4 here instead of 2.
    EXPECT_EQ(user().listExchangeInfoToClient.size(), 2u);
    EXPECT_EQ(names(hub->pages()), (std::vector<std::string>{AirBorneScreen::NAME, ZhaocaiScreen::NAME,
                                                             std::string(ExchangeScreen::NAME) + " 1002",
                                                             std::string(ExchangeScreen::NAME) + " 1009"}));

    // As after a return to login: the list is asked for, and its reply fills it once.
    user().isGetExchangeInfo = false;
    user().listExchangeInfoToClient.clear();
    // openHub taps a button of the menu, so the home screen has to be back and initialized first.
    uim().ChangeUI(std::string("IndexScreen"));
    ASSERT_TRUE(within(3000, [&] { return home() && home()->isInitialized(); }));
    // The hub object is reused and would still hold its old pages. Emptying them makes the wait in
    // openHub, which ends once pages exist, depend on the newly built list.
    hub->setCollection({});
    ASSERT_EQ(openHub(), hub);
    EXPECT_TRUE(user().isGetExchangeInfo);
    EXPECT_EQ(user().listExchangeInfoToClient.size(), 2u);
    // Two fixed pages and one for each of the two exchange records.
    EXPECT_EQ(hub->pages().size(), 4u);
}

TEST_F(Hub, TheBarShowsTheCurrenciesAndTheCardFlipGlowsAt1259UntilARedraw) {
    // The clock is 3540 seconds past the harness default of 12:00 UTC, and the fixture fixes the
    // device zone at offset 0, so the hour is 12 in either zone.
    logInAs(
        [](devserver::LoginSync& p) {
            p.accountInfo.dwGold = 100000;
            p.avatar.dwMoney = 1234567;
            p.avatar.dwPrestige = 99999;
            p.avatar.dwAddPowerActive = 0;
            p.avatar.dwAddMoneyActive = 3;  // VIP 1's Lucky: no uses left
        },
        1767272340);  // 12:59 UTC
    auto* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // A missing label gives "(none)", so the comparison fails with a readable value instead of
    // dereferencing null.
    auto text = [&](const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(part(hub, name));
        return t ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(text("label_gold"), "10万");
    EXPECT_EQ(text("label_money"), "123万");
    EXPECT_EQ(text("label_gift"), "99999");
    // Strip rows follow the page order: row 0 is the card flip, unclaimed within its hours, and
    // row 1 the gold page, with all 3 uses spent.
    EXPECT_TRUE(glowing(0));
    EXPECT_FALSE(glowing(1));
    // The gold page glows once a use is left, on the next redraw.
    user().AvatarInfo->dwAddMoneyActive = 2;
    hub->updateInfo();
    EXPECT_TRUE(glowing(1));
}

// The pages are card flip 0, gold 1, Operation 1002 at 2 and Operation 1009 at 3, which gives the
// indexes expected below. The list is laid out after each jump, before its page index is read.
TEST_F(Hub, AGoToScrollsToItsPageAndOneFindingNoneLeavesTheListWhereItIs) {
    logInAs([](devserver::LoginSync& p) { p.exchanges = {open(100201), open(100901)}; });
    auto* hub = openHub();
    ASSERT_NE(hub, nullptr);
    layOut(hub->pageList());
    hub->gotoScreenByOperaitonID(1009);
    layOut(hub->pageList());
    EXPECT_EQ(hub->pageList()->horizontalPageIndex(), 3);
    hub->gotoScreen(ZhaocaiScreen::NAME);
    layOut(hub->pageList());
    EXPECT_EQ(hub->pageList()->horizontalPageIndex(), 1);
    // No page has this Operation. Starting from index 1 rather than 0 means that a fallback to the
    // first page would be noticed.
    hub->gotoScreenByOperaitonID(4242);
    layOut(hub->pageList());
    EXPECT_EQ(hub->pageList()->horizontalPageIndex(), 1);
    // The strip follows the paging.
    EXPECT_EQ(hub->strip()->selectedIndex(), 1);
}
