#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/TreasureListScreen/TreasureListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the treasure bag from the store on every show, composes a treasure from its
// fragments (25_3) and opens the refining screen of a row.
class TreasureListScreenMediator : public BaseScreenMediatorOf<TreasureListScreen> {
public:
    using BaseScreenMediatorOf<TreasureListScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void onTreasure(TreasureListScreen::TreasurePtr treasure, const std::string& button);
    void onCompose(std::int32_t treasureID);
};

}  // namespace game
