// Purchases of extra attempts (41_1 stamina, 34_5 exploration tries, 41_3 arena fights,
// 28_31 plunder tries, 28_44 boss fights): each costs (purchases made + 1) times its step in
// diamonds, as the client prices it; the arena, plunder and boss purchases a day are limited
// by the VIP row (the VIP level for boss fights), a level of 0 read as 1 as the client does. What is bought and the purchase count are
// pushed before the reply; a player short of diamonds is refused.
#include <algorithm>
#include <functional>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Avatar = SAvatarInfoToClient;

// One kind of purchase: its price step, its counter, what it adds and to which field
// (`amount` negative: taken off a used count), and its daily limit (none: no limit).
struct Kind {
    std::int32_t step;
    std::int32_t Avatar::* bought;
    int boughtField;
    std::int32_t Avatar::* target;
    int targetField;
    std::int32_t amount;
    std::function<std::int32_t(const CsvManager&, const LoginSync&)> limit;
};

std::int32_t vipAllows(const CsvManager& tables, const LoginSync& p, std::int32_t (Vip::*column)() const) {
    const Vip* row = vipRow(tables, p);
    return row ? (row->*column)() : 0;
}

// The purchase's result code; on 0 the player has paid and got it, and the client has heard.
std::int32_t buy(const CsvManager& tables, DevServer::Exchange& ex, const Kind& k) {
    if (!ex.player) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    auto& a = ex.player->avatar;
    auto& gold = ex.player->accountInfo.dwGold;
    if (k.limit && a.*k.bought >= k.limit(tables, *ex.player)) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    const std::int32_t price = (a.*k.bought + 1) * k.step;
    if (gold < price) return ErrorCode::RESULTCODE_COMMON_MISSING_GOLD;
    gold -= price;
    a.*k.target = std::max(0, a.*k.target + k.amount);
    ++(a.*k.bought);
    ex.pushAccount(SAccountInfoToClient::ID_dwGold, gold);
    ex.pushAvatar(k.targetField, a.*k.target);
    ex.pushAvatar(k.boughtField, a.*k.bought);
    ex.save();
    return 0;
}

// The request Req answered by Reply(account, result) for the kind.
template <class Req, class Reply>
void answer(DevServer& server, Kind kind) {
    server.on<Req>([&server, kind](DevServer::Exchange& ex, const Req&) {
        ex.reply(*Reply::SNew(ex.account, buy(server.tables(), ex, kind)));
    });
}

}  // namespace

void installPurchaseArea(DevServer& server) {
    answer<GatewayClienAndGameBuyCount_Clien2GameBuyPower, GatewayClienAndGameBuyCount_Game2ClienBuyPower>(
        server, {50, &Avatar::dwBuyPowerCount, Avatar::ID_dwBuyPowerCount, &Avatar::dwPower, Avatar::ID_dwPower, 10, {}});
    answer<GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount,
           GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount>(
        server, {40, &Avatar::dwBuyDescoveryCount, Avatar::ID_dwBuyDescoveryCount, &Avatar::dwDescoverySurplus,
                 Avatar::ID_dwDescoverySurplus, 20, {}});
    answer<GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount, GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount>(
        server, {20, &Avatar::dwBuyPVPCount, Avatar::ID_dwBuyPVPCount, &Avatar::dwPVPCount, Avatar::ID_dwPVPCount, -4,
                 [](const CsvManager& t, const LoginSync& p) { return vipAllows(t, p, &Vip::BuyTournament); }});
    answer<GatewayClienAndGameBattle_Clien2GameGrabAddCount, GatewayClienAndGameBattle_Game2ClienGrabAddCount>(
        server, {20, &Avatar::dwBuyGrabCount, Avatar::ID_dwBuyGrabCount, &Avatar::dwGrabSurplus, Avatar::ID_dwGrabSurplus,
                 4, [](const CsvManager& t, const LoginSync& p) { return vipAllows(t, p, &Vip::BuyIndiana); }});
    answer<GatewayClienAndGameBattle_Client2GameBuyBossCount, GatewayClienAndGameBattle_Game2ClientBuyBossCount>(
        server, {50, &Avatar::dwBuyBossFightCount, Avatar::ID_dwBuyBossFightCount, &Avatar::dwBossSurplus,
                 Avatar::ID_dwBossSurplus, 1,
                 [](const CsvManager&, const LoginSync& p) { return vipLevel(p); }});
}

}  // namespace devserver
