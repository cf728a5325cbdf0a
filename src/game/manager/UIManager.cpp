/*
 * Switches the game's screens and puts dialogs, messages and input blockers over them. The init
 * method builds two navigators, one for content and one for the menu, and sends the catalogue's
 * regular rows through mapSignal to registerScreen; ChangeUI then finds the navigator that knows
 * an id and shows the screen there. Dialogs and messages are made by catalogue functions, equipped
 * by preparePopUp and handed to the pop-up manager. Until init has run, ChangeUI and ShowMessage
 * show nothing. At the end of a session, reset clears the views and leads back to the login.
 */
#include "game/manager/UIManager.h"

#include <algorithm>

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/ground/Config.h"
#include "game/ground/KelConstant.h"
#include "game/ground/RunningClient.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Systemopen.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseScreen.h"
#include "game/ui/base/IBaseDialog.h"
#include "runtime/console/Console.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/controls/ScreenTransitions.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// ShowMessage appends this to each text, so the toast queue holds and compares padded texts.
constexpr const char* kPad = "   ";
}

UIManager* UIManager::Instance() { return ofRunningClient<UIManager>(); }

// The user data is fetched with the try form and may be absent, which is why ChangeUI tests the
// pointer before its level check.
UIManager::UIManager(rt::Injector& injector, ScreenCatalogue catalogue)
    : injector_(injector), catalogue_(std::move(catalogue)), popUps_(injector.getInstance<rt::PopUpManager>()),
      tweens_(injector.getInstance<rt::TweenManager>()), services_(injector.getInstance<ViewServices>()),
      userData_(injector.tryGetInstance<UserData>()) {
    injector.getInstance<ViewServices>().setScreens(this);
    popUps_.setOverlayFactory(&UIManager::defaultOverlayFactory);
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance())
        console->addCommand("changeUI", [this](const rt::ConsoleCall& c) {
            if (c.args.empty() || !changeUIByConsole(c.args[0]))
                rt::log("Wrong", "changeUI: no screen class " + (c.args.empty() ? std::string() : c.args[0]));
        });
#endif
}

UIManager::~UIManager() {
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance()) console->removeCommand("changeUI");
#endif
}

rt::DisplayObjectPtr UIManager::defaultOverlayFactory() {
    auto q = std::make_shared<rt::Quad>(100, 100, 0x000000);
    q->setAlpha(0.5f);
    return q;
}

PlayEffectSoundSignal* UIManager::effectSignal() const { return injector_.tryGetInstance<PlayEffectSoundSignal>(); }

void UIManager::init(GameAssetManager* assets) {
    // A repeated call changes nothing, not even the asset manager, so the navigators and the
    // screens registered on them stay as they are.
    if (allReady_) return;
    assetManager_ = assets;
    navigator_ = std::make_shared<rt::ScreenNavigator>();
    main_ = std::make_shared<rt::ScreenNavigator>();
    // Content changes are immediate (no transition); the menu slides with the default timing.
    mainTransitionManager_ = std::make_unique<rt::ScreenSlidingStackTransitionManager>(*main_);
    backGround_ = std::make_shared<rt::Image>(assets ? assets->getTexture("img_uiback") : rt::Texture());
    backGround_->setSize(float(KelConstant::StageWidth), float(KelConstant::StageHeight));
    // Added from back to front: the background, the content screens, then the menu over both.
    addChild(backGround_);
    addChild(navigator_);
    addChild(main_);
    // The listener must be connected before the loop below, because the dispatch itself does the
    // registering. Each row is copied there, so setting its navigator leaves the catalogue
    // untouched.
    connections_ += mapSignal.add([this](const ScreenRegistration& row) { registerScreen(row); });
    for (ScreenRegistration row : catalogue_.rows) {
        row.navigator = row.nav == Nav::Menu ? main_.get() : navigator_.get();
        mapSignal.dispatch(row);
    }
    // Console-only screens are registered when the console first asks for one.
    for (const ScreenRegistration& row : catalogue_.consoleRows) {
        consoleOnly_[row.id] = true;
        consoleNames_[row.id] = true;
    }
    allReady_ = true;
}

