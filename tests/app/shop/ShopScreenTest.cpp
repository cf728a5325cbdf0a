// The shop screen against the development server: the tab each opener shows on a first
// and a later visit, the packs' counter and VIP limit, the recharge rows' first-deposit
// bit by list position, the VIP line's amount, and which strange-shop pushes it applies.
#include <algorithm>
#include <functional>

#include "ShopHarness.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Vip.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"

using namespace game;
using shoptest::ShopHarness;

namespace {

using Pushed = GatewayClienAndGameShop_Game2ClienStrangeShopUpdate;

// The fixture logs nobody in by itself: each test calls logInAs first, directly or through visits,
// with the player values it needs.
class Shop : public ShopHarness {
protected:
    // The two openers: the menu's shop button and the go-to-recharge route.
    void open(bool route) {
        if (!route) {
            openShop();
            return;
        }
        // The route needs no tap and no return home, and this wait asks only for a built shop, so
        // open pop-ups do not hold it up.
        uim().openRecharge();
        ASSERT_TRUE(within(3000, [&] { return shop() && shop()->isInitialized(); }));
    }
    // Call it again after a purchase; the texts and buttons are read from the rows as drawn at
    // that moment.
    std::vector<rt::DisplayObject*> mallRows() { return drawnRows(shop()->shopList()); }
    // Opens the shop by each opener in turn, the first on the first visit.
    void visits(bool routeFirst) {
        logInAs({});
        // The openers alternate, so each later visit finds the tab the other one left selected.
        // With routeFirst false the order is menu, route, menu, route; a shop that merely kept its
        // last tab would fail on the second visit.
        for (bool route : {routeFirst, !routeFirst, routeFirst, !routeFirst}) {
            SCOPED_TRACE(route);
            backHome();
            ASSERT_NO_FATAL_FAILURE(open(route));
            // The condition is never true, so the full time runs and a tab that changes late is
            // still caught by the checks below.
            within(300, [] { return false; });
            EXPECT_EQ(shop()->selectedTab(), route ? "Btn_chongzhi" : "Btn_dj");
            EXPECT_EQ(shop()->activePage(), route ? "screen_cz" : "screen_dj");
        }
    }
};

}  // namespace

TEST_F(Shop, TheMenuShowsTheDrawTabAndLaterTheRechargeRouteTheRechargeTab) { visits(false); }
TEST_F(Shop, TheRechargeRouteShowsTheRechargeTabOnTheFirstVisitAndTheMenuLaterTheDrawTab) { visits(true); }

TEST_F(Shop, APackShowsOneToBuyUntilItsCounterSaysBoughtAndAVipBelowItsRowDisablesIt) {
    logInAs([](devserver::LoginSync& p) {
        p.accountInfo.dwGold = 1000;
        p.accountInfo.dwVIPLevel = 1;
    });
    openShop();
    selectTab("Btn_lb");
    auto rows = mallRows();
    ASSERT_EQ(rows.size(), 2u);  // 3001 (no VIP needed), 3002 (VIP 3)
    EXPECT_EQ(text(rows[0], "label2"), ShopScreen::kOnce);
    EXPECT_TRUE(button(rows[0], "btn_buy")->isEnabled());
    EXPECT_EQ(text(rows[1], "label2"), ShopScreen::kOnce);
    EXPECT_FALSE(button(rows[1], "btn_buy")->isEnabled());  // never bought, yet VIP 1 < 3
    tap(*button(rows[0], "btn_buy"));
    // Waits for the buy counter as well as the toast, because the rows read next depend on that
    // counter.
    ASSERT_TRUE(within(3000, [&] {
        const auto t = toasts();
        return user().getMallBuyInfo(3001) != nullptr && std::find(t.begin(), t.end(), "购买成功！") != t.end();
    }));
    rows = mallRows();
    EXPECT_EQ(text(rows[0], "label2"), ShopScreen::kBought);
    EXPECT_FALSE(button(rows[0], "btn_buy")->isEnabled());
    // The pack cost 60 diamonds: 1000 - 60 = 940.
    EXPECT_EQ(user().AccountInfo->dwGold, 940);
}

TEST_F(Shop, TheFirstDepositBonusFollowsTheRowsPositionInTheListedRows) {
    // Bit 2 stands for the third listed row (i == 2), counted from zero; the row's ID plays no
    // part.
    logInAs([](devserver::LoginSync& p) { p.accountInfo.dwFirstDepositFlag = 1 << 2; });
    openShop();
    selectTab("Btn_chongzhi");
    const auto rows = drawnRows(shop()->rechargeList());
    ASSERT_EQ(shop()->rechargeList()->testDataLength(), 6);  // 1001..1006; 2001 is not listed
    // At least four rows put the used one between unused ones, so a bit shifted by one position
    // either way would show.
    ASSERT_GE(rows.size(), 4u);  // the rows in view
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const bool used = i == 2;
        EXPECT_EQ(part(rows[i], "shuangbei")->visible(), !used);
        if (used) EXPECT_EQ(text(rows[i], "label3"), "获得980钻石");
        else EXPECT_TRUE(text(rows[i], "label3").starts_with("额外送"));
    }
    EXPECT_EQ(text(rows[0], "label1"), "60钻石");
    EXPECT_EQ(text(rows[0], "label2"), "充值：6元");
    EXPECT_EQ(text(rows[0], "label3"), "额外送60钻石(仅首充)");
}

