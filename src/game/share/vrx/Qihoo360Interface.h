/*
 * Sends each operation as "vrx_init" with a number from 1 to 10 in front, which is the only thing
 * that tells them apart. The flags default to true and are sent even when the caller leaves them
 * out, so an operation has the same argument count at every call.
 */
#pragma once
#include <string>

#include "game/share/vrx/BaseInterface.h"

namespace game {

// The Qihoo 360 store through the multi-store bridge, numbered.
class Qihoo360Interface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void init(bool island = true) { numbered(1, {island}); }
    // login() goes out as 2, true, true.
    void login(bool isLandScape = true, bool isBgTransparent = true) { numbered(2, {isLandScape, isBgTransparent}); }
    void pay(const std::string& orderID, const std::string& url, const std::string& amount, const std::string& rate,
             const std::string& productname, const std::string& productid, const std::string& appname,
             const std::string& rolename, const std::string& uid, const std::string& roleid, const std::string& token,
             const std::string& ext, bool isLandScape = true, bool isBgTransparent = true) {
        // Fourteen values follow the number. `amount` and `rate` are texts here, so the caller has
        // to format them first.
        numbered(3, {orderID, url, amount, rate, productname, productid, appname, rolename, uid, roleid, token, ext,
                     isLandScape, isBgTransparent});
    }
    void accountSwitch(bool isLandScape = true, bool isBgTransparent = true) {
        numbered(4, {isLandScape, isBgTransparent});
    }
    void exit(bool isLandScape = true) { numbered(5, {isLandScape}); }
    // The native side takes the two flags before the user id.
    void realNameRegister(const std::string& uid, bool isLandScape = true, bool isBgTransparent = true) {
        // The parameters cannot follow the native order, because C++ wants defaulted ones last.
        // realNameRegister("u1") goes out as 6, true, true, "u1".
        numbered(6, {isLandScape, isBgTransparent, uid});
    }
    void bindPhoneNum(bool isLandScape = true) { numbered(7, {isLandScape}); }
    void getBBS(bool isLandScape = true) { numbered(8, {isLandScape}); }
    void userCenter(bool isLandScape = true) { numbered(9, {isLandScape}); }
    void getAntiAddictionIntent(const std::string& uid, const std::string& token) { numbered(10, {uid, token}); }
};

}  // namespace game
