#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One purchase counter: how often the player has bought one mall row (8 bytes).
class SMallBuyCountInfoToClient : public GNetRecord<SMallBuyCountInfoToClient> {
public:
    static constexpr const char* SName = "SMallBuyCountInfoToClient";
    static constexpr int ClassID = 36;
    static constexpr int ID_dwMallID = 1;
    static constexpr int ID_dwBuyCount = 2;

    std::int32_t dwMallID = 0;
    std::int32_t dwBuyCount = 0;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SMallBuyCountInfoToClient;
        return std::make_tuple(field<I32>(ID_dwMallID, "dwMallID", &S::dwMallID),
                               field<I32>(ID_dwBuyCount, "dwBuyCount", &S::dwBuyCount));
    }
};

}  // namespace game
