/*
 * Describes three outgoing requests of family 33 as plain data: one names an item and an amount,
 * the other two name a field by type and give it a value. A sender fills the members, and Fields()
 * tells GNetMessage which wire type each one uses. They are independent of each other, and their
 * numbers are 1, 3 and 5, so a number can't be derived from the order of declaration.
 */
#pragma once
// Family 33: game-master requests for testers. Only sent, never received, so the family
// has no registrar.
#include <cstdint>
#include <string>

#include "game/network/api/Uint64.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGameGM {
    static constexpr int kId = 33;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameGM";
};

struct GatewayClienAndGameGM_Clien2GameGMCreateItem
    : GNetMessage<GatewayClienAndGameGM_Clien2GameGMCreateItem, ClienAndGameGM, 1> {
    using Self = GatewayClienAndGameGM_Clien2GameGMCreateItem;
    static constexpr const char* SName = "Clien2GameGMCreateItem";
    Uint64 AccountID;
    std::int32_t dwItemID = 0;
    std::int32_t dwItemNum = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwItemID", &Self::dwItemID),
                               field<I32>("dwItemNum", &Self::dwItemNum));
    }
};

struct GatewayClienAndGameGM_Clien2GameGMUpdateAvatar
    : GNetMessage<GatewayClienAndGameGM_Clien2GameGMUpdateAvatar, ClienAndGameGM, 3> {
    using Self = GatewayClienAndGameGM_Clien2GameGMUpdateAvatar;
    static constexpr const char* SName = "Clien2GameGMUpdateAvatar";
    Uint64 AccountID;
    // Held in 32 bits but described as I8, so the value must fit in one byte; 300, for instance,
    // needs nine bits and can't be carried.
    std::int32_t byType = 0;
    std::int32_t dwValue = 0;
    // The string itself can grow to any length, while the wire type Str<18> has its size argument
    // fixed at compile time.
    std::string scValue;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue), field<Str<18>>("scValue", &Self::scValue));
    }
};

// Same byType and dwValue pair as the avatar update, but without a text value.
struct GatewayClienAndGameGM_Clien2GameGMUpdateAccount
    : GNetMessage<GatewayClienAndGameGM_Clien2GameGMUpdateAccount, ClienAndGameGM, 5> {
    using Self = GatewayClienAndGameGM_Clien2GameGMUpdateAccount;
    static constexpr const char* SName = "Clien2GameGMUpdateAccount";
    Uint64 AccountID;
    std::int32_t byType = 0;
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

}  // namespace game
