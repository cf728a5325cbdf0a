#pragma once
#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Shows the stamina gift of the window the server clock's local hour falls in, on every
// showing and after a claim (38_7, the same request for both windows).
class StengthAwardScreenMediator : public BaseScreenMediatorOf<StengthAwardScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void refresh();
    void claim();
};

}  // namespace game
