// Effect files come from the asset tree, which the launcher's packs replace: any bytes must
// split into a texture and an atlas or be refused with a reason, the split must be the
// exact inverse of the effect tool's layout, and the parts must decode or be refused as
// the effect loader takes them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/skill/effect/EffectFile.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"
#include "runtime/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    std::string why;
    auto file = game::EffectFile::split(bytes, why);
    if (!file) {
        if (why.empty()) std::abort();  // a refusal says why
        return 0;
    }
    if (file->texture.empty() || game::EffectFile::compose(file->texture, file->xml) !=
                                     std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
        std::abort();
    auto picture = rt::ImageCodec::decode({file->texture.begin(), file->texture.end()}, "fuzz.zef");
    if (!picture) picture = std::make_shared<rt::TextureData>(8, 8);
    rt::TextureAtlas atlas(rt::Texture(picture), file->xml, "fuzz.zef");
    for (const auto& frame : atlas.getTextures()) {
        (void)frame.width();
        (void)frame.height();
    }
    return 0;
}
