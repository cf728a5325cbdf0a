/*
 * Answers one button of the guild screen with a toast and lets other names pass without effect.
 */
#include "game/ui/Screen/GuildScreen/GuildScreenMediator.h"

#include "game/manager/UIManager.h"

namespace game {

void GuildScreenMediator::subscribe() { on(view().btnSignal, &GuildScreenMediator::onButton); }

void GuildScreenMediator::onButton(const std::string& name) {
    if (name == "btn_ghzb") uiManager.ShowMessage(kNotOpen, UIManager::BASEMESSAGE);
}

}  // namespace game
