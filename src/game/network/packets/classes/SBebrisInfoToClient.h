#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One fragment stack (8 bytes); pushes address it by the fragment id dwBebrisID.
class SBebrisInfoToClient : public GNetRecord<SBebrisInfoToClient> {
public:
    static constexpr const char* SName = "SBebrisInfoToClient";
    static constexpr int ClassID = 25;
    static constexpr int ID_dwBebrisID = 1;
    static constexpr int ID_dwNum = 2;

    std::int32_t dwBebrisID = 0;
    std::int32_t dwNum = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I32>(ID_dwBebrisID, "dwBebrisID", &SBebrisInfoToClient::dwBebrisID),
                               field<I32>(ID_dwNum, "dwNum", &SBebrisInfoToClient::dwNum));
    }
};

}  // namespace game
