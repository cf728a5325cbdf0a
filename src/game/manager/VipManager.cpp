#include "game/manager/VipManager.h"

#include <cstdint>

namespace game {

std::int32_t VipManager::level() const {
    // Before the account record arrived the player counts as VIP 1 too.
    if (!userData_.AccountInfo) return 1;
    auto& lv = userData_.AccountInfo->dwVIPLevel;
    if (lv == 0) lv = 1;
    return lv;
}

const Vip* VipManager::getVip() const { return csv_.getAppointData<Vip>("VipLv", level()); }

const Vip* VipManager::getNextVip() const {
    std::int32_t lv = level();
    if (lv == INT32_MAX) return nullptr;
    return csv_.getAppointData<Vip>("VipLv", lv + 1);
}

}  // namespace game
