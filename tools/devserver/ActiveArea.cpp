// The activity pages: the exchange list (40_1 → 40_2), exchange claims (40_5: the cost
// taken, the rewards given, the record's claim count pushed as 40_4, then 40_6) and the
// card flip (38_13 and 38_16 → 38_14, 38_15 → 38_17). A board is six Airborne rows drawn
// at random, kept per account while the server runs; a flip takes five keys a card
// (item 60003) and 60 diamonds for each key missing, and wins a random free card.
#include <algorithm>
#include <charconv>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Airborne.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/utils/StringUtils.h"

namespace devserver {

using namespace game;

namespace {

using AskList = GatewayClienAndGameExchange_Clien2GameExchangeInfo;
using List = GatewayClienAndGameExchange_Game2ClienExchangeInfo;
using UpdateRecord = GatewayClienAndGameExchange_Game2ClienUpdateExchange;
using Claim = GatewayClienAndGameExchange_Clien2GameChangeAward;
using Claimed = GatewayClienAndGameExchange_Game2ClienChangeAward;
using AskBoard = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO;
using Board = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO;
using NewBoard = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH;
using Flip = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD;
using Flipped = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD;

constexpr std::int32_t kKeys = 60003;
constexpr std::int32_t kKeysACard = 5;
constexpr std::int32_t kDiamondsAKey = 60;
constexpr int kCards = 6;
constexpr std::int32_t kMonthCard = 1011;

bool isCurrency(std::int32_t id) { return id == kCoins || id == kDiamonds || id == kPrestige || id == kExperience; }

// Sums over all records with this id, so the total is right when an item is spread over several
// stacks. Returns 0 when none is held.
std::int32_t held(const LoginSync& p, std::int32_t id) {
    std::int32_t n = 0;
    for (const auto& it : p.items)
        if (it.dwItemID == id) n += it.dwNum;
    return n;
}

// Reads the leading decimal number and ignores what follows it, so "12~3" gives 12.
// std::from_chars leaves v alone when it fails, so empty, non-numeric or overflowing text gives 0.
std::int32_t whole(std::string_view text) {
    std::int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Gives the rewards: currencies as field pushes, the rest into the bag.
void give(const CsvManager& tables, DevServer::Exchange& ex, const std::vector<SBattleDropItemToClient>& drops) {
    std::vector<SBattleDropItemToClient> currencies;
    for (const auto& d : drops) {
        // A count cell that whole() could not read arrives here as 0 and gives nothing.
        if (d.dwItemCnt <= 0) continue;
        if (isCurrency(d.dwItemID))
            currencies.push_back(d);
        else
            giveItem(ex, d.dwItemID, d.dwItemCnt);
    }
    grant(tables, ex, currencies);
}

SBattleDropItemToClient drop(std::int32_t id, std::int32_t n) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = n;
    return d;
}

// Returns 0 on success, else a result code. All refusals come before spendItem, so a refused claim
// changes nothing and leaves drops empty.
std::int32_t claim(const CsvManager& tables, DevServer::Exchange& ex, std::int32_t exchangeID, std::int32_t now,
                   std::vector<SBattleDropItemToClient>& drops) {
    if (!ex.player) return ErrorCode::RESULTCODE_EXCHANGE_PARAMETER;
    LoginSync& p = *ex.player;
    // This iterator is used again after the cost is taken and the rewards given, so nothing called
    // in between may add or remove entries of p.exchanges.
    auto record = std::find_if(p.exchanges.begin(), p.exchanges.end(), [&](const auto& r) { return r.dwExchangeID == exchangeID; });
    const Exchange* row = tables.getAppointData<Exchange, "ID">(CsvValue(exchangeID));
    if (!row) return ErrorCode::RESULTCODE_EXCHANGE_PARAMETER;
    if (record == p.exchanges.end() || record->dwOpenState != 1) return ErrorCode::RESULTCODE_EXCHANGE_CLOSE;
    // dwNumberOf has two meanings. With a cap in the row it counts claims made and goes up;
    // without one it counts claims waiting and goes down.
    const bool limited = row->NumberOf() > 0;
    // The && belongs to the uncapped branch alone. With a cap of 3, a record at 2 passes and one
    // at 3 is refused; uncapped rows need a waiting claim unless they are of Type 1.
    if (limited ? record->dwNumberOf >= row->NumberOf() : record->dwNumberOf <= 0 && row->Type() != 1)
        return ErrorCode::RESULTCODE_EXCHANGE_MISSCHANGETIME;
    // The card must end strictly later than now; one that ends at this very second is already past
    // due.
    if (row->OperaitonID() == kMonthCard && p.accountInfo.llMonthCardFinishTime <= now)
        return ErrorCode::RESULTCODE_EXCHANGE_MONTH_CARD_PAST_DUE;
    std::int32_t costItem = 0, need = 0;
    // Type 1 rows are paid from the bag, with Consumption written as "id~count": "60003~5" asks
    // for five of item 60003.
    if (row->Type() == 1) {
        const auto cells = StringUtils::Split(row->Consumption(), "~");
        costItem = cells.size() == 2 ? whole(cells[0]) : 0;
        need = cells.size() == 2 ? whole(cells[1]) : 0;
        if (held(p, costItem) < need) return ErrorCode::RESULTCODE_EXCHANGE_CONSUMPTION;
    } else if (record->dwConsumption < whole(row->Consumption())) {
        // For the other types Consumption is a plain number that the record's dwConsumption must
        // reach. It is only compared, and costItem stays 0, so nothing is spent.
        return ErrorCode::RESULTCODE_EXCHANGE_CONSUMPTION;
    }
    if (costItem && need > 0) spendItem(ex, costItem, need);
    const auto ids = StringUtils::Split(row->Content(), "$");
    const auto counts = StringUtils::Split(row->Number(), "$");
    // Ids and counts are paired by position up to the shorter list: ids "7$8" with counts "5" give
    // five of item 7 and nothing of item 8.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) drops.push_back(drop(whole(ids[i]), whole(counts[i])));
    give(tables, ex, drops);
    record->dwNumberOf += limited ? 1 : -1;
    // The push carries the new value of the counter, not the change.
    ex.reply(*UpdateRecord::SNew(ex.account, exchangeID, std::int32_t(SExchangeInfoToClient::ID_dwNumberOf), record->dwNumberOf));
    ex.save();
    return 0;
}

// Shared by the board and flip handlers, with one generator for both dealing and flipping.
// std::map keeps its elements in place on insertion, so a board reference stays valid when another
// account's board is added.
struct Boards {
    std::map<std::string, std::vector<SAirBorneInfoToClient>> byAccount;
    std::mt19937 random{std::random_device{}()};

