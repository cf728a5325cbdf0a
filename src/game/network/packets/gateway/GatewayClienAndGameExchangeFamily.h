/*
 * Declares the messages of family 40 as plain data types and registers them together. Records come
 * as a full list in 40_2, which answers 40_1; after that 40_3 brings one more record and 40_4
 * changes one field of a record named by its id, so a handler of 40_4 needs the record from an
 * earlier message. A claim is a separate pair, 40_5 out and 40_6 back. In each message Fields()
 * ties a wire name and a wire type to a member, and AccountID is the first entry.
 */
#pragma once
// Family 40: exchange progress records, their field updates and claims.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SExchangeInfoToClient.h"

namespace game {

// Tag type with no per-object data. Messages pass it as the second template argument of
// GNetMessage and their own number as the third, so kId 40 with number 4 is the message written as
// 40_4.
struct ClienAndGameExchange {
    static constexpr int kId = 40;
    static constexpr std::string_view kSide = "Gateway";
    // Together with kSide and a message's SName this spells the type name: "Gateway",
    // "ClienAndGameExchange", an underscore, then "Clien2GameExchangeInfo". A rename has to touch
    // all of these to keep them matching.
    static constexpr std::string_view kPart = "ClienAndGameExchange";
};

// 40_1 ask for every exchange record; reply 40_2.
struct GatewayClienAndGameExchange_Clien2GameExchangeInfo
    : GNetMessage<GatewayClienAndGameExchange_Clien2GameExchangeInfo, ClienAndGameExchange, 1> {
    using Self = GatewayClienAndGameExchange_Clien2GameExchangeInfo;
    static constexpr const char* SName = "Clien2GameExchangeInfo";
    Uint64 AccountID;
    // Static because it describes the type and not one object: &Self::AccountID is a pointer to
    // member, so the same description can be applied to whichever instance is being read or
    // written.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 40_2 reply to 40_1, also handled when it comes unasked.
struct GatewayClienAndGameExchange_Game2ClienExchangeInfo
    : GNetMessage<GatewayClienAndGameExchange_Game2ClienExchangeInfo, ClienAndGameExchange, 2> {
    using Self = GatewayClienAndGameExchange_Game2ClienExchangeInfo;
    static constexpr const char* SName = "Game2ClienExchangeInfo";
    Uint64 AccountID;
    // The elements are shared pointers, so a handler that copies one keeps that record alive after
    // the message is gone, and all holders then see the same later changes.
    std::vector<std::shared_ptr<SExchangeInfoToClient>> listExchangeInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Shared<SExchangeInfoToClient>>>("listExchangeInfoToClient", &Self::listExchangeInfoToClient));
    }
};

// 40_3 push: one new record.
struct GatewayClienAndGameExchange_Game2ClienCreateExchange
    : GNetMessage<GatewayClienAndGameExchange_Game2ClienCreateExchange, ClienAndGameExchange, 3> {
    using Self = GatewayClienAndGameExchange_Game2ClienCreateExchange;
    static constexpr const char* SName = "Game2ClienCreateExchange";
    Uint64 AccountID;
    // Null in a newly constructed message until a record is put in.
    std::shared_ptr<SExchangeInfoToClient> stExchangeInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Shared<SExchangeInfoToClient>>("stExchangeInfoToClient", &Self::stExchangeInfoToClient));
    }
};

// 40_4 push: field dwType (a 32-bit field id) of the record dwExchangeID takes dwValue.
struct GatewayClienAndGameExchange_Game2ClienUpdateExchange
    : GNetMessage<GatewayClienAndGameExchange_Game2ClienUpdateExchange, ClienAndGameExchange, 4> {
    using Self = GatewayClienAndGameExchange_Game2ClienUpdateExchange;
    static constexpr const char* SName = "Game2ClienUpdateExchange";
    Uint64 AccountID;
    std::int32_t dwExchangeID = 0;
    std::int32_t dwType = 0;
    // The new value itself and not a difference: with dwExchangeID 7, dwType 2 and dwValue 5,
    // field 2 of record 7 becomes 5, whatever it held before. Two changed fields need two
    // messages.
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwExchangeID", &Self::dwExchangeID), field<I32>("dwType", &Self::dwType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 40_5 claim an exchange row; reply 40_6.
struct GatewayClienAndGameExchange_Clien2GameChangeAward
    : GNetMessage<GatewayClienAndGameExchange_Clien2GameChangeAward, ClienAndGameExchange, 5> {
    using Self = GatewayClienAndGameExchange_Clien2GameChangeAward;
    static constexpr const char* SName = "Clien2GameChangeAward";
    Uint64 AccountID;
    std::int32_t dwExchangeID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwExchangeID", &Self::dwExchangeID));
    }
};

// 40_6 reply to 40_5; the drop list is read and not used.
struct GatewayClienAndGameExchange_Game2ClienChangeAward
    : GNetMessage<GatewayClienAndGameExchange_Game2ClienChangeAward, ClienAndGameExchange, 6> {
    using Self = GatewayClienAndGameExchange_Game2ClienChangeAward;
    static constexpr const char* SName = "Game2ClienChangeAward";
    Uint64 AccountID;
    // The reply has no dwExchangeID, so code that must know which row was claimed has to remember
    // it from its own 40_5.
    std::int32_t dwResult = 0;
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// Declaring a message above does not register it; a new type must also be added to this list.
struct GatewayClienAndGameExchangeFamily
    : FamilyRegistrar<
          GatewayClienAndGameExchange_Clien2GameExchangeInfo, GatewayClienAndGameExchange_Game2ClienExchangeInfo,
          GatewayClienAndGameExchange_Game2ClienCreateExchange, GatewayClienAndGameExchange_Game2ClienUpdateExchange,
          GatewayClienAndGameExchange_Clien2GameChangeAward, GatewayClienAndGameExchange_Game2ClienChangeAward> {};

}  // namespace game
