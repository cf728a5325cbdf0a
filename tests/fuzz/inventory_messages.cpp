// Message bodies of the player-data and inventory families are outside input: reading one
// must never crash, and whatever reads must write back to the same message.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"

namespace {
const game::GNetPacketCreator& registry() {
    static const game::GNetPacketCreator creator = [] {
        game::GNetPacketCreator c;
        game::GatewayClienAndGameDataFamily::RegisterCreator(c);
        game::GatewayClienAndGameItemFamily::RegisterCreator(c);
        game::GatewayClientAndGameHeroFamily::RegisterCreator(c);
        game::GatewayClientAndGameEquipmentFamily::RegisterCreator(c);
        game::GatewayClientAndGameTreasureFamily::RegisterCreator(c);
        game::GatewayClientAndGameBebrisInfoFamily::RegisterCreator(c);
        game::GatewayClienAndGameOpencommitFamily::RegisterCreator(c);
        game::GatewayClienAndGameUseFamily::RegisterCreator(c);
        return c;
    }();
    return creator;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& creator = registry();
    const auto& entries = creator.entries();
    // The first byte picks the message. When the second byte's low bit is set, the i32 at
    // offset 8, 12 or 16 (where the lists' counts sit) is cut to 0..7, so that random input
    // reaches list messages with counts that fit.
    const auto& e = entries[data[0] % entries.size()];
    std::vector<std::uint8_t> body(data + 2, data + size);
    const std::size_t at = 8 + 4 * ((data[1] >> 1) % 3);
    if ((data[1] & 1) && body.size() >= at + 4) {
        body[at] &= 0x07;
        body[at + 1] = body[at + 2] = body[at + 3] = 0;
    }
    auto got = creator.GetNetPacket(e.family, e.packet, body.data(), body.size());
    if (got.status != game::GNetPacketCreator::Status::Ok) return 0;
    const auto text = got.packet->toString();
    std::vector<std::uint8_t> again;
    game::ByteWriter w(again);
    if (!got.packet->Write(w)) std::abort();
    auto back = creator.GetNetPacket(e.family, e.packet, again.data(), again.size());
    if (back.status != game::GNetPacketCreator::Status::Ok || back.packet->toString() != text) std::abort();
    return 0;
}
