#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class StorehouseData;

// Fills the kept dungeon records once (44_1) and draws them on every show; a dungeon
// without a difficulty asks for one (44_3) before its map opens, the others open it at once.
class SpecialPveScreenMediator : public BaseScreenMediatorOf<SpecialPveScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // Opens the dungeon's checkpoint map, returning to the list.
    static void openMap(UIManager& ui, const std::shared_ptr<StorehouseData>& data);

private:
    void subscribe() override;
    void draw();
    void onTz(const std::shared_ptr<StorehouseData>& data);
    void choose(std::int32_t difficulty);

    std::shared_ptr<StorehouseData> choosing_;
};

}  // namespace game
