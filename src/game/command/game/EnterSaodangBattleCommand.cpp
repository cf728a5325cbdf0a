/*
 * Stores a sweep's arguments, then either turns a full bag away through the callback or asks for a
 * might check with no continuation.
 */
#include "game/command/game/EnterSaodangBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterSaodangBattleCommand::execute(std::function<void(bool)> callback, const Map& map, std::int32_t count) {
    callback_ = std::move(callback);
    // Only the address is kept, not a copy.
    sweptMap_ = &map;
    count_ = count;
    if (userData.ifBagFull()) {
        if (callback_) callback_(false);
        return;
    }
    mightCheck(kRoomCheckpoint, nullptr);
}

}  // namespace game
