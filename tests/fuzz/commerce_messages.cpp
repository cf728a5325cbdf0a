// Message bodies of the commerce, social and payment families are outside input: reading
// one must never crash, and whatever reads must write back to the same message.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameChatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameFriendFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameRewardFamily.h"

namespace {
const game::GNetPacketCreator& registry() {
    static const game::GNetPacketCreator creator = [] {
        game::GNetPacketCreator c;
        game::GatewayClientAndGameRewardFamily::RegisterCreator(c);
        game::GatewayClienAndGameFriendFamily::RegisterCreator(c);
        game::GatewayClienAndGameMailFamily::RegisterCreator(c);
        game::GatewayClienAndGameChatFamily::RegisterCreator(c);
        game::GatewayClienAndGameShopFamily::RegisterCreator(c);
        game::GatewayClienAndGameAllWorldFamily::RegisterCreator(c);
        game::GatewayClienAndGameExchangeFamily::RegisterCreator(c);
        game::GatewayClienAndGameMallBuyCountFamily::RegisterCreator(c);
        game::GatewayClienAndGamePayFamily::RegisterCreator(c);
        game::GatewayClienAndGameCoseFamily::RegisterCreator(c);
        game::GatewayClienAndGameSetFamily::RegisterCreator(c);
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
    // offset 8, 12, 16 or 310 (where the lists' counts sit; 310 is a mail's attachment
    // count) is cut to 0..7, so that random input reaches list messages with counts that fit.
    const auto& e = entries[data[0] % entries.size()];
    std::vector<std::uint8_t> body(data + 2, data + size);
    static constexpr std::size_t kCountAt[] = {8, 12, 16, 310};
    const std::size_t at = kCountAt[(data[1] >> 1) % 4];
    if ((data[1] & 1) && body.size() >= at + 4) {
        body[at] &= 0x07;
        body[at + 1] = body[at + 2] = body[at + 3] = 0;
    }
    auto got = creator.GetNetPacket(e.family, e.packet, body.data(), body.size());
    if (got.status != game::GNetPacketCreator::Status::Ok) return 0;
    const auto text = got.packet->toString();
    const auto again = encode(*got.packet);
    auto back = creator.GetNetPacket(e.family, e.packet, again.data(), again.size());
    // Masked fields do not show in the text, so the bytes are compared too.
    if (back.status != game::GNetPacketCreator::Status::Ok || back.packet->toString() != text ||
        encode(*back.packet) != again)
        std::abort();
    return 0;
}
