// The notice picture comes from the network and effect textures from the asset tree: any
// bytes must decode to a whole picture or be refused, never to one whose pixels do not fit
// its size.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    auto picture = rt::ImageCodec::decode(std::vector<std::uint8_t>(data, data + size), "fuzz.png");
    if (!picture) return 0;
    if (picture->width() <= 0 || picture->height() <= 0 ||
        picture->pixels().size() != std::size_t(picture->width()) * std::size_t(picture->height()) * 4)
        std::abort();
    return 0;
}
