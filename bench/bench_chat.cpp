// The world chat, the whole client headless on the development tree (layouts, tables),
// frames drawn through the headless backend (no pixels): opening the chat with a full queue
// of 21 lines, drawn and laid out (the screen change, the lines' texts, the layout after
// its half-second delay), and one frame of the chat showing its 20 lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "BuildPaths.h"

using namespace game;

namespace {

// The client up on the home screen, the chat built once, with a player to fill lines for.
struct ChatClient {
    ChatClient() : previousSink(rt::setLogSink([](const rt::LogLine&) {})), config(storage.path(), "config") {
        engine.setBackend(&backend);
        config.set("ip", std::string("127.0.0.1"));
        config.set("port", std::int64_t(1));  // nothing listens: the client stays off the network
        StartupEnvironment env{loop, engine, &config, nullptr, nullptr, {}};
        env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
        main = std::make_shared<GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        frames = engine.drive(loop);
        for (int i = 0; i < 600 && !(ui && ui->allReady()); ++i) {
            loop.advance(10);
            ui = UIManager::Instance();
        }
        if (!ui || !ui->allReady()) return;
        user = &Game::gameContext->CoreInjector().getInstance<UserData>();
        auto avatar = std::make_shared<SAvatarInfoToClient>();
        avatar->szPlayerName = "开发者";
        user->setAvatarInfo(avatar);
        user->AccountInfo = std::make_shared<SAccountInfoToClient>();
        ui->ChangeUI("MenuScreen");
        ui->ChangeUI("IndexScreen");
        loop.advance(1000);
        chat = open();
        ui->ChangeUI("IndexScreen");
        loop.advance(1000);
    }
    ~ChatClient() {
        frames.clear();
        engine.nativeStage().removeChildren();
        main.reset();
        rt::setLogSink(std::move(previousSink));
    }
    void queue(int n) {
        for (int i = 0; i < n; ++i)
            user->addChatInfo("第" + std::to_string(i) + "条：今天的世界首领几点开？<组队>", 1, "云游客" + std::to_string(i % 7));
    }
    // Shows the chat and lets its line layout run.
    ChatScreen* open() {
        auto* c = dynamic_cast<ChatScreen*>(ui->ChangeUI("ChatScreen"));
        for (int i = 0; i < 100 && !(c && c->isInitialized()); ++i) loop.advance(10);
        loop.advance(ChatScreen::kShowDelay * 1000 + 10);
        return c;
    }
    bool laidOut(std::size_t lines) const {
        return chat && chat->lines().size() == lines && chat->lines().back()->visible();
    }

    rt::LogSink previousSink;
    testsupport::ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine{720, 1280};
    rt::HeadlessRenderBackend backend;
    rt::KeyValueStore config;
    std::shared_ptr<GameMain> main;
    rt::ConnectionBag frames;
    UIManager* ui = nullptr;
    UserData* user = nullptr;
    ChatScreen* chat = nullptr;
};

void BM_ChatOpenWith21QueuedLines(benchmark::State& state) {
    ChatClient c;
    if (!c.chat) {
        state.SkipWithError("the chat did not come up (its layout missing?)");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        c.ui->ChangeUI("IndexScreen");
        c.loop.advance(1000);
        c.queue(21);
        state.ResumeTiming();
        c.open();
        benchmark::DoNotOptimize(c.chat->lines().size());
    }
    if (!c.laidOut(ChatScreen::kKeptLines)) state.SkipWithError("the lines were not laid out");
}

void BM_ChatFrameWith20Lines(benchmark::State& state) {
    ChatClient c;
    if (!c.chat) {
        state.SkipWithError("the chat did not come up (its layout missing?)");
        return;
    }
    c.queue(21);
    c.open();
    if (!c.laidOut(ChatScreen::kKeptLines)) {
        state.SkipWithError("the lines were not laid out");
        return;
    }
    for (auto _ : state) {
        c.loop.advance(16);
        benchmark::DoNotOptimize(c.backend.triangles());
    }
    state.counters["draw_calls"] = c.engine.lastDrawCalls();
}

}  // namespace

BENCHMARK(BM_ChatOpenWith21QueuedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatFrameWith20Lines)->Unit(benchmark::kMicrosecond);