void UIManager::registerScreen(const ScreenRegistration& row) {
    rt::ScreenNavigator* nav = row.navigator;
    // A row without a navigator or a maker is passed over without a message; ChangeUI later treats
    // its id as unknown.
    if (!nav || !row.make) return;
    auto prepare = [this, nav](BaseScreen& s) {
        s.assetManager = assetManager_;
        s.userData = userData_;
        s.setServices(&services_);
        s.setOwnerNavigator(nav);
    };
    // Remembered for disposeLeaving, which must tell screens built for one showing from those that
    // are kept and shown again.
    rebuilt_[row.id] = row.life == Life::Rebuilt;
    if (row.folder == Folder::Own) consoleNames_[row.id] = true;
    // A kept screen is built right here and shared between uiSingletonDic and the navigator. For
    // the others only the maker is stored, and prepare runs on each new instance, reading the
    // asset manager and user data as they are at that moment.
    if (row.life == Life::Kept) {
        auto screen = row.make();
        prepare(*screen);
        uiSingletonDic[row.id] = screen;
        nav->addScreen(row.id, screen);
    } else {
        nav->addScreenFactory(row.id, [make = row.make, prepare]() -> rt::DisplayObjectPtr {
            auto s = make();
            prepare(*s);
            return s;
        });
    }
}

void UIManager::disposeLeaving(rt::ScreenNavigator& nav, rt::DisplayObjectPtr old) {
    (void)nav;
    auto* s = dynamic_cast<BaseScreen*>(old.get());
    // The flags are stored under the row id but read by className, so a rebuilt screen is disposed
    // only where the two are equal. A name not yet in the table reads as false, which leaves the
    // screen alone.
    if (s && rebuilt_[s->className]) s->dispose();
}

// Gives back the screen now shown, or null when the player's level is too low, init has not run,
// the id is unknown or reserved for the console, or the result is not a BaseScreen.
BaseScreen* UIManager::ChangeUI(const std::string& id, bool overridePreviousScreen, const std::string& extData) {
    // Level gate: the row of the id plus the role suffix, once the player exists.
    if (assetManager_ && userData_ && userData_->AvatarInfo) {
        // The suffix serves the gate lookup only: id "A" with extData "1" looks for a row whose
        // Screen is "A1", while the navigator is still asked for "A". Without such a row there is
        // no level limit.
        const std::string key = id + extData;
        const Systemopen* gate = assetManager_->csvManager().getAppointArrFun<Systemopen>(
            [&](const Systemopen& r) { return r.Screen() == key; }, CsvManager::ifOnly);
        // The limit itself is enough: with an OpenCondition of 10, level 9 gets the message and
        // level 10 passes.
        if (gate && userData_->AvatarInfo->dwPlayerLevel < gate->OpenCondition()) {
            ShowMessage("等级达到" + std::to_string(gate->OpenCondition()) + "级开放。", BASEMESSAGE);
            return nullptr;
        }
    }
    if (!allReady_) return nullptr;
    if (consoleOnly_.count(id) && !viaConsole_) return nullptr;
    // The menu navigator is asked first, so it wins if both should know the id.
    rt::ScreenNavigator* nav = main_->hasScreen(id) ? main_.get() : navigator_->hasScreen(id) ? navigator_.get() : nullptr;
    if (!nav) return nullptr;
    // Both values must be read before showScreen replaces the active screen. The shared pointer
    // also keeps the leaving screen alive until disposeLeaving has looked at it.
    const std::string previous = nav->activeScreenID();
    rt::DisplayObjectPtr old = nav->activeScreen() ? nav->activeScreen()->self() : nullptr;
    // Kept screens received their asset manager at registration, so it is refreshed before each
    // show.
    if (auto it = uiSingletonDic.find(id); it != uiSingletonDic.end()) it->second->assetManager = assetManager_;
    auto* screen = dynamic_cast<BaseScreen*>(nav->showScreen(id));
    // Showing the active screen again can return the same object, which must not be disposed while
    // in use.
    if (old && old.get() != screen) disposeLeaving(*nav, old);
    if (screen && overridePreviousScreen) {
        // With ifOncePreviousScreen set, the first origin stays: a screen opened from A and later
        // from B still names A as its previous screen. Without the flag it would name B.
        if (screen->previousScreen.empty() || !screen->ifOncePreviousScreen) screen->previousScreen = previous;
        changeUISignal.dispatch(screen);
    }
    return screen;
}

