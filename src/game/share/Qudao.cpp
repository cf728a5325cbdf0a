/*
 * Looks a channel string up in a fixed table to get the number for the account server, comparing
 * row by row with the constants of the header.
 */
#include "game/share/Qudao.h"

#include <utility>

namespace game {

std::int32_t Qudao::getID(std::string_view channel) {
    // Ids 1 and 3 have no row. The ids are sent outside the program, so a new channel needs an
    // unused number and existing rows must keep theirs.
    static constexpr std::pair<std::string_view, std::int32_t> kTable[] = {
        {Harvell, 0},
        {Dangle, 2},
        {C91IOS, 4},
        {C360, 5},
        {Wdj, 6},
        {UC, 7},
        {XiaoMI, 8},
        {WeiWei, 9},
        {JingLi, 10},
        {AppStore, 11},
        {LianXiang, 12},
        {TianYi, 13},
        {TongBuTui, 14},
        {YiDongMM, 15},
        {WooShop, 16},
        {YiDongJiDi, 17},
        {AiYouXi, 18},
        {C91DianJin, 19},
        {KuaiYong, 20},
        {C91AnZuo, 21},
        {Itool, 22},
        {DuoKu, 23},
        {AnYuWei, 24},
        {SanWangLianHe, 25},
        {OPPO, 26},
        {YingYongBao, 27},
        {YingYongHui, 28},
        {AnZhi, 29},
        {Cpp, 30},
        {CCorvane, 31},
        {DOdazavaZ, 32},
    };
    for (const auto& [name, id] : kTable)
        if (name == channel) return id;
    // Also the id of Harvell, so an unknown channel is counted as that one.
    return 0;
}

}  // namespace game
