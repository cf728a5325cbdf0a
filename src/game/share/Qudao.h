/*
 * Holds the channel strings a build can be configured with, the lookup from such a string to its
 * numeric id, and a few switches that take a channel. Everything is static and there is no state,
 * so calls may come in any order.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The distribution channels: the numeric id the account server gets for a channel string.
class Qudao {
public:
    // Deleted because the class is just a scope for constants and static functions.
    Qudao() = delete;
    // The channel strings a build's "channal" setting names.
    static constexpr const char* Harvell = "Harvell";
    // The spelling "channal" is part of the value. getID compares exactly, so a corrected spelling
    // would no longer match builds configured with the old one and would give 0.
    static constexpr const char* Dangle = "channal_dangle";
    static constexpr const char* C91IOS = "channal_91ios";
    static constexpr const char* C360 = "channal_360";
    static constexpr const char* Wdj = "channal_wdj";
    static constexpr const char* UC = "channal_uc";
    static constexpr const char* XiaoMI = "channal_xiaomi";
    static constexpr const char* WeiWei = "channal_weiwei";
    static constexpr const char* JingLi = "channal_jingli";
    static constexpr const char* AppStore = "channal_appstore";
    static constexpr const char* LianXiang = "channal_lianxiang";
    static constexpr const char* TianYi = "channal_tianyi";
    static constexpr const char* TongBuTui = "channal_tongbutui";
    // The capital letters count: "channal_yidongmm" would not match and would give 0.
    static constexpr const char* YiDongMM = "channal_yidongMM";
    static constexpr const char* WooShop = "channal_wooshop";
    static constexpr const char* YiDongJiDi = "channal_yidongjidi";
    static constexpr const char* AiYouXi = "channal_aiyouxi";
    static constexpr const char* C91DianJin = "channal_91dianjin";
    static constexpr const char* KuaiYong = "channal_kuaiyong";
    // This string and the ones below carry no "channal_" prefix. Together with C91IOS and
    // C91DianJin it makes three separate channels, with the ids 21, 4 and 19.
    static constexpr const char* C91AnZuo = "91anzuo";
    static constexpr const char* Itool = "itool";
    static constexpr const char* DuoKu = "duoku";
    static constexpr const char* AnYuWei = "anyuweizhifu";
    static constexpr const char* SanWangLianHe = "sanwanglianhe";
    static constexpr const char* OPPO = "oppo";
    static constexpr const char* YingYongBao = "yingyongbao";
    static constexpr const char* YingYongHui = "yingyonghui";
    static constexpr const char* AnZhi = "anzhi";
    // This and the next two strings are the same as the platform names in InitSDK, and they have
    // the same ids there: 30, 31 and 32.
    static constexpr const char* Cpp = "cpp";
    static constexpr const char* CCorvane = "ccorvane";
    static constexpr const char* DOdazavaZ = "dodazavaz";
    // Exact, case-sensitive; any other text (the empty one too) gives 0.
    static std::int32_t getID(std::string_view channel);
    // Feature switches; each answers the same for every channel.
    static bool ifCouldPay(std::string_view) { return true; }
    // The channel is accepted but not looked at, so callers already pass what a per-channel answer
    // would need.
    static bool isTurntable(std::string_view) { return false; }
    static bool ifShouChong(std::string_view) { return false; }
    static bool ifShouBanDuiHuan(std::string_view) { return false; }
};

}  // namespace game
