#pragma once
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class IBaseDialog;

// The notice's close leads to the home screen through the close steps (the offline
// summary, the menu layer, the home screen, the guide decision on its first build).
class GongGaoScreenMediator : public BaseScreenMediatorOf<GongGaoScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

    IBaseDialog* dialog = nullptr;  // the summary shown by the close, if any

private:
    BaseScreen* onClose() override;
};

}  // namespace game
