/*
 * Wires a screen to the game while it is on the stage. Registration subscribes to the view's
 * close, load and change signals, lets the subclass prepare and subscribe, and starts the screen's
 * work once the view is built. From then on the view's signals drive it: closing goes back a
 * screen, loading runs behind a modal pop-up, and a change sets the head bar again. Later use of
 * the screen goes through screen(), which turns null when the view is destroyed.
 */
#include "game/ui/base/BaseScreenMediator.h"

#include "game/command/audio/ChangeBGMSignal.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/command/system/loadOverSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "game/ui/base/BaseScreen.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

BaseScreenMediator::BaseScreenMediator(rt::Injector& injector)
    : RequestHelper([&injector] { return networkRequestContext(injector); }, "a screen mediator"),
      injector_(injector), assetManager(nullptr), uiManager(injector.getInstance<UIManager>()),
      userData(injector.tryGetInstance<UserData>()), changeBGMSignal(injector.tryGetInstance<ChangeBGMSignal>()),
      socketCloseSignal(injector.tryGetInstance<SocketCloseSignal>()),
      loadoverSignal(injector.tryGetInstance<loadOverSignal>()) {
    // Set in the body because assetManager is declared before uiManager: in the initializer list
    // it would be read through a reference not yet bound.
    assetManager = uiManager.assetManager();
}

BaseScreenMediator::~BaseScreenMediator() = default;

void BaseScreenMediator::onRegister() {
    BaseScreen& s = mediated();
    screen_ = &s;
    // Only watches the screen: screen() tests this before handing out the raw pointer, so the
    // mediator does not keep the view alive.
    screenLife_ = std::weak_ptr<const void>(s.weak_from_this());
    setOwnerName(s.className + "Mediator");
    on(s.closeSignal, [this] { onClose(); });
    on(s.startLoadSignal, [this](GameAssetManager* group, BaseScreen::Continuation next) { onLoad(group, std::move(next)); });
    on(s.changeUISignal, [this] { changeHook(); });
    prepare();
    subscribe();
    uiManager.applyHeadBar(s.className);
    // onInit and onChangeUI follow the build, which a first show waits for.
    auto started = [this] {
        onInit();
        onChangeUI();
    };
    // A view that is already built starts at once; a new one starts from its initialize event.
    if (s.isInitialized())
        started();
    else
        initConn_ = s.initializeEvent().add(started);
}

void BaseScreenMediator::changeHook() {
    // The head bar is set first, so an onChangeUI override can still alter it.
    if (screen()) uiManager.applyHeadBar(screen_->className);
    onChangeUI();
}

void BaseScreenMediator::onInit() {
    initConn_.disconnect();
    if (changeBGMSignal && screen()) changeBGMSignal->dispatch(screen_->className);
}

// The continuation waits in onComplete_ until the pop-up reports an end. Success runs it, while
// either kind of failure drops it.
void BaseScreenMediator::onLoad(GameAssetManager* localAsset, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    auto loading = uiManager.ShowPopScreen<LoadingScreen>(PopUpInstance::New, PopUpMode::Modal);
    // The end of the load is told to the game even when the screen has left meanwhile;
    // only the continuation and the back action belong to this mediator.
    loadOverSignal* over = loadoverSignal;
    UIManager* ui = &uiManager;
    loading->startLoading(
        localAsset,
        [over, next = life().bind([this] {
             // Moved out and cleared before the call, so a continuation that starts another load
             // can store its own without losing it here.
             auto next = std::move(onComplete_);
             onComplete_ = nullptr;
             if (next) next();
         }, "the end of a load")]() mutable {
            if (over) over->dispatch();
            next();
        },
        [over, ui, localAsset, in = &injector_, back = life().bind([this] {
             onComplete_ = nullptr;
             onClose();
         }, "a failed load"), stay = life().bind([this] { onComplete_ = nullptr; }, "a damaged load")]() mutable {
            if (over) over->dispatch();
            // Damaged data stays damaged: the dialog says so, and going back would only
            // hide the screen that cannot be built.
            if (localAsset && StartLoadCommand::reportDamaged(*in, *localAsset, "the screen group cannot be built"))
                return stay();
            ui->ShowMessage(kLoadFailText, UIManager::BASEMESSAGE);
            back();
        });
}

BaseScreen* BaseScreenMediator::onClose() {
    if (!screen()) return nullptr;
    const std::string target = screen_->previousScreen.empty() ? "IndexScreen" : screen_->previousScreen;
    return uiManager.ChangeUI(target);
}

bool BaseScreenMediator::IsRightResCode(int code) {
    if (code == 0) return true;
    uiManager.ShowMessage(RequestHelper::resultText(code), UIManager::BASEMESSAGE);
    return false;
}

bool BaseScreenMediator::checkConsume(int type, int price) {
    if (!userData) return false;
    if (type == 1) {
        // Compares only and takes nothing: with a price of 50, 50 diamonds pass and 49 bring up
        // the dialog.
        if (userData->findItemCount(UserData::kDiamondItem) >= price) return true;
        IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG);
        if (d) {
            d->headText("钻石不足");
            d->containText(StringUtils::Format("主人，本次所需消耗{0}钻石，确定前往充值？", price));
            // The handler holds the manager rather than the mediator, so a yes does not depend on
            // the screen still being there.
            UIManager* ui = &uiManager;
            d->yesFunction([ui] { ui->openRecharge(); });
        }
        return false;
    }
    if (type == 2) {
        if (userData->findItemCount(UserData::kCoinItem) >= price) return true;
        IBaseDialog* d = uiManager.ShowDialog(UIManager::PDIALOG);
        if (d) {
            d->headText("金币不足");
            d->containText("主人，当前金币不足!可以通过冒险和活动获得金币!");
        }
        return false;
    }
    return false;
}

void BaseScreenMediator::RemoveAllSignals() {
    if (screen()) screen_->clearSignalListeners();
}

void BaseScreenMediator::onRemove() {
    onLeave();
    leave();
    RemoveAllSignals();
    // Still connected when the screen leaves before its build; without this onInit could run for a
    // mediator already removed.
    initConn_.disconnect();
}

}  // namespace game
