/*
 * Describes two purchases as request and reply pairs, one struct per message. Each struct passes
 * its own type, the family tag and its message number to GNetMessage, and Fields() ties wire names
 * and wire types to members through member pointers. A request holds just the account, and its
 * reply adds a result code but no new total. The registrar at the end gathers the four messages
 * into one type list.
 */
#pragma once
// Family 41: stamina and arena-fight purchases. Neither price nor amount is sent.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

// Stateless tag, passed as the second template argument of each message, so the family number is
// written once. kSide, kPart, an underscore and SName spell the struct name: Gateway,
// ClienAndGameBuyCount, _ and Clien2GameBuyPower.
struct ClienAndGameBuyCount {
    static constexpr int kId = 41;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameBuyCount";
};

// 41_1 10 stamina; reply 41_2.
struct GatewayClienAndGameBuyCount_Clien2GameBuyPower
    : GNetMessage<GatewayClienAndGameBuyCount_Clien2GameBuyPower, ClienAndGameBuyCount, 1> {
    using Self = GatewayClienAndGameBuyCount_Clien2GameBuyPower;
    static constexpr const char* SName = "Clien2GameBuyPower";
    Uint64 AccountID;
    // The return type is deduced, so GNetMessage can call this only from code instantiated after
    // the struct is complete, not in its own class-level declarations.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

struct GatewayClienAndGameBuyCount_Game2ClienBuyPower
    : GNetMessage<GatewayClienAndGameBuyCount_Game2ClienBuyPower, ClienAndGameBuyCount, 2> {
    using Self = GatewayClienAndGameBuyCount_Game2ClienBuyPower;
    static constexpr const char* SName = "Game2ClienBuyPower";
    Uint64 AccountID;
    // Starts at 0, so an unfilled reply looks the same as one that carried 0.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 41_3 4 arena fights; reply 41_4.
struct GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount
    : GNetMessage<GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount, ClienAndGameBuyCount, 3> {
    using Self = GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount;
    static constexpr const char* SName = "Clien2GameBuyPVPCount";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

struct GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount
    : GNetMessage<GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount, ClienAndGameBuyCount, 4> {
    using Self = GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount;
    static constexpr const char* SName = "Game2ClienBuyPVPCount";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

struct GatewayClienAndGameBuyCountFamily
    : FamilyRegistrar<GatewayClienAndGameBuyCount_Clien2GameBuyPower, GatewayClienAndGameBuyCount_Game2ClienBuyPower,
                      GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount,
                      GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount> {};

}  // namespace game
