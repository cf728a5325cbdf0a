#pragma once
// The stars earned on one checkpoint map (5 bytes: the star count is a single signed byte).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SMapStarInGameInfo : public GNetRecord<SMapStarInGameInfo> {
public:
    static constexpr const char* SName = "SMapStarInGameInfo";
    static constexpr int ClassID = 6;
    static constexpr int ID_dwMapID = 1;
    static constexpr int ID_byStar = 2;

    std::int32_t dwMapID = 0;
    // 0 to 3; a byte above 127 reads back negative.
    std::int32_t byStar = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I32>(ID_dwMapID, "dwMapID", &SMapStarInGameInfo::dwMapID),
                               field<I8>(ID_byStar, "byStar", &SMapStarInGameInfo::byStar));
    }
};

}  // namespace game
