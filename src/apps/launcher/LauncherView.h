#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/platform/PhoneServices.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Image;
class LayoutLibrary;
class Loop;
class Stage;
}  // namespace rt

namespace launcher {

// What the launcher shows before the game: the built-in background picture fitted to the
// stage, the progress dialog and the alerts, all from the launcher's layout
// ("pc/Launcher/launcher.layout.json" of the application directory). It is the desktop's
// progress dialog and alert service; an alert closes on a later turn with the index of the
// button pressed, as a system alert does.
class LauncherView : public rt::NativeAlerts {
public:
    static constexpr const char* kLayoutFile = "bin-assets/pc/Launcher/launcher.layout.json";
    static constexpr const char* kAtlasFile = "bin-assets/pc/Launcher/launcher_ui.xml";

    LauncherView(const std::filesystem::path& applicationDir, rt::Stage& stage, rt::Loop& loop);
    ~LauncherView() override;
    LauncherView(const LauncherView&) = delete;
    LauncherView& operator=(const LauncherView&) = delete;

    void show(const std::string& message, const std::string& title, const std::vector<std::string>& buttons,
              std::function<void(const std::string& index)> onClose) override;
    void showProgress(const std::string& title, const std::string& message) override;
    void setProgress(double done, double total) override;
    void hideProgress() override;

    // Takes everything off the stage (the hand-over).
    void remove();

    // What is up, for logs and tests.
    std::optional<std::string> progressMessage() const;
    std::optional<std::string> alertMessage() const;
    double progressShare() const { return share_; }

private:
    void close(std::size_t button);
    void layoutAlert();

    rt::Stage& stage_;
    rt::Loop& loop_;
    std::unique_ptr<rt::LayoutLibrary> library_;
    std::shared_ptr<rt::Sprite> layer_;
    std::shared_ptr<rt::Image> background_;
    std::shared_ptr<rt::Sprite> progress_, alert_;
    float barWidth_ = 0;
    double share_ = 0;
    struct Alert {
        std::string message, title;
        std::vector<std::string> buttons;
        std::function<void(const std::string&)> onClose;
    };
    std::vector<Alert> alerts_;
    rt::ConnectionBag taps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace launcher
