#include "game/ui/Screen/login/LoginScreenMediator.h"

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/share/Qudao.h"
#include "game/shell/Config.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
}  // namespace

LoginScreenMediator::LoginScreenMediator(rt::Injector& injector)
    : BaseScreenMediatorOf<LoginScreen>(injector), loginFromPlatform_(injector.getInstance<LoginFromPlatformSignal>()) {}

void LoginScreenMediator::onRegister() {
    BaseScreenMediatorOf<LoginScreen>::onRegister();
    connections() += view().loginSignal->add([this](std::string name, std::string password) { onLogin(name, password); });
}

void LoginScreenMediator::onRemove() {
    RemoveMessageListenerFunc();
    BaseScreenMediatorOf<LoginScreen>::onRemove();
}

void LoginScreenMediator::onLogin(const std::string& name, const std::string& password) {
    // From now on a failing account connection is shown to the player.
    if (userData) userData->isStartLogin = true;
    if (Config::usePlatform()) {
        loginFromPlatform_.dispatch(true);
        return;
    }
    if (StringUtils::IsNullOrEmpty(name) || StringUtils::IsNullOrEmpty(password)) {
        uiManager.ShowMessage(kEmptyText, UIManager::BASEMESSAGE);
        return;
    }
    SendAccount(Login::SNew(name, password, Qudao::getID(Config::Channal())), LoginReply::SPacketKey(),
                makeListener<LoginReply>([this](const LoginReply& m) { onLoginReply(m); }), true);
}

void LoginScreenMediator::onLoginReply(const LoginReply& msg) {
    if (!IsRightResCode(msg.Res)) return;
    // The analytics account exists only on a phone.
    if (userData) userData->setAccountID(msg.AccountID);
    uiManager.ChangeUI("SelectServerScreen");
}

}  // namespace game
