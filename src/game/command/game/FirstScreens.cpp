/*
 * Changes the screen twice in a row after a login: first to the menu screen, whose layer is then
 * hidden, and then to the screen the player really starts on.
 */
#include "game/command/game/FirstScreens.h"

#include "game/command/network/SessionUi.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "runtime/context/Injector.h"

namespace game {

void FirstScreens::open(rt::Injector& in) {
    auto* screens = in.tryGetInstance<SessionUi>();
    auto* user = in.tryGetInstance<UserData>();
    if (!screens || !user) return;
    screens->changeUI(MenuScreen::NAME);
    if (auto* ui = in.tryGetInstance<UIManager>()) ui->setMainVisible(false);
    // A missing avatar record counts as having no first hero, so it also leads to the hero choice.
    const bool noFirstHero = !user->AvatarInfo || user->AvatarInfo->dwFirstHeroID == 0;
    screens->changeUI(noFirstHero ? CreatHeroScreen::NAME : GongGaoScreen::NAME);
}

}  // namespace game
