// The award screens and the activity pages of family 38 and the refund wheel (43_5): the gold
// fortune (38_9), the stamina gift (38_7), the daily sign-in (38_5, 38_3), the salary (38_18,
// 38_1) and the level gifts (38_11). Each grant pushes the changed fields (and bag records)
// before its reply; what the client would not send is refused with a common result code.
#include <ctime>
#include <string_view>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Dazhuanpan.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Salary.h"
#include "game/model/csvData/Signaward.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/model/game/AwardData.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/utils/DeviceZone.h"

namespace devserver {

using namespace game;

namespace {

using Avatar = SAvatarInfoToClient;
constexpr std::int32_t kRefused = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
constexpr std::int32_t kFirstFiller = 2001;
// dwUpgradeActive has one bit for each gift row, so 32 rows are all it can track.
constexpr std::size_t kGiftBits = 32;

// The rewards of a row ("$"-joined ids and counts), `times` over: currencies as field
// pushes, items into the bag.
void grantRow(const CsvManager& tables, DevServer::Exchange& ex, std::string_view table, std::int32_t rowID,
              std::string_view ids, std::string_view counts, std::int32_t times = 1) {
    // Currencies are collected here and granted in one call after the loop, while items enter the
    // bag line by line.
    std::vector<SBattleDropItemToClient> currencies;
    for (const AwardData& line : AwardData::pairs(tables, ids, counts, table, rowID)) {
        const std::int32_t id = line.item->ItemID();
        const std::int32_t n = line.count * times;
        if (n <= 0) continue;
        // The same four ids as isCurrency in ActiveArea.cpp; a new currency has to be added in
        // both places.
        if (id == kCoins || id == kDiamonds || id == kPrestige || id == kExperience) {
            SBattleDropItemToClient d;
            d.dwItemID = id;
            d.dwItemCnt = n;
            currencies.push_back(d);
        } else {
            giveItem(ex, id, n);
        }
    }
    grant(tables, ex, currencies);
}

// Searches the table from the front and returns a pointer to the first row with this id. The
// result is null when the table is missing or no row matches, so callers must check it.
template <class T>
const T* rowOfID(const CsvManager& tables, std::int32_t id) {
    if (const auto* rows = tables.getTargetArr<T>())
        for (const T& r : *rows)
            if (r.ID() == id) return &r;
    return nullptr;
}

// Today's sign-in row: the day after the days signed, or the day just signed once claimed.
std::int32_t signDay(const Avatar& a) { return a.dwContinuous + (a.dwLoginSign ? 0 : 1); }

// The player's title: the last Salary row whose level and arena rank the player meets,
// else the first row.
const Salary* titleOf(const CsvManager& tables, const Avatar& a) {
    const auto* rows = tables.getTargetArr<Salary>();
    if (!rows || rows->empty()) return nullptr;
    const Salary* best = &rows->front();
    // There is no break, so the last matching row wins. dwPVPScore is compared as a rank, where
    // smaller is better: at level 30 and rank 50, rows asking for level 10 and rank 100, then
    // level 20 and rank 60, both match and the second is taken. A score of 0 matches no row and
    // keeps the first.
    for (const Salary& r : *rows)
        if (a.dwPlayerLevel >= r.Level() && a.dwPVPScore > 0 && a.dwPVPScore <= r.Rank()) best = &r;
    return best;
}

// Like the other grant helpers below, this reads ex.player without a check and relies on its
// handler to call it only with a player. It returns 0 on success, and its refusals come before the
// first change.
std::int32_t gold(const CsvManager& tables, DevServer::Exchange& ex) {
    auto& a = ex.player->avatar;
    auto& account = ex.player->accountInfo;
    const Vip* vip = vipRow(tables, *ex.player);
    // dwAddMoneyActive counts the uses so far, and the VIP row's Lucky is the limit.
    if (!vip || a.dwAddMoneyActive >= vip->Lucky()) return kRefused;
    // The price rises by 10 diamonds with each use: the first costs 10, the third 30.
    const std::int32_t price = (a.dwAddMoneyActive + 1) * 10;
    if (account.dwGold < price) return ErrorCode::RESULTCODE_COMMON_MISSING_GOLD;
    account.dwGold -= price;
    // At level 20 this adds 30000 + 500 * 20 = 40000 coins. The sum is made in 64 bits and capped,
    // so a nearly full purse stops at INT32_MAX instead of overflowing.
    a.dwMoney = std::int32_t(std::min<std::int64_t>(std::int64_t(a.dwMoney) + 30000 + 500 * a.dwPlayerLevel, INT32_MAX));
    ++a.dwAddMoneyActive;
    ex.pushAccount(SAccountInfoToClient::ID_dwGold, account.dwGold);
    ex.pushAvatar(Avatar::ID_dwMoney, a.dwMoney);
    ex.pushAvatar(Avatar::ID_dwAddMoneyActive, a.dwAddMoneyActive);
    ex.save();
    return 0;
}

// The wheel draws by the rows' Probability, the slot at the server clock's place in their sum.
std::int32_t spin(const CsvManager& tables, DevServer::Exchange& ex, std::int32_t now, std::int32_t& slot) {
    auto& account = ex.player->accountInfo;
    const auto* rows = tables.getTargetArr<Dazhuanpan>();
    // A nonzero dwRestitutionMultiplying is the result of an earlier spin, so it blocks another
    // one. A player with a dwCountConsumption of 0 is refused too.
    if (!rows || rows->empty() || account.dwCountConsumption == 0 || account.dwRestitutionMultiplying != 0) return kRefused;
    std::int64_t total = 0;
    // Negative weights count as 0 here and in the walk below. The two must agree, or the walk
    // could end without reaching a row.
    for (const auto& r : *rows) total += std::max(r.Probability(), 0);
    // The first row stands when all the weights are 0, which also avoids a modulo by zero.
    const Dazhuanpan* drawn = &rows->front();
    if (total > 0) {
        // With weights 50, 30 and 20 and a remainder of 60, the first row leaves 10 and the second
        // takes it to -20, so the second is drawn. A row of weight 0 can't be drawn from here. The
        // same second gives the same row.
        std::int64_t at = std::int64_t(now) % total;
        for (const auto& r : *rows) {
            at -= std::max(r.Probability(), 0);
            if (at < 0) {
                drawn = &r;
                break;
            }
        }
    }
    // Written on success only; after a refusal the handler sends the 0 it started with.
    slot = drawn->ID();
    account.dwRestitutionMultiplying = drawn->Times();
    ex.pushAccount(SAccountInfoToClient::ID_dwRestitutionMultiplying, account.dwRestitutionMultiplying);
    ex.save();
    return 0;
}

std::int32_t stamina(DevServer::Exchange& ex, std::int32_t now) {
    auto& a = ex.player->avatar;
    std::tm tm{};
    if (!DeviceZone::toLocal(now, tm)) return kRefused;
    // Whole hours of local time, so the gift is open from 12:00 to 13:59 and from 18:00 to 19:59.
    const bool window = tm.tm_hour == 12 || tm.tm_hour == 13 || tm.tm_hour == 18 || tm.tm_hour == 19;
    if (!window || a.dwAddPowerActive != 0) return kRefused;
    a.dwPower += 8;
    // Set together with the gift, and checked above, so a second request is refused while it stays
    // set.
    a.dwAddPowerActive = 1;
    ex.pushAvatar(Avatar::ID_dwPower, a.dwPower);
    ex.pushAvatar(Avatar::ID_dwAddPowerActive, a.dwAddPowerActive);
    ex.save();
    return 0;
}

std::int32_t sign(const CsvManager& tables, DevServer::Exchange& ex) {
    auto& a = ex.player->avatar;
    if (a.dwPlayerLevel < 2 || a.dwLoginSign != 0) return kRefused;
    const Signaward* row = rowOfID<Signaward>(tables, signDay(a));
    // Days without a row of their own fall back to this filler row; signing is refused only when
    // that is missing as well.
    if (!row) row = rowOfID<Signaward>(tables, kFirstFiller);
    if (!row) return kRefused;
    // Double holds the VIP level from which the reward counts twice: with 3 in the row, VIP 3 gets
    // double and VIP 2 does not. A value of 0 means no doubling.
    const bool doubled = row->Double() > 0 && vipLevel(*ex.player) >= row->Double();
    grantRow(tables, ex, "Signaward", row->ID(), row->DeathReward(), row->Number1(), doubled ? 2 : 1);
    // These two fields must change together for signDay to keep its answer. With 4 days signed it
    // gives 4 + 1 = 5 before the claim, and 5 + 0 = 5 after it.
    ++a.dwContinuous;
    a.dwLoginSign = 1;
    ex.pushAvatar(Avatar::ID_dwContinuous, a.dwContinuous);
    ex.pushAvatar(Avatar::ID_dwLoginSign, a.dwLoginSign);
    ex.save();
    return 0;
}

std::int32_t salary(const CsvManager& tables, DevServer::Exchange& ex) {
    auto& a = ex.player->avatar;
    // The title is worked out again at the claim by the function that answers the title request,
    // so both follow the same rule on the player's current level and rank.
    const Salary* title = titleOf(tables, a);
    if (!title || a.dwLoginRewardState != 0) return kRefused;
    grantRow(tables, ex, "Salary", title->ID(), title->Type(), title->Number());
    a.dwLoginRewardState = 1;
    ex.pushAvatar(Avatar::ID_dwLoginRewardState, 1);
    ex.save();
    return 0;
}

// The first unclaimed gift of the first 32 Upgrade rows, when the player has its level.
std::int32_t levelGift(const CsvManager& tables, DevServer::Exchange& ex) {
    auto& a = ex.player->avatar;
    const auto* rows = tables.getTargetArr<Upgrade>();
    // A missing table ends the loop at once and leads to the refusal at the end, as does a table
    // whose gifts are all claimed.
    for (std::size_t i = 0; rows && i < rows->size() && i < kGiftBits; ++i) {
        // The shift is done before the &, and the unsigned cast lets bit 31 be handled like the
        // others. With a mask of 5 (binary 101), rows 0 and 2 are claimed and row 1 is next.
        if (std::uint32_t(a.dwUpgradeActive) >> i & 1u) continue;
        const Upgrade& r = (*rows)[i];
        // The search stops at the first unclaimed row even if a later one would fit the level, so
        // gifts are taken in table order, one for each request.
        if (a.dwPlayerLevel < r.Lv()) return ErrorCode::RESULTCODE_COMMON_MISSING_LEVEL;
        grantRow(tables, ex, "Upgrade", r.ID(), r.Type(), r.Number());
        a.dwUpgradeActive = std::int32_t(std::uint32_t(a.dwUpgradeActive) | (1u << i));
        ex.pushAvatar(Avatar::ID_dwUpgradeActive, a.dwUpgradeActive);
        ex.save();
        return 0;
    }
    return kRefused;
}

}  // namespace

void installAwardArea(DevServer& server) {
    using Money = GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive;
    server.on<Money>([&server](DevServer::Exchange& ex, const Money&) {
        using Reply = GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive;
        // Taken before the grant, so the reply reports the coins really added, also when the purse
        // reached its cap.
        const std::int32_t before = ex.player ? ex.player->avatar.dwMoney : 0;
        const std::int32_t r = ex.player ? gold(server.tables(), ex) : kRefused;
        ex.reply(*Reply::SNew(ex.account, r == 0 ? ex.player->avatar.dwMoney - before : 0, r));
    });
    using Spin = GatewayClienAndGamePay_Client2GameRunrestitution;
    server.on<Spin>([&server](DevServer::Exchange& ex, const Spin&) {
        std::int32_t slot = 0;
        const std::int32_t r = ex.player ? spin(server.tables(), ex, server.now(), slot) : kRefused;
        ex.reply(*GatewayClienAndGamePay_Game2ClientRunrestitution::SNew(ex.account, r, slot));
    });
    using Power = GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive;
    server.on<Power>([&server](DevServer::Exchange& ex, const Power&) {
        const std::int32_t r = ex.player ? stamina(ex, server.now()) : kRefused;
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive::SNew(ex.account, r));
    });
    using SignInfo = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo;
    server.on<SignInfo>([](DevServer::Exchange& ex, const SignInfo&) {
        const Avatar a = ex.player ? ex.player->avatar : Avatar{};
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo::SNew(ex.account, signDay(a), a.dwLoginSign));
    });
    using Sign = GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign;
    server.on<Sign>([&server](DevServer::Exchange& ex, const Sign&) {
        const std::int32_t r = ex.player ? sign(server.tables(), ex) : kRefused;
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign::SNew(ex.account, r));
    });
    using TitleInfo = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo;
    server.on<TitleInfo>([&server](DevServer::Exchange& ex, const TitleInfo&) {
        // Without a player or any Salary row the reply carries title id 0.
        const Salary* title = ex.player ? titleOf(server.tables(), ex.player->avatar) : nullptr;
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo::SNew(ex.account, title ? title->ID() : 0));
    });
    using Pay = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward;
    server.on<Pay>([&server](DevServer::Exchange& ex, const Pay&) {
        const std::int32_t r = ex.player ? salary(server.tables(), ex) : kRefused;
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward::SNew(ex.account, r));
    });
    using Gift = GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive;
    server.on<Gift>([&server](DevServer::Exchange& ex, const Gift&) {
        const std::int32_t r = ex.player ? levelGift(server.tables(), ex) : kRefused;
        ex.reply(*GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive::SNew(ex.account, r));
    });
}

}  // namespace devserver
