// Atlas descriptions come from the asset tree: any text must parse or be refused, and
// every region it names must stay inside what a lookup can hand out.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display/TextureAtlas.h"
#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"
#include "driver/SeedEdit.h"

namespace {

// A valid description whose bytes random input overwrites, so input reaches past the XML parser.
constexpr std::string_view kSeed =
    R"(<TextureAtlas imagePath="a.png"><SubTexture name="run_01" x="0" y="0" width="4" height="4"/>)"
    R"(<SubTexture name="run_02" x="4" y="0" width="4" height="4" frameX="-1" frameY="-1" frameWidth="6" frameHeight="6"/>)"
    R"(<SubTexture name="b" x="1" y="1" width="9" height="2" rotated="true"/></TextureAtlas>)";

void run(std::string_view xml) {
    rt::TextureAtlas atlas(rt::Texture(std::make_shared<rt::TextureData>(8, 8)), xml, "fuzz.xml");
    for (const auto& name : atlas.getNames()) {
        rt::Texture t = atlas.getTexture(name);
        (void)t.width();
        (void)t.height();
    }
    (void)atlas.getTextures("run_");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::textTarget(kSeed, data, size, run);
}
