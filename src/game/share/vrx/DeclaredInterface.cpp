/*
 * Runs store operations from a table of data instead of one hand-written class per store. An
 * object is bound to one row; invoke finds the operation by name in that row, reverses the
 * arguments if the row asks for it, and sends the call through BaseInterface either under a
 * function name or under "vrx_init" with a number. The table is built once and stays in place
 * until the program ends, which matters because the objects keep references to their rows.
 */
#include "game/share/vrx/DeclaredInterface.h"

#include <algorithm>
#include <string>

namespace game {

// The result says only whether the row has the name, not whether a native call was made: an
// operation that stays on this side returns true, and so does any known one after dispose. Names
// are compared exactly, case included, so "loginOut" is not found in a row that spells it
// "loginout".
bool DeclaredInterface::invoke(std::string_view operation, rt::NativeArgs args) const {
    for (const auto& op : declaration_.operations) {
        if (op.name != operation) continue;
        // `args` is this call's own copy, so the caller's list keeps its order. The reversal has
        // to come before numbered() puts the operation number in front, or the number would end up
        // last.
        if (op.reversed) std::reverse(args.begin(), args.end());
        // A function name wins over a number. Yaya's "login" has no function and number 3, so it
        // goes out as "vrx_init" with 3 first; Tencent's "showLogin" has neither, so both branches
        // are passed over.
        if (!op.function.empty())
            call(std::string(op.function), std::move(args));
        else if (op.number > 0)
            numbered(op.number, std::move(args));
        return true;
    }
    return false;
}

// The table is built on the first call, and later calls return the same object. The string views
// in it point at literals, so they stay valid as long as the program runs.
const std::vector<InterfaceDeclaration>& DeclaredInterface::table() {
    // A row reads store, class name, field, operations; an operation reads name, function, number,
    // reversed. Members left out at the end become 0 and false, which is why Muzhichuanmei's "pay"
    // spells out the 0 to reach `reversed`. The field is the key for DoveskVRXHelper::declared, so
    // it must be unique: a second row with the same field would not be stored there.
    static const std::vector<InterfaceDeclaration> kTable = {
        {"update", "APKUpdateInterface", "apkupdateSDK", {{"update", "vrx_update"}}},
        {"Anzhi", "AnzhiInterface", "anzhiSDK",
         {{"initSDK", "anzhi_init"}, {"login", "anzhi_login"}, {"pay", "anzhi_pay"}, {"loginout", "anzhi_loginout"},
          {"showFloat", "anzhi_show"}, {"hideFloat", "anzhi_hide"}}},
        {"Baoruan", "BaoruanInterface", "baoruanSDK", {{"initSDK", "baoruan_init"}, {"pay", "baoruan_pay"}}},
        {"Chuangwei", "ChuangweiInterface", "chuangweiSDK", {{"initSDK", "vrx_init"}, {"pay", "vrx_pay"}}},
        {"E7wan", "E7wanInterface", "e7wanSDK",
         {{"initSDK", "e7wan_init"}, {"login", "e7wan_login"}, {"pay", "e7wan_pay"}, {"register", "e7wan_register"},
          {"showGameCenter", "e7wan_ucenter"}}},
        {"Feitao", "FeitaoInterface", "feitaoSDK",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"logout", "vrx_loginout"}, {"exitSDK", "vrx_exit"},
          {"pay", "vrx_pay"}}},
        {"G3366", "G3366Interface", "g3366SDK",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"loginOut", "vrx_loginout"}, {"pay", "vrx_pay"},
          {"ucenter", "vrx_ucenter"}, {"exitSDK", "vrx_exit"}}},
        {"Gfank", "GfankInterface", "gfankSDK",
         {{"initSDK", "gfank_init"}, {"login", "gfank_login"}, {"pay", "gfank_pay"}, {"charge", "gfank_charge"},
          {"showGameCenter", "gfank_ucenter"}, {"destorySDK", "gfank_destory"}}},
        {"Huawei", "HuaweiInterface", "huaweiSDK",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"loginOut", "vrx_loginout"}, {"pay", "vrx_pay"},
          {"exitSDK", "vrx_exit"}}},
        {"Kupai", "KupaiInterface", "kupaiSDK", {{"initSDK", "vrx_init"}, {"pay", "vrx_pay"}}},
        {"Lenovo", "LenovoInterface", "lenovoSDK",
         {{"initSDK", "lenovo_init"}, {"login", "lenovo_login"}, {"loginOut", "lenovo_loginout"},
          {"pay", "lenovo_pay"}, {"exitSDK", "lenovo_exit"}}},
        {"Mukun", "MukunInterface", "mukunSDK",
         {{"initSDK", "mukun_init"}, {"login", "mukun_login"}, {"pay", "mukun_pay"}, {"register", "mukun_register"},
          {"showGameCenter", "mukun_ucenter"}, {"loginout", "mukun_loginout"}}},
        {"Mumayi", "MumayiInterface", "mumayiSdk",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"ucenter", "vrx_ucenter"}, {"pay", "vrx_pay"}}},
        {"Muzhichuanmei", "MuzhichuanmeiInterface", "muzhichuanmeiSDK",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"logout", "vrx_loginout"}, {"showFloat", "vrx_float"},
          {"pay", "vrx_pay", 0, true}}},
        {"Muzhiwan", "MuzhiwanInterface", "muzhiwanSDK",
         {{"initSDK", "vrx_init"}, {"login", "vrx_login"}, {"loginOut", "vrx_loginout"}, {"pay", "vrx_pay"},
          {"exitSDK", "vrx_exit"}}},
        {"PaoJiao", "PaoJiaoInterface", "paojiaoSDK",
         {{"initSDK", "paojiao_init"}, {"login", "paojiao_login"}, {"pay", "paojiao_pay"},
          {"loginOut", "paojiao_loginout"}, {"openCenter", "paojiao_opencenter"}, {"showFloat", "paojiao_show"},
          {"hideFloat", "paojiao_hide"}, {"exitSDK", "paojiao_destory"}}},
        {"Pipaw", "PipawInterface", "pipawSDK", {{"login", "pipaw_login"}, {"pay", "pipaw_pay"}}},
        {"Shangfang", "ShangfangInterface", "shangfangSDK",
         {{"initSDK", {}, 1}, {"activeReport", {}, 2}, {"exitSDK", {}, 3}, {"login", {}, 4}, {"pay", {}, 5}}},
        // The login panel's three operations stay on this side.
        {"Tencent", "TencentInterface", "tencentSDK",
         {{"init", "vrx_init"}, {"showLogin", {}}, {"closeLogin", {}}, {"showError", {}}, {"login", "vrx_login"},
          {"pay", "vrx_pay"}}},
        {"trace", "TraceInterface", "traceSDK", {{"Trace", "vrx_trace"}}},
        {"Wan37", "Wan37Interface", "wan37SDK",
         {{"initSDK", "wan37_init"}, {"login", "wan37_login"}, {"pay", "wan37_pay"}, {"loginOut", "wan37_loginout"},
          {"exitSDK", "wan37_destory"}}},
        {"Yaya", "YayaInterface", "yayaSDK",
         {{"initSDK", {}, 1}, {"animation", {}, 2}, {"login", {}, 3}, {"pay", {}, 4}, {"accountManager", {}, 5},
          {"stop", {}, 6}, {"stopFloat", {}, 7}, {"startFloat", {}, 8}}},
        {"Duoku", "DuokuInterface", "duokuSDK", {{"init", {}, 1}, {"login", {}, 2}, {"pay", {}, 3}, {"exitSDK", {}, 4}}},
        {"iTools", "IOSItoolsInterface", "itoosSDK", {{"initSDK", {}, 1}, {"login", {}, 2}, {"pay", {}, 3}}},
    };
    return kTable;
}

}  // namespace game
