/*
 * Gives the buttons of the guild sprite one shared signal that carries the tapped button's name,
 * leaving the answer to the mediator.
 */
#include "game/ui/Screen/GuildScreen/GuildScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/KiroSprite.h"

namespace game {

GuildScreen::GuildScreen() : BaseScreen(NAME) { btnSignal = creatSignal<std::string>(); }

void GuildScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_GuildScreen").forEach<FendraButton>([this](FendraButton& b) {
        const std::string name = b.name();
        onTap(&b, [this, name] { btnSignal->dispatch(name); });
    });
}

}  // namespace game
