/*
 * Declares a ping and its answer as two messages without payload, so the message number is all
 * they say. They share one family tag and are handed to the registrar together at the end.
 */
#pragma once
// Family 12: the heartbeat the gateway drives; each 12_1 is answered with 12_2.
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGatewayHeartBeat {
    static constexpr int kId = 12;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGatewayHeartBeat";
};

struct GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat
    : GNetMessage<GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat, ClienAndGatewayHeartBeat, 1> {
    static constexpr const char* SName = "Gateway2ClientHeartBeat";
    // No account id is carried, so the message itself does not tell whose heartbeat it is; the
    // same holds for the answer.
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat
    : GNetMessage<GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat, ClienAndGatewayHeartBeat, 2> {
    static constexpr const char* SName = "Client2GatewayHeartBeat";
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct GatewayClienAndGatewayHeartBeatFamily
    : FamilyRegistrar<GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat,
                      GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat> {};

}  // namespace game
