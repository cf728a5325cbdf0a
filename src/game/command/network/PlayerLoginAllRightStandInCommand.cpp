#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/game/FirstScreens.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    injector().getInstance<UserData>().islogin = true;
    FirstScreens::open(injector());
    rt::log("start", "PlayerLoginAllRightSignal dispatched: logged in, first screens shown; the idle battle is not "
                     "part of this build yet");
}

}  // namespace game
