#pragma once
#include <string>

#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Logs in at the account server with the typed name and password (1_4, reply 1_6), or
// starts the store-channel login in builds that use one; a good reply opens the server choice.
class LoginScreenMediator : public BaseScreenMediatorOf<LoginScreen> {
public:
    static constexpr const char* kEmptyText = "账号密码不能为空。";

    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onLogin(const std::string& name, const std::string& password);
};

}  // namespace game