bool UIManager::changeUIByConsole(const std::string& name) {
    // The result tells only whether the name is known to the console; ChangeUI may still refuse
    // it, for instance because of the level gate.
    if (!consoleNames_.count(name)) return false;
    // The navigators are asked first so that a console-only screen is registered once, however
    // often the console calls for it.
    if (consoleOnly_.count(name) && allReady_ && !navigator_->hasScreen(name) && !main_->hasScreen(name))
        for (ScreenRegistration row : catalogue_.consoleRows)
            if (row.id == name) {
                row.navigator = row.nav == Nav::Menu ? main_.get() : navigator_.get();
                mapSignal.dispatch(row);
            }
    // Raised just for this call, since it is what lets a console-only id past the check in
    // ChangeUI; the same id from elsewhere in the game is still turned away.
    viaConsole_ = true;
    ChangeUI(name);
    viaConsole_ = false;
    return true;
}

void UIManager::preparePopUp(BaseUI& view) {
    view.assetManager = assetManager_;
    view.setServices(&services_);
    // A screen shown as a pop-up reads the player as it does on the navigator.
    if (auto* screen = dynamic_cast<BaseScreen*>(&view)) screen->userData = userData_;
}

void UIManager::ShowDropItem(int itemID, int count) {
    if (!catalogue_.popUps.showDrop) return;
    // The item stays null when no row has this id or there is no asset manager, and showDrop is
    // called with that null.
    const Item* item = assetManager_ ? assetManager_->csvManager().getAppointArrFun<Item>(
                                           [&](const Item& r) { return r.ItemID() == itemID; }, CsvManager::ifOnly)
                                     : nullptr;
    catalogue_.popUps.showDrop(*this, item, count);
}

void UIManager::closeDropItem() {
    if (dropItemScreen && catalogue_.popUps.closeDrop) catalogue_.popUps.closeDrop(*this);
}

void UIManager::setMainVisible(bool visible) {
    if (allReady_) main_->setVisible(visible);
}

void UIManager::openRecharge() {
    if (catalogue_.openRecharge) catalogue_.openRecharge(*this);
}

void UIManager::applyHeadBar(const std::string& screenId) {
    if (!catalogue_.headVisible) return;
    // The first row with this id decides. Head::Kept, like an id that is not in the rows, leaves
    // the head bar as it was.
    for (const auto& row : catalogue_.rows)
        if (row.id == screenId) {
            if (row.head != Head::Kept) catalogue_.headVisible(*this, row.head == Head::Shown);
            return;
        }
}

// This and the next getter may be called before init: they give null then, as they do when the
// active screen is no BaseScreen.
BaseScreen* UIManager::getMainActive() const { return main_ ? dynamic_cast<BaseScreen*>(main_->activeScreen()) : nullptr; }
BaseScreen* UIManager::getNavigatorActive() const {
    return navigator_ ? dynamic_cast<BaseScreen*>(navigator_->activeScreen()) : nullptr;
}

void UIManager::reset() {
    // What the views showed for the session (their own pop-ups and reveals, floating texts)
    // goes with its clean-up, before the tweens that would have ended it are removed.
    services_.sessionEnd().dispatch();
    // The manager's own pop-ups of the session go too; a dialog stays for its own button,
    // whose action comes to nothing once its session is over.
    for (const auto& p : popUps_.allPop())
        if (!dynamic_cast<IBaseDialog*>(p.get())) popUps_.removePopUp(p.get());
    if (allReady_) {
        // Held across clearScreen so that a rebuilt screen can still be disposed after the
        // navigator has let it go. The menu navigator below follows the same order.
        rt::DisplayObjectPtr old = navigator_->activeScreen() ? navigator_->activeScreen()->self() : nullptr;
        navigator_->clearScreen();
        if (old) disposeLeaving(*navigator_, old);
        old = main_->activeScreen() ? main_->activeScreen()->self() : nullptr;
        main_->clearScreen();
        if (old) disposeLeaving(*main_, old);
        setMainVisible(true);
    }
    // Speed and tweens are reset before the login is opened, so that a tween started by the login
    // screen is not swept away with the old ones.
    tweens_.setTimeScale(1);
    tweens_.removeAll();
    if (Config::usePlatform())
        loginSDK.dispatch();
    else
        ChangeUI("LoginScreen");
}

// Dialogs and messages.

IBaseDialog* UIManager::ShowDialog(const std::string& key, bool isModel) {
    std::shared_ptr<BaseUI> d = catalogue_.popUps.dialog ? catalogue_.popUps.dialog(key, assetManager_) : nullptr;
    if (!d) return nullptr;
    preparePopUp(*d);
    // The pop-up manager receives the shared pointer, while the caller gets a plain one that owns
    // nothing and must not be kept beyond the dialog's life.
    popUps_.addPopUp(d, isModel, true);
    return dynamic_cast<IBaseDialog*>(d.get());
}

