// Makes the development effect files and model pictures from placeholder frames, so the
// repository holds text and the build makes the binaries:
//   effectgen --out-dir <Asset folder> <description.json>
// Description: { "effects": [ { "name": "hit_ice", "frames": 6, "width": 96, "height": 96,
//                               "color": "#40a0ff" }, ... ],
//                "pictures": [ { "name": "hero_9001", "width": 100, "height": 100,
//                                "color": "#806040", "label": "岚行者" }, ... ] }
// An effect is <out>/Skill/<name>.atf in the effect-file layout: the frames as one PNG (a
// burst that grows and fades, its frame number inside), the atlas XML naming the frames
// "<name>_00", "<name>_01", ... and the XML's offset as a big-endian int32 in the last
// 4 bytes. A picture is <out>/<name>.atf, a PNG of a framed rectangle with its label.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/DescriptionTool.h"

#include "game/skill/effect/EffectFile.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/TtfFontProvider.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& why) { return devtools::refuse("effectgen", why); }

// Accepts exactly "#rrggbb". The digits are checked before std::stoul, which therefore cannot
// throw here; on failure out keeps its old value.
bool colour(const std::string& s, std::uint32_t& out) {
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    out = std::uint32_t(std::stoul(s.substr(1), nullptr, 16));
    return true;
}

// Scales each colour channel by num/den, rounding down and capping at 255. Multiplying first
// matters, as 5/8 alone is 0 in integers: 0x40a0ff by 5/8 becomes 0x28649f.
std::uint32_t scaled(std::uint32_t c, int num, int den) {
    auto ch = [&](int shift) { return std::min(255u, ((c >> shift) & 0xff) * unsigned(num) / unsigned(den)); };
    return ch(16) << 16 | ch(8) << 8 | ch(0);
}

// Draws what `draw` adds to a stage of w by h and gives the PNG bytes.
template <class Draw>
bool render(int w, int h, const std::string& font, const fs::path& tmp, std::vector<std::uint8_t>& png, Draw draw) {
    // The provider is a local object registered through a global setter, so it must be
    // unregistered below before this function returns, or a dangling pointer would stay behind.
    rt::TtfFontProvider fonts(font);
    rt::setFontProvider(&fonts);
    rt::DisplayEngine engine{float(w), float(h)};
    engine.start(rt::StageFit::compute(float(w), float(h), float(w), float(h)), 0x000000);
    rt::HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    draw(*engine.stage());
    // The scene has to be complete by now: this single frame produces the pixels that are saved
    // below.
    engine.frame(0);
    rt::setFontProvider(nullptr);
    // savePng writes to a path, not to memory, so the picture takes a detour through the temporary
    // file, which is read back and then removed.
    if (!rt::ImageCodec::savePng(backend.width(), backend.height(), backend.pixels(), tmp.string())) return false;
    std::string error;
    auto bytes = rt::AtomicFile::read(tmp, 64u << 20, error);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing; the bytes already read still
    // count.
    fs::remove(tmp, ec);
    if (!bytes) return false;
    png = std::move(*bytes);
    return true;
}

std::shared_ptr<rt::TextField> label(float w, float h, const std::string& text, int size, std::uint32_t color) {
    auto t = std::make_shared<rt::TextField>(w, h, text, rt::TtfFontProvider::kGameFontName, size, color);
    t->setHAlign(rt::HAlign::Center);
    t->setVAlign(rt::VAlign::Center);
    return t;
}

bool write(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    return rt::AtomicFile::write(file, bytes, error);
}

}  // namespace

