// The "config" store file is written by the launcher and by hand: any bytes must load or be
// set aside, and every setting read from it must come back usable (an address one can
// connect to, a positive wait), whatever the file held.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/SeedEdit.h"
#include "game/ground/Config.h"
#include "runtime/log/Log.h"
#include "runtime/net/HostName.h"
#include "runtime/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeed =
    R"({"ip":"127.0.0.1","port":29000,"rTimeOut":30,"usePlatform":false,"channal":"c","version":3,"MoveAsset":true})";

const fs::path& directory() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("fuzz-config-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(directory(), ec);
        });
        return d;
    }();
    return dir;
}

void run(std::string_view text) {
    const fs::path& dir = directory();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    std::ofstream(dir / "config.json", std::ios::binary).write(text.data(), std::streamsize(text.size()));
    rt::KeyValueStore store(dir, "config");
    for (const auto& key : store.keys()) (void)store.get(key);
    game::Config::setStore(&store);
    if (!rt::isHostName(game::Config::IP()) || !rt::isPort(game::Config::Port())) std::abort();
    if (game::Config::RTimeOut() <= 0) std::abort();
    (void)game::Config::storedAddressFaults();
    (void)game::Config::Channal();
    (void)game::Config::usePlatform();
    (void)game::Config::version();
    game::Config::setStore(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::textTarget(kSeed, data, size, run);
}
