#pragma once
// The whole client headless on the development tree (layouts, tables), frames drawn through
// the headless backend (no pixels), off the network, with its screen manager ready and a
// player of level 12 in the store: what the screen benchmarks show their screens on.
#include <memory>
#include <string>

#include "game/manager/UIManager.h"
#include "runtime/controls/PopUpManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "BuildPaths.h"

namespace benchclient {

class BenchClient {
public:
    BenchClient() : previousSink_(rt::setLogSink([](const rt::LogLine&) {})) {
        engine.setBackend(&backend);
        config.set("ip", std::string("127.0.0.1"));
        config.set("port", std::int64_t(1));  // nothing listens: the client stays off the network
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
        if (!ui) return;
        auto& user = this->user();
        auto avatar = std::make_shared<game::SAvatarInfoToClient>();
        avatar->szPlayerName = "开发者";
        avatar->dwPlayerLevel = 12;
        avatar->dwMoney = 158000;
        user.setAvatarInfo(avatar);
        user.AccountInfo = std::make_shared<game::SAccountInfoToClient>();
    }
    ~BenchClient() {
        frames.clear();
        engine.nativeStage().removeChildren();
        main.reset();
        rt::setLogSink(std::move(previousSink_));
    }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;

    game::UserData& user() { return game::Game::gameContext->CoreInjector().getInstance<game::UserData>(); }
    // The player with six line-up heroes (9001 to 9006), as the login sync sets them.
    game::UserData& playerWithLineUp() {
        game::UserData::Records<game::SHeroInfoToClient> heroes;
        for (int i = 0; i < 6; ++i) {
            auto h = std::make_shared<game::SHeroInfoToClient>();
            h->dwHeroID = 9001 + i;
            h->dwPos = i;
            h->dwLevel = 10 + i;
            heroes.push_back(h);
        }
        user().setHeroInfo(heroes);
        return user();
    }
    // Shows the screen under the main menu and lets it build; null when it does not.
    template <class S>
    S* show() {
        ui->ChangeUI("MenuScreen");
        auto* s = dynamic_cast<S*>(ui->ChangeUI(S::NAME));
        for (int i = 0; i < 200 && !(s && s->isInitialized()); ++i) loop.advance(10);
        // The group's loading pop-up fades on the steady clock, which a benchmark does not wait for.
        ui->popUps().removeAllPopUp();
        loop.advance(500);
        return s && s->isInitialized() ? s : nullptr;
    }

    testsupport::ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine{720, 1280};
    rt::HeadlessRenderBackend backend;
    rt::KeyValueStore config{storage.path(), "config"};
    std::shared_ptr<game::GameMain> main;
    rt::ConnectionBag frames;
    game::UIManager* ui = nullptr;

private:
    rt::LogSink previousSink_;
};

}  // namespace benchclient
