/*
 * Carries chat lines in three steps: a request with the text, a reply with a result code, and a
 * push that holds the text and a name. The request and the push use the same wire width for the
 * text, while the reply repeats none of it. Each struct describes its members in Fields(), and the
 * registrar lists all three.
 */
#pragma once
// Family 46: world chat.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGameCose {
    static constexpr int kId = 46;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameCose";
};

// 46_1 send one line; reply 46_2.
struct GatewayClienAndGameCose_Client2GameCoseWorld
    : GNetMessage<GatewayClienAndGameCose_Client2GameCoseWorld, ClienAndGameCose, 1> {
    using Self = GatewayClienAndGameCose_Client2GameCoseWorld;
    static constexpr const char* SName = "Client2GameCoseWorld";
    Uint64 AccountID;
    std::string szMessage;
    static constexpr auto Fields() {
        using namespace wire;
        // The width 64 must stay equal to that of szMessage in 46_3, or a line that fits one
        // message may not fit the other.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Str<64>>("szMessage", &Self::szMessage));
    }
};

// 46_2 reply to 46_1.
struct GatewayClienAndGameCose_Game2ClientCoseWorldAck
    : GNetMessage<GatewayClienAndGameCose_Game2ClientCoseWorldAck, ClienAndGameCose, 2> {
    using Self = GatewayClienAndGameCose_Game2ClientCoseWorldAck;
    static constexpr const char* SName = "Game2ClientCoseWorldAck";
    Uint64 AccountID;
    // The reply has neither the text nor a request number, so a sender that wants to keep or
    // restore the line must hold its own copy until this arrives.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 46_3 push: one line and its writer.
struct GatewayClienAndGameCose_Game2ClientCoseWorld
    : GNetMessage<GatewayClienAndGameCose_Game2ClientCoseWorld, ClienAndGameCose, 3> {
    using Self = GatewayClienAndGameCose_Game2ClientCoseWorld;
    static constexpr const char* SName = "Game2ClientCoseWorld";
    Uint64 AccountID;
    std::string szName;
    std::string szMessage;
    static constexpr auto Fields() {
        using namespace wire;
        // This width of 24 is separate from the 37 used for the sender's name in family 32, so the
        // two should not share a constant.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<Str<24>>("szName", &Self::szName),
                               field<Str<64>>("szMessage", &Self::szMessage));
    }
};

struct GatewayClienAndGameCoseFamily
    : FamilyRegistrar<GatewayClienAndGameCose_Client2GameCoseWorld, GatewayClienAndGameCose_Game2ClientCoseWorldAck,
                      GatewayClienAndGameCose_Game2ClientCoseWorld> {};

}  // namespace game