// Makes the effects, then the pictures, and stops at the first entry that is refused; files
// written before it stay in place.
static int make(const fs::path& outDir, const fs::path& input, const nlohmann::json& d) {
    const std::string font = d.value("font", std::string(rt::TtfFontProvider::kDefaultFontPath));
    std::error_code ec;
    // Creates outDir too, as the parent of Skill; the temporary files need it. An error here is
    // not reported by itself.
    fs::create_directories(outDir / "Skill", ec);
    std::string error;
    // Either list may be absent; the empty default then skips its loop.
    for (const auto& e : d.value("effects", nlohmann::json::array())) {
        const std::string name = e.value("name", "");
        const int frames = e.value("frames", 0), w = e.value("width", 0), h = e.value("height", 0);
        std::uint32_t c = 0;
        // The limits also bound the strip, which is at most 64 * 512 = 32768 pixels wide.
        if (name.empty() || frames < 1 || frames > 64 || w < 8 || h < 8 || w > 512 || h > 512)
            return fail(input.string() + ": effect \"" + name + "\" needs a name, 1 to 64 frames and a size of 8 to 512");
        if (!colour(e.value("color", "#ffffff"), c)) return fail(input.string() + ": effect \"" + name + "\" colour");
        std::vector<std::uint8_t> png;
        // Frames side by side; a burst that grows then fades.
        const bool ok = render(w * frames, h, font, outDir / ("." + name + ".tmp"), png, [&](rt::Stage& stage) {
            for (int i = 0; i < frames; ++i) {
                // With 6 frames the size runs from about 0.46 of the cell to all of it, while the
                // alpha below runs the other way, from 1 to about 0.46.
                const float grow = 0.35f + 0.65f * float(i + 1) / float(frames);
                const float bw = w * grow, bh = h * grow;
                const int fade = frames - i;
                auto outer = std::make_shared<rt::Quad>(bw, bh, scaled(c, 5, 8));
                // Centres the quad in cell i: for a width of 96, frame 1 of 6 is 54.4 wide and
                // starts at 96 + 20.8 = 116.8.
                outer->setPosition(float(i * w) + (w - bw) / 2, (h - bh) / 2);
                outer->setAlpha(0.35f + 0.65f * float(fade) / float(frames));
                stage.addChild(outer);
                // The full colour at 0.6 of the size, added after the darker quad so that it lies
                // on top.
                auto inner = std::make_shared<rt::Quad>(bw * 0.6f, bh * 0.6f, c);
                inner->setPosition(float(i * w) + (w - bw * 0.6f) / 2, (h - bh * 0.6f) / 2);
                inner->setAlpha(outer->alpha());
                stage.addChild(inner);
                // The drawn number counts from 1 while the atlas names count from 0, so "_00"
                // shows a 1. A height of 96 gives size 24, a height of 20 the minimum of 8.
                auto n = label(float(w), float(h), std::to_string(i + 1), std::clamp(h / 4, 8, 24), 0xffffff);
                n->setPosition(float(i * w), 0);
                stage.addChild(n);
            }
        });
        if (!ok) return fail("cannot draw effect " + name);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + name + "\">\n";
        for (int i = 0; i < frames; ++i) {
            std::string n = std::to_string(i);  // two digits at least: "_07"
            // The difference is taken only for short numbers, since the unsigned subtraction would
            // wrap for three digits or more. 7 becomes "07" and 12 stays.
            n.insert(0, n.size() < 2 ? 2 - n.size() : 0, '0');
            // These rectangles must match the cells drawn above: frame 2 at width 96 starts at x
            // 192.
            xml += "  <SubTexture name=\"" + name + "_" + n + "\" x=\"" + std::to_string(i * w) + "\" y=\"0\" width=\"" +
                   std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>\n";
        }
        xml += "</TextureAtlas>\n";
        if (!write(outDir / "Skill" / (name + ".atf"), game::EffectFile::compose(png, xml), error)) return fail(error);
    }
    for (const auto& p : d.value("pictures", nlohmann::json::array())) {
        // A picture without a label shows its name.
        const std::string name = p.value("name", ""), text = p.value("label", name);
        const int w = p.value("width", 0), h = p.value("height", 0);
        std::uint32_t c = 0;
        if (name.empty() || w < 8 || h < 8 || w > 1024 || h > 1024)
            return fail(input.string() + ": picture \"" + name + "\" needs a name and a size of 8 to 1024");
        if (!colour(p.value("color", "#808080"), c)) return fail(input.string() + ": picture \"" + name + "\" colour");
        std::vector<std::uint8_t> png;
        const bool ok = render(w, h, font, outDir / ("." + name + ".tmp"), png, [&](rt::Stage& stage) {
            // The darker quad covers the whole picture and the fill leaves 3 pixels of it on each
            // side as the frame. The minimum size of 8 keeps the fill at least 2 pixels wide and
            // high.
            stage.addChild(std::make_shared<rt::Quad>(float(w), float(h), scaled(c, 5, 8)));
            auto fill = std::make_shared<rt::Quad>(float(w - 6), float(h - 6), c);
            fill->setPosition(3, 3);
            stage.addChild(fill);
            // Estimates the text length as UTF-8 bytes divided by 3, one per Chinese character. A
            // 9-byte label at width 100 gives 100 / 3 = 33, capped to 26; 12 ASCII letters count
            // as 4 and give 25. The lower bound of 3 also prevents a division by zero.
            stage.addChild(label(float(w), float(h), text, std::clamp(w / std::max<int>(3, int(text.size() / 3)), 10, 26),
                                 0xffffff));
        });
        // Nothing is written when drawing failed, because the second test is then skipped.
        if (!ok || !write(outDir / (name + ".atf"), png, error)) return fail("cannot make picture " + name);
    }
    return 0;
}

int main(int argc, char** argv) { return devtools::runDescriptionTool("effectgen", argc, argv, make); }
