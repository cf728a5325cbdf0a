/*
 * Sends the player's server-side settings in one request and gets one result code back. The
 * request has no flags to say which setting changed, so the two values form a complete state each
 * time. Both structs are plain data whose Fields() describes the body.
 */
#pragma once
// Family 47: the settings the server keeps (chat notice, automatic smelting).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGameSet {
    static constexpr int kId = 47;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameSet";
};

// 47_1 both settings at once; reply 47_2.
struct GatewayClienAndGameSet_Client2GameSetInfo
    : GNetMessage<GatewayClienAndGameSet_Client2GameSetInfo, ClienAndGameSet, 1> {
    using Self = GatewayClienAndGameSet_Client2GameSetInfo;
    static constexpr const char* SName = "Client2GameSetInfo";
    Uint64 AccountID;
    // Fill both settings even when only one changes. If automatic smelting is at 1 and only this
    // field is set, dwAutoSmelting keeps its default and the message carries 0 for it.
    std::int32_t dwCosePointOut = 0;
    std::int32_t dwAutoSmelting = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwCosePointOut", &Self::dwCosePointOut),
                               field<I32>("dwAutoSmelting", &Self::dwAutoSmelting));
    }
};

// 47_2 reply to 47_1.
struct GatewayClienAndGameSet_Game2ClientSetAck
    : GNetMessage<GatewayClienAndGameSet_Game2ClientSetAck, ClienAndGameSet, 2> {
    using Self = GatewayClienAndGameSet_Game2ClientSetAck;
    static constexpr const char* SName = "Game2ClientSetAck";
    Uint64 AccountID;
    // The settings are not echoed, so the sender has to keep the values it sent if it wants to
    // apply them once the answer arrives.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

struct GatewayClienAndGameSetFamily
    : FamilyRegistrar<GatewayClienAndGameSet_Client2GameSetInfo, GatewayClienAndGameSet_Game2ClientSetAck> {};

}  // namespace game
