#include "game/command/network/PlayerLoginAllRightStandInCommand.h"

#include "game/command/network/SessionUi.h"
#include "game/manager/GameAssetManager.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

void PlayerLoginAllRightStandInCommand::execute() {
    auto& in = injector();
    in.getInstance<AutoFight>().init(in.getInstance<UserData>(), in.getInstance<GameAssetManager>().csvManager(),
                                     in.getInstance<FightDamageSignal>(), in.getInstance<SkillResultManager>());
    in.getInstance<UserData>().islogin = true;
    auto& ui = in.getInstance<SessionUi>();
    ui.changeUI(MenuScreen::NAME);
    ui.changeUI(IndexScreen::NAME);
    rt::log("start", "PlayerLoginAllRightSignal dispatched: idle battle started, logged in, home screen shown under "
                     "the main menu; its server wiring, the first-hero choice and the notice are not part of this "
                     "build yet");
}

}  // namespace game
