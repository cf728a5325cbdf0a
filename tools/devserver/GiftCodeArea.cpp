// The gift codes of the development server: 38_20 is answered with 38_21. A code known to
// the server (kCodes) is redeemed once per account; any other code does not exist.
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/log/Log.h"

namespace devserver {

namespace {
using GiftCode = game::GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode;
using GiftCodeReply = game::GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode;

const std::set<std::string> kCodes{"DEVGIFT", "WELCOME2026"};
}  // namespace

void installGiftCodeArea(DevServer& server) {
    auto used = std::make_shared<std::set<std::pair<std::uint64_t, std::string>>>();
    server.addHandler([used](DevServer::Exchange& ex, const game::GNetPacket& msg) {
        const auto* m = dynamic_cast<const GiftCode*>(&msg);
        if (!m) return false;
        std::int32_t result = game::ErrorCode::RESULTCODE_ALLWORLD_GIFTCODE_MISS;
        if (kCodes.count(m->szCodeShow)) {
            const auto key = std::make_pair((std::uint64_t(std::uint32_t(ex.account.high)) << 32) | std::uint32_t(ex.account.low), m->szCodeShow);
            result = used->insert(key).second ? 0 : game::ErrorCode::RESULTCODE_ALLWORLD_GIFTCODE_NULLITY;
        }
        // The code itself is a secret of the player's: it is not logged.
        rt::log("devserver", "gift code answered with " + std::to_string(result));
        ex.reply(*GiftCodeReply::SNew(ex.account, result, std::vector<game::SBattleDropItemToClient>{}));
        return true;
    });
}

}  // namespace devserver
