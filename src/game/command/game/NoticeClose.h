#pragma once
#include <memory>

namespace rt {
class DisplayObject;
class Injector;
}  // namespace rt

namespace game {

class BaseScreen;
class IBaseDialog;

// The way from the notice to the home screen, in its order: the offline summary (when the
// player state holds an offline-reward record), the menu layer shown, the home screen,
// level-up pop-ups from then on, and, when the home screen is built for the first time in
// the run, the guide decision. The notice's close runs it; so may the end of a login that
// skips the notice.
class NoticeClose {
public:
    NoticeClose() = delete;

    // Both steps below; the home screen (null when the level gate refuses it).
    static BaseScreen* close(rt::Injector& in);
    // The offline variant of the fight report, or null when there is no record.
    static IBaseDialog* showSummary(rt::Injector& in);
    // The menu layer, the home screen, isUpdate, and the guide decision on the home
    // screen's first "initialize" (not again when it was built before in this run).
    static BaseScreen* toHome(rt::Injector& in, IBaseDialog* summary);
    // The guide decision: the `Guide` row of the avatar's guide step; none: nothing. A row
    // other than 0 moves the step on to the row's Goto (kept locally); row 0 (a new
    // player) takes a summary still shown away and starts the guide at step 0.
    static void decideGuide(rt::Injector& in, const std::weak_ptr<rt::DisplayObject>& summary);
};

}  // namespace game
