/*
 * Reads a store build's SDK ids and keys out of the key-value store into a plain struct. Each
 * value is looked up on its own, so a build needs to set just the keys of its channel.
 * InitSDK::instance passes the result to the InitSDK it makes.
 */
#include "game/share/ChannelSettings.h"

#include "runtime/storage/KeyValueStore.h"

namespace game {

ChannelSettings ChannelSettings::read(const rt::KeyValueStore* store) {
    ChannelSettings s;
    // Without a store the caller gets the defaults, empty texts and zeros, not an error.
    if (!store) return s;
    // The field keeps its default when the key is absent, so "harvellAppId" changes only if
    // "sdk_harvellAppId" is set.
    auto text = [store](const char* name, std::string& out) {
        if (auto v = store->getString(std::string("sdk_") + name)) out = *v;
    };
    // The stored integer is cast to 32 bits, so ids have to fit that range.
    auto number = [store](const char* name, std::int32_t& out) {
        if (auto v = store->getInt(std::string("sdk_") + name)) out = std::int32_t(*v);
    };
    text("harvellAppId", s.harvellAppId);
    number("nd91AppId", s.nd91AppId);
    text("nd91AppKey", s.nd91AppKey);
    text("nd91IosAppKey", s.nd91IosAppKey);
    number("ucCpId", s.ucCpId);
    number("ucGameId", s.ucGameId);
    text("xiaomiAppId", s.xiaomiAppId);
    text("xiaomiAppKey", s.xiaomiAppKey);
    text("oppoAppKey", s.oppoAppKey);
    text("oppoAppSecret", s.oppoAppSecret);
    text("downjoyMerchantId", s.downjoyMerchantId);
    text("downjoyAppId", s.downjoyAppId);
    text("downjoyAppKey", s.downjoyAppKey);
    number("ppAppId", s.ppAppId);
    text("ppAppKey", s.ppAppKey);
    number("corvaneAppId", s.corvaneAppId);
    text("corvaneAppKey", s.corvaneAppKey);
    text("corvaneUmengKey", s.corvaneUmengKey);
    text("corvaneTalkingdataKey", s.corvaneTalkingdataKey);
    text("payHost", s.payHost);
    text("kuaiyongGameId", s.kuaiyongGameId);
    text("kuaiyongMd5Key", s.kuaiyongMd5Key);
    return s;
}

}  // namespace game
