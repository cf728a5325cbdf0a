#include "game/ui/Screen/login/LoginScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"

namespace game {

LoginScreen::LoginScreen() : BaseScreen(NAME) { loginSignal = creatSignal<std::string, std::string>(); }

void LoginScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_LoginScreen");
    okButton = find<FendraButton>("Btn_login");
    userName = find<FendraTextInput>("userName");
    userPassword = find<FendraTextInput>("userPassword");
    for (FendraTextInput* input : {userName, userPassword}) {
        if (!input) continue;
        // The layout lets 20 characters through, but six Chinese ones are already more than
        // the login message's field holds: typing stops at the field.
        input->setMaxBytes(int(AccountClientAndAccountLogin_Client2AccountLogin::kTextBytes));
        if (Config::usePlatform()) input->setVisible(false);
    }
    if (userPassword) userPassword->setDisplayAsPassword(true);
    onTap(okButton, [this] { pressLogin(); });
}

void LoginScreen::pressLogin() {
    loginSignal->dispatch(userName ? userName->text() : std::string(), userPassword ? userPassword->text() : std::string());
}

}  // namespace game
