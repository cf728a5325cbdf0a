// The home screen's carousel, the guide highlight and the head bar's number form, on a
// tween manager moved on by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "game/components/ParticlePool.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/other/GuideEffect.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Touch.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/TweenManager.h"

using namespace game;

namespace {

constexpr double kPi = std::numbers::pi;

// A carousel whose cards are a back quad and an inner sprite with its own quad.
struct Carousel : ::testing::Test {
    rt::TweenManager tweens;
    std::shared_ptr<TurntableList> list;
    std::vector<TurntableList::Hero> heroes;
    std::vector<TurntableList::Hero> tapped;
    rt::Connection conn;

    void make(int cards) {
        list = std::make_shared<TurntableList>(nullptr, &tweens, [](const HeroFightInfo&) {
            auto card = std::make_shared<rt::Sprite>();
            card->addChild(std::make_shared<rt::Quad>(100, 150));
            auto inner = std::make_shared<rt::Sprite>();
            inner->addChild(std::make_shared<rt::Quad>(20, 20));
            card->addChild(inner);
            return card;
        });
        for (int i = 0; i < cards; ++i) {
            auto h = HeroFightInfo::creatTempEmpty(nullptr, nullptr);
            h->sHeroInfoToClient->dwPos = i;
            heroes.push_back(h);
            list->add(h);
        }
        conn = list->touchSignal.add([this](TurntableList::Hero h) { tapped.push_back(h); });
    }
    // Moves time on in 100 ms steps.
    void run(double seconds) {
        for (int i = 0; i < int(std::lround(seconds * 10)); ++i) tweens.update(100);
    }
    rt::DisplayObject& card(int i) { return *list->cards()[std::size_t(i)].first; }
    void touch(rt::DisplayObject& on, rt::TouchPhase phase, float x, float previousX) {
        rt::Touch t;
        t.phase = phase;
        t.globalX = x;
        t.previousGlobalX = previousX;
        t.target = on.self();
        rt::TouchEvent e({t}, &on);
        list->onTouch().dispatch(e);
    }
};

}  // namespace

TEST_F(Carousel, AStepGoesToTheNextOrPreviousMultipleOfTheStepPastATenthOfARadian) {
    struct Case {
        int cards;
        double from;
        bool next;
        double to;
    };
    const Case cases[] = {
        {6, 0, true, kPi / 3},          {6, 0.98, true, 2 * kPi / 3},  // 0.98 + 0.1 is past pi/3
        {6, kPi / 3, false, 0},          {6, 0.05, false, -kPi / 3},   // a previous step below 0.1 goes negative
        {4, kPi / 2 - 0.05, true, kPi},  // within a tenth of a step: on to the one after
    };
    for (const auto& c : cases) {
        heroes.clear();
        make(c.cards);
        list->pos = c.from;
        list->turn(c.next);
        run(1);
        EXPECT_NEAR(list->pos, c.to, 1e-6) << c.cards << " cards from " << c.from;
        list.reset();
    }
}

TEST_F(Carousel, TurnsByItselfEveryFiveSecondsAndAnEmptyOneStaysAtZero) {
    make(6);
    run(4.9);
    EXPECT_EQ(list->pos, 0);
    run(0.1 + 1);
    EXPECT_NEAR(list->pos, kPi / 3, 1e-6);
    run(5);
    EXPECT_NEAR(list->pos, 2 * kPi / 3, 1e-6);
    // From 0.98, 0.1 past pi/3 already: the automatic turn goes on to 2 pi / 3.
    list->pos = 0.98;
    run(5);
    EXPECT_NEAR(list->pos, 2 * kPi / 3, 1e-6);

    list->clear();
    heroes.clear();
    auto empty = std::make_shared<TurntableList>(nullptr, &tweens, nullptr);
    empty->pos = 1.5;
    run(6);
    EXPECT_EQ(empty->pos, 0);
}

TEST_F(Carousel, TheFrontCardIsLargestLowestAndDrawnLast) {
    make(6);
    list->place();
    EXPECT_FLOAT_EQ(card(0).scaleX(), 1);
    EXPECT_FLOAT_EQ(card(3).scaleX(), 0.5f);
    for (int i = 1; i < 6; ++i) EXPECT_GT(card(0).y(), card(i).y()) << i;
    // Centred on the ellipse around (129.5, 256.5): the front card 80 below it.
    EXPECT_NEAR(card(0).x() + card(0).width() / 2, 129.5, 1e-3);
    EXPECT_NEAR(card(0).y() + card(0).height() / 2, 256.5 + 80, 1e-3);
    EXPECT_EQ(list->getChildAt(5), &card(0));
    EXPECT_EQ(list->getChildAt(0), &card(3));
    for (int i = 1; i < 6; ++i) EXPECT_LE(list->getChildAt(i - 1)->scaleX(), list->getChildAt(i)->scaleX());
    // Half a turn on, the order follows.
    list->pos = kPi;
    list->place();
    EXPECT_EQ(list->getChildAt(5), &card(3));
}

