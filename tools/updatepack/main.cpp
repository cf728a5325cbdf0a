// Makes the update service's files from asset trees:
//   updatepack pack --tree <folder> --version <n> --out <folder>
//       zips the tree (its contents become "bin-assets/...") as <out>/asset_<n>.zip
//   updatepack sign --out <folder> --key <seed file> [--full <n>]
//       lists every asset_<n>.zip of <out> in manifest.xml, signs it (manifest.sig) and
//       writes update.xml with the highest pack number and the full-rebuild version
//   updatepack packaged --tree <folder> --module <file> --out <file>
//       the archive packaged with the launcher ("asset.zip"): the tree as "bin-assets/..."
//       with the game module beside it as "bin-assets/GameMain.so"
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
                 "       updatepack packaged --tree <folder> --module <file> --out <file>\n"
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

// The tree's files as "bin-assets/...", with the tree's own folder entry first.
std::vector<launcher::PackBuilder::File> treeFiles(const fs::path& tree) {
    auto files = launcher::PackBuilder::collect(tree, launcher::AssetInstaller::kTreeName);
    files.insert(files.begin(), {std::string(launcher::AssetInstaller::kTreeName) + "/", {}, true});
    return files;
}

int write(const fs::path& out, const std::vector<launcher::PackBuilder::File>& files) {
    std::string error;
    if (!out.parent_path().empty()) fs::create_directories(out.parent_path());
    if (launcher::PackBuilder::writeZip(out, files, error)) return 0;
    std::fprintf(stderr, "updatepack: %s\n", error.c_str());
    return 1;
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
        return write(fs::path(opts["--out"]) / ("asset_" + std::to_string(version) + ".zip"), treeFiles(opts["--tree"]));
    }
    if (command == "packaged") {
        if (!opts.count("--tree") || !opts.count("--module") || !opts.count("--out")) return usage();
        if (!fs::is_directory(opts["--tree"])) return usage();
        std::string error;
        auto module = rt::AtomicFile::read(opts["--module"], launcher::UpdateManifest::kMaxPackBytes, error);
        if (!module) {
            std::fprintf(stderr, "updatepack: %s: %s\n", opts["--module"].c_str(), error.c_str());
            return 1;
        }
        auto files = treeFiles(opts["--tree"]);
        const std::string name = std::string(launcher::AssetInstaller::kTreeName) + "/" + launcher::AssetInstaller::kModuleName;
        std::erase_if(files, [&](const launcher::PackBuilder::File& f) { return f.name == name; });
        files.push_back({name, std::move(*module), false});
        return write(opts["--out"], files);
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