TEST(ShopVipLine, TheAmountIsTheDifferenceInTenthsAndTheTopLevelHasItsOwnLine) {
    struct Case {
        std::int32_t next, total, level;
        bool top;
        const char* shown;
    };
    // The first case gives (1000 - 875) / 10 = 12.5 and names level 1 + 1; the second gives (1000
    // - 880) / 10 = 12, printed without a decimal part. At the top level there is no next row, so
    // null is passed and the fixed line comes back.
    const Case cases[] = {
        {1000, 875, 1, false, "再充值12.5元，可享受vip-2特权"},
        {1000, 880, 3, false, "再充值12元，可享受vip-4特权"},
        {0, 0, 12, true, ShopScreen::kTopVip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Vip row;
        row.SetValue(Vip::ID_RMBNumber, CsvValue(c.next));
        EXPECT_EQ(ShopScreen::vipText(c.top ? nullptr : &row, c.total, c.level), c.shown);
    }
}

TEST_F(Shop, AStrangeShopPushAppliesOnlyToTheShopOfTheSelectedTab) {
    logInAs({});
    openShop();
    selectTab("Btn_sm");
    ASSERT_TRUE(within(3000, [&] { return shop()->activePage() == "screen_sm" && !shop()->strangeEntries().empty(); }));
    // The mystery tab shows type 0, so below only a push with dwShopType 0 sent while that tab is
    // selected may apply.
    EXPECT_EQ(shop()->index, 0);
    const auto before = shop()->strangeEntries().size();
    SStrangeShopInfoToClient info;
    info.dwUpdateTime = 50;
    // The two lists run in parallel: one entry, with zero purchases left. An applied push
    // therefore leaves exactly one row.
    info.listStrangeShopID = {1};
    info.listItemNum = {0};
    struct Case {
        const char* tab;
        std::int32_t type;
        bool applied;
    };
    // The applied push comes last because it replaces the list; it also proves that the three
    // ignored ones could have arrived. Type 0 on the draw tab shows that a matching type is not
    // enough without its tab.
    for (const Case& c : {Case{"Btn_sm", 1, false}, Case{"Btn_dj", 0, false}, Case{"Btn_dj", 1, false}, Case{"Btn_sm", 0, true}}) {
        SCOPED_TRACE(std::string(c.tab) + std::to_string(c.type));
        selectTab(c.tab);
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses.
        if (c.tab == std::string("Btn_sm")) {
            ASSERT_TRUE(within(3000, [&] { return shop()->activePage() == "screen_sm" && uim().popUps().allPop().empty(); }));
        }
        // Counted after the tab has settled, so that a list loaded by the tab change is not
        // mistaken for the push's effect.
        const auto shown = shop()->strangeEntries().size();
        info.dwShopType = c.type;
        dev->broadcast(*Pushed::SNew(user().accountID, info));
        untilReal([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(shop()->strangeEntries().size(), c.applied ? 1u : shown);
    }
    // Had the shop started with one entry, the applied push would have left the count unchanged
    // and proved nothing.
    EXPECT_NE(before, 1u);
    // An entry with nothing left to buy: its count and a disabled button.
    const auto rows = drawnRows(shop()->strangeList());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(rows[0], "label_limit"), "可购买次数:0");
    EXPECT_FALSE(button(rows[0], "btn_buy")->isEnabled());
}

// A draw row takes a tap anywhere on its picture, its middle included, and opens the draw.
TEST_F(Shop, ATapAnywhereOnADrawRowOpensItsDraw) {
    logInAs({});
    openShop();
    ASSERT_EQ(shop()->activePage(), "screen_dj");
    within(300, [] { return false; });
    auto* list = shop()->drawList();
    ASSERT_NE(list, nullptr);
    list->validate();  // its rows, laid out as a frame draws them
    ASSERT_GE(list->numActiveRenderers(), 2);
    for (int i = 0; i < list->numActiveRenderers(); ++i) {
        SCOPED_TRACE(i);
        auto* row = list->rendererForIndex(i);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->currentIcon(), nullptr);
        const rt::Rectangle picture = row->currentIcon()->getBounds(nullptr);
        // A collapsed picture would make a tap on its middle say little about the area it covers.
        ASSERT_GT(picture.height, 100.f);
        tap(*row->currentIcon());  // its middle
        ASSERT_TRUE(within(3000, [&] {
            const auto& up = uim().popUps().allPop();
            return std::any_of(up.begin(), up.end(), [](const auto& p) { return dynamic_cast<game::DianjiangScreen*>(p.get()); });
        }));
        // Without this the next row's check would pass on the draw pop-up opened by the previous
        // row.
        uim().popUps().removeAllPopUp();
        within(300, [&] { return uim().popUps().allPop().empty(); });
    }
}
