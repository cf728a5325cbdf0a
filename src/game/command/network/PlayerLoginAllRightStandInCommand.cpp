#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/network/SessionUi.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    injector().getInstance<UserData>().islogin = true;
    injector().getInstance<SessionUi>().changeUI(MenuScreen::NAME);
    rt::log("start", "PlayerLoginAllRightSignal dispatched: logged in, main menu shown; the idle battle and the "
                     "screens after it are not part of this build yet");
}

}  // namespace game
