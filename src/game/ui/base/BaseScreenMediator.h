#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/network/impl/RequestHelper.h"
#include "runtime/context/Mediator.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Injector;
}

namespace game {

class BaseScreen;
class ChangeBGMSignal;
class GameAssetManager;
class LoadingScreen;
class SocketCloseSignal;
class UIManager;
class UserData;
class loadOverSignal;

// Base of every screen's mediator, alive while its screen is on the stage: the screen's
// music, the group load with the loading pop-up, the back action, the request helper,
// result codes and the price check. Subclasses mediate their own view type through
// BaseScreenMediatorOf.
class BaseScreenMediator : public rt::Mediator {
public:
    static constexpr const char* kLoadFailText = "当前网络不稳定，请稍后重试。";

    explicit BaseScreenMediator(rt::Injector& injector);
    ~BaseScreenMediator() override;

    void onRegister() override;
    void onRemove() override;

    virtual void onInit();
    virtual void onChangeUI() {}
    virtual void onLoad(GameAssetManager* localAsset, std::function<void()> onComplete);
    // The back action: to the back link, or to IndexScreen when there is none.
    virtual BaseScreen* onClose();

    void SendServer(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                    bool modal = false, bool once = true);
    void SendAccount(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                     bool modal = false, bool once = true);
    void Send(const GNetPacketPtr& msg, const std::string& replyKey = {}, const MessageListener& listener = {},
              bool modal = false, bool once = true);
    void AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once = false);
    void RemoveMessageListenerFunc();
    bool IsRightResCode(int code);
    // Whether the player can pay `price` in currency `type` (1 diamonds, 2 coins); when not,
    // the matching dialog. Any other type: false, nothing shown.
    bool checkConsume(int type, int price);

    // Every listener off the view's signals; the list stays for its next show.
    void RemoveAllSignals();

    // The mediated screen; null once it is gone.
    BaseScreen* screen() const { return screenLife_.expired() ? nullptr : screen_; }

protected:
    // Called by BaseScreenMediatorOf with the exact view.
    void attach(BaseScreen& screen);

    rt::Injector& injector_;
    GameAssetManager* assetManager;
    UIManager& uiManager;
    UserData* userData;
    ChangeBGMSignal* changeBGMSignal;
    SocketCloseSignal* socketCloseSignal;
    loadOverSignal* loadoverSignal;

private:
    RequestHelper& request();
    BaseScreen* screen_ = nullptr;
    std::weak_ptr<const void> screenLife_;
    std::function<void()> onComplete_;
    std::unique_ptr<RequestHelper> request_;
    rt::Connection initConn_;
    rt::ConnectionBag signals_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
