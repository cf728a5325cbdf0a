// The gift codes of the development server: 38_20 is answered with 38_21. A code known to
// the server (kCodes) is redeemed once per account; any other code does not exist. The
// codes an account redeemed are kept in its player, as digests, so they stay used across
// restarts and the file holds no code.
#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/crypto/Digest.h"
#include "runtime/log/Log.h"

namespace devserver {

namespace {
using GiftCode = game::GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode;
using GiftCodeReply = game::GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode;

const std::set<std::string> kCodes{"DEVGIFT", "WELCOME2026"};

std::string digestOf(const std::string& code) {
    return rt::Digest::toHex(
        rt::Digest::sha256(std::span(reinterpret_cast<const std::uint8_t*>(code.data()), code.size())));
}
}  // namespace

void installGiftCodeArea(DevServer& server) {
    server.on<GiftCode>([](DevServer::Exchange& ex, const GiftCode& m) {
        std::int32_t result = game::ErrorCode::RESULTCODE_ALLWORLD_GIFTCODE_MISS;
        if (kCodes.count(m.szCodeShow) && ex.player) {
            auto& used = ex.player->usedGiftCodes;
            const std::string digest = digestOf(m.szCodeShow);
            if (std::find(used.begin(), used.end(), digest) != used.end()) {
                result = game::ErrorCode::RESULTCODE_ALLWORLD_GIFTCODE_NULLITY;
            } else {
                used.push_back(digest);
                ex.save();
                result = 0;
            }
        }
        // The code itself is a secret of the player's: it is not logged.
        rt::log("devserver", "gift code answered with " + std::to_string(result));
        ex.reply(*GiftCodeReply::SNew(ex.account, result, std::vector<game::SBattleDropItemToClient>{}));
    });
}

}  // namespace devserver
