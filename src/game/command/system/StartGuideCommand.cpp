/*
 * Runs one step of the player guide by turning the injector's shared objects into the links a
 * GuideStep works with. execute() gathers the links, keeps the command alive, builds the step,
 * subscribes to the end of the session and only then starts the step. Control comes back through
 * the callbacks: the step reports its id to the server through send, asks for its successor
 * through startStep, which dispatches the same signal again, and lets the command go through the
 * finished callback.
 */
#include "game/command/system/StartGuideCommand.h"

#include <charconv>

#include "game/command/audio/PlayGuideSoundSignal.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SessionEndedSignal.h"
#include "game/command/system/GuideStep.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/ui/base/BaseScreen.h"
#include "game/ui/other/GuideEffect.h"
#include "runtime/console/Console.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/Callout.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

// The base is built before in_, so its context lambda captures the constructor's parameter and not
// the member.
StartGuideCommand::StartGuideCommand(rt::Injector& injector)
    : RequestHelper([&injector] { return networkRequestContext(injector); }, "the guide"), in_(injector) {}

// Defined here because unique_ptr needs the complete GuideStep to delete it, and the header only
// declares that type.
StartGuideCommand::~StartGuideCommand() = default;

// The console command holds a reference to the signal, so the signal has to outlive it.
void StartGuideCommand::registerConsole(StartGuideSignal& signal) {
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance())
        console->addCommand("changeGuide", [&signal](const rt::ConsoleCall& c) {
            std::int32_t id = 0;
            const auto& t = c.rest;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
            // Both tests are needed: "12" parses to its end and is dispatched, "12a" parses as 12
            // but stops at the "a", and an empty or too large number sets ec.
            if (ec != std::errc() || p != t.data() + t.size()) return rt::log("guide", "changeGuide: a step id is a whole number");
            signal.dispatch(id);
        });
#else
    (void)signal;
#endif
}

// With the guide off this returns before keepAlive(), so there is nothing to release. Objects
// looked up with tryGetInstance may be absent and leave their link null or empty; StartGuideSignal
// must be mapped.
void StartGuideCommand::execute(std::int32_t id) {
    if (!Config::useGuide) return;
    GuideStep::Links l;
    auto* assets = in_.tryGetInstance<GameAssetManager>();
    l.csv = assets ? &assets->csvManager() : nullptr;
    l.stage = in_.tryGetInstance<rt::Stage>("stage");
    l.tweens = in_.tryGetInstance<rt::TweenManager>();
    auto* ui = in_.tryGetInstance<UIManager>();
    l.popUps = ui ? &ui->popUps() : nullptr;
    l.user = in_.tryGetInstance<UserData>();
    auto* signal = &in_.getInstance<StartGuideSignal>();
    l.send = [this](std::int32_t step) {
        auto* user = in_.tryGetInstance<UserData>();
        // Without a player or a network service the step is neither recorded nor sent, so the
        // local record does not run ahead of the server.
        if (!user || !in_.hasMapping<GNetService>()) return;
        // The player's record keeps what the server is told, so a later level-up resumes
        // this step (or, after the end marker, nothing) instead of the one of the login.
        if (user->AvatarInfo) user->AvatarInfo->dwNewerGuideID = step;
        SendServer(GatewayClienAndGameData_Clien2GameUpdateNewerGuideID::SNew(user->accountID, step));
    };
    l.startStep = [signal](std::int32_t step) { signal->dispatch(step); };
    if (ui) l.changeUI = [ui](const std::string& name) -> BaseUI* { return ui->ChangeUI(name); };
    // A UI that is not a BaseScreen gives null, which the step takes as having no navigator to
    // wait for.
    l.navigatorOf = [](BaseUI& s) -> rt::ScreenNavigator* {
        auto* screen = dynamic_cast<BaseScreen*>(&s);
        return screen ? screen->ownerNavigator() : nullptr;
    };
    if (auto* sound = in_.tryGetInstance<PlayGuideSoundSignal>())
        l.playSound = [sound](const std::string& name) { sound->dispatch(name); };
    l.calloutContent = [](const std::string& text) -> rt::DisplayObjectPtr {
        auto spr = IntegrateManager::getXSYD();
        if (spr) {
            if (auto* label = spr->getTextField("label")) label->setText(text);
            // The content takes no touches itself.
            spr->setTouchable(false);
        }
        return spr;
    };
    l.skinCallout = [](rt::Callout& c) {
        c.setArrowSkins(IntegrateManager::getSpr("spr_topArrowSkin"), IntegrateManager::getSpr("spr_bottomArrowSkin"),
                        IntegrateManager::getSpr("spr_leftArrowSkin"), IntegrateManager::getSpr("spr_rightArrowSkin"));
    };
    // Copied out because l is moved into the step below, while makeEffect may run long after.
    auto* tweens = l.tweens;
    l.makeEffect = [assets, tweens] { return std::make_shared<GuideEffect>(assets, tweens); };
    registerConsole(*signal);
    // Comes before the step exists, because the step may finish inside start() and its release()
    // has to follow a keepAlive().
    keepAlive();
    step_ = std::make_unique<GuideStep>(std::move(l), [this] { release(); });
    if (auto* ended = in_.tryGetInstance<SessionEndedSignal>())
        connections() += ended->add([this] { step_->stop(); });
    // Stays last: the step may finish and release the command in this call, so no member is used
    // after it.
    step_->start(id);
}

}  // namespace game
