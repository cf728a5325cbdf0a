// The channel and platform tables: exact, case-sensitive lookups and the switches.
#include <gtest/gtest.h>

#include "game/share/InitSDK.h"
#include "game/share/Qudao.h"

using game::InitSDK;
using game::Qudao;

TEST(ChannelTables, ChannelIdsMatchExactlyAndEverythingElseIsZero) {
    const struct {
        const char* channel;
        int id;
    } cases[] = {
        {"channal_yidongMM", 15}, {"channal_yidongmm", 0}, {"Harvell", 0},     {"", 0},
        {"Channal_uc", 0},        {"channal_UC", 0},       {"channal_uc", 7},  {"oppo", 26},
        {"channal_dangle", 2},    {"channal_kuaiyong", 20}, {"91anzuo", 21},   {"dodazavaz", 32},
        {"channal_uc ", 0},       {"harvell", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Qudao::getID(c.channel), c.id) << '"' << c.channel << '"';
}

TEST(ChannelTables, PlatformIdsMatchExactlyAndEverythingElseIsZero) {
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"ckuaiyong", 20}, {"harvell", 0}, {"coppo", 5},      {"c91", 1},   {"c360", 2},     {"zur", 3},
        {"cxiaomi", 4},    {"cdangjoy", 6}, {"cpp", 30},      {"ccorvane", 31}, {"dodazavaz", 32},
        {"Harvell", 0},    {"ZUR", 0},      {"", 0},          {"oppo", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(InitSDK::getID(c.name), c.id) << '"' << c.name << '"';
}

TEST(ChannelTables, EverySwitchAnswersTheSameForEveryChannel) {
    for (const char* channel : {"channal_uc", "channal_360", "Harvell", "", "oppo"}) {
        EXPECT_TRUE(Qudao::ifCouldPay(channel)) << channel;
        EXPECT_FALSE(Qudao::isTurntable(channel)) << channel;
        EXPECT_FALSE(Qudao::ifShouChong(channel)) << channel;
        EXPECT_FALSE(Qudao::ifShouBanDuiHuan(channel)) << channel;
    }
}
