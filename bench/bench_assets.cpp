// The first load in packed mode: the development tree the build makes (Bin + FirstLoad
// in the application directory), and a synthetic tree ten times larger, made by packing
// ten copies of every texture and atlas of the development tree under new names.
// Reports time per load and the peak resident memory growth of the process.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "game/manager/GameAssetManager.h"
#include "runtime/assets/AssetPack.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTree = fs::path(DEFAULT_APP_DIR) / "bin-assets" / "pc";

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::vector<std::uint8_t> readAll(const fs::path& p) {
    std::string error;
    return rt::AtomicFile::read(p, 1u << 30, error).value_or(std::vector<std::uint8_t>{});
}

// Bin (tables and pack) plus FirstLoad, scaled: `copies` of every FirstLoad picture and
// atlas and of every pack entry.
fs::path makeTree(int copies) {
    fs::path root = fs::temp_directory_path() / ("bench_assets_" + std::to_string(copies));
    fs::remove_all(root);
    fs::create_directories(root / "Bin");
    fs::create_directories(root / "FirstLoad");
    fs::copy_file(kTree / "Bin" / "csv.cbin", root / "Bin" / "csv.cbin");
    for (auto& e : fs::directory_iterator(kTree / "FirstLoad")) {
        const std::string stem = e.path().stem().string(), ext = e.path().extension().string();
        if (ext == ".json") {
            fs::copy_file(e.path(), root / "FirstLoad" / e.path().filename());
            continue;
        }
        for (int c = 0; c < copies; ++c) {
            std::string name = stem + (c ? "_" + std::to_string(c) : "");
            if (ext == ".xml") {
                std::ifstream in(e.path());
                std::string xml((std::istreambuf_iterator<char>(in)), {});
                auto at = xml.find("imagePath=\"" + stem);
                if (at != std::string::npos) xml.replace(at, 11 + stem.size(), "imagePath=\"" + name);
                // Distinct texture names per copy, as a larger game would have.
                for (std::size_t p = 0; (p = xml.find("name=\"", p)) != std::string::npos; p += 6)
                    if (c) xml.insert(xml.find('"', p + 6), "_" + std::to_string(c));
                std::ofstream(root / "FirstLoad" / (name + ext)) << xml;
            } else
                fs::copy_file(e.path(), root / "FirstLoad" / (name + ext));
        }
    }
    std::string error;
    auto pack = rt::AssetPack::read(std::make_shared<const std::vector<std::uint8_t>>(readAll(kTree / "Bin" / "assets.pack")), error);
    rt::AssetPackWriter w;
    if (pack)
        for (auto& en : *pack)
            for (int c = 0; c < copies; ++c) w.add(en.kind, en.name + "_" + std::to_string(c), en.bytes.span());
    auto bytes = w.finish();
    rt::AtomicFile::write(root / "Bin" / "assets.pack", bytes, error);
    return root;
}

void firstLoad(benchmark::State& state, int copies) {
    if (!fs::exists(kTree / "Bin" / "csv.cbin")) {
        state.SkipWithError("the development tree is not built (targets tables, app_assets, dev_assets)");
        return;
    }
    const fs::path root = copies == 1 ? kTree : makeTree(copies);
    std::uintmax_t bytes = 0;
    std::size_t files = 0;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && (e.path().parent_path().filename() == "Bin" ||
                                    e.path().parent_path().filename() == "FirstLoad"))
            bytes += e.file_size(), ++files;
    const long before = peakKb();
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        rt::ManualClock clock;
        rt::Loop loop(clock);
        game::GameAssetManager assets(loop);
        assets.enqueue({root / "Bin", root / "FirstLoad"});
        bool done = false;
        assets.loadQueue([&](double r) { done = r == 1; });
        while (!done) loop.turn();
        benchmark::DoNotOptimize(assets.getTexture("img_uiback"));
    }
    ratio.report(state, benchfloor::memcpyNs(bytes));  // floor: the tree's bytes copied once
    state.counters["tree_MB"] = double(bytes) / 1e6;
    state.counters["files"] = double(files);
    state.counters["peak_growth_MB"] = double(peakKb() - before) / 1024.0;
    state.counters["peak_rss_MB"] = double(peakKb()) / 1024.0;
    if (copies != 1) fs::remove_all(root);
}

}  // namespace

// The development tree runs first: the peak only grows, so the larger one must come after.
BENCHMARK_CAPTURE(firstLoad, dev_tree, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(firstLoad, ten_times, 10)->Unit(benchmark::kMillisecond)->Iterations(5);
