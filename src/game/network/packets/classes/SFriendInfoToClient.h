/*
 * Describes one friend as a position, a name, an online mark and two further integers, bound to
 * ids 1 to 5 in Fields().
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/network/api/Record.h"

namespace game {

// One friend (47 bytes).
class SFriendInfoToClient : public GNetRecord<SFriendInfoToClient> {
public:
    static constexpr const char* SName = "SFriendInfoToClient";
    static constexpr int ClassID = 7;
    static constexpr int ID_byPos = 1;
    static constexpr int ID_szFriendName = 2;
    static constexpr int ID_byIsOnline = 3;
    static constexpr int ID_dwCoatID = 4;
    static constexpr int ID_dwLevel = 5;

    // One byte on the wire, as byIsOnline is, though both are held as int32_t; a value has to fit
    // in 8 bits to be carried whole.
    std::int32_t byPos = 0;
    std::string szFriendName;
    std::int32_t byIsOnline = 0;
    std::int32_t dwCoatID = 0;
    std::int32_t dwLevel = 0;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SFriendInfoToClient;
        // The widths add up to the 47 bytes: 1 + 37 + 1 + 4 + 4.
        return std::make_tuple(
            field<I8>(ID_byPos, "byPos", &S::byPos), field<Str<37>>(ID_szFriendName, "szFriendName", &S::szFriendName),
            field<I8>(ID_byIsOnline, "byIsOnline", &S::byIsOnline), field<I32>(ID_dwCoatID, "dwCoatID", &S::dwCoatID),
            field<I32>(ID_dwLevel, "dwLevel", &S::dwLevel));
    }
};

}  // namespace game
