#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One card of the card-flip board (8 bytes): won flag and the reward row on it.
class SAirBorneInfoToClient : public GNetRecord<SAirBorneInfoToClient> {
public:
    static constexpr const char* SName = "SAirBorneInfoToClient";
    static constexpr int ClassID = 31;
    static constexpr int ID_dwCardsFlag = 1;
    static constexpr int ID_dwCardID = 2;

    std::int32_t dwCardsFlag = 0;
    std::int32_t dwCardID = 0;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SAirBorneInfoToClient;
        return std::make_tuple(field<I32>(ID_dwCardsFlag, "dwCardsFlag", &S::dwCardsFlag),
                               field<I32>(ID_dwCardID, "dwCardID", &S::dwCardID));
    }
};

}  // namespace game
