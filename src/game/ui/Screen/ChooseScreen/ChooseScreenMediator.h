#pragma once
#include <string>

#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Drops the rows of pieces and treasures eaten meanwhile on every show, and opens the
// refining and strengthening screens from the row of the served slot.
class ChooseScreenMediator : public BaseScreenMediatorOf<ChooseScreen> {
public:
    using BaseScreenMediatorOf<ChooseScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void onPress(const PickerRow& row, const std::string& button);
};

}  // namespace game