IBaseDialog* UIManager::ShowDialog(const std::string& key, const DialogLabels& labels, bool isModel) {
    IBaseDialog* d = ShowDialog(key, isModel);
    auto* view = dynamic_cast<BaseUI*>(d);
    // Labels and relabel function are copied into the closure because the caller's objects may be
    // gone when the view runs it. The view is captured as a plain pointer, since a shared one
    // stored inside the view itself would keep it alive.
    if (view && catalogue_.popUps.relabel)
        view->setInitFunction([view, labels, relabel = catalogue_.popUps.relabel] { relabel(*view, labels); });
    return d;
}

BaseUI* UIManager::ShowMessage(const std::string& text, const std::string& kind) {
    const std::string padded = text + kPad;
    if (!allReady_) return nullptr;
    if (kind == BASEMESSAGE) {
        // A text already waiting is not queued twice. If the gap timer is running, its next
        // toastStep picks the new text up; otherwise the toast is shown at once.
        if (std::find(toastQueue_.begin(), toastQueue_.end(), padded) == toastQueue_.end()) toastQueue_.push_back(padded);
        if (!tweens_.isActive(kToastDelay)) toastStep();
        return nullptr;
    }
    if (kind != MODALMESSAGE && kind != STAYMESSAGE) {
        // A caller's slip would otherwise leave the player with no message and no trace.
        rt::log("Wrong", "message of unknown kind \"" + kind + "\" not shown: " + text);
        return nullptr;
    }
    // Only modal and staying messages reach this point and can return a view; a toast always gives
    // null, so null does not mean that nothing will appear.
    auto m = catalogue_.popUps.message ? catalogue_.popUps.message(kind, padded, assetManager_) : nullptr;
    if (!m) return nullptr;
    preparePopUp(*m);
    popUps_.addPopUp(m, kind == MODALMESSAGE, true);
    return m.get();
}

void UIManager::toastStep() {
    if (toastQueue_.empty() || !catalogue_.popUps.message) return;
    // The newest waiting text goes first: if A, B and C arrive in quick succession, A is shown at
    // once, then C after the gap, then B.
    auto toast = catalogue_.popUps.message(BASEMESSAGE, toastQueue_.back(), assetManager_);
    toastQueue_.pop_back();
    if (!toast) return;
    preparePopUp(*toast);
    popUps_.addPopUp(toast, false, true);
    // The timer is set even when the queue is now empty, so a message arriving during the gap
    // still waits for it. A step that finds nothing queued sets no new timer, and the chain ends.
    tweens_.delayedCall(kToastDelay, kToastGapSec, [this] { toastStep(); });
}

