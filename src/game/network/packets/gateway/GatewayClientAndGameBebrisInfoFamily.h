/*
 * Declares the messages that keep a client's view of its fragment stacks current. 26_2 brings the
 * whole list; after that 26_3 adds a stack, 26_4 changes one field of a stack and 26_5 removes
 * one. A new or listed stack travels as a full record, a changed or removed one only by its id, so
 * the receiver must already hold the stack an update or delete refers to.
 */
#pragma once
// Family 26: fragments, addressed by fragment id. All pushes; 26_1 is neither sent nor handled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBebrisInfoToClient.h"

namespace game {

// Supplies the 26 in each message id below; the last template argument supplies the part after it.
struct ClientAndGameBebrisInfo {
    static constexpr int kId = 26;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClientAndGameBebrisInfo";
};

// 26_1 fragment list request; never sent.
struct GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo
    : GNetMessage<GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo, ClientAndGameBebrisInfo, 1> {
    using Self = GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo;
    static constexpr const char* SName = "Client2GameBebrisInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 26_2 the fragment list after gateway login.
struct GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo
    : GNetMessage<GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo, ClientAndGameBebrisInfo, 2> {
    using Self = GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo;
    static constexpr const char* SName = "Game2ClientBebrisInfo";
    Uint64 AccountID;
    // Copying the message copies the pointers, not the records, so a record changed through one
    // copy is changed for the others too. A new message starts with an empty list.
    std::vector<std::shared_ptr<SBebrisInfoToClient>> listBebrisInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // The wire type mirrors the member layer by layer: Arr for the vector, Shared for the
        // shared_ptr, then the record. If the member's container or pointer type changes, this
        // type has to change with it.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<Shared<SBebrisInfoToClient>>>("listBebrisInfoToClient", &Self::listBebrisInfoToClient));
    }
};

// 26_3 a new fragment stack.
struct GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris
    : GNetMessage<GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris, ClientAndGameBebrisInfo, 3> {
    using Self = GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris;
    static constexpr const char* SName = "GameNotifyClientCreateBebris";
    Uint64 llAccountID;
    // Null until something fills it, so a freshly built message has no record to read. It is the
    // same record type as in the list of 26_2.
    std::shared_ptr<SBebrisInfoToClient> pBebrisInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Shared<SBebrisInfoToClient>>("pBebrisInfoToClient", &Self::pBebrisInfoToClient));
    }
};

// 26_4 one field of a fragment stack; the field id is one byte.
struct GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris
    : GNetMessage<GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris, ClientAndGameBebrisInfo, 4> {
    using Self = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
    static constexpr const char* SName = "GameNotifyClientUpdateBebris";
    Uint64 llAccountID;
    std::int32_t dwBebrisID = 0;
    // Tells which field of the stack dwValue belongs to. The member has 32 bits but is described
    // as I8, so field ids must fit into one byte, while dwValue keeps its 32 bits.
    std::int32_t byType = 0;
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwBebrisID", &Self::dwBebrisID),
                               field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 26_5 a fragment stack is removed.
struct GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris
    : GNetMessage<GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris, ClientAndGameBebrisInfo, 5> {
    using Self = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
    static constexpr const char* SName = "GameNotifyClientDeleteBebris";
    Uint64 llAccountID;
    // The id is all that names the stack; no count is carried, so this message cannot express a
    // partial removal.
    std::int32_t dwBebrisID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwBebrisID", &Self::dwBebrisID));
    }
};

// 26_1 is listed as well, so its number stays taken within the family.
struct GatewayClientAndGameBebrisInfoFamily
    : FamilyRegistrar<GatewayClientAndGameBebrisInfo_Client2GameBebrisInfo,
                      GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo,
                      GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris,
                      GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris,
                      GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris> {};

}  // namespace game
