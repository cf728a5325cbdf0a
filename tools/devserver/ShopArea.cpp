// The shop (family 35) on the logged-in account's player. A mall row of class 1 is a hero
// draw: one or ten heroes of the Hero table dealt at random (23_11 each), the draw count
// (dwSign) and the next free time pushed, the price taken in the row's currency unless the
// single draw's free time has come. Mall rows of class 2 and packs (class 3, once each)
// give their item and count the purchase (42_3 or 42_4). Both refuse a VIP level below the
// row's, a full hero bag and a player short of the price, with the codes the client knows.
// The two strange shops (and an encounter's, any other type) deal up to eight rows of their table
// with two purchases each, renewed every two hours: a purchase takes the row's price in
// its own currency and gives the item, a refresh takes one refresh token; both push their
// field and item changes, then the contents (35_10), then the reply. All before the reply.
#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/ItemShop.h"
#include "game/model/csvData/Mall.h"
#include "game/model/csvData/PrestigeShop.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Buy = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem;
using Bought = GatewayClienAndGameShop_Game2ClienShopAckBuyItem;
using Ask = GatewayClienAndGameShop_Clien2GameStrangeShopInfo;
using Contents = GatewayClienAndGameShop_Game2ClienStrangeShopInfo;
using StrangeBuy = GatewayClienAndGameShop_Clien2GameStrangeShopBuy;
using StrangeBought = GatewayClienAndGameShop_Game2ClienStrangeShopBuy;
using Renew = GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate;
using Renewed = GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate;
using Pushed = GatewayClienAndGameShop_Game2ClienStrangeShopUpdate;
using NewHero = GatewayClientAndGameHero_GameNotifyClientCreateHero;
using NewCounter = GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo;
using CounterUpdate = GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo;
using ChipNew = GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris;
using ChipUpdate = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
using ItemUpdate = GatewayClienAndGameItem_Game2ClienUpdateItem;
using ItemGone = GatewayClienAndGameItem_Game2ClienDeleteItem;

// Item id of the token that renew spends one at a time; addShopStock hands out five.
constexpr std::int32_t kRefreshToken = 60001;
// Seconds until the next free draw, ten minutes, counted from the moment a free draw is used.
constexpr std::int32_t kFreeEverySec = 600;
constexpr std::int32_t kRenewSec = 2 * 3600;
constexpr std::size_t kStrangeRows = 8;
constexpr std::int32_t kStrangeCount = 2;
// Hero positions from 12 up are the bag and lower ones lie outside it, so the limit of 100 counts
// only heroes at position 12 or above.
constexpr std::int32_t kHeroBag = 12, kBagLimit = 100;

// The owned amount of a currency, by its Mall number (1 diamonds, 2 coins) or item id.
std::int32_t* purse(LoginSync& p, std::int32_t currency) {
    // The result points into the player's own data, so pay can both subtract through it and tell
    // by the address which field to push. A currency that is none of the three gives null.
    if (currency == 1 || currency == kDiamonds) return &p.accountInfo.dwGold;
    if (currency == 2 || currency == kCoins) return &p.avatar.dwMoney;
    if (currency == kPrestige) return &p.avatar.dwPrestige;
    return nullptr;
}

// Follows the same numbering as purse; whatever is neither diamonds nor coins gets the prestige
// code. Callers use it only after pay has returned false.
std::int32_t shortCode(std::int32_t currency) {
    if (currency == 1 || currency == kDiamonds) return ErrorCode::RESULTCODE_COMMON_MISSING_GOLD;
    if (currency == 2 || currency == kCoins) return ErrorCode::RESULTCODE_COMMON_MISSING_MONEY;
    return ErrorCode::RESULTCODE_COMMON_MISSING_PRESTIGE;
}

// Takes `price` of the currency and pushes the field; false (nothing taken) when short.
bool pay(DevServer::Exchange& ex, std::int32_t currency, std::int32_t price) {
    // Needs a logged-in player: the pointer is not tested here, so buy, strangeBuy and renew each
    // refuse an exchange without one first.
    std::int32_t* owned = purse(*ex.player, currency);
    // An unknown currency fails just like a short purse, before anything is changed. Owning
    // exactly the price is enough.
    if (!owned || *owned < price) return false;
    *owned -= price;
    // The address decides the push, because one field can be named by two numbers (1 or
    // kDiamonds). Diamonds belong to the account record, coins and prestige to the avatar.
    if (owned == &ex.player->accountInfo.dwGold) ex.pushAccount(SAccountInfoToClient::ID_dwGold, *owned);
    else if (owned == &ex.player->avatar.dwMoney) ex.pushAvatar(SAvatarInfoToClient::ID_dwMoney, *owned);
    else ex.pushAvatar(SAvatarInfoToClient::ID_dwPrestige, *owned);
    return true;
}

