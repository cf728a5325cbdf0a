/*
 * Builds the container components from one JSON layout and checks what each of them reads out of
 * its sample children: lists take gaps, paging and a row template, progress bars and text inputs
 * take paddings, the mask clip takes its segment count. The tests build a component by its symbol
 * key, cast it to its class and compare numbers that follow from the layout. Data, values and
 * selections set afterwards reach the display through validate(), so most checks of sizes, rows
 * and icons come after that call. The last test also covers the particle pool, which is shared by
 * the whole process.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "ComponentFixture.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraItemRenderer.h"
#include "game/components/FendraList.h"
#include "game/components/FendraPanel.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTextInput.h"
#include "game/components/MaskClip.h"
#include "game/components/ParticlePool.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/controls/TiledRowsLayout.h"
#include "runtime/particles/ParticleBuffers.h"
#include "runtime/signal/Signal.h"
#include "support/LogCapture.h"

using namespace game;

namespace {
// Three sample rows 100 x 40: at x 0, 110 and 220 (gap 10) and all at y 0 (gap -40).
const char* kLayout = R"({"symbols":{
  "comp_fendrals_StateSelector_row": {"type":"component","children":[
    {"name":"state_default","type":"image","texture":"row","width":100,"height":40}]},
  "spr_icon": {"type":"sprite","children":[
    {"name":"base","type":"image","texture":"i","width":30,"height":30},
    {"name":"state_selected","type":"image","texture":"s","width":30,"height":30}]},
  "comp_fendrals_itemrenderer_row": {"type":"component","children":[
    {"name":"skin","type":"component","symbol":"comp_fendrals_StateSelector_row"},
    {"name":"icon","type":"sprite","symbol":"spr_icon","x":5,"y":5},
    {"name":"label","type":"text","x":40,"y":8,"width":60,"height":24,"text":"row"}]},
  "spr_tile": {"type":"sprite","children":[{"name":"bg","type":"image","texture":"t","width":100,"height":40}]},
  "comp_fendrals_list_RH": {"type":"component","children":[
    {"name":"r0","type":"component","symbol":"comp_fendrals_itemrenderer_row","x":0},
    {"name":"r1","type":"component","symbol":"comp_fendrals_itemrenderer_row","x":110},
    {"name":"r2","type":"component","symbol":"comp_fendrals_itemrenderer_row","x":220}]},
  "comp_fendrals_list_TV": {"type":"component","children":[
    {"name":"r0","type":"sprite","symbol":"spr_tile","x":0,"y":0},
    {"name":"r1","type":"sprite","symbol":"spr_tile","x":0,"y":0}]},
  "comp_fendrals_list_VV": {"type":"component","children":[
    {"name":"r0","type":"component","symbol":"comp_fendrals_itemrenderer_row","x":0,"y":0},
    {"name":"r1","type":"component","symbol":"comp_fendrals_itemrenderer_row","x":0,"y":50},
    {"name":"frame","type":"image","texture":"f","x":0,"y":0,"width":399,"height":399}]},
  "comp_fendrals_list_XQ": {"type":"component","children":[
    {"name":"r0","type":"sprite","symbol":"spr_tile"}]},
  "comp_qorpa_maskclip_stars": {"type":"component","children":[
    {"name":"s0","type":"image","texture":"star","x":0,"width":40,"height":40},
    {"name":"s1","type":"image","texture":"star","x":40,"width":40,"height":40},
    {"name":"s2","type":"image","texture":"star","x":80,"width":40,"height":40},
    {"name":"s3","type":"image","texture":"star","x":120,"width":40,"height":40},
    {"name":"s4","type":"image","texture":"star","x":160,"width":40,"height":40}]},
  "comp_fendrals_progressbar_hp": {"type":"component","children":[
    {"name":"backgroundSkin","type":"image","texture":"bg","width":100,"height":20},
    {"name":"fillSkin","type":"image","texture":"fill","x":4,"y":4,"width":92,"height":12}]},
  "comp_fendrals_input_name": {"type":"component","children":[
    {"name":"_backgroundSkin","type":"image","texture":"in","width":300,"height":50},
    {"name":"_textFormat","type":"text","x":12,"y":6,"width":276,"height":38,"text":"请输入名字","format":{"size":24,"color":"#336699"}}]},
  "comp_fendrals_input_bare": {"type":"component","children":[
    {"name":"_backgroundSkin","type":"image","texture":"in","width":300,"height":50}]},
  "comp_fendrals_screen_sub": {"type":"component","children":[
    {"name":"Screen_jn","type":"sprite","symbol":"spr_tile"},
    {"name":"Screen_ms","type":"sprite","symbol":"spr_tile","x":0,"y":100}]},
  "comp_fendrals_panel_p": {"type":"component","children":[
    {"name":"a","type":"image","texture":"a","x":10,"y":20,"width":50,"height":50}]},
  "comp_fendrals_imageloader_pic": {"type":"component","children":[
    {"name":"ph","type":"image","texture":"a","width":50,"height":50}]},
  "comp_qorpa_pd_fire": {"type":"component","children":[
    {"name":"pdt","type":"image","texture":"spark","width":8,"height":8},
    {"name":"cnf","type":"text","text":"<particleEmitterConfig><speed value=\"50\"/><particleLifeSpan value=\"1\"/><maxParticles value=\"60\"/></particleEmitterConfig>"}]},
  "comp_qorpa_pd_broken": {"type":"component","children":[]}
}})";
}  // namespace

// A gap is the step to the next sample row less the row's size. RH steps 110 across with rows 100
// wide, giving 10; VV steps 50 down with rows 40 high, also 10. Where there is no step the gap is
// minus the size, -100 or -40, and the single row of XQ gives the same.
TEST(FendraList, GapsFromTheSampleRowsAndTheLayoutLetter) {
    ComponentFixture f(kLayout);
    struct Case {
        const char* key;
        float hGap, vGap;
        char letter;
        bool renderer;
    } cases[] = {
        {"comp_fendrals_list_RH", 10, -40, 'R', true},
        {"comp_fendrals_list_TV", -100, -40, 'T', false},
        {"comp_fendrals_list_VV", -100, 10, 'V', true},
        {"comp_fendrals_list_XQ", -100, -40, 'X', false},  // not a layout letter
    };
    for (auto& c : cases) {
        auto list = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent(c.key));
        ASSERT_NE(list, nullptr) << c.key;
        EXPECT_FLOAT_EQ(list->horizontalGap(), c.hGap) << c.key;
        EXPECT_FLOAT_EQ(list->verticalGap(), c.vGap) << c.key;
        EXPECT_EQ(list->layoutLetter(), c.letter) << c.key;
        // True where the samples are item renderer components, false where they are plain sprites
        // such as spr_tile.
        EXPECT_EQ(list->templateIsRenderer(), c.renderer) << c.key;
        // The sample rows serve as measure and template only; they must not count as data.
        EXPECT_EQ(list->testDataLength(), 0);
    }
    auto x = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_XQ"));
    // The letter is still reported as 'X', but it selects no tiled layout.
    EXPECT_EQ(dynamic_cast<rt::TiledRowsLayout*>(x->layout()), nullptr);  // the list's default stays
    auto r = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_RH"));
    auto* tiles = dynamic_cast<rt::TiledRowsLayout*>(r->layout());
    ASSERT_NE(tiles, nullptr);
    // R and T both give tiled rows and differ in paging, horizontal for R and vertical for T. V
    // gives a linear layout.
    EXPECT_EQ(tiles->pagingMode, rt::Paging::Horizontal);
    EXPECT_EQ(tiles->horizontalAlign, rt::HorizontalAlign::Center);
    // The last sample row starts at 220 and is 100 wide, so the content is 320 wide.
    EXPECT_FLOAT_EQ(r->actualWidth(), 321);  // content width + 1
    auto t = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_TV"));
    EXPECT_EQ(dynamic_cast<rt::TiledRowsLayout*>(t->layout())->pagingMode, rt::Paging::Vertical);
    auto v = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_VV"));
    auto* lin = dynamic_cast<rt::LinearLayout*>(v->layout());
    ASSERT_NE(lin, nullptr);
    EXPECT_TRUE(lin->isVertical());
    // A linear layout has a single gap, and for a vertical list it is the vertical one, 50 - 40 =
    // 10.
    EXPECT_FLOAT_EQ(lin->gap, 10);
}

TEST(FendraList, ThousandRowsFromTheTemplateWithIconsAndSelection) {
    ComponentFixture f(kLayout);
    auto list = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_VV"));
    f.stage->addChild(list);
    int iconsMade = 0;
    // Items are held as std::any, and any_cast throws unless the stored type is exactly int, so
    // the provider below must be filled with ints.
    list->labelFactory = [](const std::any& d) { return "第" + std::to_string(std::any_cast<int>(d)) + "行"; };
    std::vector<std::any> items;
    for (int i = 0; i < 1000; ++i) items.emplace_back(i);
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
    list->validate();
    // The 399 high frame sets this height, with 1 added as for the width above. The two sample
    // rows alone would end at 90.
    EXPECT_FLOAT_EQ(list->actualHeight(), 400);
    // 400 high, rows of 40 with gap 10: 8 whole rows and one cut.
    EXPECT_EQ(list->numActiveRenderers(), 9);
    // The number of row objects depends on the height of the view and not on the 1000 items.
    EXPECT_LE(list->numRenderers(), 10);
    auto* row = dynamic_cast<FendraItemRenderer*>(list->rendererForIndex(2));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), "第2行");
    EXPECT_EQ(row->iconSpriteName, "spr_icon");
    // Jumps of 160 pass more than three rows of 50 each time, down to 299 * 160 = 47840, which
    // still lies inside the content. The rows have to be reused all the way for the count below to
    // hold.
    for (int i = 0; i < 300; ++i) list->setScrollPosition(0, float(i) * 160);
    EXPECT_LE(list->numRenderers(), 10);
    // Icons show their selected decoration only on the selected row.
    list->setScrollPosition(0, 0);
    // Done after scrolling back to the top, because rows 1 and 3 need to be on show to have a
    // renderer at all.
    list->setSelectedIndex(1);
    auto* sel = list->rendererForIndex(1);
    auto* other = list->rendererForIndex(3);
    // The icon follows the selection only when the row is validated.
    sel->validate();
    other->validate();
    auto* selIcon = dynamic_cast<rt::DisplayObjectContainer*>(sel->currentIcon());
    auto* otherIcon = dynamic_cast<rt::DisplayObjectContainer*>(other->currentIcon());
    ASSERT_NE(selIcon, nullptr);
    ASSERT_NE(otherIcon, nullptr);
    EXPECT_NE(selIcon->getChildByName("state_selected"), nullptr);
    // On an unselected row the decoration is taken out of the icon and not merely hidden, so code
    // that looks it up by name must expect null.
    EXPECT_EQ(otherIcon->getChildByName("state_selected"), nullptr);
    // An icon factory set later reaches existing rows only after the reset.
    list->iconFactory = [&](const std::any&, const std::string&, rt::ConnectionBag&) -> rt::DisplayObjectPtr {
        ++iconsMade;
        return nullptr;
    };
    // Setting the factory alone makes nothing; rows already built go on with their old icons.
    EXPECT_EQ(iconsMade, 0);
    list->resetItemRendererFactory();
    list->validate();
    EXPECT_GT(iconsMade, 0);
    list->rendererForIndex(0)->validate();
    // A factory that returns null leaves the row with no icon, even though the template has one.
    EXPECT_EQ(list->rendererForIndex(0)->currentIcon(), nullptr);
}

// A row's taps are its list's: they end when the row is drawn again, when the data changes
// (before the next layout draws the rows again) and when the list goes.
TEST(FendraList, RowTapsEndWithTheirRow) {
    ComponentFixture f(kLayout);
    auto list = std::dynamic_pointer_cast<FendraList>(f.lib->buildComponent("comp_fendrals_list_VV"));
    f.stage->addChild(list);
    // One signal stands in for the buttons of all rows. Each drawn row adds its own listener, so a
    // dispatch shows exactly which rows are still connected.
    rt::Signal<> tap;  // a tap on the button each row draws
    std::vector<int> heard;
    list->drawRowsWith([&](const std::any& d, const std::string&, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        // The connection goes into the bag the list supplies, and that is what lets the list end
        // it. The item is copied into the listener, so it names the value the row was drawn for
        // even after the data has changed.
        taps += tap.add([&heard, item = std::any_cast<int>(d)] { heard.push_back(item); });
        return nullptr;
    });
    auto data = std::make_shared<rt::ListCollection>(std::vector<std::any>{1, 2});
    list->setDataProvider(data);
    list->validate();
    auto taps = [&] {
        heard.clear();
        tap.dispatch();
        // A row that is drawn again connects anew, behind the others, so the order of the answers
        // is not fixed. Sorting makes the comparison independent of it.
        std::sort(heard.begin(), heard.end());
        return heard;
    };
    EXPECT_EQ(taps(), (std::vector<int>{1, 2}));
    data->updateItemAt(0);  // row 0 drawn again
    // If the old connection of row 0 had survived, the result would be 1, 1, 2.
    EXPECT_EQ(taps(), (std::vector<int>{1, 2}));
    // No validate() follows yet, so the old rows are still there, and a tap now would act on items
    // the data no longer has.
    data->setItems({3});
    EXPECT_EQ(taps(), std::vector<int>{}) << "the rows' taps were for the items the list showed";
    list->validate();
    EXPECT_EQ(taps(), std::vector<int>{3});
    f.stage->removeChild(list.get());
    // Both holders have to let go, the stage in the line above and this pointer here, before the
    // list is destroyed and its bags with it.
    list.reset();
    EXPECT_EQ(taps(), std::vector<int>{}) << "the rows went with their list";
}

// The clip is as wide as the value times one 40 wide segment, so 3 gives 120 and 0 gives 0. The
// value is not limited to maxValue(): 7 gives 280, beyond the 200 that the five stars take up.
TEST(MaskClip, ShowsTheFirstKOfNSegments) {
    ComponentFixture f(kLayout);
    auto clip = std::dynamic_pointer_cast<MaskClip>(f.lib->buildComponent("comp_qorpa_maskclip_stars"));
    ASSERT_NE(clip, nullptr);
    // The maximum is the number of children, and a new clip starts out full.
    EXPECT_EQ(clip->maxValue(), 5);
    EXPECT_EQ(clip->value(), 5);
    struct Case {
        int value;
        float width;
    } cases[] = {{3, 120}, {0, 0}, {5, 200}, {7, 280}, {1, 40}};
    for (auto& c : cases) {
        clip->setValue(c.value);
        // The clip rectangle can be unset, so it must be tested before it is dereferenced below.
        ASSERT_TRUE(clip->clipRect());
        EXPECT_FLOAT_EQ(clip->clipRect()->width, c.width) << c.value;
        EXPECT_FLOAT_EQ(clip->clipRect()->height, 40);
        EXPECT_FLOAT_EQ(clip->clipRect()->x, 0);
    }
}

// The paddings are what the 92 x 12 fill at (4, 4) leaves free in the 100 x 20 background: 100 - 4
// - 92 = 4 on the right and 20 - 4 - 12 = 4 at the bottom.
TEST(FendraProgressBar, PaddingsFromTheFillsPlace) {
    ComponentFixture f(kLayout);
    auto bar = std::dynamic_pointer_cast<FendraProgressBar>(f.lib->buildComponent("comp_fendrals_progressbar_hp"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->paddingLeft, 4);
    EXPECT_FLOAT_EQ(bar->paddingRight, 4);
    EXPECT_FLOAT_EQ(bar->paddingTop, 4);
    EXPECT_FLOAT_EQ(bar->paddingBottom, 4);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->validate();
    // A new bar stands at one half, so its fill is 92 * 0.5 = 46. At 0.25 it is 23, while the bar
    // itself stays 100 wide.
    EXPECT_FLOAT_EQ(bar->fillSkin()->width(), 46);
    bar->setValue(0.25f);
    bar->validate();
    EXPECT_FLOAT_EQ(bar->fillSkin()->width(), 23);
    EXPECT_FLOAT_EQ(bar->actualWidth(), 100);
}

// The text child named _textFormat is a pattern and not a shown label: its place gives the
// paddings, with 300 - 12 - 276 = 12 on the right, its text becomes the prompt and its format the
// input's own.
TEST(FendraTextInput, TextFormatChildGivesPaddingFormatAndPrompt) {
    ComponentFixture f(kLayout);
    auto input = std::dynamic_pointer_cast<FendraTextInput>(f.lib->buildComponent("comp_fendrals_input_name"));
    ASSERT_NE(input, nullptr);
    EXPECT_FLOAT_EQ(input->paddingLeft, 12);
    EXPECT_FLOAT_EQ(input->paddingRight, 12);
    EXPECT_FLOAT_EQ(input->paddingTop, 6);
    EXPECT_EQ(input->prompt(), "请输入名字");
    EXPECT_EQ(input->textFormat().size, 24);
    EXPECT_EQ(input->textFormat().color, 0x336699u);
    EXPECT_FLOAT_EQ(input->actualWidth(), 300);
    input->setEditableProperties({{"maxChars", 4}, {"displayAsPassword", true}});
    // The limit of 4 counts the emoji as two, as UTF-16 does: "ab" takes 2 and the emoji the other
    // 2, so both letters after it are cut. The four bytes of the emoji must stay together.
    input->insertText("ab\xF0\x9F\x98\x80zz");
    EXPECT_EQ(input->text(), "ab\xF0\x9F\x98\x80");
    auto bare = std::dynamic_pointer_cast<FendraTextInput>(f.lib->buildComponent("comp_fendrals_input_bare"));
    // With no _textFormat child the paddings are zero and the prompt is empty.
    EXPECT_FLOAT_EQ(bare->paddingLeft, 0);
    EXPECT_FLOAT_EQ(bare->paddingTop, 0);
    EXPECT_EQ(bare->prompt(), "");
}

TEST(FendraScreenNavigator, ChildrenBecomeScreensByName) {
    ComponentFixture f(kLayout);
    auto nav = std::dynamic_pointer_cast<FendraScreenNavigator>(f.lib->buildComponent("comp_fendrals_screen_sub"));
    ASSERT_NE(nav, nullptr);
    f.stage->addChild(nav);
    EXPECT_NE(nav->getScreen("Screen_jn"), nullptr);
    EXPECT_NE(nav->getScreen("Screen_ms"), nullptr);
    // Building registers the children as screens but shows none of them; that waits for
    // showScreen().
    EXPECT_EQ(nav->activeScreen(), nullptr);
    nav->showScreen("Screen_ms");
    EXPECT_EQ(nav->showScreenFromID(), "Screen_ms");
    // An editable property is described by a JSON object, and its present value stands under
    // "currentValue".
    EXPECT_EQ(nav->editableProperties().at("showScreenFromID").at("currentValue"), "Screen_ms");
    nav->setEditableProperties({{"showScreenFromID", "Screen_jn"}});
    // Giving another id through the editable properties does not change the id reported here once
    // a screen is showing.
    EXPECT_EQ(nav->showScreenFromID(), "Screen_ms");
    int screens = 0;
    nav->eachScreen([&](rt::DisplayObject&) { ++screens; });
    // All registered screens are visited, not only the active one.
    EXPECT_EQ(screens, 2);
    EXPECT_FLOAT_EQ(nav->getScreen("Screen_ms")->y(), 100);  // screens keep their place
}

TEST(FendraPanelAndImageLoader, KeepPlacesAndShowOnlyTheSource) {
    ComponentFixture f(kLayout);
    auto panel = std::dynamic_pointer_cast<FendraPanel>(f.lib->buildComponent("comp_fendrals_panel_p"));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->numContent(), 1);
    EXPECT_FLOAT_EQ(panel->contentAt(0)->x(), 10);
    panel->setEditableProperties({{"width", 30}, {"height", 40}});
    EXPECT_FLOAT_EQ(panel->actualWidth(), 30);
    // The content reaches down to 20 + 50 = 70 and the view is now 40 high, which leaves 30 to
    // scroll.
    EXPECT_FLOAT_EQ(panel->maxVerticalScrollPosition(), 30);
    auto loader = std::dynamic_pointer_cast<FendraImageLoader>(f.lib->buildComponent("comp_fendrals_imageloader_pic"));
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->isLoaded());
    // The 50 x 50 child in the layout adds nothing to the size. Until a source is loaded the
    // loader takes up no room.
    EXPECT_FLOAT_EQ(loader->actualWidth(), 0);
}

TEST(Particles, LayoutEmitterRunsAndPoolHandsOutOldestFirst) {
    rt::ParticleBuffers::init();
    ComponentFixture f(kLayout);
    auto pd = std::dynamic_pointer_cast<QorpaPDParticleSystem>(f.lib->buildComponent("comp_qorpa_pd_fire"));
    ASSERT_NE(pd, nullptr);
    // The emitter is a separate object inside the component, made from the child "pdt" as the
    // particle picture and the text of "cnf" as its XML settings.
    ASSERT_NE(pd->pd, nullptr);
    f.stage->addChild(pd);
    EXPECT_TRUE(pd->pd->isEmitting());
    // Time is advanced on the stage and not on the emitter, which shows that the component passes
    // it on once it has been added.
    f.stage->advanceTime(100);
    EXPECT_GT(pd->pd->numParticles(), 0);
    testsupport::LogCapture log;
    auto broken = std::dynamic_pointer_cast<QorpaPDParticleSystem>(f.lib->buildComponent("comp_qorpa_pd_broken"));
    ASSERT_NE(broken, nullptr);
    // Without its children the component is still built, but its emitter is null, so users of a
    // layout particle have to test pd first.
    EXPECT_EQ(broken->pd, nullptr);

    // The pool is static and may hold particles from elsewhere in the process. It is cleared here
    // so that the counts below are this test's own, and again at the end so that nothing is left
    // behind.
    ParticlePool::clear();
    const char* cfg = "<particleEmitterConfig><maxParticles value=\"10\"/></particleEmitterConfig>";
    auto a = ParticlePool::getParticle("guide", cfg, rt::Texture{});
    auto b = ParticlePool::getParticle("guide", cfg, rt::Texture{});
    EXPECT_NE(a, b);
    // Puts the particle into a fully used state: animated, started, with time passed and with a
    // parent. returnParticle() has to undo all of it, or the next user would get a running
    // particle that is still on someone's display.
    a->setAnimated(true);
    a->start();
    a->advanceTime(0.5);
    f.stage->addChild(a);
    ParticlePool::returnParticle(a);
    EXPECT_FALSE(a->animated());
    EXPECT_FALSE(a->isEmitting());
    EXPECT_EQ(a->numParticles(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    ParticlePool::returnParticle(b);
    EXPECT_EQ(ParticlePool::idleCount("guide"), 2u);
    // a was returned before b, so it must come out first; the pool works as a queue and not as a
    // stack.
    EXPECT_EQ(ParticlePool::getParticle("guide", "", rt::Texture{}), a);
    EXPECT_EQ(ParticlePool::getParticle("guide", "", rt::Texture{}), b);
    // Both idle particles are out by now, so the pool has to make a new one instead of returning
    // null.
    EXPECT_NE(ParticlePool::getParticle("guide", cfg, rt::Texture{}), nullptr);
    ParticlePool::clear();
}
