// Makes the update service's files from asset trees:
//   updatepack pack --tree <folder> --version <n> --out <folder>
//       zips the tree (its contents become "bin-assets/...") as <out>/asset_<n>.zip
//   updatepack sign --out <folder> --key <seed file> [--full <n>]
//       lists every asset_<n>.zip of <out> in manifest.xml, signs it (manifest.sig) and
//       writes update.xml with the highest pack number and the full-rebuild version
//   updatepack pubkey --key <seed file>
//       prints the public key of a seed (the launcher's UPDATE_PUBLIC_KEY setting)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "launcher/AssetInstaller.h"
#include "launcher/PackBuilder.h"
#include "runtime/assets/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: updatepack pack --tree <folder> --version <n> --out <folder>\n"
                 "       updatepack sign --out <folder> --key <seed file> [--full <n>]\n"
                 "       updatepack pubkey --key <seed file>\n");
    return 2;
}

std::optional<rt::Ed25519Seed> readSeed(const fs::path& path) {
    std::ifstream in(path);
    std::string hex;
    in >> hex;
    return rt::Digest::fromHexFixed<32>(hex);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    std::map<std::string, std::string> opts;
    for (int i = 2; i + 1 < argc; i += 2) opts[argv[i]] = argv[i + 1];
    if ((argc - 2) % 2 != 0) return usage();

    if (command == "pack") {
        if (!opts.count("--tree") || !opts.count("--version") || !opts.count("--out")) return usage();
        int version = std::atoi(opts["--version"].c_str());
        if (version <= 0 || !fs::is_directory(opts["--tree"])) return usage();
        fs::create_directories(opts["--out"]);
        auto files = launcher::PackBuilder::collect(opts["--tree"], launcher::AssetInstaller::kTreeName);
        files.insert(files.begin(), {std::string(launcher::AssetInstaller::kTreeName) + "/", {}, true});
        std::string error;
        fs::path out = fs::path(opts["--out"]) / ("asset_" + std::to_string(version) + ".zip");
        if (!launcher::PackBuilder::writeZip(out, files, error)) {
            std::fprintf(stderr, "updatepack: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (command == "sign" || command == "pubkey") {
        if (!opts.count("--key")) return usage();
        auto seed = readSeed(opts["--key"]);
        if (!seed) {
            std::fprintf(stderr, "updatepack: %s is not a 32-byte hex seed\n", opts["--key"].c_str());
            return 1;
        }
        if (command == "pubkey") {
            auto pub = rt::Digest::publicKeyOf(*seed);
            if (!pub) return 1;
            std::printf("%s\n", rt::Digest::toHex(*pub).c_str());
            return 0;
        }
        if (!opts.count("--out")) return usage();
        int full = opts.count("--full") ? std::atoi(opts["--full"].c_str()) : 0;
        std::string error;
        if (launcher::PackBuilder::publish(opts["--out"], *seed, full, error)) return 0;
        std::fprintf(stderr, "updatepack: %s\n", error.c_str());
        return 1;
    }
    return usage();
}
