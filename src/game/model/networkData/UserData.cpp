#include "game/model/networkData/UserData.h"

namespace game {

void UserData::reset() {
    // The player's item, hero, equipment, treasure and other lists join here with the
    // player-state sync; the ids, the account records and the login flags stay by design.
}

void UserData::setNetMessageCount(std::int32_t n) {
    netMessageCount_ = n < 0 ? 0 : n;
    if (netMessageCount_ == 0) noNetMessageSignal.dispatch();
}

}  // namespace game
