/*
 * Describes one player record for the network layer as a compile-time list of typed fields.
 * Fields() ties each field number and name to a wire type and a member, and GNetRecord takes the
 * class itself as its template argument, so the base can reach that list without a virtual call.
 */
#pragma once
// One plunder target of the plunder list (61 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"
#include "game/network/api/Uint64.h"

namespace game {

class SGrabPlayerInfoToClient : public GNetRecord<SGrabPlayerInfoToClient> {
public:
    static constexpr const char* SName = "SGrabPlayerInfoToClient";
    static constexpr int ClassID = 33;
    static constexpr int ID_llAccountID = 1;
    static constexpr int ID_szPlayerName = 2;
    static constexpr int ID_dwFirstHeroID = 3;
    static constexpr int ID_dwPlayerLevel = 4;
    static constexpr int ID_dwBebrisID = 5;
    static constexpr int ID_dwMight = 6;

    Uint64 llAccountID;
    std::string szPlayerName;
    std::int32_t dwFirstHeroID = 0;
    std::int32_t dwPlayerLevel = 0;
    // the fragment item id the plunder aims at
    std::int32_t dwBebrisID = 0;
    std::int32_t dwMight = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // The widths add up to the whole record: 8 for the id, 37 for the name and 4 * 4 for the
        // integers, 61 bytes. That leaves no room for field numbers on the wire, so both ends must
        // agree on the types.
        return std::make_tuple(field<U64>(ID_llAccountID, "llAccountID", &SGrabPlayerInfoToClient::llAccountID),
                               field<Str<37>>(ID_szPlayerName, "szPlayerName", &SGrabPlayerInfoToClient::szPlayerName),
                               field<I32>(ID_dwFirstHeroID, "dwFirstHeroID", &SGrabPlayerInfoToClient::dwFirstHeroID),
                               field<I32>(ID_dwPlayerLevel, "dwPlayerLevel", &SGrabPlayerInfoToClient::dwPlayerLevel),
                               field<I32>(ID_dwBebrisID, "dwBebrisID", &SGrabPlayerInfoToClient::dwBebrisID),
                               field<I32>(ID_dwMight, "dwMight", &SGrabPlayerInfoToClient::dwMight));
    }
};

}  // namespace game
