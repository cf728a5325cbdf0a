#include "game/shell/GameContext.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/command/audio/ChangeBGMCommand.h"
#include "game/command/audio/ChangeBGMSignal.h"
#include "game/command/audio/PlayEffectSoundCommand.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/audio/PlayGuideSoundCommand.h"
#include "game/command/audio/PlayGuideSoundSignal.h"
#include "game/command/game/BuyFromPlatformCommand.h"
#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/command/game/EnterBattleCommand.h"
#include "game/command/game/EnterBattleSignal.h"
#include "game/command/game/EnterBossBattleCommand.h"
#include "game/command/game/EnterBossBattleSignal.h"
#include "game/command/game/EnterFirstBattleCommand.h"
#include "game/command/game/EnterFirstBattleSignal.h"
#include "game/command/game/EnterGreatWayBattleCommand.h"
#include "game/command/game/EnterGreatWayBattleSignal.h"
#include "game/command/game/EnterPvpBattleCommand.h"
#include "game/command/game/EnterPvpBattleSignal.h"
#include "game/command/game/EnterQiyuBattleCommand.h"
#include "game/command/game/EnterQiyuBattleSignal.h"
#include "game/command/game/EnterQiyuBattleSignal.h"
#include "game/command/game/EnterSaodangBattleCommand.h"
#include "game/command/game/EnterSaodangBattleSignal.h"
#include "game/command/game/EnterSaodangBattleSignal.h"
#include "game/command/game/EnterTeshuBattleCommand.h"
#include "game/command/game/EnterTeshuBattleSignal.h"
#include "game/command/game/EnterTeshuBattleSignal.h"
#include "game/command/game/LoginFromPlatformCommand.h"
#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/command/game/PickerMoveCommand.h"
#include "game/command/network/GMCommand.h"
#include "game/command/network/GMSignal.h"
#include "game/command/network/GatewayLoginFailedSignal.h"
#include "game/command/network/LostConnectionWarning.h"
#include "game/command/network/PlayerLoginAllRightCommand.h"
#include "game/command/network/PlayerLoginAllRightSignal.h"
#include "game/command/network/ResetToLoginSignal.h"
#include "game/command/network/SessionEndedSignal.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "game/command/network/StartConnectNetServiceSignal.h"
#include "game/command/system/AddChatInfoSignal.h"
#include "game/command/system/BossInfoChangeCommand.h"
#include "game/command/system/BossInfoChangeSignal.h"
#include "game/command/system/BossOverSignal.h"
#include "game/command/system/BuySysCommand.h"
#include "game/command/system/BuySysSignal.h"
#include "game/command/system/CommitFightIDCommand.h"
#include "game/command/system/CommitFightIDSignal.h"
#include "game/command/system/CommitLevelIDCommand.h"
#include "game/command/system/CommitLevelIDSignal.h"
#include "game/command/system/EndStorySignal.h"
#include "game/command/system/InitSDKCommand.h"
#include "game/command/system/InitSDKSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/command/system/StartGuideCommand.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/command/system/StartLoadSignal.h"
#include "game/command/system/StartStoryCommand.h"
#include "game/command/system/StartStorySignal.h"
#include "game/command/system/StopExploreAutoCommand.h"
#include "game/command/system/StopExploreAutoSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/command/system/loadOverSignal.h"
#include "game/components/ComponentConfig.h"
#include "game/components/FendraComponents.h"
#include "game/components/ParticlePool.h"
#include "game/ground/ConfigState.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/LocalAssetManager.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/UIManager.h"
#include "game/manager/UIManagerMediator.h"
#include "game/manager/ViewServices.h"
#include "game/manager/VipManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/share/ChannelExtData.h"
#include "game/share/ChannelServices.h"
#include "game/shell/Game.h"
#include "game/shell/GameMediator.h"
#include "game/shell/ScreenRegistry.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SeededFightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "game/utils/RandomSource.h"
#include "runtime/audio/AudioBackend.h"
#include "runtime/context/StageMediatorBinder.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/http/HttpClient.h"
#include "runtime/log/Log.h"
#include "runtime/net/NetContext.h"
#include "runtime/platform/GameAnalytics.h"
#include "runtime/tween/TweenManager.h"

