// The purchase of extra attempts: each priced kind's offer and price, the diamond test at
// "确定" on the count held then, the request and its reply; the boss offer's VIP limit; the
// dialogs that lead to the recharge tab.
#include <functional>
#include <optional>

#include "app/challenge/ChallengeHarness.h"
#include "game/command/system/BuySysCommand.h"
#include "game/command/system/BuySysSignal.h"
#include "game/ground/Mobile.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "runtime/platform/GameAnalytics.h"

using namespace challengetest;

namespace {

using BuyPower = GatewayClienAndGameBuyCount_Clien2GameBuyPower;
using BuyPowerReply = GatewayClienAndGameBuyCount_Game2ClienBuyPower;
using BuyPvp = GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount;
using BuyPvpReply = GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount;
using BuyTries = GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount;
using BuyTriesReply = GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount;
using BuyGrab = GatewayClienAndGameBattle_Clien2GameGrabAddCount;
using BuyGrabReply = GatewayClienAndGameBattle_Game2ClienGrabAddCount;
using BuyBoss = GatewayClienAndGameBattle_Client2GameBuyBossCount;
using BuyBossReply = GatewayClienAndGameBattle_Game2ClientBuyBossCount;

const Shown kNoGold{"前往充值", "主人，钻石不足是否前往充值?", "充值", "取消"};

class Purchase : public ChallengeHarness {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enter(player(0, 1))); }
    void buy(const std::string& kind, BuySysSignal::Info info = {}) {
        injector().getInstance<BuySysSignal>().dispatch(kind, std::move(info));
        settle();
    }
    // The gateway answers the request `Req` as the server does: the new diamonds and count
    // pushed, then the reply with `result`.
    template <class Req, class Reply>
    void answer(int counterField, std::int32_t count, std::int32_t gold, std::int32_t result) {
        auto& step = gateway.expect<Req>();
        if (result == 0)
            step.reply(AccountPush::SNew(kMe, std::int32_t(SAccountInfoToClient::ID_dwGold), gold))
                .reply(AvatarPush::SNew(kMe, std::int32_t(counterField), count));
        step.reply(Reply::SNew(kMe, result));
    }
    template <class Req>
    std::size_t sent() {
        return gateway.count<Req>();
    }
    std::size_t requests() {
        return sent<BuyPower>() + sent<BuyPvp>() + sent<BuyTries>() + sent<BuyGrab>() + sent<BuyBoss>();
    }
    bool shopOnRechargeTab() {
        return within(1000, [&] {
            auto* shop = active<ShopScreen>();
            return shop && shop->isInitialized() && shop->selectedTab() == "Btn_chongzhi";
        });
    }
    SAvatarInfoToClient& avatar() { return *userData().AvatarInfo; }
    SAccountInfoToClient& account() { return *userData().AccountInfo; }
};

struct Priced {
    const char* kind;
    std::int32_t SAvatarInfoToClient::* count;
    int field;
    void (Purchase::*answer)(int, std::int32_t, std::int32_t, std::int32_t);
    std::size_t (Purchase::*sent)();
};
template <class Req, class Reply>
Priced priced(const char* kind, std::int32_t SAvatarInfoToClient::* count, int field) {
    return {kind, count, field, &Purchase::answer<Req, Reply>, &Purchase::sent<Req>};
}
const Priced kTili = priced<BuyPower, BuyPowerReply>("tili", &SAvatarInfoToClient::dwBuyPowerCount,
                                                     SAvatarInfoToClient::ID_dwBuyPowerCount);
const Priced kTansuo = priced<BuyTries, BuyTriesReply>("tansuo", &SAvatarInfoToClient::dwBuyDescoveryCount,
                                                       SAvatarInfoToClient::ID_dwBuyDescoveryCount);
const Priced kPvp =
    priced<BuyPvp, BuyPvpReply>("pvp", &SAvatarInfoToClient::dwBuyPVPCount, SAvatarInfoToClient::ID_dwBuyPVPCount);
const Priced kDuobao = priced<BuyGrab, BuyGrabReply>("duobao", &SAvatarInfoToClient::dwBuyGrabCount,
                                                     SAvatarInfoToClient::ID_dwBuyGrabCount);
