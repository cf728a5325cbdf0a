/*
 * Draws the first open alert, or else the progress dialog, into a layer on the stage. A change
 * signal from the alerts posts a redraw to the loop, and redraw throws the old layer contents away
 * and builds them again from the current state. Taps go back to the alerts through close, which
 * takes the answer as text. The tap connections in taps_ refer to the objects in the layer, so
 * both are replaced together.
 */
#include "runtime/platform/AlertView.h"

#include <algorithm>

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {
constexpr float kBoxW = 560, kBoxH = 360, kButtonH = 80;

std::shared_ptr<TextField> label(float w, float h, const std::string& text, int size, std::uint32_t color) {
    auto t = std::make_shared<TextField>(w, h, text, std::string(), size, color);
    t->setHAlign(HAlign::Center);
    t->setVAlign(VAlign::Center);
    t->setWordWrap(true);
    // The text lets touches through to the button or box beneath it.
    t->setTouchable(false);
    return t;
}

// Runs `fn` when a touch that began on `o` ends on it.
Connection onTap(DisplayObject& o, std::function<void()> fn) {
    // Holds the object by reference, so the connection must be dropped before the object is.
    return o.onTouch().add([&o, fn = std::move(fn)](TouchEvent& e) {
        if (e.getTouch(&o, TouchPhase::Ended)) fn();
        e.stopPropagation();
    });
}
}  // namespace

AlertView::AlertView(RecordingAlerts& alerts, Stage& stage, Loop& loop)
    : alerts_(alerts), stage_(stage), layer_(std::make_shared<Sprite>()), loop_(loop) {
    layer_->setName("native_alerts");
    changed_ = alerts_.changed.add([this] {
        // A button's handler calls close, and redrawing right there would clear taps_ while that
        // handler still runs. The posted task can outlast this view, so it checks the weak
        // pointer, which expires with alive_, before touching any member.
        loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) redraw();
        });
    });
    redraw();
}

AlertView::~AlertView() {
    taps_.clear();
    // The stage may still share ownership of the layer, so it is taken off explicitly.
    layer_->removeFromParent();
}

void AlertView::redraw() {
    taps_.clear();
    layer_->removeChildren();
    const float w = stage_.stageWidth(), h = stage_.stageHeight();
    const float bx = (w - kBoxW) / 2, by = (h - kBoxH) / 2;
    // Alerts come before progress: the progress dialog appears once no alert is open.
    if (!alerts_.open.empty()) {
        const auto& a = alerts_.open.front();
        auto dim = std::make_shared<Quad>(w, h, 0x000000);
        dim->setAlpha(0.5f);
        taps_ += onTap(*dim, [this] { alerts_.close(""); });
        layer_->addChild(dim);
        auto box = std::make_shared<Quad>(kBoxW, kBoxH, 0xf2f2f2);
        box->setPosition(bx, by);
        // The box only stops the touch, so a tap on it closes nothing.
        taps_ += box->onTouch().add([](TouchEvent& e) { e.stopPropagation(); });
        layer_->addChild(box);
        auto title = label(kBoxW, 70, a.title, 30, 0x202020);
        title->setPosition(bx, by + 10);
        layer_->addChild(title);
        // The message takes the height left between title and buttons: 360 - 90 - 80 = 190.
        auto message = label(kBoxW - 40, kBoxH - 90 - kButtonH, a.message, 26, 0x404040);
        message->setPosition(bx + 20, by + 80);
        layer_->addChild(message);
        // At least 1, so an alert without buttons causes no division by zero. Two buttons get 280
        // each, drawn 278 wide to leave a gap.
        const std::size_t n = std::max<std::size_t>(a.buttons.size(), 1);
        const float bw = kBoxW / float(n);
        for (std::size_t i = 0; i < a.buttons.size(); ++i) {
            auto button = std::make_shared<Sprite>();
            button->setName("alert_button_" + std::to_string(i));
            button->setPosition(bx + bw * float(i), by + kBoxH - kButtonH);
            button->addChild(std::make_shared<Quad>(bw - 2, kButtonH, 0xd8d8d8));
            button->addChild(label(bw - 2, kButtonH, a.buttons[i], 26, 0x1060c0));
            // The answer is the button's position as text, "0" for the first.
            taps_ += onTap(*button, [this, i] { alerts_.close(std::to_string(i)); });
            layer_->addChild(button);
        }
    } else if (alerts_.progress) {
        auto box = std::make_shared<Quad>(kBoxW, 160, 0xf2f2f2);
        box->setPosition(bx, (h - 160) / 2);
        layer_->addChild(box);
        auto text = label(kBoxW - 40, 80, *alerts_.progress, 26, 0x202020);
        text->setPosition(bx + 20, (h - 160) / 2 + 10);
        layer_->addChild(text);
        const float done = float(std::clamp(alerts_.progressValue, 0.0, 1.0));
        // A quarter done gives 520 * 0.25 = 130; at zero a sliver 1 wide remains.
        auto bar = std::make_shared<Quad>(std::max(1.0f, (kBoxW - 40) * done), 16, 0x1060c0);
        bar->setPosition(bx + 20, (h - 160) / 2 + 110);
        layer_->addChild(bar);
    }
    if (layer_->numChildren() == 0) {
        layer_->removeFromParent();
    } else {
        // Over everything the game put on the stage since.
        layer_->removeFromParent();
        stage_.addChild(layer_);
    }
}

}  // namespace rt
