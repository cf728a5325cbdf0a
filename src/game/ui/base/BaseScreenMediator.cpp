#include "game/ui/base/BaseScreenMediator.h"

#include "game/command/audio/ChangeBGMSignal.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/system/loadOverSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/base/BaseScreen.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

BaseScreenMediator::BaseScreenMediator(rt::Injector& injector)
    : injector_(injector), assetManager(nullptr), uiManager(injector.getInstance<UIManager>()),
      userData(injector.tryGetInstance<UserData>()), changeBGMSignal(injector.tryGetInstance<ChangeBGMSignal>()),
      socketCloseSignal(injector.tryGetInstance<SocketCloseSignal>()),
      loadoverSignal(injector.tryGetInstance<loadOverSignal>()) {
    assetManager = uiManager.assetManager();
}

BaseScreenMediator::~BaseScreenMediator() { *alive_ = false; }

void BaseScreenMediator::attach(BaseScreen& screen) {
    screen_ = &screen;
    screenLife_ = std::weak_ptr<const void>(screen.weak_from_this());
}

void BaseScreenMediator::onRegister() {
    if (!screen()) return;
    if (screen_->isInitialized())
        onInit();
    else
        initConn_ = screen_->initializeEvent().add([this] { onInit(); });
    signals_ += screen_->closeSignal->add([this] { onClose(); });
    signals_ += screen_->startLoadSignal->add(
        [this](GameAssetManager* group, BaseScreen::Continuation next) { onLoad(group, std::move(next)); });
    signals_ += screen_->changeUISignal->add([this] { onChangeUI(); });
    onChangeUI();
}

void BaseScreenMediator::onInit() {
    initConn_.disconnect();
    if (changeBGMSignal && screen()) changeBGMSignal->dispatch(screen_->className);
}

void BaseScreenMediator::onLoad(GameAssetManager* localAsset, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    auto loading = uiManager.ShowPopScreen<LoadingScreen>(true);
    // The end of the load is told to the game even when the screen has left meanwhile;
    // only the continuation and the back action belong to this mediator.
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] { auto a = alive.lock(); return a && *a; };
    loadOverSignal* over = loadoverSignal;
    UIManager* ui = &uiManager;
    loading->startLoading(
        localAsset,
        [this, live, over] {
            if (over) over->dispatch();
            if (!live()) return;
            auto next = std::move(onComplete_);
            onComplete_ = nullptr;
            if (next) next();
        },
        [this, live, over, ui] {
            if (over) over->dispatch();
            ui->ShowMessage(kLoadFailText, UIManager::BASEMESSAGE);
            if (!live()) return;
            onComplete_ = nullptr;
            onClose();
        });
}

BaseScreen* BaseScreenMediator::onClose() {
    if (!screen()) return nullptr;
    const std::string target = screen_->previousScreen.empty() ? "IndexScreen" : screen_->previousScreen;
    return uiManager.ChangeUI(target);
}

RequestHelper& BaseScreenMediator::request() {
    if (!request_) request_ = std::make_unique<RequestHelper>(networkRequestContext(injector_));
    return *request_;
}

void BaseScreenMediator::SendServer(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                                    bool modal, bool once) {
    request().SendServer(std::move(msg), replyKey, listener, modal, once);
}
void BaseScreenMediator::SendAccount(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                                     bool modal, bool once) {
    request().SendAccount(std::move(msg), replyKey, listener, modal, once);
}
void BaseScreenMediator::Send(const GNetPacketPtr& msg, const std::string& replyKey, const MessageListener& listener,
                              bool modal, bool once) {
    request().Send(msg, replyKey, listener, modal, once);
}
void BaseScreenMediator::AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once) {
    request().AddMessageListenerFunc(key, listener, once);
}
void BaseScreenMediator::RemoveMessageListenerFunc() {
    if (request_) request_->RemoveMessageListenerFunc();
}

bool BaseScreenMediator::IsRightResCode(int code) {
    if (code == 0) return true;
    uiManager.ShowMessage(RequestHelper::resultText(code), UIManager::BASEMESSAGE);
    return false;
}

bool BaseScreenMediator::checkConsume(int type, int price) {
    if (!userData) return false;
    if (type == 1) {
        if (userData->findItemCount(UserData::kDiamondItem) >= price) return true;
        IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG);
        if (d) {
            d->headText("钻石不足");
            d->containText(StringUtils::Format("主人，本次所需消耗{0}钻石，确定前往充值？", price));
            UIManager* ui = &uiManager;
            d->yesFunction([ui] {
                if (auto* shop = ui->ChangeUI<ShopScreen>()) shop->setInitFunction([shop] { shop->showScreen("Btn_chongzhi"); });
            });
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
    signals_.clear();
    RemoveAllSignals();
    initConn_.disconnect();
    *alive_ = false;
}

}  // namespace game
