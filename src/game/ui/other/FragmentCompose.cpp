/*
 * Decides whether an exchange is sent at once or only after the player confirms the shortfall in a
 * yes/no dialog.
 */
#include "game/ui/other/FragmentCompose.h"

#include "game/manager/UIManager.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"

namespace game {

void FragmentCompose::ask(UIManager& ui, rt::Lifetime& owner, std::int32_t shortfall, std::function<void()> send) {
    if (shortfall <= 0) {
        send();
        return;
    }
    IBaseDialog* d = ui.ShowDialog(UIManager::YNDIALOG);
    // Without a dialog there is nobody to confirm, so nothing is sent.
    if (!d) return;
    d->headText(kTitle);
    d->containText(StringUtils::Format(kAsk, shortfall));
    d->yesFunction(owner.bind(std::move(send), "the fragment exchange"));
}

}  // namespace game
