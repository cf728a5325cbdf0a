#pragma once
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Refines by 25_7 with the chosen materials (an empty list too: the server decides), and
// chooses them through the multi-select picker, which edits the list in place.
class TreasureAdvancedScreenMediator : public BaseScreenMediatorOf<TreasureAdvancedScreen> {
public:
    using BaseScreenMediatorOf<TreasureAdvancedScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onAdvanced();
    void onAdd();
};

}  // namespace game
