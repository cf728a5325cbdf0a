/*
 * Plays or removes a story dialogue by handing a StoryDialogue the shared tables, tweens, pop-ups
 * and player. Commands meet in one StoryShowing singleton, through which a later command finds and
 * replaces the dialogue of an earlier one. The command is kept alive until its dialogue calls
 * finished.
 */
#include "game/command/system/StartStoryCommand.h"

#include <charconv>

#include "game/command/system/EndStorySignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/command/system/StoryDialogue.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "runtime/console/Console.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/tween/TweenManager.h"

namespace game {

StartStoryCommand::StartStoryCommand(rt::Injector& injector) : in_(injector) {}

// StoryDialogue is complete only here, and unique_ptr needs that to delete it.
StartStoryCommand::~StartStoryCommand() = default;

void StartStoryCommand::registerConsole(StartStorySignal& signal) {
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance())
        console->addCommand("story", [&signal](const rt::ConsoleCall& c) {
            std::int32_t id = 0;
            const auto& t = c.rest;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
            // The whole text must be the number: "305" is dispatched with kind "id", while "305x"
            // or an empty text is only logged.
            if (ec != std::errc() || p != t.data() + t.size()) return rt::log("story", "story: a line id is a whole number");
            signal.dispatch("id", id);
        });
#else
    (void)signal;
#endif
}

void StartStoryCommand::execute(const std::string& kind, std::int32_t id) {
    // Mapped on first use and then shared; with one record per command, "Del" could not reach a
    // dialogue that another command started.
    if (!in_.hasMapping<StoryShowing>()) in_.mapSingleton<StoryShowing>();
    StoryDialogue::Links l;
    auto* assets = in_.tryGetInstance<GameAssetManager>();
    l.csv = assets ? &assets->csvManager() : nullptr;
    l.tweens = in_.tryGetInstance<rt::TweenManager>();
    auto* ui = in_.tryGetInstance<UIManager>();
    l.popUps = ui ? &ui->popUps() : nullptr;
    l.user = in_.tryGetInstance<UserData>();
    l.showing = &in_.getInstance<StoryShowing>();
    l.makeView = [] { return IntegrateManager::getStory(); };
    l.showModel = [](FendraImageLoader& loader, const std::string& model) {
        IntegrateManager::load(loader, IntegrateManager::getModel(model));
    };
    auto* end = in_.tryGetInstance<EndStorySignal>();
    // A null signal is tolerated: the dialogue then ends without telling anyone.
    l.ended = [end] {
        if (end) end->dispatch();
    };
    // Must precede start(), which finishes at once for "Del" or when no row matches, and so calls
    // release() before it returns.
    keepAlive();
    dialogue_ = std::make_unique<StoryDialogue>(std::move(l), [this] { release(); });
    dialogue_->start(kind, id);
}

}  // namespace game
