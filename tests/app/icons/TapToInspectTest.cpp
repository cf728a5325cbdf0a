// Taps on bound objects open the one information pop-up with the page for what they
// show; a drag that moves too fast in one step opens nothing; once-bindings go by name.
#include "IconsFixture.h"

#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace game;

namespace {

// Gives the tests touch targets, a way to find the open pop-up and hero views built from a few
// numbers. Targets stay on the root once added, so those made with the default position lie over
// one another, and a test taps the one it added last.
class TapToInspect : public IconsFixture {
protected:
    // A 100-point square on the client's root at (x, y), named.
    rt::Quad& target(const std::string& name, float x = 300, float y = 600) {
        // With the default position the square covers x 300 to 400 and y 600 to 700, so the drags
        // that start at (350, 650) begin at its centre.
        auto q = std::make_shared<rt::Quad>(100, 100, 0x808080);
        q->setName(name);
        q->setPosition(x, y);
        client.uim().addChild(q);
        // The fixture's own reference keeps the quad alive, so the reference returned here stays
        // valid for the whole test.
        keep.push_back(q);
        return *q;
    }
    InformationScreen* shown() {
        // Pop-ups of other types are skipped by the cast, so a null result means no information
        // pop-up is on the layer, whatever else may be open.
        for (auto& p : client.uim().popUps().allPop())
            if (auto* s = dynamic_cast<InformationScreen*>(p.get())) return s;
        return nullptr;
    }
    void closeAll() { client.uim().popUps().removeAllPopUp(); }
    // A touch from (x, y) moving by the steps, then lifted.
    void drag(float x, float y, const std::vector<std::pair<float, float>>& steps) {
        // Event times start at the loop's present time and go up by 16 ms a step. The Moved call
        // advances t itself, so the lift comes 16 ms after the last move, or after the press when
        // there are no steps.
        auto t = client.loop.now();
        client.engine.pointer(1, rt::TouchPhase::Began, x, y, t);
        for (auto [dx, dy] : steps) {
            x += dx, y += dy;
            client.engine.pointer(1, rt::TouchPhase::Moved, x, y, t += 16);
        }
        client.engine.pointer(1, rt::TouchPhase::Ended, x, y, t + 16);
        // One turn of the loop follows the lift, before the caller looks for the pop-up.
        client.loop.turn();
    }
    // Builds a hero from a server record with just id, level and class filled in; the remaining
    // fields keep their defaults. The HeroIds passed is empty, which the check of the dimmed fates
    // below relies on.
    std::shared_ptr<HeroFightInfo> hero(int id, int level, int cls) {
        auto record = std::make_shared<SHeroInfoToClient>();
        record->dwHeroID = id;
        record->dwLevel = level;
        record->dwClass = cls;
        return std::make_shared<HeroFightInfo>(record, std::nullopt, std::nullopt, HeroFightInfo::HeroIds{}, &csv(),
                                               nullptr);
    }
    std::vector<std::shared_ptr<rt::DisplayObject>> keep;
};

std::string textOf(KiroSprite* layout, std::string_view path) {
    auto* t = layout ? layout->find<rt::TextField>(path) : nullptr;
    return t ? t->text() : "<none>";
}

}  // namespace