const Priced kBoss = priced<BuyBoss, BuyBossReply>("noBoss", &SAvatarInfoToClient::dwBuyBossFightCount,
                                                   SAvatarInfoToClient::ID_dwBuyBossFightCount);

}  // namespace

// Every priced kind: the offer names the price of the purchases made; "确定" one diamond
// short opens the "nogold" dialog and sends nothing; exactly the price buys, and the
// reply 0 (after the server's pushes) says "购买成功！".
TEST_F(Purchase, EachPricedKindOffersItsPriceAndBuysOnlyWhenTheDiamondsCoverIt) {
    struct Case {
        const Priced& kind;
        std::int32_t bought, vip;
        Shown offer;
        std::int32_t price;
    };
    const Case cases[] = {
        {kTili, 2, 1, {"补充体力", "主人，是否花费150钻石补充10点体力？", "确定", "取消"}, 150},
        {kTansuo, 0, 1, {"购买奇遇次数", "主人，是否花费40钻石购买20次奇遇次数？", "确定", "取消"}, 40},
        {kPvp, 0, 1, {"购买挑战次数", "主人，是否花费20钻石购买4次挑战次数？", "确定", "取消"}, 20},
        {kDuobao, 1, 1, {"购买夺宝次数", "主人，是否花费40钻石购买4次夺宝次数？", "确定", "取消"}, 40},
        {kBoss, 0, 1, {"购买BOSS次数", "主人，是否花费50钻石购买1次BOSS次数？\n(您是VIP1,今日还剩余1次)", "确定", "取消"}, 50},
        {kBoss, 1, 3, {"购买BOSS次数", "主人，是否花费100钻石购买1次BOSS次数？\n(您是VIP3,今日还剩余2次)", "确定", "取消"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.kind) + " after " + std::to_string(c.bought));
        avatar().*c.kind.count = c.bought;
        account().dwVIPLevel = c.vip;
        account().dwGold = c.price - 1;
        const std::size_t before = requests();
        const std::size_t sentBefore = (this->*c.kind.sent)();
        buy(c.kind.kind);
        EXPECT_EQ(shown(), c.offer);
        press(true);
        EXPECT_EQ(shown(), kNoGold);
        EXPECT_EQ(requests(), before);
        press(false);
        EXPECT_EQ(dialog(), nullptr);

        account().dwGold = c.price;
        buy(c.kind.kind);
        EXPECT_EQ(shown(), c.offer);
        (this->*c.kind.answer)(c.kind.field, c.bought + 1, 0, 0);
        press(true);
        ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
        EXPECT_EQ((this->*c.kind.sent)(), sentBefore + 1);
        EXPECT_EQ(toasts(), std::vector<std::string>{BuySysCommand::kBoughtText});
        EXPECT_EQ(avatar().*c.kind.count, c.bought + 1);
        EXPECT_EQ(account().dwGold, 0);
        EXPECT_EQ(dialog(), nullptr);
        // The toast goes by itself; the next purchase starts clean.
        within(4000, [&] { return toasts().empty(); });
    }
}

// The server's refusal is its result code's toast; nothing more is shown.
TEST_F(Purchase, ARefusalShowsTheResultCodesText) {
    account().dwGold = 500;
    buy(BuySysSignal::PVP);
    (this->*kPvp.answer)(kPvp.field, 0, 0, 7);
    press(true);
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{RequestHelper::resultText(7)});
    EXPECT_EQ(dialog(), nullptr);
}

