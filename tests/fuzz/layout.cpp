// The layout loader over arbitrary bytes: layout files come from the asset tree, which
// the launcher may replace. Parsing and building every symbol must never crash or hang.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "runtime/display/TextureData.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/log/Log.h"
#include "driver/SeedEdit.h"

namespace {

// Runs each input as a layout, then this seed with a few bytes overwritten; each parsed document
// gets a library over it, and its symbols are built by kind. The seed refers back to itself on
// purpose: spr_c holds itself as child s and also holds mc_b, whose second frame shows spr_c.
// Building it ends only if the loader stops such cycles.
constexpr std::string_view kSeed = R"({"version":1,"fps":24,"symbols":{
"img_a":{"type":"image","texture":"ta"},
"mc_b":{"type":"clip","fps":12,"frames":[{"texture":"t1","label":"1"},{"symbol":"spr_c"}]},
"spr_c":{"type":"sprite","children":[{"name":"a","type":"image","symbol":"img_a","x":1,"width":5},
  {"name":"b","type":"clip","symbol":"mc_b"},{"name":"t","type":"text","text":"x","format":{"size":9,"color":"#ff0000"}},
  {"name":"k","type":"component","symbol":"comp_fendrals_button_k","properties":{"label":"y"}},
  {"name":"s","type":"sprite","symbol":"spr_c"}]},
"comp_fendrals_button_k":{"type":"component","children":[{"name":"label","type":"text"}]}}})";

void run(std::string_view text) {
    auto doc = std::make_shared<const rt::LayoutDocument>(rt::LayoutDocument::parse(text, "fuzz.layout.json"));
    auto tex = std::make_shared<rt::TextureData>(2, 2);
    // The length of the name decides: odd gives the 2x2 texture, even, such as "ta", an empty one,
    // so builders meet both.
    game::KiroLibrary lib(doc, [&](const std::string& n) {
        return n.size() % 2 ? rt::Texture(tex) : rt::Texture{};
    });
    int built = 0;
    for (auto& [name, symbol] : doc->symbols()) {
        // At most 50 symbols are built, which bounds the time one input can take.
        if (++built > 50) break;
        switch (symbol.kind) {
            case rt::LayoutDocument::Kind::Sprite: lib.buildSprite(name); break;
            case rt::LayoutDocument::Kind::Image: lib.buildImage(name); break;
            // "1" matches the label of the seed's first frame; an edited seed may no longer have
            // it.
            case rt::LayoutDocument::Kind::Clip: lib.buildMovieClip(name)->gotoAndStop("1"); break;
            case rt::LayoutDocument::Kind::Component: lib.buildComponent(name); break;
            case rt::LayoutDocument::Kind::Text: break;
        }
    }
    // The seed has no symbol of this name, so the lookup of an absent one runs for each input.
    lib.buildSprite("spr_missing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::textTarget(kSeed, data, size, run, 4);
}
