// The hero draw at a scripted gateway: the guarantee text by draw count, the bag check by
// count, the free single draw without a price check, the coin prompt of a draw priced in
// coins, the reveal chosen by the heroes that arrived, its cards' slots, and "btn_more"
// repeating the last row.
#include <algorithm>
#include <optional>

#include "app/challenge/ChallengeHarness.h"
#include "support/FindShown.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Mall.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "runtime/display/Quad.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "unit/tables/DevData.h"

using namespace challengetest;

namespace {

using Buy = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem;
using Bought = GatewayClienAndGameShop_Game2ClienShopAckBuyItem;
using NewHero = GatewayClientAndGameHero_GameNotifyClientCreateHero;

class Draw : public ChallengeHarness {
protected:
    // The sample player with `bag` heroes in the bag, `gold` diamonds and the free draw
    // `freeIn` seconds away (0: come).
    void enterWith(std::int32_t bag, std::int32_t gold, std::int32_t freeIn = 3600) {
        LoginSync s = player(gold, 1);
        if (coins) s.avatar.dwMoney = *coins;
        std::erase_if(s.heroes, [](const auto& h) { return h.dwPos >= 12; });
        for (std::int32_t i = 0; i < bag; ++i) {
            SHeroInfoToClient h;
            h.dwHeroID = 9004;
            h.dwPos = 12 + i;
            h.dwLevel = 1;
            h.dwNum = 1;
            s.heroes.push_back(h);
        }
        s.avatar.llFreeHeroDrawoffTimeNext = freeIn ? s.nowTime + freeIn : 0;
        ASSERT_NO_FATAL_FAILURE(enter(s));
        if (coins) {
            ASSERT_NO_FATAL_FAILURE(drawsForCoins());
        }
        auto* shop = uim().ChangeUI<ShopScreen>();
        ASSERT_TRUE(shop);
        ASSERT_TRUE(within(3000, [&] { return shop->isInitialized() && uim().popUps().allPop().empty(); }));
        ASSERT_FALSE(shop->drawRows().empty());
        shop->drawList()->setSelectedIndex(0);  // a tap on the first draw row
        ASSERT_TRUE(within(3000, [&] { return pop() && pop()->isInitialized(); }));
        settle();
    }
    // Set before enterWith: the player's coins, and every draw row priced in coins.
    std::optional<std::int32_t> coins;
    // The development tables again with the draw rows (1001..) in currency 2.
    void drawsForCoins() {
        auto texts = devdata::texts();
        std::string& mall = texts["Mall"];
        for (const char* id : {"\n1001,", "\n1002,", "\n1003,"}) {
            const auto at = mall.find(id);
            ASSERT_NE(at, std::string::npos) << id;
            // ID,Name,ItemID,Quantity, then Currency.
            std::size_t field = at + 1;
            for (int i = 0; i < 4; ++i) field = mall.find(',', field) + 1;
            mall.replace(field, mall.find(',', field) - field, "2");
        }
        auto& csv = injector().getInstance<GameAssetManager>().csvManager();
        ASSERT_TRUE(devdata::replaceAll(csv, texts));
        const Mall* row = csv.getAppointData<Mall, "ID">(CsvValue(1001));
        ASSERT_TRUE(row && row->Currency() == 2);
    }
    DianjiangScreen* pop() { return popUp<DianjiangScreen>(); }
    void press(const char* button) {
        auto* b = pop()->find<rt::Button>(button);
        ASSERT_TRUE(b) << button;
        tap(*b);
        settle();
    }
    // The gateway answers the next draw with these heroes pushed before the reply.
    void answerWith(std::vector<std::int32_t> heroes) {
        auto& step = gateway.expect<Buy>();
        std::int32_t pos = 40;
        for (auto id : heroes) {
            SHeroInfoToClient h;
            h.dwHeroID = id;
            h.dwPos = pos++;
            h.dwLevel = 1;
            h.dwNum = 1;
            step.reply(NewHero::SNew(kMe, h));
        }
        step.reply(Bought::SNew(kMe, std::int32_t(0), std::vector<std::int32_t>{}));
    }
    // The count and row of the i-th draw sent.
    std::pair<std::int32_t, std::int32_t> sentDraw(std::size_t i) {
        auto m = gateway.received<Buy>(i);
        return m ? std::pair{m->dwItemId, m->wItemNum} : std::pair{0, 0};
    }
    void tapIn(rt::DisplayObject* root, const char* name) {
        auto* b = testsupport::findShown(root, name);
        ASSERT_TRUE(b) << name;
        tap(*b);
        settle();
    }
    bool menuShown() { return uim().getMainActive() && uim().getMainActive()->parent() && uim().getMainActive()->parent()->visible(); }
};

}  // namespace

