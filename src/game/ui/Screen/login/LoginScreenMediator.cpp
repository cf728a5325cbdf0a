/*
 * Handles a login press in one of two ways: platform builds dispatch a signal, other builds check
 * the typed texts and send them over the account session. An accepted reply stores the account ID
 * and then opens the server choice.
 */
#include "game/ui/Screen/login/LoginScreenMediator.h"

#include "game/command/game/LoginFromPlatformSignal.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/share/Qudao.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
}  // namespace

void LoginScreenMediator::subscribe() { on(view().loginSignal, &LoginScreenMediator::onLogin); }

void LoginScreenMediator::onLogin(const std::string& name, const std::string& password) {
    // From now on a failing account connection is shown to the player.
    if (userData) userData->isStartLogin = true;
    // Decided before the texts are looked at: platform builds hide both inputs, so the empty-text
    // check below would stop the login there.
    if (Config::usePlatform()) return injector_.getInstance<LoginFromPlatformSignal>().dispatch(true);
    if (StringUtils::IsNullOrEmpty(name) || StringUtils::IsNullOrEmpty(password)) {
        uiManager.ShowMessage(kEmptyText, UIManager::BASEMESSAGE);
        return;
    }
    const auto login = Login::SNew(name, password, Qudao::getID(Config::Channal()));
    request<LoginReply>(Session::Account, login, Wait::Modal, [this](const LoginReply& reply) {
        // On a refused code the login screen stays and no account ID is stored, so the player can
        // press again.
        if (!IsRightResCode(reply.Res)) return;
        // The analytics account exists only on a phone.
        if (userData) userData->setAccountID(reply.AccountID);
        uiManager.ChangeUI<SelectServerScreen>();
    });
}

}  // namespace game
