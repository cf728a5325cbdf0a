#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraButton;
class FendraTextInput;

// The login screen: the name input "userName", the masked password input "userPassword"
// and "Btn_login" of "spr_LoginScreen" (layout library "login"). It only shows and raises
// loginSignal(name, password) on every press, the texts as typed.
class LoginScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "LoginScreen";
    static constexpr const char* kLayout = "login";

    LoginScreen();

    std::shared_ptr<rt::Signal<std::string, std::string>> loginSignal;
    FendraButton* okButton = nullptr;
    FendraTextInput* userName = nullptr;
    FendraTextInput* userPassword = nullptr;

    // What "Btn_login" does.
    void pressLogin();

protected:
    void initialize() override;
};

}  // namespace game
