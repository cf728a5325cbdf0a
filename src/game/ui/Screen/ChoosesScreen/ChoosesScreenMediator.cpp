#include "game/ui/Screen/ChoosesScreen/ChoosesScreenMediator.h"

#include <string>

#include "game/manager/UIManager.h"

namespace game {

void ChoosesScreenMediator::subscribe() {
    on(view().finishSignal, [this](bool confirmed) {
        // The close may end this mediator; the picker outlives it for the rest of the call.
        UIManager* ui = &uiManager;
        const std::string back = view().previousScreen.empty() ? "IndexScreen" : view().previousScreen;
        view().finish(confirmed, [ui, back] { ui->ChangeUI(back); });
    });
}

}  // namespace game
