/*
 * Holds the table that ties each message family's number to the function registering its messages,
 * and walks that table to fill a packet creator. The table is built the first time it is asked for
 * and shared by later calls. The walk goes from top to bottom and hands the same creator to each
 * row's function. The message classes come from the included headers, one per family, so a new
 * family needs both its include and its row. Registration uses only a row's function pointer; the
 * name and number are there for whoever reads the list.
 */
#include "game/network/packets/NetworkFamilies.h"

#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameChatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameFriendFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameRewardFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

namespace game {

// The table is a function-local static, so it is ready even for a caller that runs while other
// globals are still being set up, and C++ runs its initialiser once even if threads race to the
// first call. Callers get a const reference to that one vector, not a copy.
const std::vector<NetworkFamilies::Entry>& NetworkFamilies::list() {
    // Row order is registration order and does not follow the numbers: 21 comes before 11, and 12
    // is the twenty-second row. The compiler checks only that each function takes a
    // GNetPacketCreator&, so a name or number that does not belong to its function still builds;
    // change the three together. Keep each family in one row, since a second row would run its
    // registrar twice on the same creator.
    static const std::vector<Entry> entries = {
        {"AccountClientAndAccountLoginFamily", 1, &AccountClientAndAccountLoginFamily::RegisterCreator},
        {"GatewayClienAndGameDataFamily", 21, &GatewayClienAndGameDataFamily::RegisterCreator},
        {"GatewayClienAndGatewayLoginFamily", 11, &GatewayClienAndGatewayLoginFamily::RegisterCreator},
        {"GatewayClienAndGameBattleFamily", 28, &GatewayClienAndGameBattleFamily::RegisterCreator},
        {"GatewayClienAndGameChatFamily", 32, &GatewayClienAndGameChatFamily::RegisterCreator},
        {"GatewayClienAndGameFriendFamily", 30, &GatewayClienAndGameFriendFamily::RegisterCreator},
        {"GatewayClienAndGameMailFamily", 31, &GatewayClienAndGameMailFamily::RegisterCreator},
        {"GatewayClienAndGameAllWorldFamily", 38, &GatewayClienAndGameAllWorldFamily::RegisterCreator},
        {"GatewayClientAndGameRewardFamily", 27, &GatewayClientAndGameRewardFamily::RegisterCreator},
        {"GatewayClientAndGameHeroFamily", 23, &GatewayClientAndGameHeroFamily::RegisterCreator},
        {"GatewayClientAndGameEquipmentFamily", 24, &GatewayClientAndGameEquipmentFamily::RegisterCreator},
        {"GatewayClientAndGameTreasureFamily", 25, &GatewayClientAndGameTreasureFamily::RegisterCreator},
        {"GatewayClientAndGameBebrisInfoFamily", 26, &GatewayClientAndGameBebrisInfoFamily::RegisterCreator},
        {"GatewayClienAndGameDescoveryFamily", 34, &GatewayClienAndGameDescoveryFamily::RegisterCreator},
        {"GatewayClienAndGameShopFamily", 35, &GatewayClienAndGameShopFamily::RegisterCreator},
        {"GatewayClienAndGamePVPFamily", 36, &GatewayClienAndGamePVPFamily::RegisterCreator},
        {"GatewayClienAndGameMapstarFamily", 29, &GatewayClienAndGameMapstarFamily::RegisterCreator},
        {"GatewayClienAndGameKlotskiFamily", 39, &GatewayClienAndGameKlotskiFamily::RegisterCreator},
        {"GatewayClienAndGameItemFamily", 22, &GatewayClienAndGameItemFamily::RegisterCreator},
        {"GatewayClienAndGameOpencommitFamily", 37, &GatewayClienAndGameOpencommitFamily::RegisterCreator},
        {"GatewayClienAndGameExchangeFamily", 40, &GatewayClienAndGameExchangeFamily::RegisterCreator},
        {"GatewayClienAndGatewayHeartBeatFamily", 12, &GatewayClienAndGatewayHeartBeatFamily::RegisterCreator},
        {"GatewayClienAndGameBuyCountFamily", 41, &GatewayClienAndGameBuyCountFamily::RegisterCreator},
        {"GatewayClienAndGamePayFamily", 43, &GatewayClienAndGamePayFamily::RegisterCreator},
        {"GatewayClienAndGameMallBuyCountFamily", 42, &GatewayClienAndGameMallBuyCountFamily::RegisterCreator},
        {"GatewayClienAndGameStorehouseFamily", 44, &GatewayClienAndGameStorehouseFamily::RegisterCreator},
        {"GatewayClienAndGameUseFamily", 45, &GatewayClienAndGameUseFamily::RegisterCreator},
        {"GatewayClienAndGameCoseFamily", 46, &GatewayClienAndGameCoseFamily::RegisterCreator},
        {"GatewayClienAndGameSetFamily", 47, &GatewayClienAndGameSetFamily::RegisterCreator},
    };
    return entries;
}

// Nothing is rolled back: if a registrar throws, the exception leaves the loop, the families above
// that row stay registered in the creator and those below it are not reached. Passing a creator of
// one's own fills that one instead of the shared instance.
void NetworkFamilies::RegisterAll(GNetPacketCreator& creator) {
    // The test matters because calling a null function pointer is undefined behaviour. Each row in
    // the table above has a function at present, so it guards rows added without one.
    for (const auto& e : list())
        if (e.registerCreator) e.registerCreator(creator);
}

}  // namespace game
