/*
 * Builds outgoing frames in two ways: write copies a finished body behind a new header, while
 * encode lets the message write itself straight into the output buffer and fills in the header
 * afterwards. Both append to what the buffer already holds and refuse bodies over
 * DataPacket::MaxBodyLen.
 */
#include "game/network/impl/FrameWriter.h"

#include "game/network/impl/DataPacket.h"

namespace game {

bool FrameWriter::write(std::vector<std::uint8_t>& out, int family, int packet, const std::uint8_t* body,
                        std::size_t len) {
    if (len > static_cast<std::size_t>(DataPacket::MaxBodyLen)) return false;
    // The check above keeps this within 16 bits: 65533 + 2 = 65535.
    const auto size = static_cast<std::uint16_t>(len + 2);
    out.reserve(out.size() + 4 + len);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.push_back(static_cast<std::uint8_t>(family));
    out.push_back(static_cast<std::uint8_t>(packet));
    out.insert(out.end(), body, body + len);
    return true;
}

std::vector<std::uint8_t> FrameWriter::frame(int family, int packet, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> out;
    write(out, family, packet, body.data(), body.size());
    return out;
}

bool FrameWriter::encode(const GNetPacket& msg, std::vector<std::uint8_t>& out, const char** failedField) {
    const std::size_t start = out.size();
    out.reserve(start + DataPacket::HeaderLen + msg.BodySizeHint() + 32);  // one allocation for most
    // Holds the header's place, since the size is known only once the body is written; offsets
    // count from start because out may already hold earlier frames.
    out.resize(start + DataPacket::HeaderLen);
    ByteWriter w(out);
    const bool ok = msg.Write(w);
    const std::size_t len = out.size() - start - DataPacket::HeaderLen;
    if (!ok || len > static_cast<std::size_t>(DataPacket::MaxBodyLen)) {
        if (failedField) *failedField = ok ? "(body size)" : w.failedField();
        // Cuts off the header's place and any partial body, leaving earlier contents intact.
        out.resize(start);
        return false;
    }
    const auto size = static_cast<std::uint16_t>(len + 2);
    out[start] = static_cast<std::uint8_t>(size);
    out[start + 1] = static_cast<std::uint8_t>(size >> 8);
    out[start + 2] = static_cast<std::uint8_t>(msg.FamilyID());
    out[start + 3] = static_cast<std::uint8_t>(msg.PacketID());
    return true;
}

}  // namespace game
