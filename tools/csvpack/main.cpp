// Packs the table texts of a "Csv" folder into the packed table file (csv.cbin).
//   csvpack --out <file> <csv folder>
// The output is written atomically: a temporary file beside it, flushed to disk, then
// renamed over the old one, so a crash never leaves a half-written table file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "runtime/assets/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr, "usage: csvpack --out <file> <csv folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path in;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (!a.empty() && a[0] != '-' && in.empty())
            in = a;
        else
            return usage();
    }
    if (out.empty() || in.empty()) return usage();

    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(in, ec))
        if (e.is_regular_file() && e.path().extension() == ".csv") files.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "csvpack: cannot read %s: %s\n", in.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    game::CsvManager csv;
    for (auto& f : files) {
        std::ifstream s(f, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(s)), {});
        if (!csv.registered(f.stem().string()))
            std::fprintf(stderr, "csvpack: %s is no registered table, skipped\n", f.filename().c_str());
        csv.analysisCsv(f.stem().string(), text);
    }
    for (const auto* info : csv.registeredClasses())
        if (!csv.table(info->classKey))
            std::fprintf(stderr, "csvpack: table %.*s has no rows\n", int(info->name.size()), info->name.data());
    if (csv.tableKeys().empty()) {
        std::fprintf(stderr, "csvpack: no table loaded from %s\n", in.c_str());
        return 1;
    }

    std::string error;
    const auto bytes = csv.writeByteArray();
    if (!rt::AtomicFile::write(out, bytes, error)) {
        std::fprintf(stderr, "csvpack: %s\n", error.c_str());
        return 1;
    }
    std::printf("csvpack: %zu tables -> %s\n", csv.tableKeys().size(), out.c_str());
    return 0;
}
