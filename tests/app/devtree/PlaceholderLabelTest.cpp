// The development tree's placeholder textures carry a baked label only where no text of
// the game is drawn over it: under a layout's text (a background, a panel, a button's
// caption) the texture shows its colour alone, and so do the backgrounds code puts
// under everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "runtime/assets/AssetManager.h"
#include "runtime/display/TextureData.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/loop/Loop.h"
#include "BuildPaths.h"

namespace {

using Doc = rt::LayoutDocument;

// A drawn part of a symbol, in the symbol's own points, in drawing order.
struct Part {
    bool text = false;
    std::string texture, path;
    rt::Rectangle rect;
};

using Textures = std::function<rt::Texture(const std::string&)>;

// The parts of `symbol` with their places, children of sprites and components included.
void flatten(const Doc& doc, const std::string& symbol, float x, float y, float sx, float sy, const std::string& path,
             const Textures& textures, std::vector<Part>& out, int depth = 0) {
    const Doc::Symbol* s = doc.symbol(symbol);
    if (!s || depth > Doc::kMaxNesting) return;
    for (const auto& c : s->children) {
        const auto& i = c.info;
        const float cx = x + float(i.x) * sx, cy = y + float(i.y) * sy;
        const float csx = sx * float(i.scaleX), csy = sy * float(i.scaleY);
        const std::string at = path + "/" + i.name;
        if (c.kind == Doc::Kind::Text) {
            out.push_back({true, {}, at, {cx, cy, float(i.width) * csx, float(i.height) * csy}});
        } else if (c.kind == Doc::Kind::Image) {
            std::string tex = c.texture;
            if (const Doc::Symbol* img = c.symbol.empty() ? nullptr : doc.symbol(c.symbol)) tex = img->texture;
            rt::Texture t = textures(tex);
            const float w = c.hasWidth ? float(i.width) : t.width(), h = c.hasHeight ? float(i.height) : t.height();
            out.push_back({false, tex, at, {cx, cy, w * csx, h * csy}});
        } else if (c.kind == Doc::Kind::Sprite || c.kind == Doc::Kind::Component) {
            flatten(doc, c.symbol, cx, cy, csx, csy, at, textures, out, depth + 1);
        }
    }
}

bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Whether anything but the fill is drawn inside the texture's one-point border.
bool labelled(const rt::Texture& t) {
    const auto* d = t.data();
    const auto r = t.region();
    const int x0 = int(r.x) + 1, y0 = int(r.y) + 1, x1 = int(r.right()) - 1, y1 = int(r.bottom()) - 1;
    const std::uint32_t fill = d->pixel(x0, y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (d->pixel(x, y) != fill) return true;
    return false;
}

// One asset group of the tree, loaded as the game loads it.
std::unique_ptr<rt::AssetManager> load(rt::Loop& loop, const std::filesystem::path& folder) {
    auto assets = std::make_unique<rt::AssetManager>(loop);
    assets->enqueue(folder);
    bool loaded = false;
    assets->loadQueue([&](double r) { loaded = r >= 1; });
    for (int i = 0; i < 200 && !loaded; ++i) loop.turn();
    return loaded ? std::move(assets) : nullptr;
}

}  // namespace

TEST(PlaceholderLabels, NoTextureUnderTheGamesTextCarriesABakedLabel) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    const std::filesystem::path pc = std::filesystem::path(DEFAULT_APP_DIR) / "bin-assets" / "pc";
    auto first = load(loop, pc / "FirstLoad");
    auto login = load(loop, pc / "Ui" / "LoginScreen");
    ASSERT_TRUE(first && login);

    // Backgrounds that code draws everything else over.
    for (const char* back : {"img_uiback", "img_loadBg"}) {
        rt::Texture t = first->getTexture(back);
        ASSERT_TRUE(t) << back;
        EXPECT_FALSE(labelled(t)) << back << " is a background and carries a label";
    }
    // Every texture a layout draws a text over; a group's layout takes what its group
    // lacks from the first load, as the game's groups do.
    std::set<std::string> seen;
    for (rt::AssetManager* group : {first.get(), login.get()}) {
        rt::AssetManager* root = first.get();
        auto texture = [&](const std::string& n) { return group->getTexture(n) ? group->getTexture(n) : root->getTexture(n); };
        for (const auto& name : group->getLayoutNames()) {
            const Doc& doc = **group->getLayout(name);
            for (const auto& [symbol, s] : doc.symbols()) {
                if (s.kind != Doc::Kind::Sprite && s.kind != Doc::Kind::Component) continue;
                std::vector<Part> parts;
                flatten(doc, symbol, 0, 0, 1, 1, name + ":" + symbol, texture, parts);
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    if (parts[i].text) continue;
                    rt::Texture t = texture(parts[i].texture);
                    if (!t) continue;  // a missing texture is the layout check's business
                    for (std::size_t j = i + 1; j < parts.size(); ++j) {
                        if (!parts[j].text || !overlap(parts[i].rect, parts[j].rect)) continue;
                        if (!seen.insert(parts[i].texture).second) continue;
                        EXPECT_FALSE(labelled(t)) << parts[i].texture << " (" << parts[i].path
                                                  << ") carries a label and lies under the text " << parts[j].path;
                    }
                }
            }
        }
    }
    // The walk does find what lies under text: backgrounds, panels, buttons' skins, fields.
    for (const char* t : {"login_bg", "dlg_back", "msg_back", "btn_yes", "btn_login", "input_back"})
        EXPECT_TRUE(seen.count(t)) << t;
}