std::int32_t bagHeroes(const LoginSync& p) {
    return std::int32_t(std::count_if(p.heroes.begin(), p.heroes.end(), [](const auto& h) { return h.dwPos >= kHeroBag; }));
}

// Finds the lowest unused bag position, filling gaps first: with heroes at 12, 13 and 15 the
// result is 14. It does not check kBagLimit; draw does that before it deals.
std::int32_t freeHeroSlot(const LoginSync& p) {
    std::int32_t pos = kHeroBag;
    while (std::any_of(p.heroes.begin(), p.heroes.end(), [pos](const auto& h) { return h.dwPos == pos; })) ++pos;
    return pos;
}

// Fragments (item ids 40000 to 49999) go to the fragment stacks, anything else to the bag.
void give(DevServer::Exchange& ex, std::int32_t id, std::int32_t count) {
    // Integer division picks the range: 45001 / 10000 is 4 and goes to the fragments, 50000 /
    // 10000 is 5 and goes to the bag.
    if (id / 10000 != 4) return giveItem(ex, id, count);
    auto& chips = ex.player->fragments;
    auto it = std::find_if(chips.begin(), chips.end(), [id](const auto& f) { return f.dwBebrisID == id; });
    // A stack the player already has is updated by sending just its number field with the new
    // total, not the amount added. A first fragment of its kind needs the whole record, sent
    // below.
    if (it != chips.end()) {
        it->dwNum += count;
        ex.reply(*ChipUpdate::SNew(ex.account, id, std::int8_t(SBebrisInfoToClient::ID_dwNum), it->dwNum));
        return;
    }
    SBebrisInfoToClient f;
    f.dwBebrisID = id;
    f.dwNum = count;
    chips.push_back(f);
    ex.reply(*ChipNew::SNew(ex.account, std::make_shared<SBebrisInfoToClient>(f)));
}

// One instance serves all the shop's handlers. What the player owns lives in LoginSync and is
// saved with it; what the strange shops currently offer lives only in shops_, so a restart deals
// them anew.
class Shop {
public:
    explicit Shop(DevServer& server) : server_(server), random_(std::random_device{}()) {}