// Each row binds its item to a new view, taps it and reads the page that opens. The pop-up is
// closed before the next row, so shown() cannot find a page left from an earlier one.
TEST_F(TapToInspect, EachKindOfItemOpensItsPage) {
    struct Case {
        int itemId;
        const char* layout;  // null: the pop-up closes at once
        const char* card;    // the equipment layout's card name
        int slots;           // stat slots shown
        // At most one of the two is set in a row. With both 0, as for the hero cards and the plain
        // item 60002, the comparison of stat values is skipped.
        int equipment, treasure;  // the row whose view gives the slots' values
    } cases[] = {
        {11003, InformationScreen::kHeroLayout, nullptr, 0, 0, 0},     // a hero card
        {40003, InformationScreen::kHeroLayout, nullptr, 0, 0, 0},     // its fragment: "40..."
        {20301, InformationScreen::kEquipLayout, "玉坠", 2, 1003, 0},   // equipment with two stats
        {41003, InformationScreen::kEquipLayout, "玉坠", 2, 1003, 0},   // its fragment: "41..."
        {30101, InformationScreen::kEquipLayout, "兵书残卷", 2, 0, 2001},  // a treasure
        {42002, InformationScreen::kEquipLayout, "虎符", 2, 0, 2002},      // a treasure's fragment: "42..."
        {60002, InformationScreen::kEquipLayout, "进阶丹", 0, 0, 0},    // a plain item
        {50001, nullptr, nullptr, 0, 0, 0},                            // a box: closes at once
    };
    for (const auto& c : cases) {
        const Item* it = item(c.itemId);
        ASSERT_NE(it, nullptr) << c.itemId;
        rt::Quad& view = target("item" + std::to_string(c.itemId));
        ShowTipManager::setItem(view, it);
        client.tap(view);
        InformationScreen* info = shown();
        if (!c.layout) {
            EXPECT_EQ(info, nullptr) << c.itemId << " left the pop-up up";
            // Nothing is open for this row, so there is nothing to close before the next one.
            continue;
        }
        ASSERT_NE(info, nullptr) << c.itemId;
        ASSERT_NE(info->content(), nullptr);
        EXPECT_EQ(info->content()->spriteName, c.layout) << c.itemId;
        EXPECT_EQ(info->content()->parent(), info);
        // The pop-up is reused from row to row, so the hero page of 40003 has to be taken off when
        // 20301 brings the equipment page.
        EXPECT_EQ(info->numChildren(), 1) << "one layout at a time";
        if (std::string(c.layout) == InformationScreen::kEquipLayout) {
            auto* model = info->content()->find<KiroSprite>("head/model");
            ASSERT_NE(model, nullptr);
            // Rows 20301 and 41003 follow each other on the same layout; a card added without
            // removing the previous one would make this 2.
            ASSERT_EQ(model->numChildren(), 1) << "the card replaces the last one";
            auto* card = dynamic_cast<KiroSprite*>(model->getChildAt(0));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->getTextField("label_name")->text(), c.card);
            // Runs over all the slots, not just the used ones: with two stats, slots 1 and 2 must
            // show an icon and a text, and the slots after them must have a hidden icon and an
            // empty text.
            for (int k = 1; k <= InformationScreen::kStatSlots; ++k) {
                auto* icon = info->content()->find<FendraImageLoader>("head/load_equip" + std::to_string(k));
                ASSERT_NE(icon, nullptr);
                EXPECT_EQ(icon->visible(), k <= c.slots) << c.itemId << " slot " << k;
                EXPECT_EQ(textOf(info->content(), "head/t_equip" + std::to_string(k)).empty(), k > c.slots);
            }
            if (c.equipment || c.treasure) {  // the views' values, bonuses included, of the row's stats
                // Equipment and treasure have different view types; wrapping getValue in one
                // callable lets the loop below treat them alike.
                std::function<std::int32_t(int)> value;
                if (c.equipment) {
                    // The row is dereferenced unchecked, so an id put in the table above must
                    // exist in the Equipment data.
                    auto v = EquipmentFightInfo::creatFromEquip(*csv().getAppointData<Equipment, "ID">(CsvValue(c.equipment)), &csv());
                    value = [v](int stat) { return v->getValue(stat); };
                } else {
                    auto v = TreasureFightInfo::creatFromEquip(*csv().getAppointData<Treasure, "ID">(CsvValue(c.treasure)), &csv());
                    value = [v](int stat) { return v->getValue(stat); };
                }
                // The cell holds stat numbers joined by "$", and their order is the order of the
                // slots: "3$7" would put stat 3 in slot 1 with the image img_equip3, and stat 7 in
                // slot 2.
                const std::string cell = c.equipment ? std::string(csv().getAppointData<Equipment, "ID">(CsvValue(c.equipment))->AttributeValue())
                                                     : std::string(csv().getAppointData<Treasure, "ID">(CsvValue(c.treasure))->AttributeValue());
                const auto stats = IntegrateManager::splitCells(cell, "$");
                for (int k = 1; k <= c.slots; ++k) {
                    // Slots count from 1 and the split list from 0, hence k - 1. The same number
                    // picks both the icon and the value to compare.
                    const int stat = std::atoi(std::string(stats[std::size_t(k - 1)]).c_str());
                    const std::string icon = "img_equip" + std::to_string(stat);
                    EXPECT_EQ(nameOf(info->content()->find<FendraImageLoader>("head/load_equip" + std::to_string(k))->texture(), {icon}), icon);
                    EXPECT_EQ(textOf(info->content(), "head/t_equip" + std::to_string(k)), std::to_string(value(stat))) << c.itemId;
                    // Without this a view that gave 0 for every stat would still match a page
                    // showing "0".
                    EXPECT_NE(value(stat), 0);
                }
            }
            // Checked for the plain item too: the equipment page shows its bar empty.
            EXPECT_FLOAT_EQ(info->content()->find<FendraProgressBar>("head/pj")->value(), 0);
        } else {
            // The item names a hero but brings no level or class of its own, so the page shows
            // level 0, a blank class text and no clip, while the skills are still filled in.
            EXPECT_EQ(info->fighter().Skills.size(), 3u);
            EXPECT_EQ(textOf(info->content(), "head/level"), "0");
            EXPECT_EQ(textOf(info->content(), "head/bighero/label_Class"), "");
            EXPECT_FALSE(info->content()->find<rt::LayoutMovieClip>("head/bighero/sheng_mc")->visible());
            EXPECT_EQ(nameOf(info->content()->find<FendraImageLoader>("head/bighero/dizuo")->texture(), {"img_dizuo_4"}),
                      "img_dizuo_4");
        }
        closeAll();
    }
    // The pop-up is the one cached instance.
    rt::Quad& a = target("a");
    // Binds a plain item again after the loop, to compare the pop-up's address across a close:
    // closing has to take the screen off the layer without a new one being made for the next tap.
    ShowTipManager::setItem(a, item(60002));
    client.tap(a);
    InformationScreen* first = shown();
    closeAll();
    client.tap(a);
    EXPECT_EQ(shown(), first);
}

