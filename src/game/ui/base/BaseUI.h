#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/context/Lifetime.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Button;
class Loop;
class MovieClip;
class TweenManager;
}  // namespace rt

namespace game {

class GameAssetManager;
class KiroSprite;
class UIManager;
class ViewServices;

// Base of every screen, pop-up, dialog and message: a control that builds itself the
// first time it enters the stage (initialize), then runs its initFunction; signals made
// with creatSignal are emptied with the view. A disposed view takes its listeners with it.
// Screens and pop-ups share one kit: buildLayout, find, onTap and close().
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
    // The clock of dialogs, warnings and toasts (ViewServices::steadyTweens).
    rt::TweenManager* steadyTweens() const;
    // The screen manager of the services (null without them).
    UIManager* screens() const;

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

    // Builds `symbol` of the layout library `library` (from the view's own group when it has
    // that library, else from the main asset manager; pop-ups use the shared "FirstLoad"
    // one), makes it the layout find() searches and returns it. A pop-up takes it as its
    // content and its size; a screen puts it into its content container. A library
    // neither has is one "Wrong" line and an empty sprite.
    KiroSprite& buildLayout(const std::string& library, const std::string& symbol);
    // A new sprite of `symbol` from the same libraries, not added anywhere (list rows, icons).
    std::shared_ptr<KiroSprite> layoutSprite(const std::string& library, const std::string& symbol) const;
    // The object of type T at a path of instance names below the layout last built, through
    // nested sprites, controls and sub-navigator pages ("screen/server/Btn_ok"); null when
    // missing or of another type, which the layout's library reports.
    template <class T = rt::DisplayObject>
    T* find(std::string_view path) const {
        rt::DisplayObject* found = objectAt(path);
        T* t = dynamic_cast<T*>(found);
        if (!t) reportMiss(path, found, typeid(T));
        return t;
    }
    // The sprite that frame `frame` of a layout clip shows; a frame of another kind (a
    // texture) is reported as a miss of the clip's frame, as find reports a path.
    KiroSprite* frameSprite(rt::MovieClip* clip, int frame) const;
    // The layout last built (null before).
    KiroSprite* layout() const { return layout_.get(); }
    // `fn` runs on each tap of the button, for as long as the view lives; no button, nothing.
    void onTap(rt::Button* button, std::function<void()> fn);
    // Leaves its parent, and with it the pop-up layer and its overlay; a kept pop-up stays
    // as it is for its next show. Pop-ups with more to do on the way out extend it.
    virtual void close();

    // A hook by which a view accepts values.
    virtual void setUINeedValue() {}
    // Empties every signal and drops the list; later calls do nothing.
    virtual void RemoveAllSignals();
    // Listeners, signals and children go; the view leaves its parent.
    virtual void dispose();
    // The view's life: delayed calls, timers and handlers it registers through it go when
    // it is disposed or destroyed (docs/screens.md).
    rt::Lifetime& life() { return life_; }
    // The view's session life: what it shows for one login session (its own pop-ups and
    // reveals, floating texts) is put up here (putUp), and the return to login ends it,
    // which takes each down with its clean-up; so does the view's disposal. A kept view's
    // state is not here: it keeps that for the next login.
    rt::Lifetime& sessionLife();
    // Shows `popUp` as this view's own pop-up for the session: centred, modal over the
    // overlay (`overlay`, else the default one). `onGone` runs once when it leaves the
    // pop-up layer, whether it closed itself, the view closed it, or the session ended.
    void showPopUp(const std::shared_ptr<BaseUI>& popUp, std::function<void()> onGone = nullptr,
                   rt::PopUpManager::OverlayFactory overlay = nullptr);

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
    // The name layout reports of this view go under (a screen: its class name; empty: the symbol).
    virtual std::string layoutOwner() const { return {}; }
    // Makes `layout` the one find() searches; the caller places it.
    KiroSprite& adoptLayout(std::shared_ptr<KiroSprite> layout);
    // What find() stands on: the object at the path below the layout (null: none), and the
    // layout's report of a miss.
    rt::DisplayObject* objectAt(std::string_view path) const;
    void reportMiss(std::string_view path, const rt::DisplayObject* found, const std::type_info& wanted) const;
    // The layout and the taps go (dispose does it as well).
    void releaseLayout();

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
    std::shared_ptr<KiroSprite> layout_;
    rt::ConnectionBag taps_;
    rt::Lifetime life_{"a view"};
    rt::Lifetime session_{"a view's session"};
    const ViewServices* sessionOf_ = nullptr;
    rt::Connection sessionEnd_;
};

}  // namespace game
