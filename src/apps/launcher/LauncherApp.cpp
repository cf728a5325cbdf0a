#include "LauncherApp.h"

#include "GameModule.h"
#include "LauncherView.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/StageFit.h"
#include "runtime/http/HttpClient.h"
#include "runtime/log/Log.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/platform/RecordingPhone.h"

namespace launcher {

namespace {
// The design surface the launcher's layout and the game are drawn for.
constexpr int kDesignW = 720, kDesignH = 1280;
}  // namespace

// The desktop's device tools: always connected; a restart is done by the program once the
// loop has ended, an exit ends the loop after the handler that asked.
class LauncherApp::Device : public rt::DeviceServices {
public:
    Device(rt::Loop& loop, bool& restart) : loop_(loop), restart_(restart) {}
    bool connected() const override { return true; }
    void restart() override { restart_ = true; }
    void exit() override {
        loop_.post([&loop = loop_] { loop.quit(); });
    }
    void keepAwake(bool on) override { rt::DesktopPlatform::keepAwake(on); }

private:
    rt::Loop& loop_;
    bool& restart_;
};

LauncherApp::LauncherApp(rt::Loop& loop, rt::AppDirectories directories, LauncherSettings settings)
    : loop_(loop), settings_(std::move(settings)), kit_(loop, std::move(directories)) {}

LauncherApp::~LauncherApp() {
    kit_.stopFrames();
    launcher_.reset();
    game_.reset();
    view_.reset();
    if (root_) root_->removeFromParent();
    http_.reset();
}

bool LauncherApp::open() {
    const bool opened = kit_.open(kDesignW, kDesignH);
    // The log file from the first line on, each stamped as it is written: a failure alert
    // leaves its reason there whether the game starts or not.
    kit_.console().install(loop_);
    if (!opened) return false;
    rt::DisplayEngine& engine = kit_.engine();
    // The stage the game starts on later, so its screens and the launcher's dialogs agree.
    engine.start(rt::StageFit::compute(engine.screenWidth(), engine.screenHeight(), kDesignW, kDesignH));

    root_ = std::make_shared<rt::Sprite>();
    root_->setName("launcher");
    engine.nativeStage().addChild(root_);
    view_ = std::make_unique<LauncherView>(kit_.directories().application, *engine.stage(), loop_);
    device_ = std::make_unique<Device>(loop_, restart_);
    extensions_ = std::make_unique<rt::RecordingExtensions>(loop_);
    http_ = std::make_unique<rt::HttpClient>(loop_, rt::HttpClient::Options{settings_.httpTimeoutMs, settings_.maxPackBytes});
    Launcher::Services services{loop_,
                                kit_.config(),
                                *http_,
                                *view_,
                                *device_,
                                kit_.directories().application,
                                kit_.directories().storage,
                                [this](const ModuleFile& module) { handOver(module); },
                                {},
                                extensions_.get(),
                                {}};
    launcher_ = std::make_unique<Launcher>(std::move(services), settings_);
    return true;
}

void LauncherApp::start() { launcher_->start(); }

int LauncherApp::exitCode() const {
    if (failed_) return -1;
    return launcher_ && launcher_->exitCode() ? *launcher_->exitCode() : 0;
}

void LauncherApp::handOver(const ModuleFile& module) {
    rt::log("launcher", "starting the game module " + module.path().string());
    rt::GameModuleHost host = kit_.host(*root_);
    host.reached = [this](const std::string& what) {
        reached_ = what;
        rt::log("launcher", "the game reached " + what);
    };
    // The background and the dialogs go; the game's display object is the launcher's child.
    view_->remove();
    std::string error;
    game_ = GameModule::load(module, host, error);
    if (!game_) {
        rt::log("launcher", error, 5);
        failed_ = true;
        view_->show("游戏无法启动", "Vendaril", {"退出"}, [this](const std::string&) { device_->exit(); });
    }
}

}  // namespace launcher
