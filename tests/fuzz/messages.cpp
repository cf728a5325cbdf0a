// Message bodies are outside input: reading one must never crash, never read past the body
// and never allocate from an unchecked count; whatever reads must write back to the same
// message (log text and bytes: masked fields do not show in the text).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"

namespace {
const game::GNetPacketCreator& registry() {
    static const game::GNetPacketCreator creator = [] {
        game::GNetPacketCreator c;
        game::NetworkFamilies::RegisterAll(c);
        return c;
    }();
    return creator;
}

std::vector<std::uint8_t> encode(const game::GNetPacket& m) {
    std::vector<std::uint8_t> out;
    game::ByteWriter w(out);
    if (!m.Write(w)) std::abort();
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const auto& creator = registry();
    const auto& entries = creator.entries();
    // The first two bytes pick the message. When the third byte's low bit is set, the i32 at
    // one of the offsets where list counts sit is cut to 0..7, so that random input reaches
    // list messages with counts that fit: 8 to 20 after the leading fields, 28 the enemy list
    // of an inline discovery or dungeon, 53, 57 and 65 the lists of the boss report, 310 a
    // mail's attachment count.
    const auto& e = entries[(data[0] | data[1] << 8) % entries.size()];
    std::vector<std::uint8_t> body(data + 3, data + size);
    static constexpr std::size_t kCountAt[] = {8, 12, 16, 20, 28, 53, 57, 65, 310};
    const std::size_t at = kCountAt[(data[2] >> 1) % std::size(kCountAt)];
    if ((data[2] & 1) && body.size() >= at + 4) {
        body[at] &= 0x07;
        body[at + 1] = body[at + 2] = body[at + 3] = 0;
    }
    auto got = creator.GetNetPacket(e.family, e.packet, body.data(), body.size());
    if (got.status != game::GNetPacketCreator::Status::Ok) return 0;
    const auto text = got.packet->toString();
    const auto again = encode(*got.packet);
    auto back = creator.GetNetPacket(e.family, e.packet, again.data(), again.size());
    if (back.status != game::GNetPacketCreator::Status::Ok || back.packet->toString() != text ||
        encode(*back.packet) != again)
        std::abort();
    return 0;
}