TEST_F(Carousel, ATapNamesTheCardWhoseDirectChildWasTouchedADragNever) {
    make(6);
    auto& back1 = *dynamic_cast<rt::Sprite&>(card(1)).getChildAt(0);
    touch(back1, rt::TouchPhase::Began, 100, 100);
    EXPECT_EQ(list->touchMode(), 0);
    touch(back1, rt::TouchPhase::Ended, 100, 100);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], heroes[1]);

    // The inner sprite's quad is no direct child of the card.
    auto& inner = *dynamic_cast<rt::Sprite&>(*dynamic_cast<rt::Sprite&>(card(2)).getChildAt(1)).getChildAt(0);
    touch(inner, rt::TouchPhase::Began, 100, 100);
    touch(inner, rt::TouchPhase::Ended, 100, 100);
    EXPECT_EQ(tapped.size(), 1u);

    // Moved by one point: a drag to the right, a step on, no tap.
    touch(back1, rt::TouchPhase::Began, 100, 100);
    touch(back1, rt::TouchPhase::Moved, 101, 100);
    EXPECT_EQ(list->touchMode(), 1);
    touch(back1, rt::TouchPhase::Ended, 101, 101);
    EXPECT_EQ(tapped.size(), 1u);
    run(1);
    EXPECT_NEAR(list->pos, kPi / 3, 1e-6);
}

TEST_F(Carousel, AfterADragTheNextAutomaticTurnComesFiveSecondsAfterTheTouchEnded) {
    make(6);
    run(3);
    auto& back = *dynamic_cast<rt::Sprite&>(card(0)).getChildAt(0);
    touch(back, rt::TouchPhase::Began, 200, 200);
    run(4);  // held past the first automatic turn: cancelled
    EXPECT_EQ(list->pos, 0);
    touch(back, rt::TouchPhase::Moved, 150, 200);  // to the left: a step back
    touch(back, rt::TouchPhase::Ended, 150, 150);
    run(1);
    EXPECT_NEAR(list->pos, -kPi / 3, 1e-6);
    run(3.9);
    EXPECT_NEAR(list->pos, -kPi / 3, 1e-6);
    run(0.1 + 1);
    EXPECT_NEAR(list->pos, 0, 1e-6);
}

TEST(GuideHighlight, RunsClockwiseAroundTheRectangleAndRestartsOnANewOne) {
    rt::TweenManager tweens;
    auto parent = std::make_shared<rt::Sprite>();
    auto effect = std::make_shared<GuideEffect>(nullptr, &tweens);
    EXPECT_FALSE(effect->touchable());
    effect->showRectangle({40, 60, 100, 50}, parent.get());
    auto* e = effect->emitter();
    EXPECT_EQ(effect->parent(), parent.get());
    EXPECT_TRUE(e->isEmitting());
    EXPECT_TRUE(e->animated());
    EXPECT_EQ(e->x(), 40);
    EXPECT_EQ(e->y(), 60);
    struct Point {
        int ms;
        float x, y;
    };
    // At 500 points a second: 0.2 s along the top, 0.1 s down, 0.2 s back, 0.1 s up.
    const Point path[] = {{100, 50, 0}, {100, 100, 0}, {100, 100, 50}, {200, 0, 50}, {100, 0, 0}, {100, 50, 0}};
    for (const auto& p : path) {
        tweens.update(p.ms);
        EXPECT_NEAR(e->emitterX(), p.x, 1e-3);
        EXPECT_NEAR(e->emitterY(), p.y, 1e-3);
    }
    effect->showRectangle({5, 7, 20, 0}, parent.get());
    EXPECT_EQ(e->x(), 5);
    EXPECT_EQ(e->y(), 7);
    EXPECT_EQ(e->emitterX(), 0);
    EXPECT_EQ(e->emitterY(), 0);
    tweens.update(20);
    EXPECT_NEAR(e->emitterX(), 10, 1e-3);
    effect->stop();
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(e->animated());
    EXPECT_FALSE(e->isEmitting());
    EXPECT_EQ(e->numParticles(), 0);
    tweens.update(500);
    EXPECT_NEAR(e->emitterX(), 10, 1e-3);
    effect->dispose();
    EXPECT_EQ(ParticlePool::idleCount(GuideEffect::kPoolName), 1u);
    ParticlePool::clear();
}

TEST(HeadBarNumbers, TenThousandsFromOneHundredThousandOn) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {99999, "99999"}, {100000, "10万"}, {109999, "10万"}, {2147483647, "214748万"}};
    for (auto& [value, text] : cases) EXPECT_EQ(MenuScreen::shortNumber(value), text) << value;
}
