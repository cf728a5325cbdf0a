#pragma once
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/platform/RecordingPhone.h"
#include "runtime/signal/Connection.h"

namespace rt {

class Stage;

// Draws the stand-in alerts and progress dialog in the window, over everything on the
// stage: the oldest open alert with one button per choice ("alert_button_" + index), a
// tap beside the box dismisses it; the progress dialog with its bar. It draws anew on the
// turn after a change, never under the tap that made it.
class AlertView {
public:
    AlertView(RecordingAlerts& alerts, Stage& stage, Loop& loop);
    ~AlertView();
    AlertView(const AlertView&) = delete;
    AlertView& operator=(const AlertView&) = delete;

private:
    void redraw();
    RecordingAlerts& alerts_;
    Stage& stage_;
    std::shared_ptr<Sprite> layer_;
    Loop& loop_;
    Connection changed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ConnectionBag taps_;
};

}  // namespace rt
