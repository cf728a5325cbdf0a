/*
 * Keeps two independent high-water marks, one per direction, each pairing a body length with the
 * message that reached it, until Reset.
 */
#pragma once
#include <cstdint>

#include "game/network/impl/GNetPacket.h"

namespace game {

// Largest bodies sent and received on one session, with their messages.
class SessionStat {
public:
    void ReportUp(const GNetPacketPtr& msg, std::uint32_t len) {
        // Strictly greater, so on a tie the earlier message stays, and a zero-length body is not
        // recorded.
        if (len > MaxUpBytesLen) {
            MaxUpBytesLen = len;
            MaxUpPacket = msg;
        }
    }
    void ReportDown(const GNetPacketPtr& msg, std::uint32_t len) {
        if (len > MaxDownBytesLen) {
            MaxDownBytesLen = len;
            MaxDownPacket = msg;
        }
    }
    void Reset() { *this = SessionStat(); }

    std::uint32_t MaxUpBytesLen = 0;
    GNetPacketPtr MaxUpPacket;
    std::uint32_t MaxDownBytesLen = 0;
    GNetPacketPtr MaxDownPacket;
};

}  // namespace game
