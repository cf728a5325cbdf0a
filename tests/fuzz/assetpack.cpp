// The "Bin" container comes from disk and, through the launcher, from downloads: any bytes
// must read or be refused whole, and what reads must write back to the same entries.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/SeedEdit.h"
#include "runtime/assets/AssetPack.h"

namespace {

std::vector<std::uint8_t> seed() {
    rt::AssetPackWriter w;
    const std::uint8_t a[] = {1, 2, 3}, b[] = {'<', 'x', '/', '>'};
    w.add(rt::AssetPack::Kind::Texture, "a", a);
    w.add(rt::AssetPack::Kind::Xml, "b", b);
    w.add(rt::AssetPack::Kind::Sound, "c", {});
    return w.finish();
}

void run(std::vector<std::uint8_t> bytes) {
    std::string error;
    auto entries = rt::AssetPack::read(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), error);
    if (!entries) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    rt::AssetPackWriter w;
    for (const auto& e : *entries)
        if (!w.add(e.kind, e.name, e.bytes.span())) std::abort();  // read names are valid names
    auto again = rt::AssetPack::read(std::make_shared<const std::vector<std::uint8_t>>(w.finish()), error);
    if (!again || again->size() != entries->size()) std::abort();
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& x = (*entries)[i];
        const auto& y = (*again)[i];
        auto xs = x.bytes.span(), ys = y.bytes.span();
        if (x.kind != y.kind || x.name != y.name || !std::equal(xs.begin(), xs.end(), ys.begin(), ys.end())) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> valid = seed();
    run(std::vector<std::uint8_t>(data, data + size));
    if (size >= 2) {
        const std::string edited = fuzz::editSeed(std::string_view(reinterpret_cast<const char*>(valid.data()), valid.size()),
                                                  data, size, 4);
        run(std::vector<std::uint8_t>(edited.begin(), edited.end()));
    }
    return 0;
}
