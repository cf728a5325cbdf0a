/*
 * Defines a chat request and a chat push that both embed the same SChatInfo record by value.
 * Fields() describes that record as one nested wire field, so a change to SChatInfo reaches both
 * messages. The push also carries the sender's name as a separate string. Both messages are handed
 * to the registrar, the unused request included.
 */
#pragma once
// Family 32: server chat records; the client uses only the system notices of 32_2.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SChatInfo.h"

namespace game {

struct ClienAndGameChat {
    static constexpr int kId = 32;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameChat";
};

// 32_1 never sent.
struct GatewayClienAndGameChat_Clien2GameChat
    : GNetMessage<GatewayClienAndGameChat_Clien2GameChat, ClienAndGameChat, 1> {
    using Self = GatewayClienAndGameChat_Clien2GameChat;
    static constexpr const char* SName = "Clien2GameChat";
    Uint64 AccountID;
    SChatInfo chatInfo;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Rec<SChatInfo>>("chatInfo", &Self::chatInfo));
    }
};

// 32_2 push: one chat record.
struct GatewayClienAndGameChat_Game2ClienChat
    : GNetMessage<GatewayClienAndGameChat_Game2ClienChat, ClienAndGameChat, 2> {
    using Self = GatewayClienAndGameChat_Game2ClienChat;
    static constexpr const char* SName = "Game2ClienChat";
    Uint64 AccountID;
    // The name sits between the account and the record in Fields() as well; 32_1 has no such
    // field, so the two layouts can't be swapped.
    std::string szSendName;
    SChatInfo chatInfo;
    static constexpr auto Fields() {
        using namespace wire;
        // The 37 belongs to the wire type alone: std::string sets no limit of its own, so
        // assigning a longer name to the member still compiles and runs.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Str<37>>("szSendName", &Self::szSendName),
                               field<Rec<SChatInfo>>("chatInfo", &Self::chatInfo));
    }
};

struct GatewayClienAndGameChatFamily
    : FamilyRegistrar<GatewayClienAndGameChat_Clien2GameChat, GatewayClienAndGameChat_Game2ClienChat> {};

}  // namespace game
