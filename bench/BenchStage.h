#pragma once
// A stage off the client for the layout benchmarks: the development tree's shared layouts
// ("Bin", "FirstLoad") and one screen group loaded through the game's components, on a
// manual clock, drawn through the headless backend (no pixels) or into a window.
#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "game/components/ComponentConfig.h"
#include "game/components/FendraComponents.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/tween/TweenManager.h"

namespace benchstage {

class LayoutStage {
public:
    // `group`: the folder below "Ui" whose layouts `group` holds; `window`: draws there
    // instead, at its size.
    explicit LayoutStage(const char* group, rt::SdlWindow* window = nullptr)
        : width_(window ? window->width() : 720), height_(window ? window->height() : 1280),
          engine{float(width_), float(height_)} {
        rt::setFontProvider(&fonts);
        engine.start(rt::StageFit::compute(width_, height_, 720, 1280));
        engine.setBackend(window ? &window->backend() : static_cast<rt::RenderBackend*>(&backend));
        frames = engine.drive(loop);
        game::ComponentServices services;
        services.tweens = &tweens;
        services.root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(engine.stage()->self());
        components = std::make_unique<game::ComponentConfig>(services);
        game::FendraComponents::registerAll(*components);
        main.setComponents(components.get());
        this->group.setComponents(components.get());
        this->group.setRoot(&main);
        const std::filesystem::path tree = std::filesystem::path(DEFAULT_APP_DIR) / "bin-assets" / "pc";
        load(main, tree / "Bin");
        load(main, tree / "FirstLoad");
        load(this->group, tree / "Ui" / group);
    }
    ~LayoutStage() { rt::setFontProvider(nullptr); }
    LayoutStage(const LayoutStage&) = delete;
    LayoutStage& operator=(const LayoutStage&) = delete;

private:
    int width_, height_;

public:
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    rt::TtfFontProvider fonts{rt::TtfFontProvider::kDefaultFontPath};
    rt::DisplayEngine engine;
    rt::HeadlessRenderBackend backend;
    rt::ConnectionBag frames;
    std::unique_ptr<game::ComponentConfig> components;
    game::GameAssetManager main{loop}, group{loop};

private:
    void load(rt::AssetManager& assets, const std::filesystem::path& path) {
        assets.enqueue(path);
        bool done = false;
        assets.loadQueue([&](double r) { done = done || r >= 1; });
        while (!done) loop.turn();
    }
};

}  // namespace benchstage
