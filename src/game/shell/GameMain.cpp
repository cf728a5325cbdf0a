#include "game/shell/GameMain.h"

#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/FileManager.h"
#include "game/shell/Game.h"
#include "game/shell/Loading.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

namespace {
// Far above any font file (a CJK collection is tens of megabytes); a larger file is refused
// rather than read whole.
constexpr std::uintmax_t kMaxFontBytes = 256u << 20;
}  // namespace

GameMain::GameMain(StartupEnvironment env)
    : KelStarup(env.loop, env.engine), env_(std::move(env)), state_(std::make_shared<ConfigState>(env_.settings)) {
    connections_ += onAddedToStage().add([this] { onAdded(); });
    // Activation and deactivation would restart and pause the analytics session; the
    // desktop build has none (Android and iOS only).
    state_->store = env_.config;
    state_->writableStore = env_.config;
    FileManager::readMoveAsset(*state_, env_.config);

    // The font file arrives on a later turn; nothing waits for it.
    const auto path = FileManager::getFile(*state_, kFontFile);
    life_.setTimeout(loop_, 0, [this, path] {
        std::string error;
        auto bytes = rt::AtomicFile::read(path, kMaxFontBytes, error);  // an empty path is no file
        if (!bytes) {
            // An unhandled error event: logged, and start-up goes on with the fonts it has.
            rt::log("Wrong", "font file " + (path.empty() ? std::string(kFontFile) : path.string()) + " cannot be read",
                    rt::kWrongPriority);
            return;
        }
        fontLoaded(*bytes, path.string());
    });
}

GameMain::~GameMain() = default;

void GameMain::startConsole(rt::Console& console, rt::Loop& loop) {
#ifdef DEV_CONSOLE
    console.install(loop);
#else
    console.install(loop, [](std::string_view channel, int priority) {
        return channel != "network" || priority >= rt::kWrongPriority;
    });
#endif
}

void GameMain::fontLoaded(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    if (!env_.fonts) return;
    // In this build the font file is a plain TrueType font; it is registered as "py" and
    // under its own family name, which joins Config.fontNames.
    std::string family = env_.fonts->registerFontBytes("py", bytes, source);
    if (family.empty()) return;  // logged by the font service
    env_.fonts->registerFontBytes(family, bytes, source);
    state_->fontNames.push_back(family);
    rt::log("start", "font registered: " + family);
}

void GameMain::onAdded() {
    if (loading_) return;
    if (env_.console && !env_.console->installed()) startConsole(*env_.console, loop_);
    if (env_.keepAwake) env_.keepAwake();
    rt::Loop& loop = loop_;
    rt::DisplayEngine& engine = engine_;
    initEngineWithSize([&loop, &engine, state = state_] { return std::make_shared<Game>(loop, engine, state); },
                       Config::stageW,
                       Config::stageH, 480, false, false, true);
    loading_ = std::make_shared<Loading>();
    loading_->setName("loading");
    engine_.nativeStage().addChild(loading_);
}

}  // namespace game
