// The first load over the development asset tree the build puts in the application
// directory (packed, loose and packing mode), the texture writer, and a dialog layout
// rendered headless.
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "game/command/network/StartConnectNetServiceSignal.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/command/system/StartLoadSignal.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/ground/ConfigState.h"
#include "game/ground/FileManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/TextureWriter.h"
#include "runtime/context/CommandMap.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/layout/LayoutPlaced.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Stands in for the command that starts the network. Its fields are static because the command map
// is given the type and not an object, so a test has no instance to ask.
class NetworkStart : public rt::Command {
public:
    static inline int runs = 0;
    // Holds the value of runs at the moment the bar got 1, not a ratio: 0 means that the bar was
    // told first.
    static inline double ratioSeen = -1;
    void execute() { ++runs; }
};

// The first load's command on its own context pieces, over the build's application
// directory (read only) and a temporary storage directory; its Config values are its own.
struct FirstLoad {
    testsupport::ScopedTempDir storage;
    // Members are built in this order and destroyed in reverse: the loop needs the clock, and the
    // command map needs the injector and the loop, so none of them may move below its user.
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::Injector injector;
    rt::CommandMap commands{injector, &loop};
    ConfigState settings;
    std::vector<double> ratios;

    FirstLoad(bool packed, bool packing = false) {
        settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
        settings.useDaBaoAsset = packed;
        settings.needDaBao = packing;
        NetworkStart::runs = 0;
        injector.mapValue(loop);
        // Tests change settings after this, such as packOutputDir, and read AssetsRootPath back
        // from it after start(), so command and test must work on the same object.
        injector.mapValue(settings);
        commands.map<StartLoadSignal, StartLoadCommand>();
        commands.map<StartConnectNetServiceSignal, NetworkStart>();
    }
    // The word list belongs to the class and outlives this object. Emptying it makes the next
    // test's check for a filled list prove that its own load filled it.
    ~FirstLoad() { SensitiveWordFilter::regSensitiveWords({}); }
    void start() {
        // The callback keeps this, so the FirstLoad must live as long as the load can report.
        injector.getInstance<StartLoadSignal>().dispatch([this](double r) {
            ratios.push_back(r);
            if (r == 1) NetworkStart::ratioSeen = double(NetworkStart::runs);
        });
    }
    void run() {
        // Stops after the turn that reported 1. The limit of 500 turns makes a load that never
        // finishes fail in the checks instead of hanging the test.
        for (int i = 0; i < 500 && (ratios.empty() || ratios.back() < 1); ++i) loop.turn();
    }
    GameAssetManager& assets() { return injector.getInstance<GameAssetManager>(); }
};

void expectFirstLoadDone(FirstLoad& f) {
    ASSERT_FALSE(f.ratios.empty());
    EXPECT_EQ(std::count(f.ratios.begin(), f.ratios.end(), 1.0), 1);
    EXPECT_EQ(f.ratios.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(f.ratios.begin(), f.ratios.end()));
    // run() turns the loop no further once 1 is reported, so the network start must have come by
    // the end of that same turn.
    EXPECT_EQ(NetworkStart::runs, 1);
    EXPECT_EQ(NetworkStart::ratioSeen, 0) << "the bar gets 1 before the network starts";
    auto& csv = f.assets().csvManager();
    EXPECT_EQ(csv.tableKeys().size(), csv.registeredClasses().size()) << "every table handed over";
    for (const char* t : {"img_uiback", "img_loadBg", "img_loading_grey", "img_loading", "background_5", "frame_7",
                          "img_currency1", "img_currency2", "img_equip14"})
        EXPECT_TRUE(f.assets().getTexture(t)) << t;
    ASSERT_NE(f.assets().getKiro("FirstLoad"), nullptr);
    EXPECT_FALSE(SensitiveWordFilter::words().empty()) << "filled from the table Sensitive";
    EXPECT_TRUE(SensitiveWordFilter::containsBadWords(SensitiveWordFilter::words().front()));
    EXPECT_EQ(f.commands.keptAlive(), 0u);
}

}  // namespace

TEST(FirstLoad, PackedModeReadsBinAndFirstLoadAsynchronously) {
    testsupport::LogCapture log;
    FirstLoad f(true);
    f.start();
    EXPECT_TRUE(f.ratios.empty()) << "never inside the dispatch";
    // The paths are already set when the dispatch returns, before the loop has made a turn.
    EXPECT_EQ(f.settings.AssetsRootPath, "bin-assets/pc/");
    EXPECT_EQ(f.settings.UiPath, "bin-assets/pc/Ui/");
    f.run();
    expectFirstLoadDone(f);
    // The check above reads the word list through its class-level wrapper, with no client.
    EXPECT_EQ(log.count("Wrong"), log.count("Wrong", "no client context")) << log.lines.front().text;
}

TEST(FirstLoad, LooseModeReadsTheTableTexts) {
    testsupport::LogCapture log;
    FirstLoad f(false);
    f.start();
    EXPECT_TRUE(f.ratios.empty());
    f.run();
    expectFirstLoadDone(f);
    EXPECT_GT(f.ratios.size(), 3u) << "the bar moves over several turns";
}

