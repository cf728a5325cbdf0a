// The card flip: the cost texts, the shuffle that refuses touches for its 3.3 seconds, a
// flip for keys through the development server, and open all sent without a dialog when
// the keys cover it.
#include "ActiveHarness.h"
#include "game/components/FendraButton.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace game;

namespace {

class CardFlip : public activetest::ActiveHarness {
protected:
    // The page on the hub, its board dealt, the shuffle's order fixed (no move at all).
    AirBorneScreen* page(std::int32_t keys, std::int32_t vip) {
        logInAs([&](devserver::LoginSync& p) {
            p.accountInfo.dwVIPLevel = vip;
            SItemInfoToClient k;
            k.dwItemID = AirBorneScreen::kKeyItem;
            k.dwNum = keys;
            k.dwPos = 90;
            p.items.push_back(k);
        });
        auto* hub = openHub();
        if (!hub) return nullptr;
        auto* flip = dynamic_cast<AirBorneScreen*>(hub->pages().front()->screen.get());
        EXPECT_TRUE(untilReal([&] {
            layOut(hub->pageList());
            loop.advance(10);
            return flip && flip->isInitialized() && flip->hasBoard();
        }));
        if (flip) flip->setShuffler([](std::vector<rt::Point>&) {});
        return flip;
    }
    std::string text(AirBorneScreen& p, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(part(&p, name));
        return t ? t->text() : std::string("(none)");
    }
    // A free card (face down) after a start.
    rt::LayoutMovieClip* freeCard(AirBorneScreen& p) {
        for (auto* c : p.cards())
            if (AirBorneScreen::cardText(*c) == AirBorneScreen::CHOU && c->currentLabel() == "hui") return c;
        return nullptr;
    }
    // Game time passes with the loop turning, so tweens and frames run.
    void play(int ms) { within(ms, [] { return false; }); }
    bool dialogUp() {
        for (const auto& p : uim().popUps().allPop())
            if (dynamic_cast<YesOrNoDialog*>(p.get())) return true;
        return false;
    }
    // Start (or go on), the shuffle played out, a free card touched, the answer shown.
    void flipOne(AirBorneScreen& p) {
        const std::size_t before = p.flippedCount();
        tap(*p.startButton());
        play(3900);
        auto* card = freeCard(p);
        ASSERT_NE(card, nullptr);
        tap(*card);
        ASSERT_TRUE(untilReal([&] { return p.flippedCount() == before + 1 && p.touchable() == false && p.startButton()->label() == AirBorneScreen::GOON; }));
    }
};

}  // namespace

TEST(CardFlipText, CostsNameKeysAndDiamondsForTheKeysMissing) {
    struct Case {
        std::int32_t keys;
        std::size_t flipped;
        const char* one;
        const char* all;
    };
    const Case cases[] = {
        {0, 0, "单次抽牌需要消耗300钻石", "一键全开抽牌需要消耗1800钻石"},
        {3, 0, "单次抽牌需要消耗3个钥匙和120钻石", "一键全开抽牌需要消耗3个钥匙和1620钻石"},
        {25, 2, "单次抽牌需要消耗5个钥匙", "一键全开抽牌需要消耗20个钥匙"},
        {12, 4, "单次抽牌需要消耗5个钥匙", "一键全开抽牌需要消耗10个钥匙"},
        {8, 4, "单次抽牌需要消耗5个钥匙", "一键全开抽牌需要消耗8个钥匙和120钻石"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AirBorneScreen::oneText(c.keys), c.one) << c.keys;
        EXPECT_EQ(AirBorneScreen::allText(c.keys, c.flipped), c.all) << c.keys << " " << c.flipped;
    }
}

TEST_F(CardFlip, ATouchDuringTheShuffleDoesNothingAndOneAfterItFlipsForFiveKeys) {
    auto* p = page(12, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->startButton()->label(), AirBorneScreen::START);
    EXPECT_EQ(text(*p, "label_count"), "12");
    tap(*p->startButton());
    EXPECT_EQ(text(*p, "label_one"), "单次抽牌需要消耗5个钥匙");
    // VIP 1 has no open all: its button and text are hidden.
    EXPECT_FALSE(p->startButton()->visible());
    play(1000);
    auto* card = freeCard(*p);
    ASSERT_NE(card, nullptr);
    tap(*card);
    settle();
    EXPECT_EQ(p->flippedCount(), 0u);
    play(2900);  // the shuffle starts 0.5 s after the press and takes 3.3 s
    ASSERT_TRUE(p->touchable());
    tap(*card);
    ASSERT_TRUE(untilReal([&] { return user().findItemCount(AirBorneScreen::kKeyItem) == 7; }));
    ASSERT_TRUE(untilReal([&] { return p->startButton()->label() == AirBorneScreen::GOON; }));
    EXPECT_EQ(p->flippedCount(), 1u);
    EXPECT_EQ(text(*p, "label_count"), "7");
    play(1000);
    EXPECT_EQ(card->currentLabel(), "over");
    EXPECT_FALSE(dialogUp());
}

TEST_F(CardFlip, Keys25WithTwoCardsFlippedOpenAllSendsAtOnceFor20Keys) {
    auto* p = page(35, 3);
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(flipOne(*p));
    ASSERT_NO_FATAL_FAILURE(flipOne(*p));
    ASSERT_EQ(user().findItemCount(AirBorneScreen::kKeyItem), 25);
    tap(*p->startButton());  // 继 续
    EXPECT_EQ(text(*p, "label_All"), "一键全开抽牌需要消耗20个钥匙");
    play(3900);
    ASSERT_EQ(p->startButton()->label(), AirBorneScreen::ALL);
    tap(*p->startButton());
    EXPECT_FALSE(dialogUp());
    ASSERT_TRUE(untilReal([&] { return user().findItemCount(AirBorneScreen::kKeyItem) == 5; }));
    ASSERT_TRUE(untilReal([&] { return !p->startButton()->visible(); }));
    EXPECT_EQ(p->refreshButton()->label(), AirBorneScreen::GIVEUP);
    play(1000);
    for (auto* c : p->cards()) EXPECT_EQ(c->currentLabel(), "over");
}

TEST_F(CardFlip, TooFewKeysAskForDiamondsAndACancelReleasesTheCard) {
    auto* p = page(3, 1);
    ASSERT_NE(p, nullptr);
    tap(*p->startButton());
    EXPECT_EQ(text(*p, "label_one"), "单次抽牌需要消耗3个钥匙和120钻石");
    play(3900);
    auto* card = freeCard(*p);
    ASSERT_NE(card, nullptr);
    tap(*card);
    ASSERT_TRUE(within(1000, [&] { return dialogUp(); }));
    EXPECT_EQ(p->flippedCount(), 1u);
    EXPECT_FALSE(p->touchable());
    YesOrNoDialog* d = nullptr;
    for (const auto& up : uim().popUps().allPop())
        if (auto* y = dynamic_cast<YesOrNoDialog*>(up.get())) d = y;
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->noBtn(), nullptr);
    tap(*d->noBtn());
    ASSERT_TRUE(within(1000, [&] { return !dialogUp(); }));
    EXPECT_EQ(p->flippedCount(), 0u);
    EXPECT_TRUE(p->touchable());
    EXPECT_EQ(user().findItemCount(AirBorneScreen::kKeyItem), 3);
}