    // Refills the account's board in place, which also clears the flipped flags. The picks are
    // independent, so one row can appear on several cards. A missing or empty table leaves the
    // board empty, and a flip on it is refused.
    std::vector<SAirBorneInfoToClient>& deal(const CsvManager& tables, const std::string& account) {
        auto& board = byAccount[account];
        board.clear();
        const auto* rows = tables.getTargetArr<Airborne>();
        if (!rows || rows->empty()) return board;
        // Both bounds are inclusive, hence size() - 1; the empty check above keeps that
        // subtraction from wrapping round.
        std::uniform_int_distribution<std::size_t> pick(0, rows->size() - 1);
        for (int i = 0; i < kCards; ++i) {
            SAirBorneInfoToClient card;
            card.dwCardID = (*rows)[pick(random)].ID();
            board.push_back(card);
        }
        return board;
    }
};

}  // namespace

void installActiveArea(DevServer& server) {
    server.on<AskList>([](DevServer::Exchange& ex, const AskList&) {
        // The message gets copies of the records, and an empty list when there is no player.
        std::vector<std::shared_ptr<SExchangeInfoToClient>> list;
        if (ex.player)
            for (const auto& r : ex.player->exchanges) list.push_back(std::make_shared<SExchangeInfoToClient>(r));
        ex.reply(*List::SNew(ex.account, list));
    });
    server.on<Claim>([&server](DevServer::Exchange& ex, const Claim& m) {
        std::vector<SBattleDropItemToClient> drops;
        const std::int32_t result = claim(server.tables(), ex, m.dwExchangeID, std::int32_t(server.now()), drops);
        ex.reply(*Claimed::SNew(ex.account, result, result ? std::vector<SBattleDropItemToClient>{} : drops));
    });

    // The handlers hold copies of this pointer, which keeps the boards alive after this function
    // returns.
    auto boards = std::make_shared<Boards>();
    // The reference in the return type matters: a copy would lose the flags that a flip sets on
    // the board. A board is dealt on first use or when fresh is set.
    auto boardOf = [&server, boards](DevServer::Exchange& ex, bool fresh) -> std::vector<SAirBorneInfoToClient>& {
        const std::string key = ex.player ? ex.player->accountText : std::string();
        auto it = boards->byAccount.find(key);
        if (fresh || it == boards->byAccount.end()) return boards->deal(server.tables(), key);
        return it->second;
    };
    // In this pair the type with Game2Clien in its name is the request, and the Clien2Game one is
    // the answer.
    server.on<AskBoard>([boardOf](DevServer::Exchange& ex, const AskBoard&) { ex.reply(*Board::SNew(ex.account, boardOf(ex, false))); });
    server.on<NewBoard>([boardOf](DevServer::Exchange& ex, const NewBoard&) { ex.reply(*Board::SNew(ex.account, boardOf(ex, true))); });
    server.on<Flip>([&server, boardOf, boards](DevServer::Exchange& ex, const Flip& m) {
        auto refuse = [&](std::int32_t code) { ex.reply(*Flipped::SNew(ex.account, std::int32_t(0), code)); };
        if (!ex.player) return refuse(ErrorCode::RESULTCODE_AIRBORNE_SYSTEM);
        LoginSync& p = *ex.player;
        auto& board = boardOf(ex, false);
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < board.size(); ++i)
            if (board[i].dwCardsFlag == 0) free.push_back(i);
        if (free.empty()) return refuse(ErrorCode::RESULTCODE_AIRBORNE_SYSTEM);
        // A dwIsMuti of 1 turns all the cards still free and needs a VIP row that allows it; other
        // values turn one card.
        const bool all = m.dwIsMuti == 1;
        if (all) {
            const Vip* vip = vipRow(server.tables(), p);
            if (!vip || vip->AirborneKeyOpen() <= 0) return refuse(ErrorCode::RESULTCODE_AIRBORNE_SYSTEM);
        }
        // Three free cards turned together need 15 keys. A player holding 12 pays those 12 and 3 *
        // 60 = 180 diamonds for the rest.
        const std::int32_t keysDue = std::int32_t(all ? free.size() : 1) * kKeysACard;
        const std::int32_t keys = std::min(held(p, kKeys), keysDue);
        const std::int32_t diamonds = (keysDue - keys) * kDiamondsAKey;
        // Checked before the keys are spent, so a refusal takes neither keys nor diamonds.
        if (p.accountInfo.dwGold < diamonds) return refuse(ErrorCode::RESULTCODE_AIRBORNE_GOLD_OR_KEY_LACYING);
        if (keys > 0) spendItem(ex, kKeys, keys);
        if (diamonds > 0) {
            p.accountInfo.dwGold -= diamonds;
            ex.pushAccount(SAccountInfoToClient::ID_dwGold, p.accountInfo.dwGold);
        }
        std::vector<std::size_t> won = free;
        // The server picks the card among the free ones; free is not empty here, so size() - 1 is
        // a valid bound.
        if (!all) won = {free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(boards->random)]};
        std::vector<SBattleDropItemToClient> drops;
        for (std::size_t i : won) {
            board[i].dwCardsFlag = 1;
            if (const Airborne* row = server.tables().getAppointData<Airborne, "ID">(CsvValue(board[i].dwCardID)))
                drops.push_back(drop(row->Content(), row->Number()));
        }
        give(server.tables(), ex, drops);
        ex.save();
        // One card id cannot describe a flip of all the cards, so that case sends 0; a single flip
        // sends the id of the card won.
        ex.reply(*Flipped::SNew(ex.account, all ? std::int32_t(0) : board[won.front()].dwCardID, std::int32_t(0)));
    });
}

// Replaces the player's exchange list, sets the month card to end ten days after now and sets the
// keys to 12. Twelve keys pay for two single flips; the third finds 2 left and costs 180 diamonds
// as well.
void addActivityStock(LoginSync& player, std::int32_t now) {
    using X = SExchangeInfoToClient;
    // First recharge and the month card, a permanent daily gift with a claim waiting, and a
    // dated login gift whose progress meets its need.
    player.exchanges = {record<X>({100201, 1, 0, 0}), record<X>({100801, 1, 1, 1}), record<X>({100901, 1, 3, 0}),
                        record<X>({101101, 1, 1, 0})};
    player.accountInfo.llMonthCardFinishTime = now + 10 * 86400;
    // An existing stack is set to 12, not raised by 12; a new one is added only when no record has
    // the key's id.
    for (auto& it : player.items)
        if (it.dwItemID == kKeys) {
            it.dwNum = 12;
            return;
        }
    addToStack(player, kKeys, 12);
}

}  // namespace devserver