// The limit on movement applies to a single step and not to the whole path. The second half of the
// test uses views that share a name, to show what the once-bindings keep per name.
TEST_F(TapToInspect, AFastDragStepOpensNothingASlowDragAndOnceBindingsGoByName) {
    rt::Quad& icon = target("icon", 300, 600);
    ShowTipManager::setItem(icon, item(60002));
    drag(350, 650, {{18, 0}});  // one step of 18 points: more than √300
    EXPECT_EQ(shown(), nullptr);
    // The squared step lengths are 200, 200, 200 and 289, all under 300, while the 18-point step
    // above gives 324. The finger ends at (360, 663), still over the icon.
    drag(350, 650, {{10, 10}, {-10, 10}, {10, 10}, {0, -17}});  // each step within √300
    ASSERT_NE(shown(), nullptr) << "a slow drag in small steps is still a tap";
    closeAll();
    // An ordinary tap still works after both drags, so neither has upset the binding.
    client.tap(icon);
    EXPECT_NE(shown(), nullptr);
    closeAll();

    // Once-bindings: the second view of the same name gets no handler; its item replaces
    // the one the first view shows.
    rt::Quad& first = target("slot", 100, 300);
    // The two slots cover x 100 to 200 and 400 to 500, so a tap on one cannot land on the other.
    rt::Quad& second = target("slot", 400, 300);
    ShowTipManager::setItemOne(first, item(11003));
    ShowTipManager::setItemOne(second, item(20301));
    client.tap(second);
    EXPECT_EQ(shown(), nullptr) << "a second binding of the name bound again";
    client.tap(first);
    ASSERT_NE(shown(), nullptr);
    // The equipment page can only come from 20301, the item bound second; 11003, bound first,
    // would open the hero page.
    EXPECT_EQ(shown()->content()->spriteName, InformationScreen::kEquipLayout);
    closeAll();
    ShowTipManager::removedate(first);
    client.tap(first);
    EXPECT_EQ(shown(), nullptr) << "removedate leaves nothing to show";
    // Once removedate has cleared the name, the same view can be given an item again and shows it
    // on a tap.
    ShowTipManager::setItemOne(first, item(60002));
    client.tap(first);
    EXPECT_NE(shown(), nullptr);
}

