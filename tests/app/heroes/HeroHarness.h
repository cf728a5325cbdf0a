#pragma once
// The real client on the development tree logged in at a scripted gateway, with the real
// screen manager, as a player who owns heroes, pieces and treasures to pick among: home
// under the main menu, the gateway taking whatever the client sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/battle/BattleHarness.h"
#include "app/heroes/StatBox.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/display/Stage.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace herotest {

using namespace game;
using battletest::kMe;
using devserver::LoginSync;

using devserver::record;

// Three line-up heroes; in the bag another copy of the first (9001) and its advanced form
// (9101, same base), a hero sharing its base with the second (9107 of 9007), and two others.
// The first hero wears treasure 2001 in slot 0; the bag holds another 2001, a 2002 and a
// 3001, and pieces of every part.
inline LoginSync pickerPlayer() {
    LoginSync s = LoginSync::sample(kMe, "甲");
    s.avatar.dwPlayerLevel = 30;
    using H = SHeroInfoToClient;  // id, slot, level, class, exp, count
    s.heroes = {record<H>({9001, 0, 12, 1, 0, 1}), record<H>({9007, 1, 11, 0, 0, 1}), record<H>({9003, 2, 10, 0, 0, 1}),
                record<H>({9001, 12, 5, 0, 0, 1}),  record<H>({9101, 13, 3, 0, 0, 1}), record<H>({9107, 14, 4, 0, 0, 1}),
                record<H>({9004, 15, 5, 0, 0, 1}),  record<H>({9010, 16, 1, 0, 0, 1})};
    using E = SEquipmentInfoToClient;  // id, slot, level, class
    s.equipment = {record<E>({1001, 0, 5, 0}), record<E>({1002, 1, 4, 0}), record<E>({1004, 36, 3, 0}),
                   record<E>({1005, 37, 1, 0}), record<E>({1007, 38, 1, 0})};
    using T = STreasureInfoToClient;  // id, slot, class, exp
    s.treasures = {record<T>({2001, 0, 1, 30}), record<T>({2001, 36, 0, 0}), record<T>({2002, 37, 0, 0}),
                   record<T>({3001, 38, 0, 0})};
    s.offlineDrops.clear();
    return s;
}

class HeroHarness : public battletest::BattleHarness {
protected:
    // The guide is off: the screens are met as they are.
    HeroHarness() { Config::useGuide = false; }
    ~HeroHarness() override { Config::useGuide = true; }
    void enter(LoginSync sync = pickerPlayer()) {
        engine.setBackend(&quiet);  // drawn without pixels: lists lay their rows out as they are drawn
        runFrames();
        ASSERT_NO_FATAL_FAILURE(login(std::move(sync), Ui::Real));
        // The notice comes first; its close button leads home under the menu.
        auto notice = [&] { return active<GongGaoScreen>(); };
        ASSERT_TRUE(within(10000, [&] { return notice() && notice()->isInitialized() && notice()->closeButton; }));
        ASSERT_TRUE(within(3000, [&] { return uim().popUps().allPop().empty(); }));
        tap(*notice()->closeButton);
        ASSERT_TRUE(within(10000, [&] {
            return active<IndexScreen>() && active<IndexScreen>()->isInitialized() && menu() && menu()->isInitialized() &&
                   uim().popUps().allPop().empty();
        }));
    }
    void TearDown() override { engine.setBackend(nullptr); }
    MenuScreen* menu() { return dynamic_cast<MenuScreen*>(uim().getMainActive()); }
    // Presses a button of a built sprite by input events.
    bool press(KiroSprite* in, const std::string& path) {
        auto* b = in ? in->find<rt::DisplayObject>(path) : nullptr;
        if (!b) return false;
        tap(*b);
        settle(5);
        return true;
    }
    // Lets the lists lay their rows out.
    void frames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            loop.advance(20);
            settle(2);
        }
    }
    // The index of the page a player sees (the one under the middle of the first page's
    // place), -1 for none.
    int shownPage(FendraList* pages) {
        if (!pages) return -1;
        const rt::Rectangle b = pages->getBounds(nullptr);
        const float page = pages->typicalItemSize().x * b.width / std::max(1.f, pages->actualWidth());
        rt::DisplayObject* hit = engine.stage()->hitTest({b.x + page / 2, b.y + b.height / 2});
        for (int i = 0; i < pages->dataProvider()->length(); ++i)
            for (rt::DisplayObject* o = hit; o; o = o->parent())
                if (o == pages->rendererForIndex(i)) return i;
        return -1;
    }
    // A finger dragged across, in screen pixels, on the manual clock.
    void drag(float x0, float y0, float x1, float y1, int steps = 8) {
        engine.pointer(1, rt::TouchPhase::Began, x0, y0, loop.now());
        for (int i = 1; i <= steps; ++i) {
            loop.advance(16);
            const float t = float(i) / float(steps);
            engine.pointer(1, rt::TouchPhase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, loop.now());
        }
        engine.pointer(1, rt::TouchPhase::Ended, x1, y1, loop.now());
        settle(5);
    }
    rt::HeadlessRenderBackend quiet{false};
};

}  // namespace herotest
