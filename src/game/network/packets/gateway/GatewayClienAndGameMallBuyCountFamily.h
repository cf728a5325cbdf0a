/*
 * Declares the messages of the mall counter family as plain data. Each struct derives from
 * GNetMessage with itself, the family tag and its message number, and its Fields() pairs a wire
 * type with a name and a member pointer. The server's counters can arrive as a whole list, as one
 * new row, or as a bare count for a row the receiver already has. The family struct at the end
 * gathers the messages for registration.
 */
#pragma once
// Family 42: the player's mall purchase counters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SMallBuyCountInfoToClient.h"

namespace game {

// Tag given to GNetMessage as its second argument, so the family number and the side and part
// names are written once for all the messages below. With kId 42, the struct numbered 3 is the
// message written as 42_3.
struct ClienAndGameMallBuyCount {
    static constexpr int kId = 42;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameMallBuyCount";
};

// 42_1 never sent.
struct GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo
    : GNetMessage<GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo, ClienAndGameMallBuyCount, 1> {
    using Self = GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo;
    static constexpr const char* SName = "Clien2GameMallBuyCountInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 42_2 push: counters the server holds.
struct GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo
    : GNetMessage<GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo, ClienAndGameMallBuyCount, 2> {
    using Self = GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo;
    static constexpr const char* SName = "Game2ClienMallBuyCountInfo";
    Uint64 AccountID;
    // The elements are shared pointers: copying this vector copies the pointers, and both lists
    // then refer to the same records.
    std::vector<std::shared_ptr<SMallBuyCountInfoToClient>> listMallBuyCountInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<Shared<SMallBuyCountInfoToClient>>>("listMallBuyCountInfoToClient",
                                                                          &Self::listMallBuyCountInfoToClient));
    }
};

// 42_3 push: one new counter.
struct GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo
    : GNetMessage<GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo, ClienAndGameMallBuyCount, 3> {
    using Self = GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo;
    static constexpr const char* SName = "Game2ClienCreateMallBuyCountInfo";
    Uint64 AccountID;
    // Null until a record is set, unlike the list in 42_2, which starts empty.
    std::shared_ptr<SMallBuyCountInfoToClient> stMallBuyCountInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Shared<SMallBuyCountInfoToClient>>("stMallBuyCountInfoToClient", &Self::stMallBuyCountInfoToClient));
    }
};

// 42_4 push: a row's new count, replacing the old one.
struct GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo
    : GNetMessage<GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo, ClienAndGameMallBuyCount, 4> {
    using Self = GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo;
    static constexpr const char* SName = "Game2ClienUpdateMallBuyCountInfo";
    Uint64 AccountID;
    // Names the row the count belongs to. No full record comes with it, so the receiver has to
    // find the row by this id.
    std::int32_t dwMallID = 0;
    // An absolute count, not a difference: a row at 3 that receives 5 ends at 5, not 8.
    std::int32_t dwBuyCount = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwMallID", &Self::dwMallID),
                               field<I32>("dwBuyCount", &Self::dwBuyCount));
    }
};

// Lists all four messages, the unsent request included. A message added above also has to be named
// here to join the family.
struct GatewayClienAndGameMallBuyCountFamily
    : FamilyRegistrar<GatewayClienAndGameMallBuyCount_Clien2GameMallBuyCountInfo,
                      GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo,
                      GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo,
                      GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo> {};

}  // namespace game
