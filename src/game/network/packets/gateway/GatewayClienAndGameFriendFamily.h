/*
 * Describes two messages of family 30, a list of friend records and a marker that closes the list,
 * and registers both. They share no state: the marker holds no count and no reference to the list,
 * so the link between them is the order in which they arrive.
 */
#pragma once
// Family 30: friends. Registered so their frames are read whole; nothing sends or listens.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SFriendInfoToClient.h"

namespace game {

struct ClienAndGameFriend {
    static constexpr int kId = 30;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameFriend";
};

// 30_1 a list of friends.
struct GatewayClienAndGameFriend_Game2ClienSendFriendInfo
    : GNetMessage<GatewayClienAndGameFriend_Game2ClienSendFriendInfo, ClienAndGameFriend, 1> {
    using Self = GatewayClienAndGameFriend_Game2ClienSendFriendInfo;
    static constexpr const char* SName = "Game2ClienSendFriendInfo";
    Uint64 AccountID;
    // Held by value through Rec, so copying the message copies the records too, unlike lists
    // described with Shared, where a copy shares them.
    std::vector<SFriendInfoToClient> listFriendInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Rec<SFriendInfoToClient>>>("listFriendInfoToClient", &Self::listFriendInfoToClient));
    }
};

// 30_11 end of the friend list.
struct GatewayClienAndGameFriend_Game2ClienSendFriendEnd
    : GNetMessage<GatewayClienAndGameFriend_Game2ClienSendFriendEnd, ClienAndGameFriend, 11> {
    using Self = GatewayClienAndGameFriend_Game2ClienSendFriendEnd;
    static constexpr const char* SName = "Game2ClienSendFriendEnd";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// A message's number comes from its GNetMessage argument and not from its place here: the second
// entry is number 11.
struct GatewayClienAndGameFriendFamily : FamilyRegistrar<GatewayClienAndGameFriend_Game2ClienSendFriendInfo,
                                                         GatewayClienAndGameFriend_Game2ClienSendFriendEnd> {};

}  // namespace game
