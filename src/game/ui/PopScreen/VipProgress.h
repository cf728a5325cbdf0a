#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

class Vip;

// What the VIP pop-up shows of the way to the next level: the text of "label_money" and
// the fill of "bar". Without a next row the player is at the top.
struct VipProgress {
    static constexpr const char* kPattern = "再充值{0}元，可享受vip-{1}特权";
    static constexpr const char* kTopText = "尊贵的主人，你已经是最高级的VIP会员了。";
    std::string text;
    double bar = 1;

    static VipProgress of(std::int32_t vipLevel, std::int32_t totalConsumption, const Vip* next);
};

// The auto-smelt mask of four check boxes: bit k is check box k.
std::int32_t smeltMask(const std::array<bool, 4>& checked);
std::array<bool, 4> smeltChecks(std::int32_t mask);

}  // namespace game
