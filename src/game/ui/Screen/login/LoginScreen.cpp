#include "game/ui/Screen/login/LoginScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/shell/Config.h"
#include "runtime/log/Log.h"

namespace game {

LoginScreen::LoginScreen() : BaseScreen(NAME) { loginSignal = creatSignal<std::string, std::string>(); }

void LoginScreen::initialize() {
    BaseScreen::initialize();
    GameAssetManager* assets = localAsset ? localAsset : assetManager;
    KiroLibrary* library = assets ? assets->getKiro(kLayout) : nullptr;
    if (library) spr_ = library->buildSprite("spr_LoginScreen");
    if (!spr_) {
        rt::log("Wrong", "LoginScreen: layout \"login\" or its symbol spr_LoginScreen is missing", rt::kWrongPriority);
        return;
    }
    addContainChild(spr_);
    okButton = spr_->getButton("Btn_login");
    userName = spr_->getTextInput("userName");
    userPassword = spr_->getTextInput("userPassword");
    if (userPassword) userPassword->setDisplayAsPassword(true);
    // The layout's character limit lets 20 characters through, but six Chinese ones are
    // already more than the login message's field holds: typing stops at the field.
    for (FendraTextInput* input : {userName, userPassword})
        if (input) input->setMaxBytes(int(AccountClientAndAccountLogin_Client2AccountLogin::kTextBytes));
    if (Config::usePlatform()) {
        if (userName) userName->setVisible(false);
        if (userPassword) userPassword->setVisible(false);
    }
    if (okButton) listeners() += okButton->onTriggered().add([this] { pressLogin(); });
}

std::string LoginScreen::nameText() const { return userName ? userName->text() : name_; }

std::string LoginScreen::passwordText() const { return userPassword ? userPassword->text() : password_; }

void LoginScreen::setTexts(std::string name, std::string password) {
    if (userName) userName->setText(name);
    if (userPassword) userPassword->setText(password);
    name_ = std::move(name);
    password_ = std::move(password);
}

void LoginScreen::pressLogin() { loginSignal->dispatch(nameText(), passwordText()); }

}  // namespace game