TEST(FirstLoad, PackingModeWritesThePackedFormAndNeverFeedsTheBar) {
    testsupport::LogCapture log;
    testsupport::ScopedTempDir out;
    FirstLoad f(true, true);
    f.settings.packOutputDir = out.path() / "Bin";
    f.start();
    // run() waits for a ratio, and packing reports none, so the loop gets a fixed number of turns.
    for (int i = 0; i < 500; ++i) f.loop.turn();
    EXPECT_TRUE(f.ratios.empty());
    EXPECT_EQ(NetworkStart::runs, 0);
    EXPECT_TRUE(log.contains("start", "--------打包开始--------"));
    EXPECT_TRUE(log.contains("start", "--------打包100%--------"));
    EXPECT_TRUE(log.contains("start", "--------打包结束--------"));
    ASSERT_TRUE(fs::exists(out.path() / "Bin" / "csv.cbin"));
    ASSERT_TRUE(fs::exists(out.path() / "Bin" / "assets.pack"));
    // What was written is what packed mode reads.
    {
        // A second manager with no tables of its own reads the folder back, so a complete set of
        // tables can only come from the written files.
        GameAssetManager again(f.loop);
        bool done = false;
        again.enqueue(out.path() / "Bin");
        again.loadQueue([&](double r) { done = r == 1; });
        for (int i = 0; i < 50 && !done; ++i) f.loop.turn();
        EXPECT_EQ(again.csvManager().tableKeys().size(), again.csvManager().registeredClasses().size());
    }
}

TEST(FirstLoad, WriteTextureWritesAtlasesOrTheOneTexture) {
    testsupport::LogCapture log;
    testsupport::ScopedTempDir out;
    FirstLoad f(true);
    f.start();
    f.run();
    auto count = [&] { return std::distance(fs::directory_iterator(out.path()), fs::directory_iterator{}); };
    EXPECT_EQ(TextureWriter::write(f.assets(), "img_uiback", out.path()), 1) << "no atlas of that name: the one texture";
    EXPECT_TRUE(fs::exists(out.path() / "img_uiback.png"));
    auto pic = rt::ImageCodec::loadFile((out.path() / "img_uiback.png").string());
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->width(), 360);
    // The shift drops the lowest byte of the pixel and leaves the three colour bytes for the
    // comparison.
    EXPECT_EQ(pic->pixel(100, 100) >> 8, 0x1c2838u);
    int atlas = TextureWriter::write(f.assets(), "FirstLoad", out.path());
    EXPECT_GT(atlas, 50);
    // img_uiback.png was already in the folder, yet the file count equals the number just written,
    // so the atlas may not add its files next to a stale one.
    EXPECT_EQ(count(), atlas);
    // Names with a separator, a dot or characters outside ASCII, and the empty name, write
    // nothing. The result 0 also covers "../x", whose file would not show up in this folder's
    // count.
    for (const char* bad : {"../x", "a/b", "", "名字", "a.b"}) EXPECT_EQ(TextureWriter::write(f.assets(), bad, out.path()), 0) << bad;
    EXPECT_EQ(count(), atlas);
}

TEST(FirstLoad, DialogLayoutRendersAsItsFileDescribes) {
    testsupport::LogCapture log;
    FirstLoad f(true);
    f.start();
    f.run();
    auto dialog = f.assets().getKiro("FirstLoad")->buildSprite("spr_Dialog");
    std::vector<std::string> names;
    for (int i = 0; i < dialog->numChildren(); ++i) names.push_back(dialog->getChildAt(i)->name());
    // Child order is drawing order, so bg has to come first or it would cover the others.
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "headBg", "head", "contain", "yes", "no"}));
    ASSERT_NE(dialog->getTextField("head"), nullptr);
    EXPECT_EQ(dialog->getTextField("head")->text(), "提示");
    ASSERT_NE(dialog->getTextField("contain"), nullptr);

    rt::DisplayEngine engine(720, 1280);
    // Stage and screen have the same size, so one layout unit is one pixel and the points below
    // can be worked out from the layout.
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280), 0x000000);
    rt::HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    dialog->setPosition(60, 400);
    engine.stage()->addChild(dialog);
    engine.frame(16);
    testsupport::ScopedTempDir out;
    const auto png = out.path() / "spr_Dialog.png";
    ASSERT_TRUE(rt::ImageCodec::savePng(backend.width(), backend.height(), backend.pixels(), png.string()));
    auto pic = rt::ImageCodec::loadFile(png.string());
    ASSERT_NE(pic, nullptr);
    auto at = [&](int x, int y) { return pic->pixel(60 + x, 400 + y) >> 8; };
    EXPECT_EQ(at(300, 200), 0x283040u) << "the back (dlg_back) under the body";
    EXPECT_EQ(at(300, 70), 0x283040u);
    EXPECT_EQ(at(5, 30), 0x405070u) << "the head bar above the back";
    // Buttons stand at their centres (150, 300) and (450, 300); the icons are 160 by 64.
    EXPECT_EQ(at(150 - 75, 300 - 28), 0x3080d0u);
    EXPECT_EQ(at(450 + 75, 300 + 28), 0xb04040u);
    EXPECT_EQ(at(150 - 85, 300), 0x283040u) << "left of the yes button is the back";
    // x 30 is left of the dialog, which starts at 60, so the stage's black background shows.
    EXPECT_EQ(pic->pixel(30, 300) >> 8, 0x000000u) << "outside the dialog";
}
