/*
 * Describes the star messages as data structs whose Fields() tells GNetMessage how each one is
 * laid out. The server's side has two forms, a complete list and a single changed map, and both
 * use the same SMapStarInGameInfo record, so one routine can handle an element of either. Each
 * message starts with AccountID.
 */
#pragma once
// Family 29: the stars earned on the checkpoint maps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SMapStarInGameInfo.h"

namespace game {

// Shared by the three messages as their family argument. Changing kId renumbers them all at once,
// so 29_1 to 29_3 would move together.
struct ClienAndGameMapstar {
    static constexpr int kId = 29;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameMapstar";
};

// 29_1 registered only: the star lists arrive unasked.
struct GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo
    : GNetMessage<GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo, ClienAndGameMapstar, 1> {
    using Self = GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo;
    static constexpr const char* SName = "Clien2GameRequestMapstarInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 29_2 push: the whole list.
struct GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo
    : GNetMessage<GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo, ClienAndGameMapstar, 2> {
    using Self = GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo;
    static constexpr const char* SName = "Game2ClienAckMapstarInfo";
    Uint64 AccountID;
    // Holds shared pointers, so a record kept from this list stays alive after the message is
    // destroyed, and a change made through one pointer is seen through the others.
    std::vector<std::shared_ptr<SMapStarInGameInfo>> listMapStarInGameInfo;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Shared<SMapStarInGameInfo>>>("listMapStarInGameInfo", &Self::listMapStarInGameInfo));
    }
};

// 29_3 push: one map, inline with no count.
struct GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo
    : GNetMessage<GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo, ClienAndGameMapstar, 3> {
    using Self = GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo;
    static constexpr const char* SName = "Game2ClienUpdateMapstarInfo";
    Uint64 AccountID;
    // Starts null. The wire type is a bare Shared without Arr, which is why no element count comes
    // before the record; wrapping it in Arr would change the layout.
    std::shared_ptr<SMapStarInGameInfo> stMapStarInGameInfo;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Shared<SMapStarInGameInfo>>("stMapStarInGameInfo", &Self::stMapStarInGameInfo));
    }
};

// Ties the three structs into one family. The numbers come from each struct's own base argument.
struct GatewayClienAndGameMapstarFamily : FamilyRegistrar<GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo,
                                                          GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo,
                                                          GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo> {};

}  // namespace game