// A count pushed between the offer and "确定" changes the price tested at "确定", not the
// text already shown; analytics (phones only) take the price from the count at the reply.
TEST_F(Purchase, ACountPushedAfterTheOfferIsThePriceTestedAtYes) {
    account().dwGold = 60;
    buy(BuySysSignal::TILI);
    const Shown offer{"补充体力", "主人，是否花费50钻石补充10点体力？", "确定", "取消"};
    EXPECT_EQ(shown(), offer);
    pushAvatar(SAvatarInfoToClient::ID_dwBuyPowerCount, 1);  // another device bought one
    ASSERT_TRUE(untilReal([&] { return avatar().dwBuyPowerCount == 1; }));
    EXPECT_EQ(shown(), offer);
    press(true);
    EXPECT_EQ(shown(), kNoGold);
    untilReal([&] { return requests() > 0; }, std::chrono::milliseconds(200));
    EXPECT_EQ(requests(), 0u);
    press(false);

    // Pushed down again, it buys at 50; on a phone the report names the price at the reply.
    pushAvatar(SAvatarInfoToClient::ID_dwBuyPowerCount, 0);
    ASSERT_TRUE(untilReal([&] { return avatar().dwBuyPowerCount == 0; }));
    buy(BuySysSignal::TILI);
    (this->*kTili.answer)(kTili.field, 1, 10, 0);
    Mobile::setVersionText("AND 1.0");
    press(true);
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    Mobile::setVersionText(Mobile::desktopVersionText());
    const auto& calls = injector().getInstance<rt::GameAnalytics>().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "onPurchase 补充体力 1 100"), calls.end());
}

// The boss offer's limit is the VIP level as the player state holds it: 0 (no VIP row
// looked up since it came) is the used-up dialog, whose "确定" leads to the recharge tab.
TEST_F(Purchase, ABossPurchaseBeyondTheVipLevelShowsTheUsedUpDialog) {
    struct Case {
        std::int32_t vip, bought;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, "您当前VIP0，可购买BOSS挑战次数0次(已用完)\n提升VIP等级可增加BOSS挑战购买次数)"},
        {3, 3, "您当前VIP3，可购买BOSS挑战次数3次(已用完)\n提升VIP等级可增加BOSS挑战购买次数)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        account().dwVIPLevel = c.vip;
        avatar().dwBuyBossFightCount = c.bought;
        account().dwGold = 1000;
        buy(BuySysSignal::NOBOSS);
        EXPECT_EQ(shown(), (Shown{"BOSS次数用完", c.text, "确定", "取消"}));
        press(true);
        EXPECT_TRUE(shopOnRechargeTab());
        EXPECT_EQ(requests(), 0u);
        uim().ChangeUI("MailScreen");
        settle();
    }
}

// The kinds that cannot be bought: their texts and info, "充值" to the recharge tab, and
// "noDouble"'s "领取", which claims the single reward and goes nowhere.
TEST_F(Purchase, TheRechargeKindsLeadToTheRechargeTab) {
    int claims = 0;
    struct Case {
        const char* kind;
        BuySysSignal::Info info;
        Shown dialog;
        bool claim;  // press "领取" instead of "充值"
    };
    const std::function<void()> claim = [&claims] { ++claims; };
    account().dwVIPLevel = 1;
    const Case cases[] = {
        {"nogold", {}, kNoGold, false},
        {"noVip", {std::int32_t(3)}, {"VIP等级不足", "主人，当前功能VIP3开启,是否前往充值?", "充值", "取消"}, false},
        {"noCz", {}, {"前往充值", "主人，充值任意金额就能参与返还活动，是否进行充值？", "充值", "取消"}, false},
        {"noCount", {}, {"补充次数不足", "主人，补充次数已用完，提升VIP等级可增加补充次数!", "充值", "取消"}, false},
        {"noDouble", {std::int32_t(2), claim},
         {"VIP等级不足", "主人，VIP2可以领取双倍奖励，当前为VIP1，是否立即领取？", "充值", "领取"}, false},
        {"noDouble", {std::int32_t(2), claim},
         {"VIP等级不足", "主人，VIP2可以领取双倍奖励，当前为VIP1，是否立即领取？", "充值", "领取"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.claim ? " claimed" : ""));
        uim().ChangeUI("MailScreen");
        settle();
        buy(c.kind, c.info);
        EXPECT_EQ(shown(), c.dialog);
        press(!c.claim);
        EXPECT_EQ(dialog(), nullptr);
        if (c.claim) {
            EXPECT_EQ(claims, 1);
            EXPECT_EQ(activeScreen()->className, "MailScreen");
        } else {
            EXPECT_TRUE(shopOnRechargeTab());
            EXPECT_EQ(claims, 0);
        }
    }
}
