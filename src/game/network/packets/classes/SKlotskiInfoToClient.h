#pragma once
// The player's voyage-trial state (32 bytes); kept current field by field by the 39_9 push.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SKlotskiInfoToClient : public GNetRecord<SKlotskiInfoToClient> {
public:
    static constexpr const char* SName = "SKlotskiInfoToClient";
    static constexpr int ClassID = 29;
    static constexpr int ID_dwDoing = 1;
    static constexpr int ID_dwSurplus = 2;
    static constexpr int ID_dwLevel = 3;
    static constexpr int ID_dwAddAttack = 4;
    static constexpr int ID_dwAddHP = 5;
    static constexpr int ID_dwMorale = 6;
    static constexpr int ID_dwHaveCardReward = 7;
    static constexpr int ID_dwPreLevel = 8;

    // non-zero while a run is under way
    std::int32_t dwDoing = 0;
    // tries used, not tries left
    std::int32_t dwSurplus = 0;
    // current stage, 1 the first
    std::int32_t dwLevel = 0;
    // attack boost in percent
    std::int32_t dwAddAttack = 0;
    // HP boost in percent
    std::int32_t dwAddHP = 0;
    std::int32_t dwMorale = 0;
    std::int32_t dwHaveCardReward = 0;
    std::int32_t dwPreLevel = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<I32>(ID_dwDoing, "dwDoing", &SKlotskiInfoToClient::dwDoing),
            field<I32>(ID_dwSurplus, "dwSurplus", &SKlotskiInfoToClient::dwSurplus),
            field<I32>(ID_dwLevel, "dwLevel", &SKlotskiInfoToClient::dwLevel),
            field<I32>(ID_dwAddAttack, "dwAddAttack", &SKlotskiInfoToClient::dwAddAttack),
            field<I32>(ID_dwAddHP, "dwAddHP", &SKlotskiInfoToClient::dwAddHP),
            field<I32>(ID_dwMorale, "dwMorale", &SKlotskiInfoToClient::dwMorale),
            field<I32>(ID_dwHaveCardReward, "dwHaveCardReward", &SKlotskiInfoToClient::dwHaveCardReward),
            field<I32>(ID_dwPreLevel, "dwPreLevel", &SKlotskiInfoToClient::dwPreLevel));
    }
};

}  // namespace game
