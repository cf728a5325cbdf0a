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

// The development tree's asset groups, loaded on a manual clock.
class PlaceholderLabels : public ::testing::Test {
protected:
    std::unique_ptr<rt::AssetManager> group(const std::filesystem::path& folder) {
        return load(loop, std::filesystem::path(DEFAULT_APP_DIR) / "bin-assets" / "pc" / folder);
    }
    rt::ManualClock clock;
    rt::Loop loop{clock};
};

}  // namespace

TEST_F(PlaceholderLabels, NoTextureUnderTheGamesTextCarriesABakedLabel) {
    auto first = group("FirstLoad");
    auto login = group(std::filesystem::path("Ui") / "LoginScreen");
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

// The glow clip is laid over a button, caption included: each of its frames is an outline
// that lets the middle through and is itself translucent, with no label of its own.
TEST_F(PlaceholderLabels, GlowFramesLeaveTheButtonsCaptionReadable) {
    auto first = group("FirstLoad");
    ASSERT_TRUE(first);
    for (const char* name : {"faguang_01", "faguang_02", "faguang_03", "faguang_04"}) {
        rt::Texture t = first->getTexture(name);
        ASSERT_TRUE(t) << name;
        const auto* d = t.data();
        const auto r = t.region();
        const int x0 = int(r.x), y0 = int(r.y), w = int(r.width), h = int(r.height);
        int opaque = 0, seeThroughMiddle = 0, middle = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const std::uint32_t a = d->pixel(x, y) & 0xff;
                opaque += a == 0xff;
                // The middle half of each side, where a caption sits.
                if (x >= x0 + w / 4 && x < x0 + w * 3 / 4 && y >= y0 + h / 4 && y < y0 + h * 3 / 4) {
                    ++middle;
                    seeThroughMiddle += a == 0;
                }
            }
        EXPECT_EQ(opaque, 0) << name << " has opaque pixels";
        EXPECT_EQ(seeThroughMiddle, middle) << name << " covers the middle of the button";
        EXPECT_GT(d->pixel(x0, y0) & 0xff, 0u) << name << " draws no outline";
    }
}

// A list message line is placed at the stage's left edge over whatever page is open: its
// layout is a band across the stage whose back lies under every text of the line.
TEST_F(PlaceholderLabels, ListMessageLinesAreBandsAcrossTheStage) {
    auto first = group("FirstLoad");
    auto explore = group(std::filesystem::path("Ui") / "ExploreScreen");
    ASSERT_TRUE(first && explore);
    struct Case {
        rt::AssetManager* group;
        const char* layout;
    };
    for (const Case& c : {Case{first.get(), "FirstLoad"}, Case{explore.get(), "Explore"}}) {
        SCOPED_TRACE(c.layout);
        auto texture = [&](const std::string& n) { return c.group->getTexture(n) ? c.group->getTexture(n) : first->getTexture(n); };
        auto doc = c.group->getLayout(c.layout);
        ASSERT_TRUE(doc && *doc);
        std::vector<Part> parts;
        flatten(**doc, "spr_message", 0, 0, 1, 1, "spr_message", texture, parts);
        ASSERT_FALSE(parts.empty());
        const Part& back = parts.front();
        ASSERT_FALSE(back.text);
        EXPECT_TRUE(texture(back.texture)) << back.texture;
        EXPECT_LE(back.rect.x, 0);
        EXPECT_GE(back.rect.right(), 720);
        for (const Part& p : parts) {
            if (!p.text) continue;
            EXPECT_TRUE(back.rect.x <= p.rect.x && p.rect.right() <= back.rect.right() && back.rect.y <= p.rect.y &&
                        p.rect.bottom() <= back.rect.bottom())
                << p.path << " lies outside the line's back";
        }
    }
}

// Every text of a panel (a sprite whose first part is its background "bg") lies on it.
TEST_F(PlaceholderLabels, APanelsTextsLieOnThePanel) {
    auto first = group("FirstLoad");
    ASSERT_TRUE(first);
    auto texture = [&](const std::string& n) { return first->getTexture(n); };
    const Doc& doc = **first->getLayout("FirstLoad");
    int panels = 0;
    for (const auto& [symbol, s] : doc.symbols()) {
        if (s.kind != Doc::Kind::Sprite || s.children.empty() || s.children.front().info.name != "bg") continue;
        std::vector<Part> parts;
        flatten(doc, symbol, 0, 0, 1, 1, symbol, texture, parts);
        if (parts.empty() || parts.front().text) continue;
        ++panels;
        const rt::Rectangle bg = parts.front().rect;
        for (const Part& p : parts) {
            if (!p.text) continue;
            EXPECT_TRUE(bg.x <= p.rect.x && p.rect.right() <= bg.right() + 0.5f && bg.y <= p.rect.y &&
                        p.rect.bottom() <= bg.bottom() + 0.5f)
                << p.path << " lies off its panel";
        }
    }
    EXPECT_GT(panels, 5);
}
