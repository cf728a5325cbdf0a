// Packs the loose "Asset" and "Sound" folders into our container, the "Bin" folder's
// assets.pack, the same way the client's packing mode does (the tables are csvpack's):
//   assetpack --out <file> <folder>...
// Folders that do not exist are skipped (a tree without sounds packs none). The output
// is written atomically.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/assets/AssetManager.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path out;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (!a.empty() && a[0] != '-') folders.emplace_back(a);
        else out.clear(), folders.clear(), i = argc;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetpack --out <file> <folder>...\n");
        return 2;
    }
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::AssetManager assets(loop);
    assets.setMode(rt::AssetManager::kPackingMode);
    for (auto& f : folders)
        if (fs::is_directory(f)) assets.enqueue(f);
    bool done = false, failed = false;
    rt::Connection errors = assets.loadErrorSignal.add([&] { failed = true; });
    assets.loadQueue([&](double r) { done = done || r >= 1.0; });
    while (!done) loop.turn();
    if (failed) {
        std::fprintf(stderr, "assetpack: some files could not be read (see above)\n");
        return 1;
    }
    std::string error;
    if (!rt::AtomicFile::write(out, assets.packedBytes(), error)) {
        std::fprintf(stderr, "assetpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
