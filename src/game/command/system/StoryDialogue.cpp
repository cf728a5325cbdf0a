/*
 * Shows a story as a pop-up that moves one table row forward per tap, with the tweens stopped
 * meanwhile. start() finds the first row, sets the time scale to 0 and opens the view; showLine()
 * fills it for line_, and the first id without a row leads to endDialogue(), which restores the
 * scale and reports the end. The shared StoryShowing record holds the current view, the scale to
 * restore and an abandon callback, so that a newer dialogue or "Del" can remove this one. Each way
 * out goes through finish().
 */
#include "game/command/system/StoryDialogue.h"

#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Story.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// Missing tables give null just like a missing row, so callers need a single test.
template <class Pred>
const Story* findRow(const CsvManager* csv, Pred&& p) {
    return csv ? csv->getAppointArrFun<Story>(std::forward<Pred>(p), CsvManager::ifOnly) : nullptr;
}
}  // namespace

StoryDialogue::StoryDialogue(Links links, std::function<void()> finished)
    : links_(std::move(links)), finished_(std::move(finished)) {}

// abandon captures this, so it must not outlive the dialogue. Once done_ is set the slot is left
// alone, as it may already hold the callback of a successor.
StoryDialogue::~StoryDialogue() {
    if (!done_ && links_.showing) links_.showing->abandon = nullptr;
}

void StoryDialogue::start(const std::string& kind, std::int32_t id) {
    if (kind == "Del") {
        if (links_.showing) {
            if (auto v = links_.showing->view.lock(); v && links_.popUps && links_.popUps->isPopUp(v.get()))
                links_.popUps->removePopUp(v.get());
            links_.showing->view.reset();
            // The callback is moved out before it runs, so the slot is empty by then and the
            // function stays alive even if the call destroys the dialogue it belongs to.
            if (auto abandon = std::exchange(links_.showing->abandon, nullptr)) abandon();
        }
        return finish();
    }
    const Story* row = nullptr;
    if (kind == "startfight" || kind == "endfight") {
        // Fight stories are found by a text key: "startfight" with id 12 looks for the MapID
        // "startfight_12".
        const std::string key = kind + "_" + std::to_string(id);
        row = findRow(links_.csv, [&key](const Story& s) { return s.MapID() == key; });
    } else if (kind == "id") {
        row = findRow(links_.csv, [id](const Story& s) { return s.ID() == id; });
    }
    // An unknown kind also ends here, before the time scale or the showing dialogue is touched.
    if (!row || !links_.makeView) return finish();
    line_ = row->ID();
    foundScale_ = links_.tweens ? links_.tweens->timeScale() : 1;
    if (links_.showing) {
        // Over a dialogue that still shows: that one goes, and its scale is the one to restore.
        if (auto v = links_.showing->view.lock()) {
            // The running dialogue has already set the scale to 0, so the value just read is
            // useless. If play ran at 1 before the first dialogue, the record still says 1 and
            // this one restores 1.
            foundScale_ = links_.showing->foundScale;
            if (links_.popUps && links_.popUps->isPopUp(v.get())) links_.popUps->removePopUp(v.get());
        }
        // The replaced dialogue only drops its touches and finishes; it neither restores the scale
        // nor calls ended, since the story goes on here.
        if (auto abandon = std::exchange(links_.showing->abandon, nullptr)) abandon();
    }
    if (links_.tweens) links_.tweens->setTimeScale(0);
    view_ = links_.makeView();
    touches_ += view_->onTouch().add([this](rt::TouchEvent& e) {
        if (!e.getTouch(view_.get(), rt::TouchPhase::Ended)) return;
        // The lines of a scene have consecutive ids: starting at 101, two taps show 102 and 103,
        // and if 103 has no row the second tap ends the dialogue.
        ++line_;
        showLine();
    });
    if (links_.popUps)
        links_.popUps->addPopUp(view_, true, true, [] {
            auto q = std::make_shared<rt::Quad>(100, 100, 0x000000);
            q->setAlpha(0.5f);
            return q;
        });
    if (links_.showing) {
        links_.showing->view = view_;
        links_.showing->foundScale = foundScale_;
        links_.showing->abandon = [this] {
            touches_.clear();
            finish();
        };
    }
    showLine();
}

void StoryDialogue::showLine() {
    const auto line = line_;
    const Story* row = findRow(links_.csv, [line](const Story& s) { return s.ID() == line; });
    if (!row) return endDialogue();
    auto* head = view_->getTextField("Head");
    auto* message = view_->getTextField("Message");
    auto* speaker = view_->getImageLoader("Speaker");
    auto* listener = view_->getImageLoader("Listener");
    const auto* avatar = links_.user ? links_.user->AvatarInfo.get() : nullptr;
    // Without player data the kPlayer marker itself is shown as the name.
    if (head) head->setText(row->Head() == kPlayer && avatar ? avatar->szPlayerName : std::string(row->Head()));
    if (message) message->setText(std::string(row->Message()));
    std::string left(row->Left()), right(row->Right());
    // For a dwHeadPic below 100 one side at most is swapped: the right is looked at only when the
    // left is not "model_nan".
    if (avatar && avatar->dwHeadPic < 100) {
        if (left == "model_nan")
            left = "model_nv";
        else if (right == "model_nan")
            right = "model_nv";
    }
    if (links_.showModel) {
        if (speaker) links_.showModel(*speaker, left);
        if (listener) links_.showModel(*listener, right);
    }
    // The loaders are reused from line to line, so the dimming of the previous line is cleared
    // first.
    if (speaker) speaker->setColor(0xFFFFFF);
    if (listener) listener->setColor(0xFFFFFF);
    if (row->Speaker() == 0) {
        if (listener) listener->setColor(kDimmed);
        if (head && speaker) head->setX(speaker->x());
    } else {
        if (speaker) speaker->setColor(kDimmed);
        // The name ends where the listener begins: with the listener at x 600 and a name 120 wide
        // it starts at 480.
        if (head && listener) head->setX(listener->x() - head->width());
    }
}

void StoryDialogue::endDialogue() {
    touches_.clear();
    if (links_.popUps && links_.popUps->isPopUp(view_.get())) links_.popUps->removePopUp(view_.get());
    // The record is cleared only while it still names this view, so a dialogue that took over
    // keeps its entry.
    if (links_.showing && links_.showing->view.lock() == view_) {
        links_.showing->view.reset();
        links_.showing->abandon = nullptr;
    }
    if (links_.tweens) links_.tweens->setTimeScale(foundScale_);
    // Copied because finish() may let the owner destroy this dialogue, and links_ with it. Calling
    // it last also means the scale is restored before a listener starts something new.
    auto ended = links_.ended;
    finish();
    if (ended) ended();
}

void StoryDialogue::finish() {
    if (done_) return;
    // Set before the callback, so a nested call returns at once and finished_ runs a single time;
    // no member is touched afterwards.
    done_ = true;
    if (finished_) finished_();
}

}  // namespace game
