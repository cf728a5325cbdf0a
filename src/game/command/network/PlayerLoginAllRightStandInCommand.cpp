#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/network/SessionUi.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    injector().getInstance<UserData>().islogin = true;
    auto& ui = injector().getInstance<SessionUi>();
    ui.changeUI(MenuScreen::NAME);
    ui.changeUI(IndexScreen::NAME);
    rt::log("start", "PlayerLoginAllRightSignal dispatched: logged in, home screen shown under the main menu; the "
                     "idle battle, the first-hero choice and the notice are not part of this build yet");
}

}  // namespace game
