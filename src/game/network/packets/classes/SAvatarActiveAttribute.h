/*
 * Describes eight integer attributes as one record, with Fields() binding each id and name to its
 * member for the GNetRecord base.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// Declared by the protocol but carried by no message (32 bytes).
class SAvatarActiveAttribute : public GNetRecord<SAvatarActiveAttribute> {
public:
    static constexpr const char* SName = "SAvatarActiveAttribute";
    static constexpr int ClassID = 11;
    // The ids run without a gap, so id n stands at tuple position n - 1: ID_ATK, 6, is found at
    // position 5.
    static constexpr int ID_GOLD = 1;
    static constexpr int ID_WOOD = 2;
    static constexpr int ID_WATER = 3;
    static constexpr int ID_FIRE = 4;
    static constexpr int ID_SOIL = 5;
    static constexpr int ID_ATK = 6;
    static constexpr int ID_DEF = 7;
    static constexpr int ID_HP = 8;

    // Names here have no dw prefix, in the members and in the name strings alike. This GOLD is a
    // separate value from dwGold in SAccountInfoToClient.
    std::int32_t GOLD = 0;
    std::int32_t WOOD = 0;
    std::int32_t WATER = 0;
    std::int32_t FIRE = 0;
    std::int32_t SOIL = 0;
    std::int32_t ATK = 0;
    std::int32_t DEF = 0;
    std::int32_t HP = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // Eight I32 entries of 4 bytes give the 32.
        return std::make_tuple(field<I32>(ID_GOLD, "GOLD", &SAvatarActiveAttribute::GOLD),
                               field<I32>(ID_WOOD, "WOOD", &SAvatarActiveAttribute::WOOD),
                               field<I32>(ID_WATER, "WATER", &SAvatarActiveAttribute::WATER),
                               field<I32>(ID_FIRE, "FIRE", &SAvatarActiveAttribute::FIRE),
                               field<I32>(ID_SOIL, "SOIL", &SAvatarActiveAttribute::SOIL),
                               field<I32>(ID_ATK, "ATK", &SAvatarActiveAttribute::ATK),
                               field<I32>(ID_DEF, "DEF", &SAvatarActiveAttribute::DEF),
                               field<I32>(ID_HP, "HP", &SAvatarActiveAttribute::HP));
    }
};

}  // namespace game
