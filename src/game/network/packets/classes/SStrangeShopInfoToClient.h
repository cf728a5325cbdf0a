#pragma once
#include <cstdint>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

// The contents of one strange shop: offers in display order with their purchases left
// (16 bytes plus 4 per element of each list on the wire).
class SStrangeShopInfoToClient : public GNetRecord<SStrangeShopInfoToClient> {
public:
    static constexpr const char* SName = "SStrangeShopInfoToClient";
    static constexpr int ClassID = 28;
    static constexpr int ID_dwUpdateTime = 1;
    static constexpr int ID_dwShopType = 2;
    static constexpr int ID_listStrangeShopID = 3;
    static constexpr int ID_listItemNum = 4;

    std::int32_t dwUpdateTime = 0;
    std::int32_t dwShopType = 0;
    std::vector<std::int32_t> listStrangeShopID;
    std::vector<std::int32_t> listItemNum;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SStrangeShopInfoToClient;
        return std::make_tuple(field<I32>(ID_dwUpdateTime, "dwUpdateTime", &S::dwUpdateTime),
                               field<I32>(ID_dwShopType, "dwShopType", &S::dwShopType),
                               field<Arr<I32>>(ID_listStrangeShopID, "listStrangeShopID", &S::listStrangeShopID),
                               field<Arr<I32>>(ID_listItemNum, "listItemNum", &S::listItemNum));
    }
};

}  // namespace game
