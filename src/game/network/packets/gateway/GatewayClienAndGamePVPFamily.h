/*
 * Groups three request and reply pairs: the arena list, the line-up of a chosen opponent, and the
 * report of a finished fight. The odd numbers go from client to server and the even number that
 * follows each one is its answer. The opponent is named by IIAccountID in the second and third
 * requests, beside the AccountID that starts each message. Replies hold their records by value in
 * vectors, so they need no shared pointers.
 */
#pragma once
// Family 36: the arena list, an opponent's line-up and the arena fight report.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"

namespace game {

// Supplies family number 36 to the six messages, and each adds its own number: 36 with 5 is the
// fight report 36_5.
struct ClienAndGamePVP {
    static constexpr int kId = 36;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGamePVP";
};

// 36_1 arena list, Type 1; reply 36_2.
struct GatewayClienAndGamePVP_Clien2GamePVPList
    : GNetMessage<GatewayClienAndGamePVP_Clien2GamePVPList, ClienAndGamePVP, 1> {
    using Self = GatewayClienAndGamePVP_Clien2GamePVPList;
    static constexpr const char* SName = "Clien2GamePVPList";
    Uint64 AccountID;
    // Defaults to 0, but the arena list is asked for with 1, so the sender has to set it
    // explicitly.
    std::int32_t Type = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("Type", &Self::Type));
    }
};

// 36_2 reply to 36_1: the player's own two arena figures come first, then the list of other
// players. The two figures are sent even when the list is empty, as they are separate fields ahead
// of it.
struct GatewayClienAndGamePVP_Game2ClienPVPList
    : GNetMessage<GatewayClienAndGamePVP_Game2ClienPVPList, ClienAndGamePVP, 2> {
    using Self = GatewayClienAndGamePVP_Game2ClienPVPList;
    static constexpr const char* SName = "Game2ClienPVPList";
    Uint64 AccountID;
    std::int32_t dwMyPVPSocer = 0;
    std::int32_t dwMyPVPCount = 0;
    // Held by value through Rec: copying the message copies each element, and an element cannot be
    // null as it could be with Shared.
    std::vector<SOfflinePlayerInfoPvpToClient> listOffPlayerInfo;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID), field<I32>("dwMyPVPSocer", &Self::dwMyPVPSocer),
            field<I32>("dwMyPVPCount", &Self::dwMyPVPCount),
            field<Arr<Rec<SOfflinePlayerInfoPvpToClient>>>("listOffPlayerInfo", &Self::listOffPlayerInfo));
    }
};

// 36_3 an opponent's line-up (arena or plunder); reply 36_4.
struct GatewayClienAndGamePVP_Clien2GamePVPAtkInfo
    : GNetMessage<GatewayClienAndGamePVP_Clien2GamePVPAtkInfo, ClienAndGamePVP, 3> {
    using Self = GatewayClienAndGamePVP_Clien2GamePVPAtkInfo;
    static constexpr const char* SName = "Clien2GamePVPAtkInfo";
    Uint64 AccountID;
    // The opponent whose line-up is wanted. It has the same type as AccountID, so the compiler
    // will not notice if the two are swapped.
    Uint64 IIAccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<U64>("IIAccountID", &Self::IIAccountID));
    }
};

// 36_4 reply to 36_3. It has no IIAccountID and no result code, so the caller has to remember
// which opponent it asked about, and nothing in the message marks a failure as such.
struct GatewayClienAndGamePVP_Game2ClienPVPAtkInfo
    : GNetMessage<GatewayClienAndGamePVP_Game2ClienPVPAtkInfo, ClienAndGamePVP, 4> {
    using Self = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
    static constexpr const char* SName = "Game2ClienPVPAtkInfo";
    Uint64 AccountID;
    // The three lists have separate lengths: with 5 heroes there may be 12 pieces of equipment and
    // no treasures. Nothing in this layout pairs elements by position, so do not match them by
    // index.
    std::vector<SHeroInfoToClient> listHeroInfoToClient;
    std::vector<SEquipmentInfoToClient> listEquipmentInfoToClient;
    std::vector<STreasureInfoToClient> listTreasureInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Rec<SHeroInfoToClient>>>("listHeroInfoToClient", &Self::listHeroInfoToClient),
            field<Arr<Rec<SEquipmentInfoToClient>>>("listEquipmentInfoToClient", &Self::listEquipmentInfoToClient),
            field<Arr<Rec<STreasureInfoToClient>>>("listTreasureInfoToClient", &Self::listTreasureInfoToClient));
    }
};

// 36_5 arena fight report; dwResult is the won flag; reply 36_6.
struct GatewayClienAndGamePVP_Clien2GamePVPAtk
    : GNetMessage<GatewayClienAndGamePVP_Clien2GamePVPAtk, ClienAndGamePVP, 5> {
    using Self = GatewayClienAndGamePVP_Clien2GamePVPAtk;
    static constexpr const char* SName = "Clien2GamePVPAtk";
    Uint64 AccountID;
    Uint64 IIAccountID;
    // Tells the server how the fight ended. The field of the same name in 36_6 travels the other
    // way as the server's answer, so the two values must not be exchanged.
    std::int32_t dwResult = 0;
    std::int32_t dwhurt = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<U64>("IIAccountID", &Self::IIAccountID),
                               field<I32>("dwResult", &Self::dwResult), field<I32>("dwhurt", &Self::dwhurt));
    }
};

// 36_6 reply to 36_5: the server's code, followed by the items dropped.
struct GatewayClienAndGamePVP_Game2ClienPVPAtkRes
    : GNetMessage<GatewayClienAndGamePVP_Game2ClienPVPAtkRes, ClienAndGamePVP, 6> {
    using Self = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;
    static constexpr const char* SName = "Game2ClienPVPAtkRes";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Has its own length and may be empty. The type does not tie it to dwResult, so read the code
    // to learn the outcome rather than testing whether anything dropped.
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// Each request stands next to its reply here. Keep a new pair complete, since a struct left out of
// the list is not part of the family.
struct GatewayClienAndGamePVPFamily
    : FamilyRegistrar<GatewayClienAndGamePVP_Clien2GamePVPList, GatewayClienAndGamePVP_Game2ClienPVPList,
                      GatewayClienAndGamePVP_Clien2GamePVPAtkInfo, GatewayClienAndGamePVP_Game2ClienPVPAtkInfo,
                      GatewayClienAndGamePVP_Clien2GamePVPAtk, GatewayClienAndGamePVP_Game2ClienPVPAtkRes> {};

}  // namespace game
