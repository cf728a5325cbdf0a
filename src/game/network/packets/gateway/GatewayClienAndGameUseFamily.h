/*
 * Declares the request and the reply for using an item. Each message takes its family id from the
 * tag struct and its own number from the last argument of GNetMessage, and describes its members
 * in Fields(). The family struct at the end passes both to the registrar, so a further message
 * needs an entry there as well.
 */
#pragma once
// Family 45: using usable items.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

struct ClienAndGameUse {
    static constexpr int kId = 45;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameUse";
};

// 45_1 use dwNum items of an id; reply 45_2.
struct GatewayClienAndGameUse_Clien2GameUseItemNew
    : GNetMessage<GatewayClienAndGameUse_Clien2GameUseItemNew, ClienAndGameUse, 1> {
    using Self = GatewayClienAndGameUse_Clien2GameUseItemNew;
    static constexpr const char* SName = "Clien2GameUseItemNew";
    Uint64 AccountID;
    std::int32_t dwItemID = 0;
    std::int32_t dwNum = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Each entry ties a name to a wire type and a member pointer; a member without an entry is
        // not part of this description.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwItemID", &Self::dwItemID),
                               field<I32>("dwNum", &Self::dwNum));
    }
};

// 45_2 result of a use.
struct GatewayClienAndGameUse_Game2ClienUseReturn
    : GNetMessage<GatewayClienAndGameUse_Game2ClienUseReturn, ClienAndGameUse, 2> {
    using Self = GatewayClienAndGameUse_Game2ClienUseReturn;
    static constexpr const char* SName = "Game2ClienUseReturn";
    Uint64 AccountID;
    // No item id or count comes back, so what was used has to be known from the request.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

struct GatewayClienAndGameUseFamily
    : FamilyRegistrar<GatewayClienAndGameUse_Clien2GameUseItemNew,
                      GatewayClienAndGameUse_Game2ClienUseReturn> {};

}  // namespace game