void UIManager::ShowListMessage() {
    rt::Stage* st = stage();
    const double S = st ? st->stageHeight() : KelConstant::StageHeight;
    const double W = st ? st->stageWidth() : KelConstant::StageWidth;
    const int n = int(messageTxts.size());
    if (!catalogue_.popUps.listLine) return;
    for (int i = 0; i < n; ++i) {
        const ListMessageData& d = messageTxts[std::size_t(i)];
        const std::string& m = d.tansform;
        if (m != ListMessageData::NORMAL && m != ListMessageData::SCALE && m != ListMessageData::MU) continue;
        std::shared_ptr<rt::Sprite> line = catalogue_.popUps.listLine(d.contain);
        const double h = line->height();
        // The delayed closures hold the line weakly: one that has been removed in the meantime is
        // not kept alive, and its later steps do nothing.
        std::weak_ptr<rt::DisplayObject> weak = line;
        // A line lets its content go as it leaves.
        auto finish = [this, weak] {
            if (auto l = std::static_pointer_cast<rt::Sprite>(weak.lock())) {
                popUps_.removePopUp(l.get());
                l->removeChildren();
            }
        };
        rt::Sprite& L = *line;
        if (m == ListMessageData::NORMAL) {
            popUps_.addPopUp(line, false, false);
            L.setY(float(S + h / 2));
            // Lines enter half a second apart, and each begins to leave one second after its own
            // start. With S = 960 and h = 40, the line i = 2 starts from y = 980 at 1.0 s, stops
            // at 480 + 80 = 560 and heads for y = 0 at 2.0 s.
            tweens_.to(L, 0.1, {{rt::Prop::Y, S / 2 + i * h}}, rt::TweenOptions().delay(0.5 * i));
            tweens_.delayedCall(L, 0.5 * i + 1, [this, weak, finish] {
                if (auto l = weak.lock()) tweens_.to(*l, 0.1, {{rt::Prop::Y, 0}}, rt::TweenOptions().onComplete(finish));
            });
        } else if (m == ListMessageData::SCALE) {
            popUps_.addPopUp(line, false, false);
            // The line stands at its final place from the start, three times its size and
            // invisible; it shrinks and fades in within half a second and later fades out without
            // moving.
            L.setY(float(S / 2 + i * h));
            L.setScale(3);
            L.setAlpha(0);
            tweens_.to(L, 0.5, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}, {rt::Prop::Alpha, 1}},
                       rt::TweenOptions().delay(0.5 * i));
            tweens_.delayedCall(L, 0.5 * i + 1, [this, weak, finish] {
                if (auto l = weak.lock()) tweens_.to(*l, 0.1, {{rt::Prop::Alpha, 0}}, rt::TweenOptions().onComplete(finish));
            });
        } else {
            popUps_.addPopUp(line, false, false);
            L.setX(float((W - line->width()) / 2));
            // Works out the resting height, each part cut to a whole number. With S = 960, n = 3
            // and h = 40, the lines rest at 370, 414 and 458, so they are 1.1 line heights apart.
            const double Y = double(std::int64_t(S + i * h - (n + 2) / 2.0 * h * 1.1)) + double(std::int64_t(i * h * 0.1 - S / 2));
            L.setY(float(Y + 50));
            L.setAlpha(0);
            tweens_.to(L, 0.25, {{rt::Prop::Alpha, 1}, {rt::Prop::Y, Y}}, rt::TweenOptions().delay(0.5 + 0.25 * i));
            // The term 0.25 * n holds the first line until the last has arrived: with three lines
            // the last one settles at 1.25 s, and the first starts to leave at 1.75 s.
            tweens_.delayedCall(L, 0.25 * n + 1 + 0.25 * i, [this, weak, finish, Y] {
                if (auto l = weak.lock())
                    tweens_.to(*l, 0.25, {{rt::Prop::Alpha, 0}, {rt::Prop::Y, Y - 50}}, rt::TweenOptions().onComplete(finish));
            });
        }
    }
}

// RequestUi.

RequestUi::Handle UIManager::showBlocker() {
    auto q = std::make_shared<rt::Quad>(1, 1, 0x000000);
    // The quad itself is invisible; being added as a modal pop-up is what makes it a blocker.
    q->setAlpha(0);
    popUps_.addPopUp(q, true, true);
    handles_[++nextHandle_] = q;
    return nextHandle_;
}

void UIManager::removeBlocker(Handle blocker) {
    auto it = handles_.find(blocker);
    if (it == handles_.end()) return;
    // The table holds weak references, and reset may have taken the blocker down already, so both
    // its life and its place among the pop-ups are checked. An unknown or used handle is ignored.
    if (auto o = it->second.lock())
        if (popUps_.isPopUp(o.get())) popUps_.removePopUp(o.get());
    handles_.erase(it);
}

RequestUi::Handle UIManager::showModalMessage(const std::string& text) {
    BaseUI* m = ShowMessage(text, MODALMESSAGE);
    // Zero stands for no message, as when init has not run or the catalogue makes none.
    if (!m) return 0;
    handles_[++nextHandle_] = m->self();
    return nextHandle_;
}

void UIManager::moveOutModalMessage(Handle message) {
    auto it = handles_.find(message);
    if (it == handles_.end()) return;
    // The view is not removed here: its departure is left to the catalogue's moveOut. The handle
    // is forgotten in either case, so a second call does nothing.
    if (auto o = it->second.lock())
        if (auto* m = dynamic_cast<BaseUI*>(o.get()); m && catalogue_.popUps.moveOut) catalogue_.popUps.moveOut(*m);
    handles_.erase(it);
}

void UIManager::showMessage(const std::string& text, const std::string& kind) { ShowMessage(text, kind); }

// SessionUi.

void UIManager::changeUI(const std::string& screenId) { ChangeUI(screenId); }

void UIManager::showPrompt(const std::string& head, const std::string& text, std::function<void()> onYes) {
    IBaseDialog* d = ShowDialog(PDIALOG);
    // Without a dialog the prompt is dropped and onYes is never called.
    if (!d) return;
    d->headText(head);
    d->containText(text);
    d->yesFunction(std::move(onYes));
}

}  // namespace game
