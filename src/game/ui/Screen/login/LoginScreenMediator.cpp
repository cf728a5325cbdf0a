#include "game/ui/Screen/login/LoginScreenMediator.h"

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SessionUi.h"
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
    : request_(networkRequestContext(injector)),
      requestUi_(injector.getInstance<RequestUi>()),
      ui_(injector.getInstance<SessionUi>()),
      userData_(injector.getInstance<UserData>()),
      loginFromPlatform_(injector.getInstance<LoginFromPlatformSignal>()) {}

void LoginScreenMediator::onRegister() {
    view().setInputsVisible(!Config::usePlatform());
    connections() += view().loginSignal.add([this](std::string name, std::string password) { onLogin(name, password); });
}

void LoginScreenMediator::onRemove() { request_.RemoveMessageListenerFunc(); }

void LoginScreenMediator::onLogin(const std::string& name, const std::string& password) {
    // From now on a failing account connection is shown to the player.
    userData_.isStartLogin = true;
    if (Config::usePlatform()) {
        loginFromPlatform_.dispatch(true);
        return;
    }
    if (StringUtils::IsNullOrEmpty(name) || StringUtils::IsNullOrEmpty(password)) {
        requestUi_.showMessage(kEmptyText, "basemessage");
        return;
    }
    request_.SendAccount(Login::SNew(name, password, Qudao::getID(Config::Channal())), LoginReply::SPacketKey(),
                         makeListener<LoginReply>([this](const LoginReply& m) { onLoginReply(m); }), true);
}

void LoginScreenMediator::onLoginReply(const LoginReply& msg) {
    if (!request_.IsRightResCode(msg.Res)) return;
    // The analytics account exists only on a phone.
    userData_.accountID = msg.AccountID;
    ui_.changeUI("SelectServerScreen");
}

}  // namespace game
