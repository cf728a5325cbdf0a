// The strange-shop screens against the development server: the tab and type each opener
// asks for, the token count a push brings on the screen and not on the shop's tab, and the
// encounter shop without its encounter, and a push of the other shop type left alone.
#include <algorithm>

#include "ShopHarness.h"
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/HappyShopScreen/StrangeShopRequests.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace game;
using shoptest::ShopHarness;

namespace {

constexpr std::int32_t kToken = 60001;

class Happy : public ShopHarness {
protected:
    void SetUp() override {
        logInAs([](devserver::LoginSync& p) {
            p.avatar.dwMoney = 100000;
            p.avatar.dwPrestige = 100000;
            p.avatar.dwPlayerLevel = 30;
        });
    }
    HappyShopScreen* happy() { return active<HappyShopScreen>(); }
    bool listed(const std::vector<StrangeShop::Entry>& entries) {
        return !entries.empty() && std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.known; });
    }
    // Taps the buy button of the entry selling `item` in `list`.
    void buyItem(FendraList* list, const std::vector<StrangeShop::Entry>& entries, const char* button, std::int32_t item) {
        const auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.itemID == item; });
        ASSERT_NE(at, entries.end());
        const int i = int(at - entries.begin());
        list->scrollToDisplayIndex(i, 0);
        const auto rows = drawnRows(list);
        auto* r = list->rendererForIndex(i);
        ASSERT_TRUE(r);
        auto* b = ShopHarness::button(r, button);
        ASSERT_TRUE(b && b->isEnabled());
        tap(*b);
    }
    std::int32_t tokens() { return user().findItemCount(kToken); }
};

}  // namespace

TEST_F(Happy, TheHubTileOpensThePrestigeTabAndHomesButtonTheMysteryTab) {
    struct Case {
        bool fromHub;
        int tab;
        std::int32_t type;
        const char* head;  // the header's frame: the shop shown
    };
    for (const Case& c : {Case{true, 0, StrangeShop::kPrestige, "Btn_yx"}, Case{false, 1, StrangeShop::kMystery, "Btn_sm"}}) {
        SCOPED_TRACE(c.fromHub);
        if (c.fromHub) {
            backHome();
            uim().ChangeUI<TiaozhanScreen>();
            ASSERT_TRUE(within(3000, [&] { return active<TiaozhanScreen>() && active<TiaozhanScreen>()->isInitialized(); }));
            auto* hub = active<TiaozhanScreen>();
            hub->list()->scrollToDisplayIndex(6, 0);
            drawnRows(hub->list());
            auto* r = hub->list()->rendererForIndex(6);
            ASSERT_TRUE(r);
            tap(*r);
        } else {
            openFromHome<HappyShopScreen>("Btn_smsd");
        }
        ASSERT_TRUE(within(3000, [&] { return happy() && happy()->isInitialized() && listed(happy()->entries()); }));
        EXPECT_EQ(happy()->shopTab(), c.tab);
        EXPECT_EQ(happy()->index(), c.type);
        auto* head = happy()->find<rt::LayoutMovieClip>("head");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->currentLabel(), c.head);
        // The header stands still: frames drawn later (after a purchase, say) keep it.
        EXPECT_FALSE(head->playing());
    }
}

TEST_F(Happy, APushedPurchaseShowsTheNewTokenCountOnTheScreenButNotOnTheShopsTab) {
    // On the shop's mystery tab: the token bought, the push replaces the list, the count stays.
    openShop();
    selectTab("Btn_sm");
    ASSERT_TRUE(within(3000, [&] { return shop()->activePage() == "screen_sm" && listed(shop()->strangeEntries()); }));
    auto* label = dynamic_cast<rt::TextField*>(part(shop(), "label_shuaxinling"));
    ASSERT_TRUE(label);
    const std::string before = label->text();
    EXPECT_EQ(before, std::to_string(tokens()));
    ASSERT_NO_FATAL_FAILURE(buyItem(shop()->strangeList(), shop()->strangeEntries(), "btn_buy", kToken));
    ASSERT_TRUE(within(3000, [&] { return std::to_string(tokens()) != before && uim().popUps().allPop().size() <= 1; }));
    EXPECT_EQ(label->text(), before);
    // On the screen of its own the count follows the push.
    openFromHome<HappyShopScreen>("Btn_smsd");
    ASSERT_TRUE(within(3000, [&] { return listed(happy()->entries()); }));
    const std::int32_t held = tokens();
    EXPECT_EQ(happy()->refreshLabel()->text(), std::to_string(held));
    ASSERT_NO_FATAL_FAILURE(buyItem(happy()->list(), happy()->entries(), "Btn_goumai", kToken));
    ASSERT_TRUE(within(3000, [&] { return tokens() == held + 1 && happy()->refreshLabel()->text() == std::to_string(held + 1); }));
}

TEST_F(Happy, TheEncounterShopListsNothingWithoutItsEncounterAndPrestigeRowsWithIt) {
    backHome();
    auto* ii = uim().ChangeUI<HappyShopIIScreen>();  // kept for the run
    ASSERT_TRUE(ii);
    ASSERT_TRUE(within(3000, [&] { return ii->isInitialized(); }));
    within(300, [] { return false; });
    EXPECT_TRUE(ii->entries().empty());
    EXPECT_TRUE(uim().popUps().allPop().empty());  // nothing awaited
    backHome();
    ii->setShopType(3);
    uim().ChangeUI<HappyShopIIScreen>();
    ASSERT_TRUE(within(3000, [&] { return listed(ii->entries()); }));
}

TEST_F(Happy, APushOfTheOtherShopTypeChangesNothingShown) {
    openFromHome<HappyShopScreen>("Btn_smsd");
    ASSERT_TRUE(within(3000, [&] { return happy() && listed(happy()->entries()); }));
    ASSERT_EQ(happy()->index(), StrangeShop::kMystery);
    auto items = [&] {
        std::vector<std::int32_t> out;
        for (const auto& e : happy()->entries()) out.push_back(e.itemID);
        return out;
    };
    const auto before = items();
    ASSERT_NE(before.size(), 1u);
    SStrangeShopInfoToClient info;
    info.dwUpdateTime = 50;
    info.listStrangeShopID = {1};
    info.listItemNum = {0};
    struct Case {
        std::int32_t type;
        bool applied;
    };
    // The shown shop's own push last: it shows the pushes do arrive.
    for (const Case& c : {Case{StrangeShop::kPrestige, false}, Case{StrangeShop::kMystery, true}}) {
        SCOPED_TRACE(c.type);
        info.dwShopType = c.type;
        dev->broadcast(*StrangeShopRequests::Pushed::SNew(user().accountID, info));
        untilReal([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(happy()->index(), StrangeShop::kMystery);
        if (c.applied) EXPECT_EQ(happy()->entries().size(), 1u);
        else EXPECT_EQ(items(), before);
    }
}
