#pragma once
#include <functional>
#include <memory>

#include "game/ui/base/BaseUI.h"
#include "runtime/display/Image.h"

namespace game {

// Covers the stage with a progress bar while a screen's asset group loads; goes when the
// load ends or fails. Config.isLoad is true while it loads.
class LoadingScreen : public BaseUI {
public:
    static constexpr const char* NAME = "LoadingScreen";
    static constexpr float kFillX = 51, kFillY = 21;

    LoadingScreen();
    ~LoadingScreen() override;

    // Loads the group's queue; `onComplete` at 100 %, `onError` (before this goes) on a failure.
    void startLoading(GameAssetManager* assets, std::function<void()> onComplete, std::function<void()> onError);

    rt::Image* fill() const { return fill_.get(); }
    rt::Image* grey() const { return grey_.get(); }
    rt::Image* background() const { return bg_.get(); }

protected:
    void initialize() override;

private:
    void progress(double r);
    void end();
    std::shared_ptr<rt::Image> bg_, grey_, fill_;
    std::function<void()> onComplete_;
    rt::ConnectionBag errors_;
    rt::Connection start_;  // the wait for the pop-up's first drawing
    bool loading_ = false;
};

}  // namespace game
