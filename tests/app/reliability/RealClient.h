#pragma once
// The real client of the development tree against the login road's scripted peers, up to
// the login button pressed.
#include "BuildPaths.h"
#include "app/login/LoginHarness.h"
#include "game/components/FendraTextInput.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"

namespace reliability {

class RealClient : public logintest::LoginHarness {
protected:
    RealClient() : LoginHarness(DEFAULT_APP_DIR) {}
    game::LoginScreen* login() { return active<game::LoginScreen>(); }
    game::SelectServerScreen* select() { return active<game::SelectServerScreen>(); }
    // Starts the client and presses the login button with a name and password typed.
    void pressLogin() {
        startReal();
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == 1; }));
        ASSERT_TRUE(within(2000, [&] { return login() && login()->isInitialized(); }));
        login()->userName->setText("player");
        login()->userPassword->setText("pw");
        login()->pressLogin();
    }
};

}  // namespace reliability
