// Draws a placeholder texture atlas from a small JSON description, so the repository
// holds text and the build makes the pictures:
//   atlasgen --out-dir <folder> <description.json>
// Description: { "name": "FirstLoad_ui", "width": 1024, "padding": 2, "font": "<ttf path>",
//   "textures": [ { "name": "img_uiback", "width": 360, "height": 640,
//                   "color": "#203040", "label": false }, ... ] }
// Writes <name>.png and <name>.xml (<TextureAtlas imagePath="<name>.png"><SubTexture …/>).
// Each rectangle is its colour with a darker one-point border and its label centred. The
// label is the texture's name unless given; false (or "") draws none, for textures that
// the game draws text over (backgrounds, panels, buttons with a caption), where a baked
// label would collide with the real text.
// "frame": n keeps only a ring n points wide and leaves the inside see-through (icon
// frames over a picture); "alpha": 0..1 makes the whole texture that translucent
// (overlays).
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/DescriptionTool.h"

#include "runtime/assets/AtomicFile.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/TtfFontProvider.h"

namespace fs = std::filesystem;

namespace {

struct Rect {
    std::string name, label;
    int w = 0, h = 0, x = 0, y = 0;
    std::uint32_t color = 0x808080;
    int frame = 0;      // ring width; 0: filled
    double alpha = 1;   // opacity of the texture
};

int fail(const std::string& why) { return devtools::refuse("atlasgen", why); }

bool colour(const std::string& s, std::uint32_t& out) {
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    out = std::uint32_t(std::stoul(s.substr(1), nullptr, 16));
    return true;
}

std::uint32_t darker(std::uint32_t c) {
    auto ch = [&](int shift) { return ((c >> shift) & 0xff) * 5 / 8; };
    return ch(16) << 16 | ch(8) << 8 | ch(0);
}

// Readable label colour on a background.
std::uint32_t ink(std::uint32_t c) {
    int lum = int(((c >> 16) & 0xff) * 3 + ((c >> 8) & 0xff) * 6 + (c & 0xff)) / 10;
    return lum > 140 ? 0x000000 : 0xffffff;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

}  // namespace

static int make(const fs::path& outDir, const fs::path& input, const nlohmann::json& d) {
    const std::string name = d.value("name", input.stem().string());
    const int maxWidth = d.value("width", 1024);
    const int padding = d.value("padding", 2);
    const std::string font = d.value("font", std::string(rt::TtfFontProvider::kDefaultFontPath));
    if (!d.contains("textures") || !d["textures"].is_array()) return fail(input.string() + ": no \"textures\" list");

    std::vector<Rect> rects;
    for (auto& t : d["textures"]) {
        Rect r;
        r.name = t.value("name", "");
        if (auto l = t.find("label"); l == t.end())
            r.label = r.name;
        else if (l->is_string())
            r.label = l->get<std::string>();
        else if (!(l->is_boolean() && !l->get<bool>()))
            return fail(input.string() + ": texture \"" + r.name + "\" label must be a text or false");
        r.w = t.value("width", 0);
        r.h = t.value("height", 0);
        if (r.name.empty() || r.w <= 0 || r.h <= 0 || r.w > maxWidth || r.h > 4096)
            return fail(input.string() + ": texture \"" + r.name + "\" needs a name and a size up to the atlas width");
        if (!colour(t.value("color", "#808080"), r.color))
            return fail(input.string() + ": texture \"" + r.name + "\" colour must be \"#rrggbb\"");
        r.frame = t.value("frame", 0);
        r.alpha = t.value("alpha", 1.0);
        if (r.frame < 0 || 2 * r.frame >= std::min(r.w, r.h) || r.alpha < 0 || r.alpha > 1)
            return fail(input.string() + ": texture \"" + r.name + "\" needs a frame narrower than half its size and an alpha of 0..1");
        for (auto& o : rects)
            if (o.name == r.name) return fail(input.string() + ": texture \"" + r.name + "\" twice");
        rects.push_back(r);
    }

    // Shelf packing, tallest first; the order in the XML stays the description's.
    std::vector<Rect*> order;
    for (auto& r : rects) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](Rect* a, Rect* b) { return a->h > b->h; });
    int x = padding, y = padding, shelf = 0, width = 0;
    for (Rect* r : order) {
        if (x + r->w + padding > maxWidth) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        r->x = x;
        r->y = y;
        x += r->w + padding;
        shelf = std::max(shelf, r->h);
        width = std::max(width, x);
    }
    const int height = y + shelf + padding;

    rt::TtfFontProvider fonts(font);
    rt::setFontProvider(&fonts);
    rt::DisplayEngine engine{float(width), float(height)};
    engine.start(rt::StageFit::compute(float(width), float(height), float(width), float(height)), 0x000000);
    rt::HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    for (auto& r : rects) {
        auto border = std::make_shared<rt::Quad>(float(r.w), float(r.h), darker(r.color));
        border->setPosition(float(r.x), float(r.y));
        engine.stage()->addChild(border);
        if (r.w > 2 && r.h > 2) {
            auto fill = std::make_shared<rt::Quad>(float(r.w - 2), float(r.h - 2), r.color);
            fill->setPosition(float(r.x + 1), float(r.y + 1));
            engine.stage()->addChild(fill);
        }
        if (!r.label.empty() && r.h >= 10) {
            int size = std::clamp(std::min(r.h / 3, r.w / std::max<int>(2, int(r.label.size()))), 8, 28);
            auto label = std::make_shared<rt::TextField>(float(r.w), float(r.h), r.label,
                                                         rt::TtfFontProvider::kGameFontName, size, ink(r.color));
            label->setHAlign(rt::HAlign::Center);
            label->setVAlign(rt::VAlign::Center);
            label->setPosition(float(r.x), float(r.y));
            engine.stage()->addChild(label);
        }
    }
    engine.frame(0);
    rt::setFontProvider(nullptr);

    // See-through parts: the inside of frames, translucent textures.
    std::vector<std::uint8_t> pixels = backend.pixels();
    for (auto& r : rects) {
        if (r.frame == 0 && r.alpha >= 1) continue;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const bool inside = r.frame > 0 && x >= r.x + r.frame && x < r.x + r.w - r.frame &&
                                    y >= r.y + r.frame && y < r.y + r.h - r.frame;
                std::uint8_t& a = pixels[(std::size_t(y) * std::size_t(backend.width()) + std::size_t(x)) * 4 + 3];
                a = inside ? 0 : std::uint8_t(double(a) * r.alpha + 0.5);
            }
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    const fs::path png = outDir / (name + ".png"), xml = outDir / (name + ".xml");
    const fs::path tmpPng = outDir / ("." + name + ".png.tmp");
    if (!rt::ImageCodec::savePng(backend.width(), backend.height(), pixels, tmpPng.string()))
        return fail("cannot write " + png.string());
    fs::rename(tmpPng, png, ec);
    if (ec) return fail("cannot write " + png.string() + ": " + ec.message());

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" << xmlEscape(name) << ".png\">\n";
    for (auto& r : rects)
        out << "  <SubTexture name=\"" << xmlEscape(r.name) << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\""
            << r.w << "\" height=\"" << r.h << "\"/>\n";
    out << "</TextureAtlas>\n";
    const std::string text = out.str();
    std::string error;
    if (!rt::AtomicFile::write(xml, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error))
        return fail(error);
    return 0;
}

int main(int argc, char** argv) { return devtools::runDescriptionTool("atlasgen", argc, argv, make); }
