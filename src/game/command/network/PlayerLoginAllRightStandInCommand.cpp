/*
 * Starts the idle battle, sets islogin and opens the first screens in a single pass, adding no
 * listeners and taking no keepAlive(), so it reports no fights to the server.
 */
#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/game/FirstScreens.h"
#include "game/manager/GameAssetManager.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    auto& in = injector();
    in.getInstance<AutoFight>().init(in.getInstance<UserData>(), in.getInstance<GameAssetManager>().csvManager(),
                                     in.getInstance<FightDamageSignal>(), in.getInstance<SkillResultManager>());
    // Set before the screens open, so code that runs while they open already sees a logged-in
    // player.
    in.getInstance<UserData>().islogin = true;
    FirstScreens::open(in);
    rt::log("start", "PlayerLoginAllRightSignal dispatched: idle battle started, logged in, first screens shown; its "
                     "server wiring is not part of this build yet");
}

}  // namespace game
