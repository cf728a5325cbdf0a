/*
 * Shows the launcher's background, progress bar and alerts, built from a layout file and an atlas
 * in the application directory and gathered under one layer on the stage. Progress calls write
 * straight into the built sprites. Alerts wait in a queue whose front entry is the one laid out; a
 * tap takes it off, lays out the next and posts the answer to the loop. Taking the view down
 * leaves the queue alone, and a later alert puts the layer back without the background.
 */
#include "LauncherView.h"

#include <algorithm>

#include "launcher/UpdateDisplay.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutLibrary.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/ImageCodec.h"

namespace launcher {

namespace {

// Null when the child is missing or is no text field, so callers test the result before using it.
rt::TextField* text(rt::Sprite& s, const char* name) { return dynamic_cast<rt::TextField*>(s.getChildByName(name)); }

}  // namespace

LauncherView::LauncherView(const std::filesystem::path& app, rt::Stage& stage, rt::Loop& loop)
    : stage_(stage), loop_(loop), layer_(std::make_shared<rt::Sprite>()) {
    layer_->setName("launcher_display");
    std::string error;
    auto bytes = rt::AtomicFile::read(app / kLayoutFile, rt::LayoutDocument::kMaxFileBytes, error);
    // A file that could not be read reaches the parser as an empty string.
    std::string json = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    auto doc = std::make_shared<rt::LayoutDocument>(rt::LayoutDocument::parse(json, kLayoutFile));
    auto atlas = std::make_shared<rt::TextureAtlas>(rt::ImageCodec::loadAtlas((app / kAtlasFile).string()));
    // The function holds the atlas by shared pointer, which keeps it alive for as long as the
    // library may ask for textures.
    library_ = std::make_unique<rt::LayoutLibrary>(doc, [atlas](const std::string& name) { return atlas->getTexture(name); });

    // The picture is drawn for 640 by 960 and fitted to the stage whole.
    background_ = library_->buildImage("img_launcher_background");
    const auto fit = UpdateDisplay::fit(stage_.stageWidth(), stage_.stageHeight());
    background_->setPosition(float(fit.x), float(fit.y));
    background_->setWidth(float(fit.width));
    background_->setHeight(float(fit.height));
    layer_->addChild(background_);

    progress_ = library_->buildSprite("spr_launcher_progress");
    // Read before the first setProgress call resizes the bar, since this is the width that stands
    // for a full share.
    if (auto* bar = progress_->getChildByName("bar")) barWidth_ = bar->width();
    progress_->setVisible(false);
    layer_->addChild(progress_);
    alert_ = library_->buildSprite("spr_launcher_alert");
    alert_->setVisible(false);
    layer_->addChild(alert_);
    setProgress(0, 0);
    stage_.addChild(layer_);
}

LauncherView::~LauncherView() {
    *alive_ = false;
    remove();
}

void LauncherView::remove() {
    taps_.clear();
    background_->removeFromParent();
    layer_->removeFromParent();
}

void LauncherView::showProgress(const std::string& title, const std::string& message) {
    // The title goes on a line of its own above the message; an empty title adds no blank line.
    if (auto* t = text(*progress_, "message")) t->setText(title.empty() ? message : title + "\n" + message);
    progress_->setVisible(true);
}

void LauncherView::setProgress(double done, double total) {
    // A total of zero or less counts as no progress, which also avoids the division. 30 of 120
    // gives 0.25, so a bar 400 wide becomes 100; anything past the total stays at 1.
    share_ = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
    if (auto* bar = progress_->getChildByName("bar")) {
        bar->setVisible(share_ > 0);
        bar->setWidth(std::max(1.0f, barWidth_ * float(share_)));
    }
}

void LauncherView::hideProgress() { progress_->setVisible(false); }

void LauncherView::show(const std::string& message, const std::string& title, const std::vector<std::string>& buttons,
                        std::function<void(const std::string& index)> onClose) {
    alerts_.push_back({message, title, buttons, std::move(onClose)});
    if (!layer_->parent()) stage_.addChild(layer_);
    // Further alerts wait here until close() brings them to the front.
    if (alerts_.size() == 1) layoutAlert();
}

void LauncherView::layoutAlert() {
    // Handlers of the previous alert go first; otherwise they would pile up on the shared buttons
    // and one tap would close several alerts.
    taps_.clear();
    alert_->setVisible(!alerts_.empty());
    if (alerts_.empty()) return;
    const Alert& a = alerts_.front();
    if (auto* t = text(*alert_, "title")) t->setText(a.title);
    if (auto* t = text(*alert_, "message")) t->setText(a.message);
    // The loop handles two buttons, so a third label is not shown. With one label the second
    // button is hidden and gets no handler.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* button = dynamic_cast<rt::Sprite*>(alert_->getChildByName("alert_button_" + std::to_string(i)));
        if (!button) continue;
        button->setVisible(i < a.buttons.size());
        if (i >= a.buttons.size()) continue;
        if (auto* label = text(*button, "label")) label->setText(a.buttons[i]);
        taps_ += button->onTouch().add([this, button, i](rt::TouchEvent& e) {
            if (e.getTouch(button, rt::TouchPhase::Ended)) close(i);
            e.stopPropagation();
        });
    }
}

void LauncherView::close(std::size_t button) {
    if (alerts_.empty()) return;
    // Moved out before the erase, because layoutAlert() reads the new front while the callback is
    // still needed below.
    Alert a = std::move(alerts_.front());
    alerts_.erase(alerts_.begin());
    layoutAlert();
    // As a system alert: the answer comes on a later turn, never under the tap.
    loop_.post([alive = std::weak_ptr<bool>(alive_), onClose = std::move(a.onClose), button] {
        // The answer is the button's index as text, "0" for the first. One still waiting when the
        // view is destroyed is dropped.
        if (!alive.expired() && onClose) onClose(std::to_string(button));
    });
}

// Gives the field's whole text, including any title line, or nothing while the progress is hidden.
std::optional<std::string> LauncherView::progressMessage() const {
    if (!progress_->visible()) return std::nullopt;
    auto* t = text(*progress_, "message");
    return t ? std::optional<std::string>(t->text()) : std::nullopt;
}

std::optional<std::string> LauncherView::alertMessage() const {
    if (alerts_.empty()) return std::nullopt;
    return alerts_.front().message;
}

}  // namespace launcher
