/*
 * Lists the protocol families with their numbers and registrars, and fills a message registry from
 * that list. RegisterAll walks it in order and calls each registrar that is set, which for now
 * means account login, gateway login and gateway heartbeat. The other families hold their place
 * with a null registrar.
 */
#include "game/network/impl/NetworkFamilies.h"

#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

namespace game {

namespace {
// A registrar whose family's declaration is written with that family.
constexpr void (*kLater)(GNetPacketCreator&) = nullptr;
}  // namespace

// Built on the first call and kept for the run, so the reference stays valid. To bring a family
// in, include its header and put its RegisterCreator in place of kLater.
const std::vector<NetworkFamilies::Entry>& NetworkFamilies::list() {
    static const std::vector<Entry> entries = {
        {"AccountClientAndAccountLoginFamily", 1, &AccountClientAndAccountLoginFamily::RegisterCreator},
        {"GatewayClienAndGameDataFamily", 21, kLater},
        {"GatewayClienAndGatewayLoginFamily", 11, &GatewayClienAndGatewayLoginFamily::RegisterCreator},
        {"GatewayClienAndGameBattleFamily", 28, kLater},
        {"GatewayClienAndGameChatFamily", 32, kLater},
        {"GatewayClienAndGameFriendFamily", 30, kLater},
        {"GatewayClienAndGameMailFamily", 31, kLater},
        {"GatewayClienAndGameAllWorldFamily", 38, kLater},
        {"GatewayClientAndGameRewardFamily", 27, kLater},
        {"GatewayClientAndGameHeroFamily", 23, kLater},
        {"GatewayClientAndGameEquipmentFamily", 24, kLater},
        {"GatewayClientAndGameTreasureFamily", 25, kLater},
        {"GatewayClientAndGameBebrisInfoFamily", 26, kLater},
        {"GatewayClienAndGameDescoveryFamily", 34, kLater},
        {"GatewayClienAndGameShopFamily", 35, kLater},
        {"GatewayClienAndGamePVPFamily", 36, kLater},
        {"GatewayClienAndGameMapstarFamily", 29, kLater},
        {"GatewayClienAndGameKlotskiFamily", 39, kLater},
        {"GatewayClienAndGameItemFamily", 22, kLater},
        {"GatewayClienAndGameOpencommitFamily", 37, kLater},
        {"GatewayClienAndGameExchangeFamily", 40, kLater},
        {"GatewayClienAndGatewayHeartBeatFamily", 12, &GatewayClienAndGatewayHeartBeatFamily::RegisterCreator},
        {"GatewayClienAndGameBuyCountFamily", 41, kLater},
        {"GatewayClienAndGamePayFamily", 43, kLater},
        {"GatewayClienAndGameMallBuyCountFamily", 42, kLater},
        {"GatewayClienAndGameStorehouseFamily", 44, kLater},
        {"GatewayClienAndGameUseFamily", 45, kLater},
        {"GatewayClienAndGameCoseFamily", 46, kLater},
        {"GatewayClienAndGameSetFamily", 47, kLater},
    };
    return entries;
}

// An entry with kLater adds nothing, so its messages stay unknown to the registry unless
// registered elsewhere. The number in the list is not passed on. Call this once per creator,
// before frames arrive: RegisterPacketClass throws for a pair that is already taken.
void NetworkFamilies::RegisterAll(GNetPacketCreator& creator) {
    for (const auto& e : list())
        if (e.registerCreator) e.registerCreator(creator);
}

}  // namespace game