    // Handles mall purchases: checks the request and the VIP level, then passes on to draw or mall
    // by the thousands of the row id. For example 1002 is a draw, 3005 a pack, and any other class
    // a plain mall row. Unlike strangeBuy and renew, it sends its own reply.
    void buy(DevServer::Exchange& ex, const Buy& m) {
        auto answer = [&](std::int32_t code) { ex.reply(*Bought::SNew(ex.account, code, std::vector<std::int32_t>{})); };
        const Mall* row = server_.tables().getAppointData<Mall, "ID">(CsvValue(m.dwItemId));
        // The player and row are tested first because the lines below dereference both.
        if (!ex.player || !row || (m.wItemNum != 1 && m.wItemNum != 10))
            return answer(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        if (ex.player->accountInfo.dwVIPLevel < row->Restrict()) return answer(ErrorCode::RESULTCODE_COMMON_MISSING_LEVEL);
        const std::int32_t kind = m.dwItemId / 1000;
        // draw and mall run while the argument is evaluated, so their pushes leave before the
        // reply that carries their code.
        answer(kind == 1 ? draw(ex, *row, m.wItemNum) : mall(ex, *row, kind == 3));
        ex.save();
    }

    // Reply or push of a shop's contents, dealt anew once its time has passed.
    SStrangeShopInfoToClient contents(DevServer::Exchange& ex, std::int32_t type, bool renew = false) {
        // The first access creates an empty entry, and the empty id list then forces a deal below.
        // Both halves of the account id are in the key, so accounts never share an offer.
        auto& s = shops_[{ex.account.high, ex.account.low, type}];
        const std::int32_t now = server_.now();
        if (renew || s.ids.empty() || s.renewAt <= now) deal(s, type, now);
        SStrangeShopInfoToClient info;
        info.dwShopType = type;
        // The client gets the seconds left, not a time of day: 7200 right after a deal, 1200 when
        // 6000 seconds have passed.
        info.dwUpdateTime = std::max(0, s.renewAt - now);
        info.listStrangeShopID = s.ids;
        info.listItemNum = s.counts;
        return info;
    }

    // Buys one piece of the row at the given index. Every refusal comes before pay takes anything,
    // and the handler sends the returned code after the pushes made here.
    std::int32_t strangeBuy(DevServer::Exchange& ex, const StrangeBuy& m) {
        if (!ex.player) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        // Called only for its effect: an offer that is missing or past its time is dealt first, so
        // the index below is checked against the current rows.
        contents(ex, m.dwShopType);
        auto& s = shops_[{ex.account.high, ex.account.low, m.dwShopType}];
        // A row bought out stays in the list with a count of 0, keeping the other indexes
        // unchanged, and is refused here until the next deal.
        if (m.dwItemIndex < 0 || std::size_t(m.dwItemIndex) >= s.ids.size() || s.counts[std::size_t(m.dwItemIndex)] <= 0)
            return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        const std::int32_t id = s.ids[std::size_t(m.dwItemIndex)];
        std::int32_t item = 0;
        std::string price;
        // The choice of table must match the one in deal, since the ids were taken from there. A
        // row that is not found leaves item at 0, which is refused below.
        if (m.dwShopType == 0) {
            if (const auto* r = server_.tables().getAppointData<ItemShop, "ID">(CsvValue(id))) item = r->ItemID(), price = r->SalePrice();
        } else if (const auto* r = server_.tables().getAppointData<PrestigeShop, "ID">(CsvValue(id))) {
            item = r->ItemID(), price = r->SalePrice();
        }
        // The price is text of the form currency~amount: "2~500" is cut at position 1 into
        // currency 2 and amount 500, so 500 coins.
        const auto cut = price.find('~');
        if (!item || cut == std::string::npos) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        const std::int32_t currency = std::atoi(price.substr(0, cut).c_str());
        if (!pay(ex, currency, std::atoi(price.substr(cut + 1).c_str()))) return shortCode(currency);
        give(ex, item, 1);
        --s.counts[std::size_t(m.dwItemIndex)];
        ex.save();
        // Pushes the offer with the lowered count. The reference s stays valid through this call
        // because contents looks up the same map entry.
        ex.reply(*Pushed::SNew(ex.account, contents(ex, m.dwShopType)));
        return 0;
    }

    // Trades one token for a new deal, even when the present offer still has time left.
    std::int32_t renew(DevServer::Exchange& ex, std::int32_t type) {
        if (!ex.player) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        auto& items = ex.player->items;
        auto token = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.dwItemID == kRefreshToken && i.dwNum > 0; });
        if (token == items.end()) return ErrorCode::RESULTCODE_COMMON_MISSING_COUNT;
        // The position is copied now because erase invalidates the iterator, and the delete
        // message still has to name the slot.
        const std::int32_t pos = token->dwPos;
        if (--token->dwNum > 0) {
            ex.reply(*ItemUpdate::SNew(ex.account, pos, std::int32_t(SItemInfoToClient::ID_dwNum), token->dwNum));
        } else {
            items.erase(token);
            ex.reply(*ItemGone::SNew(ex.account, pos));
        }
        ex.save();
        // The true forces the deal, which also restarts the full two hours.
        ex.reply(*Pushed::SNew(ex.account, contents(ex, type, true)));
        return 0;
    }

