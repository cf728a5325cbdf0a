// An icon box, a hero card and the information pop-up drawn by the headless painter from
// the development atlas: frames, backs, pictures and stands where the layouts put them;
// a screen of icons costs one draw call per texture change.
#include "IconsFixture.h"

#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Hero.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/SnapshotProbes.h"

using namespace game;

using IconSnapshot = IconsFixture;

TEST_F(IconSnapshot, IconBoxHeroCardAndPopUpDrawAsTheAtlasDescribes) {
    // A quiet black screen under everything the test draws.
    auto back = std::make_shared<rt::Quad>(720, 1280, 0x000000);
    client.uim().addChild(back);
    auto box = IntegrateManager::getIcon(item(60002), 15, 3, 0);  // quality 3 at class 15
    box->setPosition(20, 20);
    client.engine.nativeStage().addChild(box);
    auto card = IntegrateManager::getHeroCard(*csv().getAppointData<Hero, "HeroID">(CsvValue(9003)), 5, 15);
    card->setPosition(600, 1050);
    client.engine.nativeStage().addChild(card);
    auto tapped = std::make_shared<rt::Quad>(50, 50, 0x000000);
    tapped->setPosition(0, 1200);
    client.uim().addChild(tapped);
    ShowTipManager::setItem(*tapped, item(60002));
    client.tap(*tapped);
    frames(800);  // past the pop-up's fade
    rt::HeadlessRenderBackend backend(true);
    client.engine.setBackend(&backend);
    client.engine.invalidate();
    client.engine.frame(16);
    testsupport::expectPixels(backend, "icons_snapshot.png", {
        {"icon frame ring of quality 4 (class 15 raises 3)", 23, 70, 0x9040c0},
        {"icon back of quality 3 inside the ring", 27, 60, 0x192653},
        {"item picture centred", 40, 60, 0x5a7a9a},
        {"hero card stand of quality 5", 525, 1195, 0xe08020},
        {"information pop-up back", 50, 700, 0x1e2838},
        {"its card's back", 73, 203, 0x385068},
        {"the card's icon frame of quality 3", 84, 270, 0x4060d0},
    });
    client.engine.setBackend(&quiet);
}

TEST_F(IconSnapshot, AHundredIconsOfOneAtlasDrawInOneCall) {
    rt::DisplayEngine engine(720, 1280);
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    rt::HeadlessRenderBackend backend;
    engine.setBackend(&backend);
    const int ids[] = {60002, 40001, 11003, 20301, 90002};  // plain, fragment, hero card, equipment, currency
    for (int i = 0; i < 100; ++i) {
        auto icon = IntegrateManager::getEasyIcon(item(ids[i % 5]), i % 21);
        icon->setPosition(float(i % 7) * 100, float(i / 7) * 100);
        engine.stage()->addChild(icon);
    }
    engine.frame(16);
    EXPECT_EQ(engine.lastDrawCalls(), 1) << "every layer of every icon is in one atlas";
    // A different picture between icons costs a call on each side of it.
    auto odd = std::make_shared<rt::Quad>(10, 10, 0xff0000);
    engine.stage()->addChildAt(odd, 50);
    engine.frame(16);
    EXPECT_EQ(engine.lastDrawCalls(), 3);
}
