#pragma once
// The whole client headless on the development tree, past the network start-up (so the
// icon helpers are bound to its "FirstLoad" library and tables).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Item.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/ClientHarness.h"
#include "BuildPaths.h"

class IconsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Drawn without pixels: controls lay themselves out as they are drawn.
        client.engine.setBackend(&quiet);
        client.runFrames();
        client.startReal();
        ASSERT_TRUE(client.within(10'000, [&] {
            return client.uim().allReady() && client.activeScreen() && client.activeScreen()->isInitialized();
        }));
        ASSERT_NE(game::IntegrateManager::library(), nullptr) << "the network start-up did not bind the icon helpers";
    }

    game::CsvManager& csv() { return game::IntegrateManager::ass()->csvManager(); }
    const game::Item* item(int id) { return csv().getAppointData<game::Item, "ItemID">(game::CsvValue(id)); }
    rt::Texture texture(const std::string& name) { return game::IntegrateManager::ass()->getTexture(name); }
    // The atlas texture a quad draws, by name among `names`, or "" (none) / "?" (another).
    std::string nameOf(const rt::Texture& t, const std::vector<std::string>& names) {
        if (!t) return "";
        for (const auto& n : names) {
            rt::Texture c = texture(n);
            if (c && c.data() == t.data() && c.region().x == t.region().x && c.region().y == t.region().y &&
                c.region().width == t.region().width && c.region().height == t.region().height)
                return n;
        }
        return "?";
    }
    // The first object of that name below `in`, visible or not.
    static rt::DisplayObject* findIn(rt::DisplayObject& in, const std::string& name) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&in);
        if (!c) return nullptr;
        for (const auto& child : c->children()) {
            if (child->name() == name) return child.get();
            if (auto* f = findIn(*child, name)) return f;
        }
        return nullptr;
    }
    template <class T>
    static T* findAs(rt::DisplayObject& in, const std::string& name) {
        return dynamic_cast<T*>(findIn(in, name));
    }
    // Lets the frames run (lists lay out their rows, tweens end).
    void frames(int ms = 1200) {
        for (int t = 0; t < ms; t += 20) {
            client.loop.advance(20);
            client.settle(2);
        }
    }

    void TearDown() override { client.engine.setBackend(nullptr); }

    rt::HeadlessRenderBackend quiet{false};
    testsupport::ClientHarness client{DEFAULT_APP_DIR};
};
