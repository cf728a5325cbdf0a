#pragma once
// The whole client headless on the development tree for a benchmark: a manual clock, frames
// drawn through the headless backend (no pixels), the log silenced, and nothing listening at
// the configured server, so the client stays off the network. `ui` is null when the client
// did not start.
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "runtime/context/Injector.h"
#include "game/shell/GameMain.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

namespace benchclient {

struct HeadlessClient {
    HeadlessClient() : previousSink(rt::setLogSink([](const rt::LogLine&) {})), config(storage.path(), "config") {
        engine.setBackend(&backend);
        config.set("ip", std::string("127.0.0.1"));
        config.set("port", std::int64_t(1));
        game::StartupEnvironment env{loop, engine, &config, nullptr, nullptr, {}};
        env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        frames = engine.drive(loop);
        for (int i = 0; i < 600 && !ui; ++i) {
            loop.advance(10);
            auto* u = game::UIManager::Instance();
            if (u && u->allReady()) ui = u;
        }
    }
    // A player at level 12 with six line-up heroes (9001 to 9006), as the login sync sets it.
    game::UserData& playerWithLineUp() {
        auto& user = game::Game::gameContext->CoreInjector().getInstance<game::UserData>();
        auto avatar = std::make_shared<game::SAvatarInfoToClient>();
        avatar->szPlayerName = "开发者";
        avatar->dwPlayerLevel = 12;
        avatar->dwMoney = 158000;
        user.setAvatarInfo(avatar);
        user.AccountInfo = std::make_shared<game::SAccountInfoToClient>();
        game::UserData::Records<game::SHeroInfoToClient> heroes;
        for (int i = 0; i < 6; ++i) {
            auto h = std::make_shared<game::SHeroInfoToClient>();
            h->dwHeroID = 9001 + i;
            h->dwPos = i;
            h->dwLevel = 10 + i;
            heroes.push_back(h);
        }
        user.setHeroInfo(heroes);
        return user;
    }
    ~HeadlessClient() {
        frames.clear();
        engine.nativeStage().removeChildren();
        main.reset();
        rt::setLogSink(std::move(previousSink));
    }

    rt::LogSink previousSink;
    testsupport::ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine{720, 1280};
    rt::HeadlessRenderBackend backend;
    rt::KeyValueStore config;
    std::shared_ptr<game::GameMain> main;
    rt::ConnectionBag frames;
    game::UIManager* ui = nullptr;
};

}  // namespace benchclient
