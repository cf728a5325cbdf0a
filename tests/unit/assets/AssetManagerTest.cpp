/*
 * The tests build a small folder tree on disk, queue folders on an asset manager and turn the loop
 * by hand, so the asynchronous load advances where the test wants it. The order is enqueue,
 * loadQueue, then loop turns; after that assets are asked for by the name of their file without
 * folder or extension, or by the region name inside an atlas. Some tests chain two managers: one
 * in packing mode writes a folder of packs, and a second loads that folder and must give the same
 * assets back. Failures are observed through the error signal, the log and whether progress
 * reaches 1.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AssetFixture.h"
#include "runtime/assets/AssetManager.h"
#include "runtime/assets/AssetPack.h"
#include "runtime/assets/TableSink.h"
#include "runtime/layout/LayoutDocument.h"
#include "support/LogCapture.h"

using assettest::Tree;
using rt::AssetManager;

namespace {

// Records what the manager hands to its table sink. The views and spans are copied at once, since
// they need not stay valid after the call. packOk is the answer given for a table pack, so a test
// can make the sink refuse one.
struct FakeTables : rt::TableSink {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::vector<std::uint8_t>> packs;
    bool packOk = true;
    void tableText(std::string_view n, std::string_view t) override { texts.emplace_back(n, t); }
    bool tablePack(std::span<const std::uint8_t> b) override {
        packs.emplace_back(b.begin(), b.end());
        return packOk;
    }
    // Fixed bytes that the packing test looks for again in csv.cbin, which shows that the file
    // holds the sink's own output and not the csv text.
    std::vector<std::uint8_t> packTables() override { return {'T', 'B', 'L'}; }
};

struct Progress {
    std::vector<double> values;
    // The callback captures this, so the Progress has to stay in place for as long as a load may
    // still report to it.
    AssetManager::Progress fn() {
        return [this](double r) { values.push_back(r); };
    }
    // Compares exactly: a value such as 0.999 does not count as the end of a load, and a second
    // 1.0 would show up as 2.
    int ones() const { return int(std::count(values.begin(), values.end(), 1.0)); }
};

// The regions are listed in reverse name order, so a sorted answer cannot come from file order.
// They cover x 0 to 8 and y 0 to 4, which is why the pictures used with this text are 8 by 4.
const char* kAtlasXml = R"(<TextureAtlas imagePath="sheet.png">
  <SubTexture name="run_02" x="4" y="0" width="4" height="4"/>
  <SubTexture name="run_01" x="0" y="0" width="4" height="4"/>
</TextureAtlas>)";

// A fixed number of turns instead of waiting for completion: a load that stops or never finishes
// then fails an assertion and does not hang the test.
void runAll(Tree& t) {
    for (int i = 0; i < 200; ++i) t.loop.turn();
}

}  // namespace

TEST(AssetManager, LoadsAFolderTreeAsynchronouslyWithOneFinalOne) {
    Tree t;
    t.png("g/img_b.png", 2, 2, 0xff0000ff);
    t.png("g/sub/img_a.png", 3, 1, 0x00ff00ff);
    t.png("g/deep/er/sheet.png", 8, 4, 0x0000ffff);
    t.write("g/deep/er/sheet.xml", kAtlasXml);
    t.write("g/particle.xml", "<particleEmitterConfig/>");
    t.write("g/sound/click.mp3", "ID3");
    t.write("g/other.bin", "raw");
    t.write("g/Hero.csv", "id\nint\nId\n1\n");
    t.write("g/.hidden", "skipped");
    t.write("g/FirstLoad.layout.json", R"({"symbols":{}})");
    FakeTables tables;
    AssetManager m(t.loop);
    m.setTableSink(&tables);
    // A small limit spreads the work, so that progress has to be reported on more than one turn.
    m.setFilesPerTurn(2);
    m.enqueue(t.path("g"));
    // Ten files were written and the dot file is left out, which gives 9. The atlas picture and
    // its xml count as two.
    EXPECT_EQ(m.numQueuedAssets(), 9u);
    Progress p;
    m.loadQueue(p.fn());
    // Callers may still be setting up when loadQueue returns, so even the first report has to wait
    // for a loop turn.
    EXPECT_TRUE(p.values.empty()) << "never inside the call";
    runAll(t);
    ASSERT_FALSE(p.values.empty());
    // 1.0 must come exactly once and last, with no value lower than the one before it; callers can
    // then use it as the single completion event.
    EXPECT_EQ(p.ones(), 1);
    EXPECT_EQ(p.values.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(p.values.begin(), p.values.end()));
    EXPECT_GT(p.values.size(), 2u) << "reported on several turns";
    EXPECT_EQ(m.numQueuedAssets(), 0u);

    EXPECT_EQ(m.getTexture("img_a").width(), 3);
    EXPECT_FALSE(m.getTexture("sheet")) << "an atlas picture is no plain texture";
    // A region is found by its own name, like a loose picture, and has the width from the xml (4),
    // not that of the sheet (8).
    EXPECT_EQ(m.getTexture("run_01").width(), 4);
    EXPECT_EQ(m.getTextureNames("run_"), (std::vector<std::string>{"run_01", "run_02"}));
    std::vector<rt::Texture> frames;
    m.getTextures("img_", frames);
    // The prefix matches img_a and img_b, which lie in different folders. Width 3 belongs to
    // img_a, although img_b was written first.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].width(), 3) << "ascending by name: img_a first";
    ASSERT_NE(m.getXml("particle"), nullptr);
    EXPECT_STREQ(m.getXml("particle")->document_element().name(), "particleEmitterConfig");
    ASSERT_NE(m.getSound("click"), nullptr);
    EXPECT_EQ(m.getSound("click")->size(), 3u);
    ASSERT_NE(m.getByteArray("other"), nullptr);
    ASSERT_NE(m.getLayout("FirstLoad"), nullptr);
    EXPECT_EQ(m.getByteArray(".hidden"), nullptr);
    ASSERT_EQ(tables.texts.size(), 1u);
    EXPECT_EQ(tables.texts[0].first, "Hero");
}

// With nothing queued there is no file whose loading could trigger a report, yet the caller still
// needs its completion event. One turn must deliver exactly one 1.0, and the call itself none.
TEST(AssetManager, EmptyQueueReachesOneOnALaterTurn) {
    Tree t;
    AssetManager m(t.loop);
    Progress p;
    m.loadQueue(p.fn());
    EXPECT_TRUE(p.values.empty());
    t.loop.turn();
    EXPECT_EQ(p.values, std::vector<double>{1.0});
}

TEST(AssetManager, AtlasNamesMatchByPrefixAndAreEmptyWhenNone) {
    Tree t;
    t.png("a/ui_common.png", 8, 4, 0xffffffff);
    // Only the first "sheet" is replaced, the one in imagePath, so the xml points at ui_common.png
    // beside it. Both atlases keep the same region names, so the test asks for atlas names and not
    // for regions.
    t.write("a/ui_common.xml", std::string(kAtlasXml).replace(std::string(kAtlasXml).find("sheet"), 5, "ui_common"));
    t.png("a/ui_login.png", 8, 4, 0xffffffff);
    t.write("a/ui_login.xml", std::string(kAtlasXml).replace(std::string(kAtlasXml).find("sheet"), 5, "ui_login"));
    AssetManager m(t.loop);
    m.enqueue(t.path("a"));
    m.loadQueue(nullptr);
    runAll(t);
    EXPECT_EQ(m.getTextureAtlasNames("ui_"), (std::vector<std::string>{"ui_common", "ui_login"}));
    // A full name is also a valid prefix, and here it narrows the two atlases down to one.
    EXPECT_EQ(m.getTextureAtlasNames("ui_login"), std::vector<std::string>{"ui_login"});
    EXPECT_TRUE(m.getTextureAtlasNames("nothing").empty());
    ASSERT_NE(m.getTextureAtlas("ui_login"), nullptr);
}

TEST(AssetManager, AFailedFileSignalsAndTheLoadGoesOnUnlessToldToStop) {
    // The same tree is loaded under both policies. A fresh tree, log and manager for each pass
    // keep the first result out of the second.
    for (bool stop : {false, true}) {
        Tree t;
        testsupport::LogCapture log;
        t.png("g/a.png", 1, 1, 0xffffffff);
        t.write("g/b.png", "not a picture");
        t.png("g/c.png", 1, 1, 0xffffffff);
        AssetManager m(t.loop);
        // One file a turn puts the broken b.png between a.png and c.png, so c shows whether the
        // load went on after the failure.
        m.setFilesPerTurn(1);
        m.setStopOnError(stop);
        m.enqueue(t.path("g"));
        m.enqueue(t.path("missing-folder"));
        int errors = 0;
        // Added after both enqueue calls, so the missing folder can be counted only if its error
        // is signalled during the load and not while queueing.
        auto c = m.loadErrorSignal.add([&] { ++errors; });
        Progress p;
        m.loadQueue(p.fn());
        runAll(t);
        EXPECT_TRUE(log.contains("Wrong", "b.png")) << stop;
        if (stop) {
            // The stop comes at b.png, so the missing folder is never reported and the count stays
            // at 1 instead of 2.
            EXPECT_EQ(errors, 1);
            EXPECT_EQ(p.ones(), 0) << "a stopped load never reports 1";
            EXPECT_FALSE(m.getTexture("c"));
        } else {
            EXPECT_EQ(errors, 2) << "the picture and the missing folder";
            EXPECT_EQ(p.ones(), 1);
            EXPECT_TRUE(m.getTexture("c"));
        }
        // Both ways of ending must leave the manager idle, whether or not 1 was reported.
        EXPECT_FALSE(m.isLoading());
    }
}

TEST(AssetManager, DisposeFreesEverythingAndCancelsALoad) {
    Tree t;
    t.png("g/a.png", 1, 1, 0xffffffff);
    t.png("g/b.png", 1, 1, 0xffffffff);
    AssetManager m(t.loop);
    m.setFilesPerTurn(1);
    m.enqueue(t.path("g"));
    Progress p;
    m.loadQueue(p.fn());
    // One turn at one file a turn leaves the two-file load unfinished, so dispose meets it
    // halfway.
    t.loop.turn();
    m.dispose();
    runAll(t);
    // Either no report or a partial one is acceptable. What must not happen is that the turns
    // after dispose complete the cancelled load.
    EXPECT_TRUE(p.values.empty() || p.values.back() < 1.0);
    EXPECT_FALSE(m.getTexture("a"));
    EXPECT_FALSE(m.isLoading());
}

TEST(AssetManager, AListenerMayDestroyTheManagerInsideItsLoad) {
    Tree t;
    t.write("g/bad.png", "x");
    t.png("g/z.png", 1, 1, 0xffffffff);
    auto m = std::make_unique<AssetManager>(t.loop);
    m->enqueue(t.path("g"));
    // The reset runs inside the signal's own dispatch, called from the load. After it returns,
    // neither the signal nor the load step may touch the manager's members again.
    auto c = m->loadErrorSignal.add([&] { m.reset(); });
    m->loadQueue(nullptr);
    testsupport::LogCapture log;
    // The turns after the destruction matter as much as the reset: work still scheduled on the
    // loop must not reach the destroyed manager.
    runAll(t);
    EXPECT_EQ(m, nullptr);
}

TEST(AssetManager, PackingWritesWhatPackedModeReads) {
    Tree t;
    t.png("src/Asset/hero_01.atf", 2, 3, 0x102030ff);
    t.png("src/Asset/Skill/fire.atf", 1, 1, 0xffffffff);
    t.write("src/Sound/bgm_main.mp3", "ID3-music");
    t.write("src/Csv/Hero.csv", "x");
    FakeTables tables;
    AssetManager packer(t.loop);
    packer.setTableSink(&tables);
    // The mode is set before anything is queued or loaded, because writeByteArray at the end
    // depends on the load having run in packing mode.
    packer.setMode(AssetManager::kPackingMode);
    packer.enqueue({t.path("src/Asset"), t.path("src/Csv"), t.path("src/Sound")});
    Progress p;
    packer.loadQueue(p.fn());
    runAll(t);
    ASSERT_EQ(p.ones(), 1);
    // Writing comes after the load has reported 1; the pack is made from what that load collected.
    ASSERT_TRUE(packer.writeByteArray(t.path("out/Bin")));
    EXPECT_EQ(t.read(t.path("out/Bin/csv.cbin")), "TBL");

    FakeTables loaded;
    AssetManager m(t.loop);
    m.setTableSink(&loaded);
    m.enqueue(t.path("out/Bin"));
    m.loadQueue(nullptr);
    runAll(t);
    ASSERT_EQ(loaded.packs.size(), 1u);
    // The raw bytes are compared before hero_01 is requested as a texture, because decoding waits
    // for the first such request.
    const rt::AssetBytes* raw = m.getByteArray("hero_01");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->copy(), packer.getByteArray("hero_01")->copy());
    EXPECT_EQ(m.getTexture("fire").width(), 1) << "decoded when first asked for";
    // hero_01 was made 2 wide and 3 high, so a height of 3 also shows that the sides were not
    // swapped.
    EXPECT_EQ(m.getTexture("hero_01").height(), 3);
    ASSERT_NE(m.getSound("bgm_main"), nullptr);
    EXPECT_EQ(m.getSoundNames(), std::vector<std::string>{"bgm_main"});
}

TEST(AssetManager, PackingKeepsAtlasesAndXmlAndThePackLoadsThemBack) {
    Tree t;
    // Opened before packing starts, so it covers the messages of both managers.
    testsupport::LogCapture log;
    t.png("src/Asset/ui/sheet.png", 8, 4, 0x0000ffff);
    t.write("src/Asset/ui/sheet.xml", kAtlasXml);
    t.write("src/Asset/fx/spark.xml", R"(<particleEmitterConfig><speed value="7"/></particleEmitterConfig>)");
    AssetManager packer(t.loop);
    packer.setMode(AssetManager::kPackingMode);
    packer.enqueue(t.path("src/Asset"));
    int errors = 0;
    auto c = packer.loadErrorSignal.add([&] { ++errors; });
    Progress p;
    packer.loadQueue(p.fn());
    runAll(t);
    ASSERT_EQ(p.ones(), 1);
    EXPECT_EQ(errors, 0) << "an atlas folder packs";
    ASSERT_TRUE(packer.writeByteArray(t.path("out/Bin")));

    AssetManager m(t.loop);
    m.enqueue(t.path("out/Bin"));
    m.loadQueue(nullptr);
    runAll(t);
    EXPECT_EQ(errors, 0);
    ASSERT_NE(m.getTextureAtlas("sheet"), nullptr);
    // The names come back sorted although the xml lists run_02 first, so the region data survived
    // the pack along with the picture.
    EXPECT_EQ(m.getTextureAtlas("sheet")->getNames(), (std::vector<std::string>{"run_01", "run_02"}));
    EXPECT_EQ(m.getTexture("run_02").width(), 4);
    const pugi::xml_document* spark = m.getXml("spark");
    ASSERT_NE(spark, nullptr);
    // Reading a nested attribute shows that the whole document was kept, not just its root
    // element.
    EXPECT_EQ(spark->child("particleEmitterConfig").child("speed").attribute("value").as_int(), 7);
    EXPECT_FALSE(log.contains("Wrong", ""));
}

TEST(AssetManager, WriteByteArrayOnlyInPackingMode) {
    Tree t;
    testsupport::LogCapture log;
    AssetManager m(t.loop);
    // A manager left in its default mode must refuse and return false, without leaving a pack file
    // behind that a later load could pick up.
    EXPECT_FALSE(m.writeByteArray(t.path("Bin")));
    EXPECT_FALSE(std::filesystem::exists(t.path("Bin/assets.pack")));
}

TEST(AssetManager, DamagedPackAndTablesAreLoadErrors) {
    Tree t;
    testsupport::LogCapture log;
    // The text begins with the right four letters, so the refusal has to come from what follows
    // them.
    t.write("Bin/assets.pack", "KPAK garbage");
    t.write("Bin/csv.cbin", "zz");
    FakeTables tables;
    tables.packOk = false;
    AssetManager m(t.loop);
    m.setTableSink(&tables);
    m.enqueue(t.path("Bin"));
    int errors = 0;
    auto c = m.loadErrorSignal.add([&] { ++errors; });
    Progress p;
    m.loadQueue(p.fn());
    runAll(t);
    // One error is for the pack and one for the tables the sink refused. Neither stops the load,
    // which still ends with a single 1.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(p.ones(), 1);
    EXPECT_TRUE(log.contains("Wrong", "assets.pack"));
}

// A layout file's style sheet is a layout file loaded before it, here or in the root.
TEST(AssetManager, ALayoutFindsItsStyleSheetInItsOwnManagerOrTheRoot) {
    Tree t;
    t.write("r/Sheet.layout.json", R"({"styles": {"title": {"size": 30}}, "symbols": {}})");
    t.write("g/Own.layout.json", R"({"styleSheet": "Sheet", "symbols": {}})");
    t.write("g/Lost.layout.json", R"({"styleSheet": "Elsewhere", "symbols": {}})");
    testsupport::LogCapture log;
    AssetManager root(t.loop), group(t.loop);
    // The root is loaded to the end before the group starts, since a style sheet must already be
    // there when a layout naming it is read.
    root.enqueue(t.path("r"));
    root.loadQueue(nullptr);
    runAll(t);
    // Set before the group's load, because Sheet exists only in the root: size 30 can reach Own by
    // no other way.
    group.setRoot(&root);
    group.enqueue(t.path("g"));
    group.loadQueue(nullptr);
    runAll(t);
    ASSERT_NE(group.getLayout("Own"), nullptr);
    ASSERT_NE((*group.getLayout("Own"))->style("title"), nullptr);
    EXPECT_EQ((*group.getLayout("Own"))->style("title")->size, 30);
    // A missing style sheet does not drop the layout. It stays available and carries the problem
    // in its own error list.
    ASSERT_NE(group.getLayout("Lost"), nullptr);
    EXPECT_EQ((*group.getLayout("Lost"))->errors(),
              std::vector<std::string>{"layout Lost.layout.json: style sheet \"Elsewhere\" is not loaded"});
}

// A decoded picture can let its pixels go (its texture holds them) and have them again: from
// its file for a loose one, from the pack's bytes for a packed one.
TEST(AssetManager, ADecodedPictureReadsItsPixelsAgainFromItsFileOrItsPack) {
    Tree t;
    t.png("src/Asset/ui/sheet.png", 8, 4, 0x0000ffff);
    t.write("src/Asset/ui/sheet.xml", kAtlasXml);
    t.png("src/Asset/hero_01.png", 2, 3, 0x102030ff);
    AssetManager packer(t.loop);
    packer.setMode(AssetManager::kPackingMode);
    packer.enqueue(t.path("src/Asset"));
    packer.loadQueue(nullptr);
    runAll(t);
    ASSERT_TRUE(packer.writeByteArray(t.path("out/Bin")));

    AssetManager loose(t.loop), packed(t.loop);
    loose.enqueue(t.path("src/Asset"));
    packed.enqueue(t.path("out/Bin"));
    loose.loadQueue(nullptr);
    packed.loadQueue(nullptr);
    runAll(t);
    for (AssetManager* m : {&loose, &packed})
        for (const char* name : {"run_02", "hero_01"}) {
            SCOPED_TRACE(std::string(m == &loose ? "loose " : "packed ") + name);
            rt::Texture tex = m->getTexture(name);
            ASSERT_TRUE(tex.valid());
            // A copy, not a reference: after releasePixels a reference would no longer hold the
            // old pixels to compare with.
            const std::vector<std::uint8_t> decoded = tex.data()->pixels();
            ASSERT_TRUE(tex.data()->releasePixels());
            EXPECT_FALSE(tex.data()->resident());
            // pixels() has to load the data again here, as resident() has just reported it gone.
            EXPECT_EQ(tex.data()->pixels(), decoded);
        }
}
