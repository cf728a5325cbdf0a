/*
 * Describes the progress of one exchange row as four integers, which Fields() ties to their field
 * ids.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// The progress of one exchange row (16 bytes); field updates name fields 1 to 4.
class SExchangeInfoToClient : public GNetRecord<SExchangeInfoToClient> {
public:
    static constexpr const char* SName = "SExchangeInfoToClient";
    static constexpr int ClassID = 34;
    // Field updates use these numbers, so changing one would break the match with its member: an
    // update for field 3 is meant for dwConsumption.
    static constexpr int ID_dwExchangeID = 1;
    static constexpr int ID_dwOpenState = 2;
    static constexpr int ID_dwConsumption = 3;
    static constexpr int ID_dwNumberOf = 4;

    std::int32_t dwExchangeID = 0;
    std::int32_t dwOpenState = 0;
    std::int32_t dwConsumption = 0;
    std::int32_t dwNumberOf = 0;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SExchangeInfoToClient;
        // The entries follow the ids, with id 4 at position 3; four times 4 bytes give the 16.
        return std::make_tuple(field<I32>(ID_dwExchangeID, "dwExchangeID", &S::dwExchangeID),
                               field<I32>(ID_dwOpenState, "dwOpenState", &S::dwOpenState),
                               field<I32>(ID_dwConsumption, "dwConsumption", &S::dwConsumption),
                               field<I32>(ID_dwNumberOf, "dwNumberOf", &S::dwNumberOf));
    }
};

}  // namespace game