private:
    // ids and counts run in parallel: the index a client sends picks the same row in both, so they
    // must keep equal length. renewAt is in the server's seconds.
    struct Dealt {
        std::vector<std::int32_t> ids, counts;
        std::int32_t renewAt = 0;
    };

    // Deals the heroes of a class 1 row. The table and bag space are checked before paying, so a
    // refused draw costs nothing.
    std::int32_t draw(DevServer::Exchange& ex, const Mall& row, std::int32_t count) {
        LoginSync& p = *ex.player;
        const auto* heroes = server_.tables().getTargetArr<Hero>();
        if (!heroes || heroes->empty()) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        // The whole draw must fit: with 90 heroes in the bag ten more are allowed, with 91 they
        // are refused and none is dealt.
        if (bagHeroes(p) + count > kBagLimit) return ErrorCode::RESULTCODE_COMMON_HERO_FULL;
        const std::int32_t now = server_.now();
        // Only a single draw can be free; ten at once are paid in full even when the free time has
        // come.
        const bool free = count == 1 && p.avatar.llFreeHeroDrawoffTimeNext <= now;
        // A free draw skips pay altogether through the short circuit. Otherwise the row's price
        // counts per hero, so ten at 100 cost 1000.
        if (!free && !pay(ex, row.Currency(), row.SalePrice() * count)) return shortCode(row.Currency());
        // Both bounds are inclusive, hence the minus one; the empty-table check above keeps it
        // from wrapping around.
        std::uniform_int_distribution<std::size_t> pick(0, heroes->size() - 1);
        for (std::int32_t i = 0; i < count; ++i) {
            SHeroInfoToClient h;
            h.dwHeroID = (*heroes)[pick(random_)].HeroID();
            // Searched again for each hero, after the previous one was added, so ten heroes get
            // ten different positions.
            h.dwPos = freeHeroSlot(p);
            h.dwLevel = 1;
            h.dwNum = 1;
            p.heroes.push_back(h);
            ex.reply(*NewHero::SNew(ex.account, h));
        }
        p.avatar.dwSign += count;
        ex.pushAvatar(SAvatarInfoToClient::ID_dwSign, p.avatar.dwSign);
        // Paid draws leave the waiting time alone; only a free one restarts it.
        if (free) {
            p.avatar.llFreeHeroDrawoffTimeNext = now + kFreeEverySec;
            ex.pushAvatar(SAvatarInfoToClient::ID_llFreeHeroDrawoffTimeNext, p.avatar.llFreeHeroDrawoffTimeNext);
        }
        return 0;
    }

    std::int32_t mall(DevServer::Exchange& ex, const Mall& row, bool pack) {
        LoginSync& p = *ex.player;
        // This iterator is used again after pay and give, so neither of them may add to or remove
        // from mallCounts.
        auto counter = std::find_if(p.mallCounts.begin(), p.mallCounts.end(), [&](const auto& c) { return c.dwMallID == row.ID(); });
        // A pack already counted is refused before payment; plain mall rows have no such limit.
        if (pack && counter != p.mallCounts.end() && counter->dwBuyCount > 0) return ErrorCode::RESULTCODE_COMMON_MISSING_COUNT;
        if (!pay(ex, row.Currency(), row.SalePrice())) return shortCode(row.Currency());
        // The id is stored as text and copied to a string because atoi needs a terminated one. A
        // quantity below 1 gives one piece.
        give(ex, std::atoi(std::string(row.ItemID()).c_str()), std::max(1, row.Quantity()));
        if (counter == p.mallCounts.end()) {
            SMallBuyCountInfoToClient c;
            c.dwMallID = row.ID();
            c.dwBuyCount = 1;
            p.mallCounts.push_back(c);
            ex.reply(*NewCounter::SNew(ex.account, std::make_shared<SMallBuyCountInfoToClient>(c)));
        } else {
            ++counter->dwBuyCount;
            ex.reply(*CounterUpdate::SNew(ex.account, row.ID(), counter->dwBuyCount));
        }
        return 0;
    }

    void deal(Dealt& s, std::int32_t type, std::int32_t now) {
        std::vector<std::int32_t> ids;
        if (type == 0) {
            if (const auto* rows = server_.tables().getTargetArr<ItemShop>())
                for (const auto& r : *rows) ids.push_back(r.ID());
        } else if (const auto* rows = server_.tables().getTargetArr<PrestigeShop>()) {
            for (const auto& r : *rows) ids.push_back(r.ID());
        }
        // Shuffling the whole list and then cutting it gives distinct rows in random order: 20
        // rows leave 8, while a table of 5 offers all 5.
        std::shuffle(ids.begin(), ids.end(), random_);
        if (ids.size() > kStrangeRows) ids.resize(kStrangeRows);
        s.ids = ids;
        s.counts.assign(ids.size(), kStrangeCount);
        s.renewAt = now + kRenewSec;
    }

    DevServer& server_;
    std::mt19937 random_;
    // Keyed by the account's high and low halves and the shop type. A map keeps references to its
    // entries valid when others are inserted.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, Dealt> shops_;
};

}  // namespace

// Adds to what the player already has, so each further call raises the amounts again.
void addShopStock(const CsvManager&, LoginSync& s) {
    s.accountInfo.dwGold += 5000;
    s.avatar.dwMoney += 50000;
    s.avatar.dwPrestige += 3000;
    s.avatar.llFreeHeroDrawoffTimeNext = 0;  // the first single draw is free
    addToStack(s, kRefreshToken, 5);
}

void installShopArea(DevServer& server) {
    // The handlers share ownership, so the shop lives as long as they do and all of them see the
    // same offers and random generator.
    auto shop = std::make_shared<Shop>(server);
    server.on<Buy>([shop](DevServer::Exchange& ex, const Buy& m) { shop->buy(ex, m); });
    server.on<Ask>([shop](DevServer::Exchange& ex, const Ask& m) {
        ex.reply(*Contents::SNew(ex.account, shop->contents(ex, m.dwShopType)));
    });
    server.on<StrangeBuy>([shop](DevServer::Exchange& ex, const StrangeBuy& m) {
        ex.reply(*StrangeBought::SNew(ex.account, shop->strangeBuy(ex, m)));
    });
    server.on<Renew>([shop](DevServer::Exchange& ex, const Renew& m) {
        ex.reply(*Renewed::SNew(ex.account, shop->renew(ex, m.dwShopType)));
    });
}

}  // namespace devserver
