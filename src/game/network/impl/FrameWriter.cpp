#include "game/network/impl/FrameWriter.h"

#include "game/network/impl/DataPacket.h"

namespace game {

bool FrameWriter::write(std::vector<std::uint8_t>& out, int family, int packet, const std::uint8_t* body,
                        std::size_t len) {
    if (len > static_cast<std::size_t>(DataPacket::MaxBodyLen)) return false;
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

}  // namespace game
