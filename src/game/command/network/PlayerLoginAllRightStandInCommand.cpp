#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/network/SessionUi.h"
#include "game/manager/GameAssetManager.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    auto& in = injector();
    in.getInstance<AutoFight>().init(in.getInstance<UserData>(), in.getInstance<GameAssetManager>().csvManager(),
                                     in.getInstance<FightDamageSignal>(), in.getInstance<SkillResultManager>());
    in.getInstance<UserData>().islogin = true;
    injector().getInstance<SessionUi>().changeUI(MenuScreen::NAME);
    rt::log("start", "PlayerLoginAllRightSignal dispatched: idle battle started, logged in, main menu shown; its "
                     "server wiring and the screens after it are not part of this build yet");
}

}  // namespace game