namespace game {

GameContext::GameContext(Game& view, rt::Loop& loop, rt::Stage& stage, rt::Stage& nativeStage, ConfigState& state)
    : rt::Context(&loop), view_(view), stage_(stage), nativeStage_(nativeStage), state_(state) {
    start();
}

GameContext::~GameContext() = default;

void GameContext::mapSingletons() {
    rt::log("start", "GameContext: shared objects");
    injector().mapValue<Game>(view_);
    // What the layers below reach of Game: the main object and its display engine.
    injector().mapValue<KelMainClass>(view_);
    injector().mapValue<rt::DisplayEngine>(view_.engine());
    injector().mapValue<rt::Stage>(stage_, "stage");
    injector().mapValue<rt::Stage>(nativeStage_, "nativeStage");
    injector().mapValue<ConfigState>(state_);
    // The asset manager, AudioManager, UIManager, GNetService, UserData, AutoFight and the
    // other shared objects join this map with their modules.
    injector().mapSingleton<UpdateDataSignal>();
    injector().mapSingleton<ShowCountSignal>();
    injector().mapSingleton<EndStorySignal>();
    injector().mapSingleton<SocketCloseSignal>();
    injector().mapSingleton<GatewayLoginFailedSignal>();
    injector().mapSingleton<ResetToLoginSignal>();
    injector().mapSingleton<SessionEndedSignal>();
    injector().mapSingleton<LostConnectionWarning>();
    injector().mapSingleton<BossOverSignal>();
    injector().mapSingleton<loadOverSignal>();
    injector().mapSingleton<AddChatInfoSignal>();
    // The network: one socket context on the loop, this context's own message registry
    // (so two clients in one process start clean), the service, the player state.
    injector().mapSingleton<rt::NetContext>(
        [](rt::Injector& in) { return std::make_unique<rt::NetContext>(in.getInstance<rt::Loop>()); });
    injector().mapSingleton<GNetPacketCreator>();
    // Web loading (the notice picture) on the same loop.
    injector().mapSingleton<rt::HttpClient>(
        [](rt::Injector& in) { return std::make_unique<rt::HttpClient>(in.getInstance<rt::Loop>()); });
    injector().mapSingleton<GNetService>([](rt::Injector& in) {
        return std::make_unique<GNetService>(in.getInstance<rt::NetContext>(), in.getInstance<GNetPacketCreator>());
    });
    // The player state reads the tables, the toast of its bag check and the analytics SDK
    // through the context at each use, so what the start-up maps later is what it gets.
    injector().mapSingleton<rt::GameAnalytics>();
    // The phone facilities and the store SDK bridges over them.
    ChannelServices::mapInto(injector());
    injector().mapSingleton<UserData>([](rt::Injector& in) {
        auto u = std::make_unique<UserData>();
        u->setLinks(UserData::Links{
            [&in]() -> const CsvManager* {
                return in.hasMapping<GameAssetManager>() ? &in.getInstance<GameAssetManager>().csvManager() : nullptr;
            },
            [&in]() -> RequestUi* { return in.hasMapping<RequestUi>() ? &in.getInstance<RequestUi>() : nullptr; },
            [&in]() -> rt::GameAnalytics* { return &in.getInstance<rt::GameAnalytics>(); }});
        return u;
    });
    injector().mapSingleton<VipManager>([](rt::Injector& in) {
        return std::make_unique<VipManager>(in.getInstance<UserData>(), in.getInstance<GameAssetManager>().csvManager());
    });
    if (!injector().hasMapping<rt::TweenManager>())
        injector().mapSingleton<rt::TweenManager>(
            [](rt::Injector& in) { return std::make_unique<rt::TweenManager>(in.getInstance<rt::Loop>()); });
    // The idle battle: one source of chance for every fight, the skill results and the loop.
    if (!injector().hasMapping<FightRandom>()) injector().mapSingletonOf<FightRandom, SeededFightRandom>();
    injector().mapSingleton<SkillResultManager>([](rt::Injector& in) {
        auto results = std::make_unique<SkillResultManager>(in.getInstance<rt::Loop>(), in.getInstance<rt::TweenManager>(),
                                                            in.getInstance<FightRandom>());
        if (in.hasMapping<GameAssetManager>()) results->csvManager = &in.getInstance<GameAssetManager>().csvManager();
        results->registerConsoleCommand();
        return results;
    });
    injector().mapSingleton<AutoFight>();
    // The board battle: its model and its board, made on first request (the start-up
    // asks for the board); the board registers the console's "skip".
    injector().mapSingleton<FightModel>();
    injector().mapSingleton<ModelData>([](rt::Injector& in) {
        auto board = std::make_unique<ModelData>(in.getInstance<FightModel>(), in.getInstance<rt::Loop>(),
                                                 in.getInstance<rt::TweenManager>(), in.getInstance<FightRandom>());
        board->registerConsoleCommand();
        return board;
    });
    // The store channel's extended-data call (recorded on the desktop).
    if (!injector().hasMapping<ChannelExtData>()) injector().mapSingleton<ChannelExtData>();
    // The screen manager: pop-ups go to the layer rooted at Game; the first load adds the
    // manager to Game (by its display-object name); it is also the request and session UI.
    Game* game = &view_;
    injector().mapSingleton<rt::PopUpManager>([game](rt::Injector&) {
        auto p = std::make_unique<rt::PopUpManager>();
        p->setRoot(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(game->self()));
        return p;
    });
    // The layout components: this context's registry, its services from this context.
    injector().mapSingleton<ComponentConfig>([game](rt::Injector& in) {
        ComponentServices services;
        services.clickSound = in.tryGetInstance<PlayEffectSoundSignal>();
        services.tweens = &in.getInstance<rt::TweenManager>();
        services.root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(game->self());
        rt::HttpClient* http = &in.getInstance<rt::HttpClient>();
        services.fetch = [http](const std::string& address, auto done) { http->fetchBytes(address, std::move(done)); };
        // Button glows come from the common library once the icon helpers are bound.
        services.glow = [] { return IntegrateManager::getFGMovieClip(); };
        auto registry = std::make_unique<ComponentConfig>(std::move(services));
        FendraComponents::registerAll(*registry);
        return registry;
    });
    // Sound (silent without a window or a device).
    injector().mapSingleton<rt::AudioBackend>(
        [](rt::Injector& in) { return rt::AudioBackend::create(in.getInstance<rt::Loop>()); });
    injector().mapSingleton<AudioManager>();
    // The random choices of this client (a test scripts them).
    injector().mapSingleton<RandomSource>();
    // The sensitive words and the idle particle emitters of this client.
    injector().mapSingleton<SensitiveWords>();
    injector().mapSingleton<ParticleEmitters>();
    // The screens' asset groups, loaded on this context's loop.
    injector().mapSingleton<LocalAssetGroups>(
        [](rt::Injector& in) { return std::make_unique<LocalAssetGroups>(&in.getInstance<rt::Loop>()); });
    // What views, pop-ups and countdowns run on (the server clock among it): one handle
    // the screen manager hands out.
    ViewServices::mapInto(injector());
    // The screen catalogue is handed down from here, on top of every screen.
    auto ui = std::make_shared<UIManager>(injector(), ScreenRegistry::catalogue());
    injector().mapValue<UIManager>(*ui);
    injector().mapValue<RequestUi>(*ui);
    injector().mapValue<SessionUi>(*ui);
    injector().mapValue<rt::DisplayObjectPtr>(std::make_unique<rt::DisplayObjectPtr>(ui), StartLoadCommand::kScreenManager);
}

void GameContext::mapSignalCommands() {
    rt::log("start", "GameContext: signals to commands");
    auto& m = commandMap();
    // In mapping order.
    m.map<StartLoadSignal, StartLoadCommand>();
    m.map<StartConnectNetServiceSignal, StartConnectNetServiceCommand>();
    m.map<PlayerLoginAllRightSignal, PlayerLoginAllRightCommand>();
    m.map<EnterPvpBattleSignal, EnterPvpBattleCommand>();
    m.map<BossInfoChangeSignal, BossInfoChangeCommand>();
    m.map<FightDamageSignal, FightDamageCommand>();
    m.map<ChangeBGMSignal, ChangeBGMCommand>();
    m.map<PlayEffectSoundSignal, PlayEffectSoundCommand>();
    m.map<StartGuideSignal, StartGuideCommand>();
    m.map<StartStorySignal, StartStoryCommand>();
    m.map<CommitFightIDSignal, CommitFightIDCommand>();
    m.map<CommitLevelIDSignal, CommitLevelIDCommand>();
    m.map<EnterBattleSignal, EnterBattleCommand>();
    m.map<EnterBossBattleSignal, EnterBossBattleCommand>();
    m.map<EnterFirstBattleSignal, EnterFirstBattleCommand>();
    m.map<LoginFromPlatformSignal, LoginFromPlatformCommand>();
    m.map<BuyFromPlatformSignal, BuyFromPlatformCommand>();
    m.map<BuySysSignal, BuySysCommand>();
    m.map<EnterGreatWayBattleSignal, EnterGreatWayBattleCommand>();
    m.map<EnterSaodangBattleSignal, EnterSaodangBattleCommand>();
    m.map<EnterTeshuBattleSignal, EnterTeshuBattleCommand>();
    m.map<EnterQiyuBattleSignal, EnterQiyuBattleCommand>();
    m.map<GMSignal, GMCommand>();
    m.map<StopExploreAutoSignal, StopExploreAutoCommand>();
    m.map<InitSDKSignal, InitSDKCommand>();
    m.map<PlayGuideSoundSignal, PlayGuideSoundCommand>();
    m.map<PickerMoveSignal, PickerMoveCommand>();
    StartGuideCommand::registerConsole(injector().getInstance<StartGuideSignal>());
    StartStoryCommand::registerConsole(injector().getInstance<StartStorySignal>());
}

void GameContext::mapMediators() {
    rt::log("start", "GameContext: views to mediators");
    binder_ = std::make_unique<rt::StageMediatorBinder>(stage_, mediatorMap());
    mediatorMap().map<Game, GameMediator>();
    mediatorMap().map<UIManager, UIManagerMediator>();
    binder_->addExisting(view_);  // Game is on the stage already: its mediator starts now
}

}  // namespace game