TEST(DrawGuarantee, TheCountToTheNextGuaranteedQualityFollowsTheDrawCount) {
    struct Case {
        std::int32_t n;
        const char* num;
        std::optional<std::string> description;
    };
    const Case cases[] = {
        {0, "7", "次后必获得紫色英雄"},    {6, "1", "次后必获得紫色英雄"},   {7, "", "本次点将必获得紫色英雄"},
        {8, "7", "次后必获得金色英雄"},    {15, "", "本次点将必获得金色英雄"}, {16, "", std::nullopt},
        {10007, "", "本次点将必获得紫色英雄"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto g = DianjiangScreen::guarantee(c.n);
        EXPECT_EQ(g.num, c.num);
        EXPECT_EQ(g.description, c.description);
    }
}

TEST_F(Draw, AFullBagRefusesByTheDrawsCountLessOne) {
    struct Case {
        const char* button;
        bool sent;
    };
    ASSERT_NO_FATAL_FAILURE(enterWith(91, 100000));
    for (const Case& c : {Case{"btn_2", false}, Case{"btn_1", true}}) {
        SCOPED_TRACE(c.button);
        const auto before = gateway.count<Buy>();
        if (c.sent) answerWith({9002});
        press(c.button);
        within(500, [&] { return gateway.count<Buy>() > before; });
        EXPECT_EQ(gateway.count<Buy>() > before, c.sent);
        if (!c.sent) {
            EXPECT_EQ(toasts(), std::vector<std::string>{"英雄背包已满，请先清理英雄背包"});
            EXPECT_NE(pop(), nullptr);  // the pop-up stays
        }
    }
}

TEST_F(Draw, WithAHundredHeroesEvenTheSingleDrawIsRefused) {
    ASSERT_NO_FATAL_FAILURE(enterWith(100, 100000));
    press("btn_1");
    within(300, [] { return false; });
    EXPECT_EQ(gateway.count<Buy>(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"英雄背包已满，请先清理英雄背包"});
}

TEST_F(Draw, AFreeSingleDrawGoesOutWithoutAPriceCheckButTheTenDrawIsPriced) {
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 0, 0));
    EXPECT_TRUE(pop()->couldFree);
    answerWith({9002});
    press("btn_1");
    ASSERT_TRUE(within(2000, [&] { return gateway.count<Buy>() == 1u; }));
    ASSERT_TRUE(within(2000, [&] { return pop() && pop()->oneReveal() && pop()->oneReveal()->stage(); }));
    // The ten-draw with no diamonds: the recharge dialog, no request, the pop-up closed.
    ASSERT_NO_FATAL_FAILURE(tapIn(pop()->oneReveal(), "btn_close"));
    press("btn_2");
    within(500, [] { return false; });
    EXPECT_EQ(gateway.count<Buy>(), 1u);
    EXPECT_EQ(shown().head, "钻石不足");
    EXPECT_EQ(pop(), nullptr);
}

TEST_F(Draw, ADrawPricedInCoinsShowsTheCoinPromptWhenCoinsAreShort) {
    coins = 100;
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 100000));
    ASSERT_EQ(pop()->selected()->Currency(), 2);
    ASSERT_GT(pop()->selected()->SalePrice(), *coins);
    press("btn_2");  // never free, so always priced
    within(500, [] { return false; });
    EXPECT_EQ(gateway.count<Buy>(), 0u);
    auto* prompt = popUp<PromptDialog>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->headField()->text(), "金币不足");
    EXPECT_EQ(prompt->containField()->text(), "主人，当前金币不足!可以通过冒险和活动获得金币!");
    EXPECT_EQ(pop(), nullptr);
}

