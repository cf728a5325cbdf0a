/*
 * Turns VIP spending into the pop-up's text and bar fill, and packs four check boxes into a bit
 * mask and back.
 */
#include "game/ui/PopScreen/VipProgress.h"

#include "game/model/csvData/Vip.h"
#include "game/utils/Format.h"

namespace game {

VipProgress VipProgress::of(std::int32_t vipLevel, std::int32_t total, const Vip* next) {
    if (!next) return {kTopText, 1};
    // With RMBNumber 1000 and total 250 the shortfall is 750 / 10 = 75 and the bar 250 / 1000 =
    // 0.25; a RMBNumber of 0 skips the division.
    const double shortfall = double(next->RMBNumber() - total) / 10;
    const double bar = next->RMBNumber() > 0 ? double(total) / next->RMBNumber() : 1;
    return {Format(kPattern, shortfall, vipLevel + 1), bar};
}

// Read from check box 3 down to 0 as the base-2 digits, most significant first.
std::int32_t smeltMask(const std::array<bool, 4>& checked) {
    std::int32_t mask = 0;
    for (int k = 3; k >= 0; --k) mask = mask * 2 + (checked[std::size_t(k)] ? 1 : 0);
    return mask;
}

std::array<bool, 4> smeltChecks(std::int32_t mask) {
    std::array<bool, 4> out{};
    for (int k = 0; k < 4; ++k) out[std::size_t(k)] = (mask >> k) & 1;
    return out;
}

}  // namespace game
