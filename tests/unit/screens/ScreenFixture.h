/*
 * Gives each test a fresh stage, injector and screen manager, and clears the static loaders,
 * directories and load flag afterwards. SetUp maps the shared objects, loads the layouts by
 * turning the loop, and only then constructs the manager, which stays off the stage. A derived
 * SetUp adds its tables and files and then calls start(). From there tests move time through the
 * loop and read results back from the pop-up layer, the active screen and the recorded sound
 * names.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "game/command/audio/ChangeBGMSignal.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/system/loadOverSignal.h"
#include "game/components/ComponentConfig.h"
#include "game/components/FendraComponents.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/KelConstant.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/LocalAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/UIManagerMediator.h"
#include "game/manager/ViewServices.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/shell/ScreenRegistry.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Message/ModalMessage.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/context/Context.h"
#include "runtime/context/StageMediatorBinder.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "runtime/tween/TweenManager.h"
#include "support/ScopedTempDir.h"

namespace screentest {

// The screen manager on a headless stage, with the shared objects it takes from the
// context, a main asset manager holding the development tree's shared "FirstLoad" layouts
// and the given tables, and an application directory whose Ui folder tests fill.
struct ScreenFixture : ::testing::Test {
    struct TestContext : rt::Context {
        explicit TestContext(rt::Loop& l) : rt::Context(&l) {}
    };

    // Declared ahead of the loop built on it. Members are destroyed in reverse order, so clock and
    // loop outlive the context, stage and manager below.
    rt::ManualClock clock;
    rt::Loop loop{clock};
    testsupport::ScopedTempDir app;
    game::ComponentConfig components;  // the layout components, with no services
    std::unique_ptr<TestContext> context;
    rt::StagePtr stage;
    std::shared_ptr<rt::Sprite> root;  // stands in for the Game view
    std::unique_ptr<rt::StageMediatorBinder> binder;
    std::shared_ptr<game::UIManager> ui;
    game::GameAssetManager* assets = nullptr;
    game::UserData* user = nullptr;
    // Names in the order they were dispatched, repeats included.
    std::vector<std::string> music, effects;
    rt::ConnectionBag conns;

    // Called from SetUp rather than a constructor, so a derived fixture's override takes effect.
    virtual double stageHeight() const { return 1280; }

    void SetUp() override {
        game::KelConstant::StageWidth = 720;
        game::KelConstant::StageHeight = stageHeight();
        game::FileManager::setDirectories(rt::AppDirectories{app.path(), app.path() / "storage"});
        // Relative to the application directory set above, which is where uiFile() writes.
        game::Config::UiPath() = "bin-assets/Ui/";
        // Groups are held statically, and a screen whose group is already there skips its loading
        // pop-up, so leftovers would change what a test sees.
        game::LocalAssetManager::clear();
        game::LocalAssetManager::setLoop(&loop);
        context = std::make_unique<TestContext>(loop);
        auto& in = context->injector();
        in.mapSingleton<rt::TweenManager>([this](rt::Injector&) { return std::make_unique<rt::TweenManager>(loop); });
        in.mapSingleton<game::GameAssetManager>([this](rt::Injector&) { return std::make_unique<game::GameAssetManager>(loop); });
        in.mapSingleton<game::UserData>();
        in.mapSingleton<game::ChangeBGMSignal>();
        in.mapSingleton<game::PlayEffectSoundSignal>();
        in.mapSingleton<game::SocketCloseSignal>();
        in.mapSingleton<game::loadOverSignal>();
        in.mapSingleton<game::LoginFromPlatformSignal>();
        // The network as the client maps it, never connected: mediators that listen for
        // pushes from their registration (the shop's) register as in the client.
        in.mapSingleton<rt::NetContext>([this](rt::Injector&) { return std::make_unique<rt::NetContext>(loop); });
        in.mapSingleton<game::GNetPacketCreator>();
        in.mapSingleton<game::GNetService>([](rt::Injector& i) {
            return std::make_unique<game::GNetService>(i.getInstance<rt::NetContext>(), i.getInstance<game::GNetPacketCreator>());
        });
        stage = std::make_shared<rt::Stage>(720, float(stageHeight()));
        root = std::make_shared<rt::Sprite>();
        stage->addChild(root);
        // The factory reads root when it runs, so root has to be created first.
        in.mapSingleton<rt::PopUpManager>([this](rt::Injector&) {
            auto p = std::make_unique<rt::PopUpManager>();
            p->setRoot(root);
            return p;
        });
        game::ViewServices::mapInto(in);
        assets = &in.getInstance<game::GameAssetManager>();
        game::FendraComponents::registerAll(components);
        assets->setComponents(&components);
        assets->enqueue(std::filesystem::path(DEFAULT_APP_DIR) / "bin-assets" / "pc" / "FirstLoad");
        bool loaded = false;
        assets->loadQueue([&](double ratio) { loaded = ratio >= 1; });
        // The turn limit makes a load that never reaches ratio 1 fail the assertion instead of
        // hanging the run.
        for (int turn = 0; !loaded && turn < 1000; ++turn) loop.turn();
        ASSERT_TRUE(loaded) << "the development tree's FirstLoad folder did not load";
        user = &in.getInstance<game::UserData>();
        conns += in.getInstance<game::ChangeBGMSignal>().add([this](const std::string& s) { music.push_back(s); });
        conns += in.getInstance<game::PlayEffectSoundSignal>().add([this](const std::string& s) { effects.push_back(s); });
        ui = std::make_shared<game::UIManager>(in, game::ScreenRegistry::catalogue());
        // Both types are mapped to the one manager, which the fixture owns.
        in.mapValue<game::UIManager>(*ui);
        in.mapValue<game::RequestUi>(*ui);
        // The binder and the mapping must be in place before start() puts the manager on the
        // stage, or it would arrive there without its mediator.
        binder = std::make_unique<rt::StageMediatorBinder>(*stage, context->mediatorMap());
        context->mediatorMap().map<game::UIManager, game::UIManagerMediator>();
    }

    void TearDown() override {
        game::LocalAssetManager::clear();
        // The loop is a member and dies with the fixture, so the static manager must let go of its
        // pointer here.
        game::LocalAssetManager::setLoop(nullptr);
        game::FileManager::reset();
        // A test may end while a group is still loading, which leaves this flag true for the next
        // one.
        game::Config::isLoad() = false;
    }

    // Adds the manager to the stage: its mediator maps the screens and runs init.
    void start() { root->addChild(ui); }

    // Needs assets, so call it after the base SetUp. The tests' tables carry three heading rows
    // (labels, types, field names) before the data.
    void table(const std::string& name, const std::string& text) { assets->csvManager().analysisCsv(name, text); }
    void avatarLevel(int level) {
        // Replaces the whole record, so its other fields start afresh. With level 29 a row asking
        // for 30 stays shut; raising dwPlayerLevel to 30 opens it.
        user->AvatarInfo = std::make_shared<game::SAvatarInfoToClient>();
        user->AvatarInfo->dwPlayerLevel = level;
    }
    // A file in the application's Ui folder.
    void uiFile(const std::string& folder, const std::string& name) {
        auto dir = app.path() / "bin-assets" / "Ui" / folder;
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a loader reads it.
        std::ofstream(dir / name) << "x";
    }

    // Matches derived classes too. The pointers are borrowed from the layer, so fetch them again
    // after advancing the loop, which may remove pop-ups.
    template <class T>
    std::vector<T*> popUps() {
        std::vector<T*> out;
        for (auto& p : ui->popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
        return out;
    }
    // Texts of the toasts on the pop-up layer (waiting messages excluded).
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        // Keeps the layer's order, so back() is the toast added last. Texts come as displayed: a
        // message "A" reads back as "A   ".
        for (auto* m : popUps<game::BaseMessage>())
            if (!dynamic_cast<game::ModalMessage*>(m)) out.push_back(m->text());
        return out;
    }
    // Covers the content navigator only; with MenuScreen open it still returns the content screen.
    game::BaseScreen* active() { return ui->getNavigatorActive(); }
};

}  // namespace screentest
