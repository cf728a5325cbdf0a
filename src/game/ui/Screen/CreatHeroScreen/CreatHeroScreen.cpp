/*
 * Builds the first-hero screen and sends the instance name of the pressed button out through one
 * signal.
 */
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"

#include "game/components/FendraButton.h"

namespace game {

CreatHeroScreen::CreatHeroScreen() : BaseScreen(NAME, "LoginScreen") { creatPlayerSignal = creatSignal<std::string>(); }

void CreatHeroScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& sprite = buildLayout(kLayout, "spr_creatHeroScreen");
    sprite.forEach<FendraButton>([this](FendraButton& button) {
        // The handler keeps its own copy of the name.
        onTap(&button, [this, name = button.name()] { creatPlayerSignal->dispatch(name); });
    });
}

}  // namespace game
