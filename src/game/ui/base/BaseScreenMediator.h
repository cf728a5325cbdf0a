#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/network/impl/RequestHelper.h"
#include "runtime/context/Mediator.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Injector;
}

namespace game {

class BaseScreen;
class ChangeBGMSignal;
class GameAssetManager;
class SocketCloseSignal;
class UIManager;
class UserData;
class loadOverSignal;

// Base of every screen's mediator, alive while its screen is on the stage: the screen's
// music, the group load with the loading pop-up, the back action, requests (it is the
// screen's request helper), result codes and the price check. Subclasses mediate their
// own view type through BaseScreenMediatorOf and keep one rule (docs/screens.md):
// - the hooks run in the order prepare, subscribe, (the view's first build), onInit,
//   onChangeUI, and onLeave when the screen goes;
// - they subscribe in subscribe() only, with on() for signals and listen<Msg>() for
//   messages; everything they subscribed, and every reply they wait for, goes when the
//   screen leaves, so they never override onRegister or onRemove;
// - every other callback that captures the mediator (dialog and prompt handlers, tweens,
//   delayed calls, timers) goes through life(), which ends when the screen leaves;
// - they start their screen's work in onInit, once the view is built, with request<Reply>();
// - they change screens by type: uiManager.ChangeUI<NextScreen>().
class BaseScreenMediator : public rt::Mediator, public RequestHelper {
public:
    static constexpr const char* kLoadFailText = "当前网络不稳定，请稍后重试。";

    explicit BaseScreenMediator(rt::Injector& injector);
    ~BaseScreenMediator() override;

    // The framework's hooks. Registration wires the base, runs prepare() and subscribe(),
    // sets the head bar, then onInit and onChangeUI (at once when the view is built, else
    // when it is); removal drops every listener and reply listener of the mediator, after
    // onLeave.
    void onRegister() final;
    void onRemove() final;

    virtual void onInit();
    // The change hook: runs after onInit at registration and whenever the screen becomes
    // the active one, after the head bar was set as the screen's catalogue row says.
    virtual void onChangeUI() {}
    virtual void onLoad(GameAssetManager* localAsset, std::function<void()> onComplete);
    // The back action: to the back link, or to IndexScreen when there is none.
    virtual BaseScreen* onClose();

    bool IsRightResCode(int code);
    // Whether the player can pay `price` in currency `type` (1 diamonds, 2 coins); when not,
    // the matching dialog. Any other type: false, nothing shown.
    bool checkConsume(int type, int price);

    // Every listener off the view's signals; the list stays for its next show.
    void RemoveAllSignals();

    // The mediated screen; null once it is gone.
    BaseScreen* screen() const { return screenLife_.expired() ? nullptr : screen_; }

protected:
    // Runs first at registration, so on the first show before the view builds itself: what
    // the build reads is handed to the view here.
    virtual void prepare() {}
    // The one place a mediator subscribes.
    virtual void subscribe() {}
    // What a leaving screen must undo beyond its subscriptions (rarely anything).
    virtual void onLeave() {}

    // `fn` hears `signal` for as long as the mediator is registered; `fn` may be a member
    // function of the mediator.
    template <class... A, class F>
    void on(rt::Signal<A...>& signal, F fn) {
        connections() += signal.add(std::move(fn));
    }
    template <class... A, class C, class... P>
    void on(rt::Signal<A...>& signal, void (C::*fn)(P...)) {
        C* self = static_cast<C*>(this);
        connections() += signal.add([self, fn](A... a) { (self->*fn)(a...); });
    }
    template <class S, class F>
    void on(const std::shared_ptr<S>& signal, F fn) {
        if (signal) on(*signal, fn);
    }

    // The view, as BaseScreenMediatorOf knows it.
    virtual BaseScreen& mediated() const = 0;

    rt::Injector& injector_;
    GameAssetManager* assetManager;
    UIManager& uiManager;
    UserData* userData;
    ChangeBGMSignal* changeBGMSignal;
    SocketCloseSignal* socketCloseSignal;
    loadOverSignal* loadoverSignal;

private:
    void changeHook();

    BaseScreen* screen_ = nullptr;
    std::weak_ptr<const void> screenLife_;
    std::function<void()> onComplete_;
    rt::Connection initConn_;
};

}  // namespace game
