// The channel and platform tables: exact, case-sensitive lookups and the switches.
#include <gtest/gtest.h>

#include "game/share/InitSDK.h"
#include "game/share/Qudao.h"

using game::InitSDK;
using game::Qudao;

// Lookups neither fold case nor trim: "channal_UC" and "channal_uc " with a trailing space both
// give 0. Since "Harvell" itself has the id 0, that result alone cannot tell it from an unknown
// channel.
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
    // Quotes around the name make a trailing space or an empty name visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(Qudao::getID(c.channel), c.id) << '"' << c.channel << '"';
}

// Each public channel constant is its channel string and maps to its id.
TEST(ChannelTables, EachChannelConstantIsItsStringWithItsId) {
    // The ids are not a running count: 1 and 3 belong to no constant here. Going from id to list
    // position would therefore pick the wrong channel.
    const struct {
        const char* constant;
        const char* channel;
        int id;
    } cases[] = {
        {Qudao::Harvell, "Harvell", 0},
        {Qudao::Dangle, "channal_dangle", 2},
        {Qudao::C91IOS, "channal_91ios", 4},
        {Qudao::C360, "channal_360", 5},
        {Qudao::Wdj, "channal_wdj", 6},
        {Qudao::UC, "channal_uc", 7},
        {Qudao::XiaoMI, "channal_xiaomi", 8},
        {Qudao::WeiWei, "channal_weiwei", 9},
        {Qudao::JingLi, "channal_jingli", 10},
        {Qudao::AppStore, "channal_appstore", 11},
        {Qudao::LianXiang, "channal_lianxiang", 12},
        {Qudao::TianYi, "channal_tianyi", 13},
        {Qudao::TongBuTui, "channal_tongbutui", 14},
        {Qudao::YiDongMM, "channal_yidongMM", 15},
        {Qudao::WooShop, "channal_wooshop", 16},
        {Qudao::YiDongJiDi, "channal_yidongjidi", 17},
        {Qudao::AiYouXi, "channal_aiyouxi", 18},
        {Qudao::C91DianJin, "channal_91dianjin", 19},
        {Qudao::KuaiYong, "channal_kuaiyong", 20},
        {Qudao::C91AnZuo, "91anzuo", 21},
        {Qudao::Itool, "itool", 22},
        {Qudao::DuoKu, "duoku", 23},
        {Qudao::AnYuWei, "anyuweizhifu", 24},
        {Qudao::SanWangLianHe, "sanwanglianhe", 25},
        {Qudao::OPPO, "oppo", 26},
        {Qudao::YingYongBao, "yingyongbao", 27},
        {Qudao::YingYongHui, "yingyonghui", 28},
        {Qudao::AnZhi, "anzhi", 29},
        {Qudao::Cpp, "cpp", 30},
        {Qudao::CCorvane, "ccorvane", 31},
        {Qudao::DOdazavaZ, "dodazavaz", 32},
    };
    for (const auto& c : cases) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(c.constant, c.channel);
        EXPECT_EQ(Qudao::getID(c.constant), c.id) << c.channel;
    }
}

// These ids form a numbering of their own, although some agree with the channel ids. "coppo" is 5
// here while channel "oppo" is 26, and channel id 5 is "channal_360", so the two must not be
// mixed. As above, "harvell" shares 0 with unknown names.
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

// The answers do not depend on the channel, not even for an empty name: paying is on and the other
// three are off. A switch that starts to differ by channel needs its own cases here.
TEST(ChannelTables, EverySwitchAnswersTheSameForEveryChannel) {
    for (const char* channel : {"channal_uc", "channal_360", "Harvell", "", "oppo"}) {
        EXPECT_TRUE(Qudao::ifCouldPay(channel)) << channel;
        EXPECT_FALSE(Qudao::isTurntable(channel)) << channel;
        EXPECT_FALSE(Qudao::ifShouChong(channel)) << channel;
        EXPECT_FALSE(Qudao::ifShouBanDuiHuan(channel)) << channel;
    }
}
