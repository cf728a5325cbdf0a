/*
 * Carries one exchange: a request to open boxes and the server's result code. Both structs
 * describe their bodies through Fields() and share the family tag, and the registrar at the end
 * joins them. The request holds all the detail, while the reply holds only the account and a code.
 */
#pragma once
// Family 37: opening box items from the bag.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGameOpencommit {
    static constexpr int kId = 37;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameOpencommit";
};

// 37_1 open boxes; dwType carries the box's item id, not a type code; reply 37_2.
struct GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN
    : GNetMessage<GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN, ClienAndGameOpencommit, 1> {
    using Self = GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN;
    static constexpr const char* SName = "Clien2GamePACKET_FWD_OPEN";
    Uint64 AccountID;
    std::int32_t dwType = 0;
    std::int32_t dwPos = 0;
    std::int32_t dwNum = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The tuple, not the order of the members, describes the layout, with the item id ahead of
        // dwPos and dwNum. All three are 32-bit values, so moving an entry or changing its width
        // needs the same change at the other end.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwType", &Self::dwType),
                               field<I32>("dwPos", &Self::dwPos),
                               field<I32>("dwNum", &Self::dwNum));
    }
};

// 37_2 result of an opening (the field is named result).
struct GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT
    : GNetMessage<GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT, ClienAndGameOpencommit, 2> {
    using Self = GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT;
    static constexpr const char* SName = "Game2ClienOPENCOMMIT";
    Uint64 AccountID;
    // The reply repeats neither the item id nor the number of boxes, so the code that handles 37_2
    // has to remember which opening it asked for.
    std::int32_t result = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("result", &Self::result));
    }
};

struct GatewayClienAndGameOpencommitFamily
    : FamilyRegistrar<GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN,
                      GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT> {};

}  // namespace game
