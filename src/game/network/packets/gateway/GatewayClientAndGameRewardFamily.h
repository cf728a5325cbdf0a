/*
 * Describes a request that names a reward by number and a reply that brings back a result code,
 * both with the account id, and lists the two for registration.
 */
#pragma once
// Family 27: reward commits. Registered so their frames are read; nothing sends or listens.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClientAndGameReward {
    static constexpr int kId = 27;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClientAndGameReward";
};

// 27_1 commit a reward; reply 27_2.
struct GatewayClientAndGameReward_Client2GameRewardCommit
    : GNetMessage<GatewayClientAndGameReward_Client2GameRewardCommit, ClientAndGameReward, 1> {
    using Self = GatewayClientAndGameReward_Client2GameRewardCommit;
    static constexpr const char* SName = "Client2GameRewardCommit";
    // Spelled without the ll prefix of the hero messages, and the name string in Fields() follows
    // it, so a lookup by field name has to use this form.
    Uint64 AccountID;
    std::int32_t dwRewardID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwRewardID", &Self::dwRewardID));
    }
};

// 27_2 reply to 27_1; the one result code of one signed byte.
struct GatewayClientAndGameReward_Game2ClientRewardCommit
    : GNetMessage<GatewayClientAndGameReward_Game2ClientRewardCommit, ClientAndGameReward, 2> {
    using Self = GatewayClientAndGameReward_Game2ClientRewardCommit;
    static constexpr const char* SName = "Game2ClientRewardCommit";
    Uint64 AccountID;
    // Wider in memory than on the wire: I8 leaves room for -128 to 127, so a code of 100 passes
    // whole and 300 cannot.
    std::int32_t byResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("byResult", &Self::byResult));
    }
};

// Both directions are listed, the request as well as the reply; a message left out here would not
// be registered through this family.
struct GatewayClientAndGameRewardFamily : FamilyRegistrar<GatewayClientAndGameReward_Client2GameRewardCommit,
                                                          GatewayClientAndGameReward_Game2ClientRewardCommit> {};

}  // namespace game
