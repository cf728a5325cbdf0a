#pragma once
#include <cstdint>
#include <string>

namespace rt {
class KeyValueStore;
}

namespace game {

// The ids, keys and secrets a store build hands to its channel's SDK: build settings,
// kept in the "config" store under "sdk_" + the field's name, never in code. A missing
// value is empty (or 0).
struct ChannelSettings {
    std::string harvellAppId;
    std::int32_t nd91AppId = 0;
    std::string nd91AppKey;
    std::string nd91IosAppKey;
    std::int32_t ucCpId = 0;
    std::int32_t ucGameId = 0;
    std::string xiaomiAppId;
    std::string xiaomiAppKey;
    std::string oppoAppKey;
    std::string oppoAppSecret;
    std::string downjoyMerchantId;
    std::string downjoyAppId;
    std::string downjoyAppKey;
    std::int32_t ppAppId = 0;
    std::string ppAppKey;
    std::int32_t corvaneAppId = 0;
    std::string corvaneAppKey;
    std::string corvaneUmengKey;
    std::string corvaneTalkingdataKey;
    // The recharge: the payment host of the OPPO callback, the Kuaiyong game id and signing key.
    std::string payHost;
    std::string kuaiyongGameId;
    std::string kuaiyongMd5Key;

    static ChannelSettings read(const rt::KeyValueStore* store);
};

}  // namespace game
