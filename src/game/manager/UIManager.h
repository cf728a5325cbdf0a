#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/command/network/SessionUi.h"
#include "game/network/impl/RequestUi.h"
#include "game/ui/base/ScreenRegistration.h"
#include "game/ui/base/ListMessageData.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Injector;
class Loop;
class ScreenNavigator;
class ScreenSlidingStackTransitionManager;
class TweenManager;
}  // namespace rt

namespace game {

class BaseScreen;
class BaseUI;
class DropItemScreen;
class GameAssetManager;
class IBaseDialog;
struct DialogLabels;
class PlayEffectSoundSignal;
class UserData;
class ViewServices;

// Which pop-up screen ShowPopScreen shows: a new instance, or the one kept for the class.
enum class PopUpInstance { New, Cached };
// Whether it is modal: over an overlay that takes every touch outside it.
enum class PopUpMode { Modal, Modeless };

// The root of the game's interface: the background, the content navigator and the menu
// navigator, every screen of the catalogue it is given, screen changes behind the level
// gate, pop-up screens, dialogs, toasts, waiting and list messages (made by the
// catalogue's pop-up kit), and the reset to login.
class UIManager : public rt::Sprite, public RequestUi, public SessionUi {
public:
    static constexpr const char* YNDIALOG = "yndialog";
    static constexpr const char* PDIALOG = "pdialog";
    static constexpr const char* TEXTINTDIALOG = "textintdialog";
    static constexpr const char* FASTFIGHTDIALOG = "fastfightdialog";
    static constexpr const char* BASEMESSAGE = "basemessage";
    static constexpr const char* MODALMESSAGE = "modalmessage";
    static constexpr const char* STAYMESSAGE = "staymessage";
    static constexpr const char* kToastDelay = "UIManager.toast";
    static constexpr double kToastGapSec = 2;

    // The running client's screen manager (from its context), or null: a thin wrapper
    // over the injector, for code outside the context's reach.
    static UIManager* Instance();

    // The catalogue comes from the top of the game (ScreenRegistry::catalogue()); the
    // manager knows no screen of its own.
    explicit UIManager(rt::Injector& injector, ScreenCatalogue catalogue = {});
    ~UIManager() override;

    // A 100 by 100 black quad at alpha 0.5, stretched behind modal pop-ups.
    static rt::DisplayObjectPtr defaultOverlayFactory();

    void init(GameAssetManager* assetManager);
    bool allReady() const { return allReady_; }
    GameAssetManager* assetManager() const { return assetManager_; }

    // By screen id (its class name). Null when gated, unknown or before init.
    BaseScreen* ChangeUI(const std::string& className, bool overridePreviousScreen = true,
                         const std::string& extData = "");
    template <class T>
    T* ChangeUI(bool overridePreviousScreen = true, const std::string& extData = "") {
        return dynamic_cast<T*>(ChangeUI(std::string(T::NAME), overridePreviousScreen, extData));
    }

    // A new instance, or the one cached for the class, as a centred pop-up.
    template <class T>
    std::shared_ptr<T> ShowPopScreen(PopUpInstance instance, PopUpMode mode,
                                     rt::PopUpManager::OverlayFactory customOverlayFactory = nullptr) {
        std::shared_ptr<T> view = instance == PopUpInstance::New ? std::make_shared<T>() : cachedPopScreen<T>();
        preparePopUp(*view);
        popUps_.addPopUp(view, mode == PopUpMode::Modal, true, std::move(customOverlayFactory));
        return view;
    }
    // The instance kept for the class, made (not shown) on the first call: its signals
    // exist before it is ever shown, so a mediator subscribes to them in subscribe().
    template <class T>
    std::shared_ptr<T> cachedPopScreen() {
        auto& slot = popScreen[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

    void ShowDropItem(int itemID, int count);
    void closeDropItem();
    void setMainVisible(bool visible);
    // The catalogue's go-to-recharge route (the shop's recharge tab); nothing without one.
    void openRecharge();
    // The menu's head bar as the catalogue row of the screen wants it while it is active.
    void applyHeadBar(const std::string& screenId);
    BaseScreen* getMainActive() const;
    BaseScreen* getNavigatorActive() const;
    void reset() override;

    // Dialogs and messages.
    IBaseDialog* ShowDialog(const std::string& key, bool isModel = true);
    // A dialog whose buttons read `labels` (a yes-or-no that names its own answers).
    IBaseDialog* ShowDialog(const std::string& key, const DialogLabels& labels, bool isModel = true);
    // The message shown (null for a toast, which waits in its queue).
    BaseUI* ShowMessage(const std::string& text, const std::string& kind);
    void ShowListMessage();
    std::vector<ListMessageData> messageTxts;
    const std::vector<std::string>& bassMessageCooke() const { return toastQueue_; }

    rt::Signal<const ScreenRegistration&> mapSignal;
    rt::Signal<> loginSDK;
    rt::Signal<BaseScreen*> changeUISignal;
    std::map<std::string, std::shared_ptr<BaseScreen>> uiSingletonDic;
    std::map<std::type_index, std::shared_ptr<BaseUI>> popScreen;
    std::shared_ptr<DropItemScreen> dropItemScreen;

    rt::ScreenNavigator* navigator() const { return navigator_.get(); }
    rt::ScreenNavigator* mainNavigator() const { return main_.get(); }
    rt::PopUpManager& popUps() { return popUps_; }
    rt::Image* backGround() const { return backGround_.get(); }
    rt::Injector& injector() const { return injector_; }
    // The screens it was given, in registration order.
    const ScreenCatalogue& catalogue() const { return catalogue_; }
    const ViewServices& services() const { return services_; }
    // The effect signal pop-ups play their sounds with (null without one).
    PlayEffectSoundSignal* effectSignal() const;

    // The console's "changeUI": only screens whose class lives in a folder of their name.
    bool changeUIByConsole(const std::string& name);

    // RequestUi.
    Handle showBlocker() override;
    void removeBlocker(Handle blocker) override;
    Handle showModalMessage(const std::string& text) override;
    void moveOutModalMessage(Handle message) override;
    void showMessage(const std::string& text, const std::string& kind) override;
    // SessionUi.
    void changeUI(const std::string& screenId) override;
    void showPrompt(const std::string& head, const std::string& text, std::function<void()> onYes) override;

private:
    void preparePopUp(BaseUI& view);
    void registerScreen(const ScreenRegistration& row);
    void toastStep();
    void disposeLeaving(rt::ScreenNavigator& nav, rt::DisplayObjectPtr old);

    rt::Injector& injector_;
    ScreenCatalogue catalogue_;
    rt::PopUpManager& popUps_;
    rt::TweenManager& tweens_;
    const ViewServices& services_;
    UserData* userData_;
    GameAssetManager* assetManager_ = nullptr;
    bool allReady_ = false;
    std::shared_ptr<rt::ScreenNavigator> navigator_, main_;
    std::unique_ptr<rt::ScreenSlidingStackTransitionManager> mainTransitionManager_;
    std::shared_ptr<rt::Image> backGround_;
    std::map<std::string, bool> rebuilt_;  // screen id -> built anew on each show
    std::map<std::string, bool> consoleNames_;
    std::map<std::string, bool> consoleOnly_;  // shown through the console's "changeUI" alone
    bool viaConsole_ = false;
    std::vector<std::string> toastQueue_;
    std::map<Handle, std::weak_ptr<rt::DisplayObject>> handles_;
    Handle nextHandle_ = 0;
    rt::ConnectionBag connections_;
};

}  // namespace game
