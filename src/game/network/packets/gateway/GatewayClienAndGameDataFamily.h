/*
 * Moves player state in two forms: whole records held through shared pointers, and small updates
 * that carry one field id and one 32-bit value. The record messages and their updates come in
 * pairs, 21_1 with 21_2 for the avatar and 21_3 with 21_4 for the account. A message with no
 * payload beyond the account id marks the end of the initial data. The remaining messages report a
 * guide step and a first-hero choice, of which just the latter has a result message. As in the
 * other families, Fields() is the layout and the registrar holds the list.
 */
#pragma once
// Family 21: the player as a whole: avatar and account records, their field updates (an i32 field
// id here), the end of the initial data, the guide step and the first-hero choice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/SAccountInfoToClient.h"

namespace game {

// The number 21 is combined with the last template argument of each message, so 21 and 1 identify
// the avatar record.
struct ClienAndGameData {
    static constexpr int kId = 21;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameData";
};

// 21_1 the avatar record after login, with the server clock.
struct GatewayClienAndGameData_Game2ClienSendAvatarInfo
    : GNetMessage<GatewayClienAndGameData_Game2ClienSendAvatarInfo, ClienAndGameData, 1> {
    using Self = GatewayClienAndGameData_Game2ClienSendAvatarInfo;
    static constexpr const char* SName = "Game2ClienSendAvatarInfo";
    Uint64 llAccountID;
    // Sent as text, while dwNowTime below is an integer, so the two times can't be compared
    // without converting one of them.
    std::string szOpenServerTime;
    // A string id that travels beside the numeric llAccountID. They are separate fields with
    // separate wire types, and nothing here derives one from the other.
    std::string szAccountID;
    std::int32_t dwNowTime = 0;
    // Null in a freshly built message, so it needs a record before anything reads through it. A
    // receiver may keep the record by copying the pointer, but then all holders see the same
    // object and each other's changes.
    std::shared_ptr<SAvatarInfoToClient> stAvatarInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // Wire names must match what a by-name reader expects: 21_1 to 21_4 use llAccountID, while
        // 21_5 to 21_8 use AccountID.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Str<27>>("szOpenServerTime", &Self::szOpenServerTime),
                               field<Str<25>>("szAccountID", &Self::szAccountID),
                               field<I32>("dwNowTime", &Self::dwNowTime),
                               field<Shared<SAvatarInfoToClient>>("stAvatarInfoToClient", &Self::stAvatarInfoToClient));
    }
};

// 21_2 one avatar field set by its field id.
struct GatewayClienAndGameData_Game2ClienUpdateAvatarInfo
    : GNetMessage<GatewayClienAndGameData_Game2ClienUpdateAvatarInfo, ClienAndGameData, 2> {
    using Self = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
    static constexpr const char* SName = "Game2ClienUpdateAvatarInfo";
    Uint64 llAccountID;
    // Selects a member of the avatar record. The same number in 21_4 concerns the account record
    // instead, so a handler must go by the message number first and by this id second.
    std::int32_t byType = 0;
    // One signed 32-bit value, at most 2147483647. A string or a larger number can't travel in
    // this message and needs the whole record of 21_1.
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 21_3 the account record after login.
struct GatewayClienAndGameData_Game2ClienSendAccountInfo
    : GNetMessage<GatewayClienAndGameData_Game2ClienSendAccountInfo, ClienAndGameData, 3> {
    using Self = GatewayClienAndGameData_Game2ClienSendAccountInfo;
    static constexpr const char* SName = "Game2ClienSendAccountInfo";
    Uint64 llAccountID;
    // Starts as null, like the avatar record in 21_1, and is shared rather than copied when the
    // pointer is copied.
    std::shared_ptr<SAccountInfoToClient> stAccountInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Shared<SAccountInfoToClient>>("stAccountInfoToClient", &Self::stAccountInfoToClient));
    }
};

// 21_4 one account field set by its field id.
struct GatewayClienAndGameData_Game2ClienUpdateAccountInfo
    : GNetMessage<GatewayClienAndGameData_Game2ClienUpdateAccountInfo, ClienAndGameData, 4> {
    using Self = GatewayClienAndGameData_Game2ClienUpdateAccountInfo;
    static constexpr const char* SName = "Game2ClienUpdateAccountInfo";
    Uint64 llAccountID;
    // Same layout as 21_2, so mixing up the two structs would still read plausible numbers; just
    // the message number keeps avatar and account updates apart.
    std::int32_t byType = 0;
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 21_5 end of the initial data.
struct GatewayClienAndGameData_Game2ClienDataFinished
    : GNetMessage<GatewayClienAndGameData_Game2ClienDataFinished, ClienAndGameData, 5> {
    using Self = GatewayClienAndGameData_Game2ClienDataFinished;
    static constexpr const char* SName = "Game2ClienDataFinished";
    Uint64 AccountID;
    // There is nothing to read but the account id: the arrival itself is the signal. Work that
    // needs both records belongs after this message, not after 21_1 or 21_3 alone.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 21_6 the guide step just started; no reply.
struct GatewayClienAndGameData_Clien2GameUpdateNewerGuideID
    : GNetMessage<GatewayClienAndGameData_Clien2GameUpdateNewerGuideID, ClienAndGameData, 6> {
    using Self = GatewayClienAndGameData_Clien2GameUpdateNewerGuideID;
    static constexpr const char* SName = "Clien2GameUpdateNewerGuideID";
    Uint64 AccountID;
    // The sender gets no result for this value, so code must not wait for one before it goes on
    // with the guide.
    std::int32_t dwNewerGuideID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwNewerGuideID", &Self::dwNewerGuideID));
    }
};

// 21_7 the first hero chosen; reply 21_8.
struct GatewayClienAndGameData_Client2GameUpdateFirstHeroID
    : GNetMessage<GatewayClienAndGameData_Client2GameUpdateFirstHeroID, ClienAndGameData, 7> {
    using Self = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
    static constexpr const char* SName = "Client2GameUpdateFirstHeroID";
    Uint64 AccountID;
    // An unset choice goes out as 0, so set this before sending.
    std::int32_t dwFirstHeroID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwFirstHeroID", &Self::dwFirstHeroID));
    }
};

// 21_8 result of the first-hero choice.
struct GatewayClienAndGameData_Game2ClientUpdateFirstHeroID
    : GNetMessage<GatewayClienAndGameData_Game2ClientUpdateFirstHeroID, ClienAndGameData, 8> {
    using Self = GatewayClienAndGameData_Game2ClientUpdateFirstHeroID;
    static constexpr const char* SName = "Game2ClientUpdateFirstHeroID";
    Uint64 AccountID;
    // The chosen hero is not repeated here. The sender has to remember dwFirstHeroID from 21_7 if
    // it wants to apply the choice once the result is in.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// A new message in this family needs its own number in the struct and an entry in this list.
// Without the entry the struct still compiles, but the registrar is never given its type.
struct GatewayClienAndGameDataFamily
    : FamilyRegistrar<GatewayClienAndGameData_Game2ClienSendAvatarInfo,
                      GatewayClienAndGameData_Game2ClienUpdateAvatarInfo,
                      GatewayClienAndGameData_Game2ClienSendAccountInfo,
                      GatewayClienAndGameData_Game2ClienUpdateAccountInfo,
                      GatewayClienAndGameData_Game2ClienDataFinished,
                      GatewayClienAndGameData_Clien2GameUpdateNewerGuideID,
                      GatewayClienAndGameData_Client2GameUpdateFirstHeroID,
                      GatewayClienAndGameData_Game2ClientUpdateFirstHeroID> {};

}  // namespace game
