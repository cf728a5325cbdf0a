// "update.xml" is the one file of the update service that carries no signature: whatever
// the server (or someone between) sends must read as an offer or be refused as not XML,
// and the versions it names must read back exactly as written.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/SeedEdit.h"
#include "launcher/Launcher.h"

namespace {

constexpr std::string_view kSeed = "<?xml version=\"1.0\"?>\n<update version=\"8\" fullAssetVersion=\"7\"/>\n";

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void run(std::string_view text) { (void)launcher::Launcher::readUpdateXml(bytesOf(text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::textTarget(kSeed, data, size, run);
    if (size < 8) return 0;
    std::int32_t version = 0, full = 0;
    std::memcpy(&version, data, 4);
    std::memcpy(&full, data + 4, 4);
    const std::string written =
        "<update version=\"" + std::to_string(version) + "\" fullAssetVersion=\"" + std::to_string(full) + "\"/>";
    const auto offer = launcher::Launcher::readUpdateXml(bytesOf(written));
    if (!offer || offer->version != version || offer->fullAssetVersion != full) __builtin_trap();
    return 0;
}
