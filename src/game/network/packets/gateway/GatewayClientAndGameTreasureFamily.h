/*
 * Describes the family 25 messages as data-only structs, each tied to its number through
 * GNetMessage and to its wire form through Fields(). The client asks by treasure id or by slot,
 * and the matching reply holds a result code but no treasure data. That data has other messages:
 * the full list, and pushes for one new, changed or removed treasure. A receiver therefore needs
 * both the reply and the pushes to follow what a request did.
 */
#pragma once
// Family 25: treasures: the list, create/update/delete pushes, and compose, put-on and refine
// requests. 25_1 is neither sent nor handled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"

namespace game {

// Supplies the family number to the messages below through their second template argument, so 25
// appears in code only here.
struct ClientAndGameTreasure {
    static constexpr int kId = 25;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClientAndGameTreasure";
};

// 25_1 treasure list request; never sent.
struct GatewayClientAndGameTreasure_Client2GameTreasureInfo
    : GNetMessage<GatewayClientAndGameTreasure_Client2GameTreasureInfo, ClientAndGameTreasure, 1> {
    using Self = GatewayClientAndGameTreasure_Client2GameTreasureInfo;
    static constexpr const char* SName = "Client2GameTreasureInfo";
    Uint64 llAccountID;
    // The body is compiled once the struct is complete, so it can take the address of the members
    // through Self. No object is needed to call it.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID));
    }
};

// 25_2 the treasure list after gateway login (the account field is AccountID here).
struct GatewayClientAndGameTreasure_Game2ClientTreasureInfo
    : GNetMessage<GatewayClientAndGameTreasure_Game2ClientTreasureInfo, ClientAndGameTreasure, 2> {
    using Self = GatewayClientAndGameTreasure_Game2ClientTreasureInfo;
    static constexpr const char* SName = "Game2ClientTreasureInfo";
    // The member and its name string both differ from the other messages of this family, so shared
    // code cannot rely on llAccountID being there for 25_2.
    Uint64 AccountID;
    // Elements are shared, not owned by the message alone: a receiver can store the pointers
    // without copying the treasures, and a change made through one is seen by all holders.
    std::vector<std::shared_ptr<STreasureInfoToClient>> listTreasureInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<Shared<STreasureInfoToClient>>>("listTreasureInfoToClient", &Self::listTreasureInfoToClient));
    }
};

// 25_3 compose a treasure from its fragments; reply 25_4.
struct GatewayClientAndGameTreasure_Client2GameCompoundTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Client2GameCompoundTreasure, ClientAndGameTreasure, 3> {
    using Self = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
    static constexpr const char* SName = "Client2GameCompoundTreasure";
    Uint64 llAccountID;
    // An id and not a slot, as the treasure does not exist yet; the other requests that act on a
    // treasure use positions.
    std::int32_t dwTreasureID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwTreasureID", &Self::dwTreasureID));
    }
};

