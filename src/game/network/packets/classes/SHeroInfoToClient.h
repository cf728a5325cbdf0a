/*
 * Describes one hero record as six 32-bit integers, with a static field list that the GNetRecord
 * base can reach through its template argument.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One owned hero (24 bytes on the wire); pushes address it by dwPos.
class SHeroInfoToClient : public GNetRecord<SHeroInfoToClient> {
public:
    static constexpr const char* SName = "SHeroInfoToClient";
    static constexpr int ClassID = 22;
    static constexpr int ID_dwHeroID = 1;
    static constexpr int ID_dwPos = 2;
    static constexpr int ID_dwLevel = 3;
    static constexpr int ID_dwClass = 4;
    static constexpr int ID_dwExp = 5;
    static constexpr int ID_dwNum = 6;

    std::int32_t dwHeroID = 0;
    // Pushes find the hero by this value, so an update must be matched on it and not on dwHeroID.
    std::int32_t dwPos = 0;
    std::int32_t dwLevel = 0;
    std::int32_t dwClass = 0;
    std::int32_t dwExp = 0;
    std::int32_t dwNum = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // Six fields of 4 bytes make the 24. Since they all have the same width, swapping two
        // entries would keep the size right and still mix up the values.
        return std::make_tuple(field<I32>(ID_dwHeroID, "dwHeroID", &SHeroInfoToClient::dwHeroID),
                               field<I32>(ID_dwPos, "dwPos", &SHeroInfoToClient::dwPos),
                               field<I32>(ID_dwLevel, "dwLevel", &SHeroInfoToClient::dwLevel),
                               field<I32>(ID_dwClass, "dwClass", &SHeroInfoToClient::dwClass),
                               field<I32>(ID_dwExp, "dwExp", &SHeroInfoToClient::dwExp),
                               field<I32>(ID_dwNum, "dwNum", &SHeroInfoToClient::dwNum));
    }
};

}  // namespace game
