// The voyage trial (family 39), kept per account while the server runs: a new account stands
// at stage 1 with no run. Entering (39_3) starts a run and offers a card draw (39_10); the
// draw (39_11) names a card of the offered row; a boost (39_7) raises attack or HP during a
// run; the reset (39_13) costs one of the VIP level's resets and goes back to stage 1. Each
// change is pushed field by field (39_9) before the reply; anything else is refused with the
// trial's result code.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/CardReward.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using GetInfo = GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo;
using GotInfo = GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo;
using Enter = GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter;
using Entered = GatewayClienAndGameKlotski_Game2ClienKlotskiEnter;
using Boost = GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute;
using Boosted = GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute;
using Field = GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo;
using CardOffer = GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
using Draw = GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward;
using Drawn = GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward;
using Reset = GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel;
using ResetDone = GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel;
using Info = SKlotskiInfoToClient;

// Marks that no offer is open. Draw tests for it before comparing ids, so a request that carries
// this very number is refused as well.
constexpr std::int32_t kNoCard = INT32_MIN;
constexpr std::int32_t kFirstCard = 1;
// Indexed by the boost type modulo 3: types 0 to 2 add to attack and 3 to 5 to HP, so type 4 gives
// 25 HP.
constexpr std::int32_t kBoosts[] = {10, 25, 45};

// One account's state. The card is set by Enter and cleared by a successful Draw; the draw count
// outlives single runs, so the prizes keep rotating.
struct Voyage {
    Info info;
    std::int32_t card = kNoCard;  // the offered CardReward row
    std::int32_t draws = 0;       // draws made, which pick the prize
};

using Voyages = std::map<std::pair<std::int32_t, std::int32_t>, Voyage>;

// Finds the account's entry or makes it on first use, by whichever message comes first. References
// into a std::map survive later insertions, so a handler may hold the result while other accounts
// are added.
Voyage& voyageOf(Voyages& all, const Uint64& account) {
    auto [it, fresh] = all.try_emplace({account.high, account.low});
    if (fresh) it->second.info.dwLevel = 1;
    return it->second;
}

// The reset allowance of the player's VIP row. Without a player or a row it is 0, and since
// callers refuse when dwSurplus >= allowance, both Enter and Reset are then refused.
std::int32_t resets(const CsvManager& tables, const DevServer::Exchange& ex) {
    const Vip* row = ex.player ? vipRow(tables, *ex.player) : nullptr;
    return row ? row->GreatRoad() : 0;
}

// Stores the value and pushes the same number to the client, so the two cannot drift apart. The
// member must belong to this account's info and match the field id.
void set(DevServer::Exchange& ex, std::int32_t& member, int field, std::int32_t value) {
    member = value;
    ex.reply(*Field::SNew(ex.account, std::int32_t(field), value));
}

}  // namespace

void installVoyageArea(DevServer& server) {
    // Each handler that needs the map holds a share of it, so the state lives as long as the
    // handlers do.
    auto all = std::make_shared<Voyages>();
    server.on<GetInfo>([all](DevServer::Exchange& ex, const GetInfo&) {
        ex.reply(*GotInfo::SNew(ex.account, std::make_shared<Info>(voyageOf(*all, ex.account).info)));
    });
    server.on<Enter>([all, &server](DevServer::Exchange& ex, const Enter&) {
        Voyage& v = voyageOf(*all, ex.account);
        std::int32_t res = 0;
        // A run in progress is reported ahead of a spent allowance. With an allowance of 2, entry
        // passes at dwSurplus 0 or 1 and is refused at 2.
        if (v.info.dwDoing != 0) res = ErrorCode::RESULTCODE_KLOTSKI_IN_KLOTSKI;
        else if (v.info.dwSurplus >= resets(server.tables(), ex)) res = ErrorCode::RESULTCODE_KLOTSKI_MISS_SURPLUS;
        if (res == 0) {
            set(ex, v.info.dwDoing, Info::ID_dwDoing, 1);
            // An offer still undrawn from an earlier run stays open and is not sent again.
            if (v.card == kNoCard) {
                v.card = kFirstCard;
                ex.reply(*CardOffer::SNew(ex.account, v.card));
            }
        }
        ex.reply(*Entered::SNew(ex.account, res));
    });
    server.on<Draw>([all, &server](DevServer::Exchange& ex, const Draw& m) {
        Voyage& v = voyageOf(*all, ex.account);
        // The table is searched only when an offer is open and the request names it; a closed
        // offer, a wrong id and a missing row all end as null and share one refusal.
        const CardReward* row = v.card != kNoCard && m.dwCardRewardID == v.card
                                    ? server.tables().getAppointData<CardReward, "ID">(CsvValue(v.card))
                                    : nullptr;
        if (!row) {
            ex.reply(*Drawn::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_KLOTSKI_CARDREWARD_ERROR), m.dwCardRewardID,
                                  std::int32_t(0)));
            return;
        }
        // The prizes in Type are separated by '$', so "a$b$c" counts as 3 and successive draws
        // give index 0, 1, 2, 0. Starting at 1 keeps the modulo below from dividing by zero.
        std::int32_t items = 1;
        for (char c : row->Type()) items += c == '$';
        const std::int32_t index = v.draws++ % items;
        // Takes the id for the reply and closes the offer in one step, so repeating the same draw
        // is refused.
        const std::int32_t id = std::exchange(v.card, kNoCard);
        ex.reply(*Drawn::SNew(ex.account, std::int32_t(0), id, index));
    });
    server.on<Boost>([all](DevServer::Exchange& ex, const Boost& m) {
        Voyage& v = voyageOf(*all, ex.account);
        std::int32_t res = 0;
        // The range check guards the kBoosts index below: a negative type would give a negative
        // remainder.
        if (m.dwType < 0 || m.dwType > 5) res = ErrorCode::RESULTCODE_KLOTSKI_PARAMETER;
        else if (v.info.dwDoing == 0) res = ErrorCode::RESULTCODE_KLOTSKI_OUT_KLOTSKI;
        if (res == 0) {
            const std::int32_t add = kBoosts[m.dwType % 3];
            if (m.dwType < 3) set(ex, v.info.dwAddAttack, Info::ID_dwAddAttack, v.info.dwAddAttack + add);
            else set(ex, v.info.dwAddHP, Info::ID_dwAddHP, v.info.dwAddHP + add);
        }
        ex.reply(*Boosted::SNew(ex.account, res));
    });
    server.on<Reset>([all, &server](DevServer::Exchange& ex, const Reset&) {
        Voyage& v = voyageOf(*all, ex.account);
        std::int32_t res = 0;
        // At stage 1 there is nothing to go back from, so this is answered first, even when the
        // allowance is also spent.
        if (v.info.dwLevel <= 1) res = ErrorCode::RESULTCODE_KLOTSKI_LESSLEVEL;
        else if (v.info.dwSurplus >= resets(server.tables(), ex)) res = ErrorCode::RESULTCODE_KLOTSKI_MISS_SURPLUS;
        if (res == 0) {
            set(ex, v.info.dwSurplus, Info::ID_dwSurplus, v.info.dwSurplus + 1);
            set(ex, v.info.dwLevel, Info::ID_dwLevel, 1);
            set(ex, v.info.dwDoing, Info::ID_dwDoing, 0);
        }
        ex.reply(*ResetDone::SNew(ex.account, res));
    });
}

}  // namespace devserver