// Reply to 25_3. The composed treasure is not in it; 25_9 is the message that brings a new one.
struct GatewayClientAndGameTreasure_Game2ClientCompoundTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Game2ClientCompoundTreasure, ClientAndGameTreasure, 4> {
    using Self = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
    static constexpr const char* SName = "Game2ClientCompoundTreasure";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 25_5 put a treasure into a hero slot; reply 25_6.
struct GatewayClientAndGameTreasure_Client2GameMoveTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Client2GameMoveTreasure, ClientAndGameTreasure, 5> {
    using Self = GatewayClientAndGameTreasure_Client2GameMoveTreasure;
    static constexpr const char* SName = "Client2GameMoveTreasure";
    Uint64 llAccountID;
    // Position of the treasure to put on, while dwDestinatPos is the slot it goes to. Both are
    // plain 32-bit numbers, so the compiler does not notice if they are swapped.
    std::int32_t dwSourcePos = 0;
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// Reply to 25_5. It names no positions, so the receiver has to keep those it sent if it needs them
// afterwards.
struct GatewayClientAndGameTreasure_Game2ClientMoveTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Game2ClientMoveTreasure, ClientAndGameTreasure, 6> {
    using Self = GatewayClientAndGameTreasure_Game2ClientMoveTreasure;
    static constexpr const char* SName = "Game2ClientMoveTreasure";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 25_7 refine by eating up to 4 treasures (the list may be empty); reply 25_8.
struct GatewayClientAndGameTreasure_Client2GameUpclassTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Client2GameUpclassTreasure, ClientAndGameTreasure, 7> {
    using Self = GatewayClientAndGameTreasure_Client2GameUpclassTreasure;
    static constexpr const char* SName = "Client2GameUpclassTreasure";
    Uint64 llAccountID;
    // Slot of the treasure that is refined and kept. Refining slot 5 with the treasures in 11 and
    // 12 gives dwTreasurePos 5 and listEatTreasurePos 11, 12.
    std::int32_t dwTreasurePos = 0;
    // Empty is a valid request here, unlike the list in 23_7, so a sender must not treat an empty
    // list as nothing to do. The upper limit of 4 is not enforced by the vector.
    std::vector<std::int32_t> listEatTreasurePos;
    // The target slot is a field of its own and not the first list element, so the table stays the
    // same when nothing is eaten.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwTreasurePos", &Self::dwTreasurePos),
                               field<Arr<I32>>("listEatTreasurePos", &Self::listEatTreasurePos));
    }
};

// Reply to 25_7. It does not say which treasures were used up; a removal has its own message in
// 25_11.
struct GatewayClientAndGameTreasure_Game2ClientUpclassTreasure
    : GNetMessage<GatewayClientAndGameTreasure_Game2ClientUpclassTreasure, ClientAndGameTreasure, 8> {
    using Self = GatewayClientAndGameTreasure_Game2ClientUpclassTreasure;
    static constexpr const char* SName = "Game2ClientUpclassTreasure";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 25_9 a new treasure.
struct GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure
    : GNetMessage<GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure, ClientAndGameTreasure, 9> {
    using Self = GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;
    static constexpr const char* SName = "GameNotifyClientCreateTreasure";
    Uint64 llAccountID;
    // Null until it is set or read, so test it before use on a message built by hand.
    std::shared_ptr<STreasureInfoToClient> pTreasureInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Shared<STreasureInfoToClient>>("pTreasureInfoToClient", &Self::pTreasureInfoToClient));
    }
};

// 25_10 one field of the treasure in a slot; the field id is one byte.
struct GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure
    : GNetMessage<GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure, ClientAndGameTreasure, 10> {
    using Self = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
    static constexpr const char* SName = "GameNotifyClientUpdateTreasure";
    Uint64 llAccountID;
    std::int32_t dwTreasurePos = 0;
    // The I8 in the table makes this one byte on the wire although it is an int32_t here. Values
    // outside -128 to 127 do not survive the trip.
    std::int32_t byType = 0;
    // A single number shared by all field ids, so several changes to one treasure need several
    // messages.
    std::int32_t dwValue = 0;
    // Has no match in the hero update 23_12, so code shared between the two pushes must allow for
    // it. It travels as a full I32, not as one byte like byType.
    std::int32_t dwIsFollowHero = 0;
    // The widths are mixed: one U64, three I32 and one I8. Keep I8 on byType alone when adding or
    // moving entries.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwTreasurePos", &Self::dwTreasurePos),
                               field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue),
                               field<I32>("dwIsFollowHero", &Self::dwIsFollowHero));
    }
};

// 25_11 the treasure in a slot is removed.
struct GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure
    : GNetMessage<GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure, ClientAndGameTreasure, 11> {
    using Self = GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure;
    static constexpr const char* SName = "GameNotifyClientDeleteTreasure";
    Uint64 llAccountID;
    // Only the slot is sent, so anything else about the treasure must be read from the receiver's
    // own data before it is dropped.
    std::int32_t dwTreasurePos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwTreasurePos", &Self::dwTreasurePos));
    }
};

// The 11 entries cover 25_1 to 25_11 in order, the unsent 25_1 included. A message added to the
// family needs an entry here besides its struct.
struct GatewayClientAndGameTreasureFamily
    : FamilyRegistrar<GatewayClientAndGameTreasure_Client2GameTreasureInfo,
                      GatewayClientAndGameTreasure_Game2ClientTreasureInfo,
                      GatewayClientAndGameTreasure_Client2GameCompoundTreasure,
                      GatewayClientAndGameTreasure_Game2ClientCompoundTreasure,
                      GatewayClientAndGameTreasure_Client2GameMoveTreasure,
                      GatewayClientAndGameTreasure_Game2ClientMoveTreasure,
                      GatewayClientAndGameTreasure_Client2GameUpclassTreasure,
                      GatewayClientAndGameTreasure_Game2ClientUpclassTreasure,
                      GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure,
                      GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure,
                      GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure> {};

}  // namespace game
