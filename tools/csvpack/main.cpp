// Packs the table texts of a "Csv" folder into the packed table file (csv.cbin).
//   csvpack --out <file> <csv folder>
// The output is written atomically: a temporary file beside it, flushed to disk, then
// renamed over the old one, so a crash never leaves a half-written table file.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr, "usage: csvpack --out <file> <csv folder>\n");
    return 2;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

bool writeAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(dir, ec);
    fs::path tmp = dir / ("." + target.filename().string() + ".tmp." + std::to_string(::getpid()));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(ok ? errno : savedErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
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
    if (!writeAtomically(out, csv.writeByteArray(), error)) {
        std::fprintf(stderr, "csvpack: %s\n", error.c_str());
        return 1;
    }
    std::printf("csvpack: %zu tables -> %s\n", csv.tableKeys().size(), out.c_str());
    return 0;
}
