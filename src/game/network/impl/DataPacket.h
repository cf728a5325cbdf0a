#pragma once
#include <cstdint>
#include <vector>

namespace game {

// One frame in memory. On the wire: DataSize (u16, body length + 2), family code (u8),
// packet code (u8), body. Flags is never set and is not on the wire.
struct DataPacket {
    static constexpr int FlagNone = 0;
    static constexpr int FlagCompressed = 32;
    static constexpr int FlagEncrypted = 64;
    static constexpr int FlagConnectionRelated = 128;
    static constexpr int HeaderLen = 4;
    static constexpr int MaxBodyLen = 65533;

    int Flags = FlagNone;
    int PrimaryCode = 0;
    int SecondaryCode = 0;
    int DataSize = 2;
    std::vector<std::uint8_t> Data;
};

}  // namespace game
