#pragma once
#include <string>

#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the head bar from the player records, turns the menu's buttons into screen
// changes and pop-ups, and sends the gift code entered in the player pop-up (38_20).
class MenuScreenMediator : public BaseScreenMediatorOf<MenuScreen> {
public:
    using BaseScreenMediatorOf<MenuScreen>::BaseScreenMediatorOf;

    void onInit() override;
    // What a tap on the menu button `name` does.
    void onButton(const std::string& name);
    void sendGiftCode(const std::string& code);
    // The head bar's values from the player store and the Levelup table.
    static MenuScreen::Head headOf(const UserData& user);

private:
    void subscribe() override;
    void refresh();
};

}  // namespace game
