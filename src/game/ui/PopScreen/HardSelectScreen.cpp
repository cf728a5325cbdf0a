/*
 * Connects four difficulty buttons to a callback and locks them by level; setData works on the
 * buttons that initialize found, so it has to run afterwards.
 */
#include "game/ui/PopScreen/HardSelectScreen.h"

#include <string>

#include "game/components/FendraButton.h"
#include "game/ui/base/FirstLoadLayout.h"

namespace game {

void HardSelectScreen::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, "spr_hardSelect");
    onTap(find<FendraButton>("btn_Close"), [this] { close(); });
    for (int d = 1; d <= 4; ++d) {
        // Names and callback values count from 1, the array from 0: "btn_3" is kept in buttons_[2]
        // and calls _fun(3).
        buttons_[std::size_t(d - 1)] = find<FendraButton>("btn_" + std::to_string(d));
        onTap(buttons_[std::size_t(d - 1)], [this, d] {
            if (_fun) _fun(d);
            close();
        });
    }
}

FendraButton* HardSelectScreen::button(int difficulty) const {
    return difficulty >= 1 && difficulty <= 4 ? buttons_[std::size_t(difficulty - 1)] : nullptr;
}

void HardSelectScreen::setData(std::int32_t level) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        FendraButton* b = buttons_[i];
        if (!b) continue;
        // At level 45 the buttons for 20 and 40 are open, while those for 60 and 80 are disabled
        // and show their level.
        const bool open = level >= kUnlock[i];
        b->setEnabled(open);
        b->setLabel(open ? std::string() : std::to_string(kUnlock[i]) + "级开放");
    }
}

}  // namespace game
