#pragma once
// A recorded login sync: a player's whole state as the game server sends it after the
// gateway login (the avatar and account records, every owned kind's list, the progress
// and commerce lists, a mail, the offline reward), then the data-finished message. The
// development server sends it, and so do the test peers; tests compare the store with it.
// Its JSON form (records by field name) is how the development server keeps a player.
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/network/api/Uint64.h"
#include "game/network/api/WireTypes.h"
#include "game/network/impl/GNetPacket.h"
#include "game/network/packets/classes/SAccountInfoToClient.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SBebrisInfoToClient.h"
#include "game/network/packets/classes/SDescoveryInfoToClient.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"
#include "game/network/packets/classes/SExchangeInfoToClient.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/network/packets/classes/SItemInfoToClient.h"
#include "game/network/packets/classes/SMailInfoToClient.h"
#include "game/network/packets/classes/SMallBuyCountInfoToClient.h"
#include "game/network/packets/classes/SMapStarInGameInfo.h"
#include "game/network/packets/classes/SPVEHitCountInfo.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"

namespace devserver {

// A record from its 32-bit fields in wire order (the others keep their defaults).
template <class R>
R record(std::initializer_list<std::int32_t> values) {
    R r;
    auto it = values.begin();
    game::wire::forEachField<R>([&](const auto& fd) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(fd)>::Member, std::int32_t>)
            if (it != values.end()) r.*(fd.member) = *it++;
    });
    return r;
}

struct LoginSync {
    game::Uint64 account;       // the gateway's id of the account
    std::string accountText;    // the account id as text (21_1)
    std::int32_t nowTime = 0;   // server clock, seconds (21_1)
    game::SAvatarInfoToClient avatar;
    game::SAccountInfoToClient accountInfo;
    std::vector<game::SHeroInfoToClient> heroes;
    std::vector<game::SEquipmentInfoToClient> equipment;
    std::vector<game::STreasureInfoToClient> treasures;
    std::vector<game::SItemInfoToClient> items;
    std::vector<game::SBebrisInfoToClient> fragments;
    std::vector<game::SDescoveryInfoToClient> descoveries;
    std::vector<std::int32_t> perfectRewards;
    std::vector<game::SMapStarInGameInfo> mapStars;
    std::vector<game::SPVEHitCountInfo> mapCounts;
    std::vector<game::SExchangeInfoToClient> exchanges;
    std::vector<game::SMallBuyCountInfoToClient> mallCounts;
    std::vector<game::SMailInfoToClient> mails;  // one 31_1 each
    std::int32_t offlineFights = 0;               // 28_39 when there are drops
    std::vector<game::SBattleDropItemToClient> offlineDrops;
    // The server's own bookkeeping, never sent: the day (days since 1970, UTC) the daily
    // counts belong to, and the gift codes the account redeemed (their SHA-256 in hex).
    std::int32_t countsDay = 0;
    std::vector<std::string> usedGiftCodes;
    std::int32_t descoveryRuns = 0;  // exploration runs made, which decide encounters
    // World chat heard at login, each line its speaker and text; none: the development
    // speakers' lines (ChatArea).
    std::vector<std::vector<std::string>> chat;

    // The messages in the order the server sends them, 21_5 last.
    std::vector<game::GNetPacketPtr> messages() const;

    // The JSON form: records by field name; what is missing keeps its default. Refused
    // (nullopt, with the reason) when it is not an object or a list is beyond kMaxList.
    static constexpr std::size_t kMaxList = 5000;
    static std::optional<LoginSync> fromJson(const nlohmann::json& j, std::string* error = nullptr);
    nlohmann::json toJson() const;

    // A small, believable player: a line-up of three with gear, a few heroes, pieces and
    // treasures in the bags, items, fragments and some progress.
    static LoginSync sample(const game::Uint64& account, const std::string& name);
    // A large player for the benchmark: about `records` records over all kinds.
    static LoginSync large(const game::Uint64& account, int records);
};

}  // namespace devserver