// First a table of classes and qualities checked on the big card, then the order and dimming of
// the skills, then the fates page, its tabs and the close button. One view is rebound throughout,
// so a tap must show the hero set last.
TEST_F(TapToInspect, TheHeroPagesFollowClassQualityAndFates) {
    struct Case {
        int heroId, cls;
        const char* frame;  // null: no clip
        const char* classText;
        bool classBg;
        // In these rows the stand is the quality's number plus the clip's frame: quality 5 gives 5
        // without a clip, 6 with frame "1" and 7 with frame "2".
        int stand;
        // The bar is the class out of 9 and stops at full: class 3 gives a third, and classes 10,
        // 13 and 20 all give 1.
        float bar;
    } cases[] = {
        {9012, 10, "1", "", false, 6, 1.f},    // quality 5
        {9012, 13, nullptr, "+3", true, 5, 1.f},
        {9012, 20, "2", "", false, 7, 1.f},
        {9001, 3, nullptr, "+3", false, 3, 3.f / 9},  // quality 3: no backing on the big card
        {9001, 0, nullptr, "", false, 3, 0.f},
    };
    rt::Quad& view = target("hero");
    for (const auto& c : cases) {
        auto shownHero = hero(c.heroId, 12, c.cls);
        // The test keeps its own pointer to the hero, so the page can be compared with the same
        // object that was bound.
        ShowTipManager::setHero(view, shownHero);
        client.tap(view);
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->fighter().ATK, shownHero->ATK()) << "the fighter is the hero's";
        EXPECT_EQ(shown()->fighter().HP, shownHero->HP());
        KiroSprite* page = shown()->content();
        ASSERT_EQ(page, shown()->heroLayout());
        auto* sheng = page->find<rt::LayoutMovieClip>("head/bighero/sheng_mc");
        EXPECT_EQ(sheng->visible(), c.frame != nullptr) << c.heroId << "/" << c.cls;
        if (c.frame) {
            // The label is turned into a frame number by the clip itself, so the test does not
            // depend on how many frames lie between the labels.
            EXPECT_EQ(sheng->currentFrame(), sheng->frameOfLabel(c.frame));
        }
        // The text is the class's last digit: 3 and 13 both read "+3", while 0, 10 and 20 leave it
        // blank. The backing below appears for 13 but not for 3, since hero 9001 has quality 3.
        EXPECT_EQ(textOf(page, "head/bighero/label_Class"), c.classText) << c.cls;
        EXPECT_EQ(page->find<rt::Image>("head/bighero/classBg")->visible(), c.classBg) << c.heroId << "/" << c.cls;
        const std::string stand = "img_dizuo_" + std::to_string(c.stand);
        EXPECT_EQ(nameOf(page->find<FendraImageLoader>("head/bighero/dizuo")->texture(), {stand}), stand) << c.cls;
        EXPECT_FLOAT_EQ(page->find<FendraProgressBar>("head/pj")->value(), c.bar) << c.cls;
        EXPECT_EQ(textOf(page, "head/level"), "12");
        EXPECT_EQ(textOf(page, "head/fight"), std::to_string(shown()->fighter().ATK));
        EXPECT_EQ(textOf(page, "screen/Screen_sx/HP"), std::to_string(shownHero->HP()));
        EXPECT_EQ(textOf(page, "screen/Screen_sx/Dodge"), std::to_string(shownHero->Dodge()));
        EXPECT_EQ(textOf(page, "screen/Screen_sx/cap_HP"), "血量：") << "other names keep their layout text";
        // A hero bound with setHero opens on the skills page; the fate binding further down opens
        // the same layout on Screen_qy.
        EXPECT_EQ(page->find<FendraScreenNavigator>("screen")->activeScreenID(), "Screen_jn");
        closeAll();
    }

    // Skills sorted by class, dimmed until the hero reaches it; 9003 has 100003 (class 5)
    // and 200001 (class 0), then the common skill.
    for (int cls : {4, 5}) {
        ShowTipManager::setHero(view, hero(9003, 1, cls));
        client.tap(view);
        // The frames run first, so that the list has built its rows by the time the renderers are
        // asked for.
        frames(600);
        auto* list = shown()->heroLayout()->find<FendraList>("screen/Screen_jn/list");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->dataProvider()->length(), 3);
        std::vector<std::pair<std::string, float>> rows;
        for (int i = 0; i < 3; ++i) {
            auto* r = list->rendererForIndex(i);
            ASSERT_NE(r, nullptr) << i;
            auto* name = findAs<rt::TextField>(*r, "skillName");
            auto* ms = findAs<rt::TextField>(*r, "skillMS");
            ASSERT_TRUE(name && ms);
            // Name and description must fade together, which is why recording the name's alpha is
            // enough for the row.
            EXPECT_EQ(name->alpha(), ms->alpha());
            rows.emplace_back(name->text(), name->alpha());
        }
        // Class 4 is one short of what the last skill needs, so its row is dimmed; at class 5 all
        // three rows are at full alpha.
        const float locked = cls >= 5 ? 1.f : InformationScreen::kDimmed;
        EXPECT_EQ(rows, (std::vector<std::pair<std::string, float>>{{"斩击", 1.f}, {"蓄势", 1.f}, {"焚天", locked}}))
            << "class " << cls;
        closeAll();
    }

    // The fate binding opens the fates page with its tab; an unowned hero's fates are dimmed.
    ShowTipManager::setHeroAndFate(view, hero(9004, 1, 0));
    client.tap(view);
    frames(600);
    KiroSprite* page = shown()->heroLayout();
    EXPECT_EQ(page->find<FendraScreenNavigator>("screen")->activeScreenID(), "Screen_qy");
    // The tab and the navigator are checked separately, because the right page could be showing
    // with another tab marked.
    auto* tab = page->getTab("tab");
    ASSERT_NE(tab->toggleGroup.selectedItem(), nullptr);
    EXPECT_EQ(tab->toggleGroup.selectedItem()->name(), "Btn_qy");
    auto* fates = page->find<FendraList>("screen/Screen_qy/list");
    ASSERT_EQ(fates->dataProvider()->length(), 3);  // 4$5$6
    for (int i = 0; i < 3; ++i) {
        auto* r = fates->rendererForIndex(i);
        ASSERT_NE(r, nullptr);
        for (const char* n : {"text1", "text2", "text3"}) EXPECT_EQ(findAs<rt::TextField>(*r, n)->alpha(), InformationScreen::kDimmed);
    }
    // A tab press shows its page.
    client.tap(*tab->toggleGroup.getItemAt(1));
    frames(600);
    // Item 1 of the toggle group, counted from 0, belongs to the description page, whose text is
    // the Overview column of the hero's row.
    EXPECT_EQ(page->find<FendraScreenNavigator>("screen")->activeScreenID(), "Screen_ms");
    EXPECT_EQ(textOf(page, "screen/Screen_ms/label"), std::string(csv().getAppointData<Hero, "HeroID">(CsvValue(9004))->Overview()));
    // Its close button takes it off the layer and keeps it.
    InformationScreen* info = shown();
    client.tap(*page->getChild<rt::DisplayObject>("Btn_close"));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(info->isDisposed());
}
