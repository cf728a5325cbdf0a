/*
 * Gives each operation its own native function name and hands the arguments over by position
 * through BaseInterface::call. There is no operation number here, so the name alone selects the
 * operation. Once the interface is disposed, the methods can still be called but do nothing.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vrx/BaseInterface.h"

namespace game {

// The OPPO store through the multi-store bridge: one native function per operation.
class OppoInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void initSDK(const std::string& app_key, const std::string& app_screct, bool isDebugModel = false,
                 bool isOritationPort = false) {
        call("oppo_init", {app_key, app_screct, isDebugModel, isOritationPort});
    }
    void login() { call("oppo_login", {}); }
    void pay(std::int32_t ProductPrice, const std::string& callbackDis, const std::string& ProductDesc,
             const std::string& ProductName, const std::string& CallbackUrl, std::int32_t ProductAmount,
             const std::string& OrderID) {
        // The price goes first and the amount sixth. Both are plain integers, so a caller that
        // swaps them still compiles.
        call("oppo_pay", {ProductPrice, callbackDis, ProductDesc, ProductName, CallbackUrl, ProductAmount, OrderID});
    }
    void ratePay(const std::string& callbackDis, const std::string& ProductDesc, const std::string& ProductName,
                 const std::string& CallbackUrl, std::int32_t ProductRate, const std::string& OrderID) {
        // Unlike pay, this list starts with callbackDis and carries a single number, ProductRate,
        // in fifth place.
        call("oppo_ratepay", {callbackDis, ProductDesc, ProductName, CallbackUrl, ProductRate, OrderID});
    }
    void showGameCenter() { call("oppo_gamecenter", {}); }
    void showGameForum() { call("oppo_gameforum", {}); }
    void showSprite() { call("oppo_showsprite", {}); }
    void hideSprite() { call("oppo_hidesprite", {}); }
};

}  // namespace game
