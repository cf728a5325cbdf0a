// Message bodies of the battle-mode families are outside input: reading one must never
// crash, and whatever reads must write back to the same message.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"

namespace {
const game::GNetPacketCreator& registry() {
    static const game::GNetPacketCreator creator = [] {
        game::GNetPacketCreator c;
        game::GatewayClienAndGameBattleFamily::RegisterCreator(c);
        game::GatewayClienAndGameMapstarFamily::RegisterCreator(c);
        game::GatewayClienAndGameDescoveryFamily::RegisterCreator(c);
        game::GatewayClienAndGamePVPFamily::RegisterCreator(c);
        game::GatewayClienAndGameKlotskiFamily::RegisterCreator(c);
        game::GatewayClienAndGameBuyCountFamily::RegisterCreator(c);
        game::GatewayClienAndGameStorehouseFamily::RegisterCreator(c);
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
    if (size < 2) return 0;
    const auto& creator = registry();
    const auto& entries = creator.entries();
    // The first byte picks the message. When the second byte's low bit is set, the i32 at
    // one of the offsets where counts sit is cut to 0..7, so that random input reaches list
    // messages with counts that fit: 8 to 20 after the leading fields, 28 the enemy list of
    // an inline discovery or dungeon, 53, 57 and 65 the lists of the boss report (28_15).
    const auto& e = entries[data[0] % entries.size()];
    std::vector<std::uint8_t> body(data + 2, data + size);
    static constexpr std::size_t kCountAt[] = {8, 12, 16, 20, 28, 53, 57, 65};
    const std::size_t at = kCountAt[(data[1] >> 1) % 8];
    if ((data[1] & 1) && body.size() >= at + 4) {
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
