// Arbitrary bytes through the frame reader and every registered message's decoder. A
// decoder must refuse what it cannot read, never read past the body, never allocate from an
// unchecked count; what it accepts must encode again and read back the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/network/impl/FrameReader.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"

namespace {

const game::GNetPacketCreator& registry() {
    static game::GNetPacketCreator creator = [] {
        game::GNetPacketCreator c;
        game::NetworkFamilies::RegisterAll(c);
        return c;
    }();
    return creator;
}

void checkDecode(const game::GNetPacketCreator& c, int family, int packet, const std::uint8_t* body, std::size_t n) {
    auto r = c.GetNetPacket(family, packet, body, n);
    if (r.status != game::GNetPacketCreator::Status::Ok) return;
    std::vector<std::uint8_t> again;
    game::ByteWriter w(again);
    if (!r.packet->Write(w)) std::abort();  // whatever was read fits its fields
    auto back = c.GetNetPacket(family, packet, again.data(), again.size());
    if (back.status != game::GNetPacketCreator::Status::Ok) std::abort();
    if (back.packet->toString() != r.packet->toString()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& c = registry();
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    data += 1;
    size -= 1;
    if (mode & 1) {
        // One message body for one registered class.
        const auto& entries = c.entries();
        const auto& e = entries[data[0] % entries.size()];
        checkDecode(c, e.family, e.packet, data + 1, size - 1);
        return 0;
    }
    // A stream in pieces whose sizes come from the mode byte.
    game::FrameReader reader;
    const std::size_t chunk = 1 + (mode >> 1);
    game::DataPacket frame;
    for (std::size_t at = 0; at < size; at += chunk) {
        reader.append(data + at, std::min(chunk, size - at));
        for (;;) {
            const auto r = reader.next(frame);
            if (r != game::FrameReader::Result::Frame) break;
            if (frame.DataSize != static_cast<int>(frame.Data.size()) + 2) std::abort();
            checkDecode(c, frame.PrimaryCode, frame.SecondaryCode, frame.Data.data(), frame.Data.size());
        }
    }
    return 0;
}
