#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/context/Lifetime.h"
#include "runtime/display/Geometry.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Callout;
class DisplayObject;
class DisplayObjectContainer;
class PopUpManager;
class ScreenNavigator;
class Stage;
class TweenManager;
}  // namespace rt

namespace game {

class BaseUI;
class CsvManager;
class Guide;
class GuideEffect;
class UserData;

// One step of the new-player guide: sends the step id (21_6), checks its condition, shows
// its screen, waits for it to settle, then darkens the stage except the element the row's
// child-index path names, points a callout at it and waits for the tap. Completing the
// step starts the next one (or the end marker). What it works with comes in as links, so
// the step runs the same over the real client and over a test's stand-ins.
class GuideStep {
public:
    static constexpr std::int32_t kEndMarker = 2147483647;
    static constexpr const char* kDelayName = "guide";
    static constexpr int kNavigatorWaitMs = 700;
    static constexpr int kPopUpWaitMs = 100;
    static constexpr double kDisabledButtonSeconds = 1.0;

    struct Links {
        const CsvManager* csv = nullptr;
        rt::Stage* stage = nullptr;
        rt::TweenManager* tweens = nullptr;
        rt::PopUpManager* popUps = nullptr;
        UserData* user = nullptr;
        std::function<void(std::int32_t)> send;       // 21_6 with the step id
        std::function<void(std::int32_t)> startStep;  // StartGuideSignal
        std::function<BaseUI*(const std::string&)> changeUI;
        // The navigator that shows a screen (none for a pop-up).
        std::function<rt::ScreenNavigator*(BaseUI&)> navigatorOf;
        std::function<void(const std::string&)> playSound;
        // The callout's content with `text` in it ("spr_xsyd").
        std::function<std::shared_ptr<rt::DisplayObject>(const std::string& text)> calloutContent;
        // Arrow skins: top, bottom, left, right (none when empty).
        std::function<void(rt::Callout&)> skinCallout;
        std::function<std::shared_ptr<GuideEffect>()> makeEffect;
    };

    // `finished` runs once when the step needs nothing more (ended, stopped or skipped).
    GuideStep(Links links, std::function<void()> finished);
    ~GuideStep();
    GuideStep(const GuideStep&) = delete;
    GuideStep& operator=(const GuideStep&) = delete;

    void start(std::int32_t id);
    // The session ended (the reset to login): the step goes with what it drew and held
    // back (overlay, callout, untouchable stage, the guide flag); no next step starts.
    void stop();

    // What a test looks at while the step is drawn.
    rt::Callout* callout() const { return callout_.get(); }
    rt::DisplayObject* element() const { return element_; }
    const rt::Rectangle& hole() const { return hole_; }

private:
    bool conditionHolds(const Guide& row);
    void awaitScreen(BaseUI* screen);
    void settle(BaseUI* screen);
    void settled(BaseUI* screen);
    void draw(rt::DisplayObject* screen);
    void showCallout(rt::DisplayObjectContainer& element);
    void end();
    void finish();
    // The stage takes touches again and the guide no longer holds back pop-ups.
    void release();

    Links links_;
    std::function<void()> finished_;
    std::int32_t id_ = 0;
    const Guide* row_ = nullptr;
    std::int32_t nextId_ = 0;
    std::int32_t goto_ = 0;
    rt::DisplayObject* element_ = nullptr;
    std::shared_ptr<rt::Callout> callout_;
    std::shared_ptr<GuideEffect> effect_;
    rt::Rectangle hole_;
    bool settledOnce_ = false;
    bool done_ = false;
    rt::ConnectionBag waits_;    // screen creation, transition, no pending request
    rt::ConnectionBag drawn_;    // the element's tap, the callout's close
    rt::Lifetime life_{"GuideStep"};  // its delays go with it
};

}  // namespace game
