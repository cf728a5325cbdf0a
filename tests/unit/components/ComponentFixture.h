#pragma once
#include <memory>
#include <string>

#include "game/components/ComponentConfig.h"
#include "game/components/FendraComponents.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "runtime/display/Stage.h"
#include "runtime/layout/LayoutDocument.h"

// A layout library from JSON text with a registry of every component class (made with
// the given services), and a stage to put what it builds on. Textures are plain 4 x 4 pictures.
struct ComponentFixture {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);
    game::ComponentConfig components;
    std::unique_ptr<game::KiroLibrary> lib;

    explicit ComponentFixture(const std::string& json, game::ComponentServices services = {})
        : components(std::move(services)) {
        game::FendraComponents::registerAll(components);
        auto doc = std::make_shared<const rt::LayoutDocument>(rt::LayoutDocument::parse(json, "Test.layout.json"));
        lib = std::make_unique<game::KiroLibrary>(
            doc, [](const std::string&) { return rt::Texture(std::make_shared<rt::TextureData>(4, 4)); }, &components);
    }
    std::shared_ptr<game::KiroSprite> show(const std::string& symbol) {
        auto s = lib->buildSprite(symbol);
        stage->addChild(s);
        return s;
    }
    void down(float x, float y) { stage->processTouch(0, rt::TouchPhase::Began, x, y); }
    void move(float x, float y) { stage->processTouch(0, rt::TouchPhase::Moved, x, y); }
    void up(float x, float y) { stage->processTouch(0, rt::TouchPhase::Ended, x, y); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
};
