#include "game/share/Qudao.h"

#include <utility>

namespace game {

std::int32_t Qudao::getID(std::string_view channel) {
    static constexpr std::pair<std::string_view, std::int32_t> kTable[] = {
        {"Harvell", 0},
        {"channal_dangle", 2},
        {"channal_91ios", 4},
        {"channal_360", 5},
        {"channal_wdj", 6},
        {"channal_uc", 7},
        {"channal_xiaomi", 8},
        {"channal_weiwei", 9},
        {"channal_jingli", 10},
        {"channal_appstore", 11},
        {"channal_lianxiang", 12},
        {"channal_tianyi", 13},
        {"channal_tongbutui", 14},
        {"channal_yidongMM", 15},
        {"channal_wooshop", 16},
        {"channal_yidongjidi", 17},
        {"channal_aiyouxi", 18},
        {"channal_91dianjin", 19},
        {"channal_kuaiyong", 20},
        {"91anzuo", 21},
        {"itool", 22},
        {"duoku", 23},
        {"anyuweizhifu", 24},
        {"sanwanglianhe", 25},
        {"oppo", 26},
        {"yingyongbao", 27},
        {"yingyonghui", 28},
        {"anzhi", 29},
        {"cpp", 30},
        {"ccorvane", 31},
        {"dodazavaz", 32},
    };
    for (const auto& [name, id] : kTable)
        if (name == channel) return id;
    return 0;
}

}  // namespace game
