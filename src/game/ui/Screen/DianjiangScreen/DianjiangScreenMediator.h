#pragma once
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Draws (35_1 with the count) after the bag check and the price check, a free single draw
// without the price check; on success refreshes the pop-up and the shop and reveals the
// heroes the pushes before the reply brought. A draw without a row repeats the last one.
// Closing removes the pop-up and changes no screen.
class DianjiangScreenMediator : public BaseScreenMediatorOf<DianjiangScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    BaseScreen* onClose() override;

    static constexpr const char* kBagFull = "英雄背包已满，请先清理英雄背包";

private:
    void subscribe() override;
    void onDraw(const Mall* row, std::int32_t count, bool free);
    const Mall* last_ = nullptr;  // the draw row last used
};

}  // namespace game
