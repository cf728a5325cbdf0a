#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/context/Lifetime.h"
#include "runtime/controls/Control.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Loop;
class TweenManager;
}  // namespace rt

namespace game {

class GameAssetManager;
class ViewServices;

// Base of every screen, pop-up, dialog and message: a control that builds itself the
// first time it enters the stage (initialize), then runs its initFunction; signals made
// with creatSignal are emptied with the view. A disposed view takes its listeners with it.
class BaseUI : public rt::Control {
public:
    BaseUI();
    ~BaseUI() override;

    // The context's loop, tweens, pop-up layer and sounds: handed over by the screen
    // manager that shows the view, or those of the nearest view above it; null for a
    // view off any context (tests of lone views), which then does without.
    void setServices(const ViewServices* services) { services_ = services; }
    const ViewServices* services() const;
    rt::Loop* loop() const;
    rt::TweenManager* tweens() const;

    GameAssetManager* assetManager = nullptr;
    GameAssetManager* localAsset = nullptr;

    // Runs once right after the first initialisation, or at once when that is done.
    void setInitFunction(std::function<void()> fn);
    bool isInitialized() const { return initialized_; }
    bool isDisposed() const { return disposed_; }

    // Raised right after initialize() has finished (the "initialize" event).
    rt::Signal<>& initializeEvent() { return initializeEvent_; }

    template <class... A>
    std::shared_ptr<rt::Signal<A...>> creatSignal() {
        auto s = std::make_shared<rt::Signal<A...>>();
        std::weak_ptr<rt::Signal<A...>> w = s;
        signalList_.push_back([w] {
            if (auto p = w.lock()) p->removeAll();
        });
        return s;
    }
    // Every listener off every signal of the list.
    void clearSignalListeners();
    std::size_t numSignals() const { return signalList_.size(); }

    // A hook by which a view accepts values.
    virtual void setUINeedValue() {}
    // Empties every signal and drops the list; later calls do nothing.
    virtual void RemoveAllSignals();
    // Listeners, signals and children go; the view leaves its parent.
    virtual void dispose();
    // The view's life: delayed calls, timers and handlers it registers through it go when
    // it is disposed or destroyed (docs/screens.md).
    rt::Lifetime& life() { return life_; }

    // The back key is kept from the system while a view is on the stage; it runs nothing.
    std::function<void()> backKeyAction;

protected:
    // Builds the layout; subclasses call the base first.
    virtual void initialize() {}
    // What entering the stage does; the base initialises the view on its first entry.
    virtual void addedToStage();
    // The library's own entry handling: the first time, initialize and its event.
    void initializeOnce();
    // Listeners this view keeps (released on dispose).
    rt::ConnectionBag& listeners() { return listeners_; }

private:
    const ViewServices* services_ = nullptr;
    bool initialized_ = false;
    bool disposed_ = false;
    std::function<void()> initFunction_;
    rt::Signal<> initializeEvent_;
    rt::Connection initHandler_;
    rt::Connection addedConn_;
    std::vector<std::function<void()>> signalList_;
    rt::ConnectionBag listeners_;
    rt::Lifetime life_{"a view"};
};

}  // namespace game
