#pragma once
#include <cstdint>
#include <vector>

#include "game/network/impl/GNetPacket.h"

namespace game {

// Writes one frame: DataSize = body length + 2 (u16 LE), family, packet, body.
class FrameWriter {
public:
    // False (and nothing appended) when the body exceeds the 65,533 bytes a frame can carry.
    static bool write(std::vector<std::uint8_t>& out, int family, int packet, const std::uint8_t* body, std::size_t len);
    static std::vector<std::uint8_t> frame(int family, int packet, const std::vector<std::uint8_t>& body);
    // Appends the whole frame of a message (header and body, one buffer). False, with
    // `out` as it was, when a field cannot be written or the body is too large; the field's
    // name then goes to `failedField`.
    static bool encode(const GNetPacket& msg, std::vector<std::uint8_t>& out, const char** failedField = nullptr);
};

}  // namespace game
