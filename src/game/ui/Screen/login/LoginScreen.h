#pragma once
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/signal/Signal.h"

namespace game {

// The login screen: a name input, a masked password input and "Btn_login". It only shows
// and raises loginSignal(name, password) on every press, the texts as typed.
// The layout ("spr_LoginScreen" of the "login" library) fills the inputs; until the layout
// controls exist the texts are held here.
class LoginScreen : public rt::Sprite {
public:
    static constexpr const char* kAssetGroup = "LoginScreen";

    rt::Signal<std::string, std::string> loginSignal;

    void setUserName(std::string text) { userName_ = std::move(text); }
    void setUserPassword(std::string text) { userPassword_ = std::move(text); }
    const std::string& userName() const { return userName_; }
    // Store-channel builds log in without them.
    void setInputsVisible(bool visible) { inputsVisible_ = visible; }
    bool inputsVisible() const { return inputsVisible_; }

    // "Btn_login".
    void pressLogin() { loginSignal.dispatch(userName_, userPassword_); }

private:
    std::string userName_;
    std::string userPassword_;
    bool inputsVisible_ = true;
};

}  // namespace game
