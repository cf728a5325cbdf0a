/*
 * Reads the demo layout's JSON from the source tree and builds a live sprite tree whose textures
 * are flat colours, so a single pixel tells which texture was drawn there. The constructor does
 * the work in order: register the components, parse, build the root sprite, then fill the lists
 * and set the selections. The library gets its textures through texture(), and tests compare
 * pixels with colourOf(), so both sides share one colour table.
 */
#pragma once
// The controls demo layout (assets/bin-assets/pc/Ui/demo) built with solid-colour
// textures and filled with data, for the snapshot test, the window test and the bench.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/ComponentConfig.h"
#include "game/components/FendraComponents.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/components/ShowSprite.h"
#include "runtime/layout/LayoutDocument.h"
#include "BuildPaths.h"

struct DemoScene {
    static constexpr const char* kPath = SOURCE_DIR "/assets/bin-assets/pc/Ui/demo/demo.layout.json";

    // 0xRRGGBB of each texture name the layout uses.
    static std::uint32_t colourOf(const std::string& name) {
        static const std::map<std::string, std::uint32_t> colours = {
            {"bg", 0x20242c},      {"btn_up", 0x2e7d32},  {"btn_down", 0x1b5e20},  {"btn_off", 0x757575},
            {"tab_up", 0x90a4ae},  {"tab_on", 0xffca28},  {"chk_off", 0x546e7a},   {"chk_on", 0x26c6da},
            {"input_bg", 0xeeeeee}, {"input_focus", 0xfff9c4}, {"bar_bg", 0x37474f}, {"bar_fill", 0xe53935},
            {"star", 0xfdd835},    {"icon", 0x42a5f5},    {"icon_sel", 0xff7043},  {"row_bg", 0x455a64},
            {"row_sel", 0x8e24aa}, {"tile", 0x6d4c41},    {"panel_a", 0x00897b},   {"panel_b", 0x3949ab},
            {"screen_a", 0xc0ca33}, {"screen_b", 0x5e35b1}, {"spark", 0xffffff},   {"badge", 0xff1744},
            {"loaded", 0xf06292},
        };
        // A name outside the table comes out magenta, which no entry uses, so an unplanned texture
        // stands out. The name "none" lands here too, but texture() gives it zero alpha.
        auto it = colours.find(name);
        return it == colours.end() ? 0xff00ff : it->second;
    }
    // Makes a 4 by 4 image: 16 pixels of four bytes each, in the order red, green, blue, alpha.
    static rt::Texture texture(const std::string& name) {
        const std::uint32_t c = colourOf(name);
        const std::uint8_t alpha = name == "none" ? 0 : 255;  // sizing frames draw nothing
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 16; ++i) {
            // Pixels 0 to 3 are the top row and 0, 4, 8, 12 the left column, so 7 of a tile's 16
            // pixels turn white.
            const bool border = name == "tile" && (i % 4 == 0 || i < 4);  // tiles show their edges
            // The cast keeps the low eight bits: 0x2e7d32 is pushed as 0x2e, 0x7d, 0x32.
            px.push_back(border ? 0xff : std::uint8_t(c >> 16));
            px.push_back(border ? 0xff : std::uint8_t(c >> 8));
            px.push_back(border ? 0xff : std::uint8_t(c));
            px.push_back(alpha);
        }
        auto data = std::make_shared<rt::TextureData>(4, 4, std::move(px));
        data->smoothing = false;
        return rt::Texture(data);
    }

    // The library is given this object's address, so it is declared first: members are destroyed
    // in reverse order, and lib goes before it.
    game::ComponentConfig components;
    std::unique_ptr<game::KiroLibrary> lib;
    std::shared_ptr<game::KiroSprite> root;
    // Plain pointers into the tree that root holds. They are null when the layout has no list of
    // that name.
    game::FendraList* rows = nullptr;
    game::FendraList* tiles = nullptr;

    explicit DemoScene(int numRows = 1000) {
        game::FendraComponents::registerAll(components);
        std::ifstream in(kPath);
        std::stringstream text;
        text << in.rdbuf();
        auto doc = std::make_shared<const rt::LayoutDocument>(rt::LayoutDocument::parse(text.str(), "demo.layout.json"));
        lib = std::make_unique<game::KiroLibrary>(doc, [](const std::string& n) { return texture(n); }, &components);
        root = lib->buildSprite("spr_demo");
        rows = root->getList("list_rows");
        tiles = root->getList("list_tiles");
        if (rows) {
            // Items must hold an int, as any_cast throws on any other type. They count from 0 and
            // the label from 1, so item 0 reads 第1行.
            rows->labelFactory = [](const std::any& d) { return "第" + std::to_string(std::any_cast<int>(d) + 1) + "行"; };
            std::vector<std::any> items;
            for (int i = 0; i < numRows; ++i) items.emplace_back(i);
            rows->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
            // Index 1 is the second row, the one the snapshot test expects in the row_sel colour.
            rows->setSelectedIndex(1);
        }
        if (tiles) {
            std::vector<std::any> items;
            for (int i = 0; i < 20; ++i) items.emplace_back(i);
            tiles->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
        }
        if (auto* off = root->getButton("btn_off")) off->setActive(false);
        if (auto* tab = root->getTab("tabs")) tab->toggleGroup.setSelectedIndex(1);
        if (auto* nav = root->getScreenNavigator("nav")) nav->showScreen("Screen_a");
        if (auto* loader = root->getImageLoader("loader")) {
            loader->setSize(120, 120);
            loader->setSource(texture("loaded"));
        }
        if (auto* start = root->getButton("btn_start")) {
            auto badge = std::make_shared<game::ShowSprite>(lib->buildSprite("spr_badge"));
            start->enableShowCount(counts, game::ShowSprite::HERO, [](game::ShowSprite& b) { b.setMstate(false); }, badge);
        }
    }

    game::ShowCountSignal counts;
};
