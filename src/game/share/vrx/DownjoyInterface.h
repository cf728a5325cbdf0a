/*
 * Sends each operation as "vrx_init" with its number in front, 1 for init up to 6 for Uctener, so
 * only the number tells them apart.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/share/vrx/BaseInterface.h"

namespace game {

// The Downjoy store through the multi-store bridge, numbered.
class DownjoyInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void init(const std::string& merchantId, const std::string& appId, const std::string& serverSeqNum,
              const std::string& appKey) {
        numbered(1, {merchantId, appId, serverSeqNum, appKey});
    }
    void login() { numbered(2); }
    // pay(100, "gem", "x") goes out as 3, 100, "gem", "x".
    void pay(std::int32_t money, const std::string& name, const std::string& ext) { numbered(3, {money, name, ext}); }
    void logout() { numbered(4); }
    void exitSDK() { numbered(5); }
    void Uctener() { numbered(6); }
};

}  // namespace game