TEST_F(Draw, TheRevealFollowsTheHeroesThatArrivedAndMoreRepeatsTheLastRow) {
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 100000));
    const std::int32_t rowID = pop()->selected()->ID();
    // A ten-draw that brings one hero: the one-hero reveal, over the hidden menu.
    answerWith({9002});
    press("btn_2");
    ASSERT_TRUE(within(2000, [&] { return pop()->oneReveal() && pop()->oneReveal()->stage(); }));
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(sentDraw(0), (std::pair{rowID, 10}));
    // Its "btn_more": a single draw of the same row.
    answerWith({9003, 9004, 9005});
    ASSERT_NO_FATAL_FAILURE(tapIn(pop()->oneReveal(), "btn_more"));
    ASSERT_TRUE(within(2000, [&] { return gateway.count<Buy>() == 2u; }));
    EXPECT_EQ(sentDraw(1), (std::pair{rowID, 1}));
    // Three heroes take the last three slots, dealt one by one.
    ASSERT_TRUE(within(2000, [&] { return pop()->tenReveal() && pop()->tenReveal()->stage(); }));
    frames(3000);
    EXPECT_EQ(pop()->dealtSlots(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(pop()->tenReveal()->currentLabel(), "over");
    // Closing shows the menu again and empties the grid.
    ASSERT_NO_FATAL_FAILURE(tapIn(pop()->tenReveal(), "btn_close"));
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(pop()->tenReveal()->stage(), nullptr);
}

// A card wider than the surface (a big hero card, one in flight) shows only on the
// 720x1280 design surface, in both reveals.
TEST_F(Draw, TheRevealsShowNothingOutsideTheDesignSurface) {
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 100000));
    const auto overhangs = [](rt::LayoutMovieClip* reveal, const char* holder) {
        auto* frame = dynamic_cast<game::KiroSprite*>(reveal->getChildAt(0));
        auto* box = frame ? frame->optionalChild<rt::DisplayObjectContainer>(holder) : nullptr;
        if (!box) return std::optional<rt::Rectangle>{};
        auto wide = std::make_shared<rt::Quad>(3000, 3000);
        wide->setPosition(-1500, -1500);
        box->addChild(wide);
        return std::optional{reveal->getBounds(reveal)};
    };
    answerWith({9002});
    press("btn_2");
    ASSERT_TRUE(within(2000, [&] { return pop()->oneReveal() && pop()->oneReveal()->stage(); }));
    const auto one = overhangs(pop()->oneReveal(), "heroInfo");
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, (rt::Rectangle{0, 0, 720, 1280}));
    ASSERT_NO_FATAL_FAILURE(tapIn(pop()->oneReveal(), "btn_close"));
    answerWith({9002, 9003, 9004});
    press("btn_2");
    ASSERT_TRUE(within(2000, [&] { return pop()->tenReveal() && pop()->tenReveal()->stage(); }));
    const auto ten = overhangs(pop()->tenReveal(), "herosContain");
    ASSERT_TRUE(ten);
    EXPECT_EQ(*ten, (rt::Rectangle{0, 0, 720, 1280}));
}

// Closing while cards are still dealt ends the dealing: nothing lands in the emptied grid.
TEST_F(Draw, ClosingTheTenRevealEarlyDealsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 100000));
    answerWith({9002, 9003, 9004, 9005});
    press("btn_2");
    ASSERT_TRUE(within(2000, [&] { return pop()->tenReveal() && pop()->tenReveal()->stage(); }));
    frames(100);
    ASSERT_NO_FATAL_FAILURE(tapIn(pop()->tenReveal(), "btn_close"));
    const auto dealt = pop()->dealtSlots().size();
    frames(3000);
    EXPECT_EQ(pop()->dealtSlots().size(), dealt);
    EXPECT_LT(dealt, 4u);
}

// The pop-up's own countdown decides: an hour away, the single draw is priced.
TEST_F(Draw, ASingleDrawAnHourBeforeTheFreeOneIsPriced) {
    ASSERT_NO_FATAL_FAILURE(enterWith(0, 0));
    EXPECT_FALSE(pop()->couldFree);
    press("btn_1");
    within(500, [] { return false; });
    EXPECT_EQ(gateway.count<Buy>(), 0u);
    EXPECT_EQ(shown().head, "钻石不足");
}
