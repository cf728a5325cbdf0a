// The packed tables are an LZMA "alone" stream from the asset tree: any bytes must inflate
// within the cap or be refused, and the tables behind them must load or be refused whole.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "driver/SeedEdit.h"
#include "game/manager/CsvManager.h"
#include "runtime/archive/Lzma.h"
#include "runtime/log/Log.h"

namespace {

constexpr std::size_t kCap = 1u << 20;

void run(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto out = rt::Lzma::decompressAlone(bytes, error, kCap);
    if (!out) {
        if (error.empty()) std::abort();
        return;
    }
    if (out->size() > kCap) std::abort();
    game::CsvManager csv;
    csv.setPackedSizeLimit(kCap);
    csv.readByteArray(bytes);
}

const std::string& seed() {
    static const std::string s = [] {
        const std::string_view text = "some table text, some table text\n";
        auto packed = rt::Lzma::compressAlone(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return std::string(packed.begin(), packed.end());
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    run(std::span(data, size));
    // Input compressed by us must come back exactly.
    std::string error;
    auto back = rt::Lzma::decompressAlone(rt::Lzma::compressAlone(std::span(data, size), 0), error, kCap);
    if (!back || !std::equal(back->begin(), back->end(), data, data + size)) std::abort();
    if (size >= 2) {
        const std::string edited = fuzz::editSeed(seed(), data, size, 3);
        run(std::span(reinterpret_cast<const std::uint8_t*>(edited.data()), edited.size()));
    }
    return 0;
}
