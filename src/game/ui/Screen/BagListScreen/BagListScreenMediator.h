#pragma once
#include <cstdint>

#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Lists the bag in bag order on every show, opens boxes (37_1) and uses items (45_1), and
// lists it again after a successful reply, whose pushes have changed the stacks.
class BagListScreenMediator : public BaseScreenMediatorOf<BagListScreen> {
public:
    using BaseScreenMediatorOf<BagListScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void onUse(const BagListScreen::Stack& stack, std::int32_t count, std::int32_t type);
    void fill();
};

}  // namespace game
