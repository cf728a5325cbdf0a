// Composing heroes and pieces from fragments (23_3, 24_3) and breaking heroes down for
// coins (23_14), on the logged-in account's player. A compose takes the stack's own
// fragments first and makes up the rest from the universal fragments of the quality of the
// fragment item, as the client counts them; the fragment and item changes and the new
// hero or piece are pushed before the reply, so the client's store holds them when it
// redraws. Refusals carry the codes the client's own checks stand for.
#include <algorithm>
#include <climits>
#include <set>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using ComposeHero = GatewayClientAndGameHero_Client2GameCompoundHero;
using ComposeHeroReply = GatewayClientAndGameHero_Game2ClientCompoundHero;
using ComposeEquip = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
using ComposeEquipReply = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
using Decompose = GatewayClientAndGameHero_Client2GameHeroDecompose;
using DecomposeReply = GatewayClientAndGameHero_Game2ClientHeroDecompose;
using NewHero = GatewayClientAndGameHero_GameNotifyClientCreateHero;
using GoneHero = GatewayClientAndGameHero_GameNotifyClientDeleteHero;
using NewEquip = GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment;
using ChipUpdate = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
using ChipGone = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
using ItemUpdate = GatewayClienAndGameItem_Game2ClienUpdateItem;
using ItemGone = GatewayClienAndGameItem_Game2ClienDeleteItem;

constexpr std::int32_t kBagLimit = 100;
constexpr std::int32_t kHeroBag = 12, kEquipBag = 36;
constexpr std::size_t kMostDecomposed = 100;

// The first free slot from `first` on, or -1 when the bag holds its limit already.
template <class R>
std::int32_t freeSlot(const std::vector<R>& records, std::int32_t first) {
    std::set<std::int32_t> used;
    for (const auto& r : records)
        if (r.dwPos >= first) used.insert(r.dwPos);
    if (std::int32_t(used.size()) >= kBagLimit) return -1;
    std::int32_t pos = first;
    while (used.count(pos)) ++pos;
    return pos;
}

std::int32_t countOf(const std::vector<SBebrisInfoToClient>& chips, std::int32_t id) {
    for (const auto& c : chips)
        if (c.dwBebrisID == id) return c.dwNum;
    return 0;
}

SItemInfoToClient* stackOf(LoginSync& p, std::int32_t itemID) {
    for (auto& i : p.items)
        if (i.dwItemID == itemID) return &i;
    return nullptr;
}

// What a compose of `need` fragments of stack `chipID` with universal item `universalID`
// lacks (> 0: refused); otherwise takes them and pushes the changes.
std::int32_t spend(DevServer::Exchange& ex, std::int32_t chipID, std::int32_t universalID, std::int32_t need) {
    LoginSync& p = *ex.player;
    const std::int32_t own = std::min(countOf(p.fragments, chipID), need);
    SItemInfoToClient* universal = universalID ? stackOf(p, universalID) : nullptr;
    const std::int32_t rest = need - own;
    if (rest > 0 && (!universal || universal->dwNum < rest)) return rest;
    if (own > 0) {
        auto it = std::find_if(p.fragments.begin(), p.fragments.end(), [&](auto& c) { return c.dwBebrisID == chipID; });
        it->dwNum -= own;
        if (it->dwNum > 0) {
            ex.reply(*ChipUpdate::SNew(ex.account, chipID, std::int32_t(SBebrisInfoToClient::ID_dwNum), it->dwNum));
        } else {
            p.fragments.erase(it);
            ex.reply(*ChipGone::SNew(ex.account, chipID));
        }
    }
    if (rest > 0) {
        universal->dwNum -= rest;
        const std::int32_t pos = universal->dwPos;
        if (universal->dwNum > 0) {
            ex.reply(*ItemUpdate::SNew(ex.account, pos, std::int32_t(SItemInfoToClient::ID_dwNum), universal->dwNum));
        } else {
            std::erase_if(p.items, [pos](const SItemInfoToClient& i) { return i.dwPos == pos; });
            ex.reply(*ItemGone::SNew(ex.account, pos));
        }
    }
    return 0;
}

// The universal fragment of a fragment item's quality (three stars and up), or 0.
std::int32_t universalFor(const CsvManager& tables, std::int32_t chipID, std::int32_t base) {
    const Item* chip = tables.getAppointData<Item, "ItemID">(CsvValue(chipID));
    return chip && chip->Qual() >= 3 ? base + chip->Qual() : 0;
}

}  // namespace

void addComposeStock(const CsvManager& tables, LoginSync& s) {
    // Stacks short and complete: a four-star hero five short with five four-star universal
    // fragments to make it up, a three-star hero complete, a two-star one short (no
    // universal fragment below three stars), a four-star one far short; a piece complete.
    const std::pair<std::int32_t, std::int32_t> chips[] = {{40003, 45}, {40002, 30}, {40004, 8}, {40011, 20}, {41004, 20}};
    for (auto [id, n] : chips)
        if (tables.getAppointData<Item, "ItemID">(CsvValue(id))) setFragments(s, id, n);
    const std::pair<std::int32_t, std::int32_t> universal[] = {{60993, 3}, {60994, 5}, {60995, 1}, {61994, 2}};
    for (auto [id, n] : universal) {
        if (SItemInfoToClient* have = stackOf(s, id)) have->dwNum = n;
        else addToStack(s, id, n);
    }
    // A line-up hero with its only duplicate in the bag, a pair of duplicates in the bag
    // and three-star heroes to break down.
    const std::pair<std::int32_t, std::int32_t> heroes[] = {{9003, 1}, {9003, 12}, {9009, 13}, {9009, 14}, {9005, 15}, {9002, 16}};
    for (auto [id, pos] : heroes) {
        if (!tables.getAppointData<Hero, "HeroID">(CsvValue(id))) continue;
        SHeroInfoToClient h;
        h.dwHeroID = id;
        h.dwPos = pos;
        h.dwLevel = 1;
        h.dwNum = 1;
        s.heroes.push_back(h);
    }
}

void installComposeArea(DevServer& server) {
    server.on<ComposeHero>([&server](DevServer::Exchange& ex, const ComposeHero& m) {
        auto refuse = [&](std::int32_t code) { ex.reply(*ComposeHeroReply::SNew(ex.account, code)); };
        const Hero* row = server.tables().getAppointData<Hero, "HeroID">(CsvValue(m.dwHeroID));
        if (!ex.player || !row || row->PiecesType() <= 0) return refuse(ErrorCode::RESULTCODE_HERO_ABNORMAL_ID);
        const std::int32_t pos = freeSlot(ex.player->heroes, kHeroBag);
        if (pos < 0) return refuse(ErrorCode::RESULTCODE_COMMON_HERO_FULL);
        const std::int32_t chip = row->PiecesType();
        if (spend(ex, chip, universalFor(server.tables(), chip, 60990), row->PiecesNumber()) > 0)
            return refuse(ErrorCode::RESULTCODE_HERO_CREATE_MISSINGBEBRIS);
        SHeroInfoToClient h;
        h.dwHeroID = row->HeroID();
        h.dwPos = pos;
        h.dwLevel = 1;
        h.dwNum = 1;
        ex.player->heroes.push_back(h);
        ex.save();
        ex.reply(*NewHero::SNew(ex.account, h));
        ex.reply(*ComposeHeroReply::SNew(ex.account, std::int32_t(0)));
    });
    server.on<ComposeEquip>([&server](DevServer::Exchange& ex, const ComposeEquip& m) {
        auto refuse = [&](std::int32_t code) { ex.reply(*ComposeEquipReply::SNew(ex.account, code)); };
        const Equipment* row = server.tables().getAppointData<Equipment, "ID">(CsvValue(m.dwEquipmentID));
        if (!ex.player || !row || row->PiecesType() <= 0) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_ID);
        const std::int32_t pos = freeSlot(ex.player->equipment, kEquipBag);
        if (pos < 0) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_CREATE_BAGFULL);
        const std::int32_t chip = row->PiecesType();
        if (spend(ex, chip, universalFor(server.tables(), chip, 61990), row->PiecesNumber()) > 0)
            return refuse(ErrorCode::RESULTCODE_EQUIPMENT_CREATE_MISSINGBEBRIS);
        SEquipmentInfoToClient e;
        e.dwEquipmentID = row->ID();
        e.dwPos = pos;
        ex.player->equipment.push_back(e);
        ex.save();
        ex.reply(*NewEquip::SNew(ex.account, e));
        ex.reply(*ComposeEquipReply::SNew(ex.account, std::int32_t(0)));
    });
    server.on<Decompose>([&server](DevServer::Exchange& ex, const Decompose& m) {
        auto refuse = [&](std::int32_t code) {
            ex.reply(*DecomposeReply::SNew(ex.account, code, std::int32_t(0), std::vector<std::int32_t>{}));
        };
        if (!ex.player || m.listHeroPos.empty() || m.listHeroPos.size() > kMostDecomposed)
            return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        // Only heroes outside the line-up, each once, each owned.
        std::set<std::int32_t> chosen;
        for (std::int32_t pos : m.listHeroPos) {
            const bool owned = std::any_of(ex.player->heroes.begin(), ex.player->heroes.end(),
                                           [pos](const SHeroInfoToClient& h) { return h.dwPos == pos; });
            if (pos < 6 || !owned || !chosen.insert(pos).second) return refuse(ErrorCode::RESULTCODE_HERO_ABNORMAL_POS);
        }
        std::int64_t coins = 0;
        for (std::int32_t pos : chosen) {
            auto it = std::find_if(ex.player->heroes.begin(), ex.player->heroes.end(),
                                   [pos](const SHeroInfoToClient& h) { return h.dwPos == pos; });
            if (const Hero* row = server.tables().getAppointData<Hero, "HeroID">(CsvValue(it->dwHeroID)))
                coins += std::max(0, row->DecompositionSilver());
            ex.player->heroes.erase(it);
            ex.reply(*GoneHero::SNew(ex.account, pos));
        }
        const std::int32_t money = std::int32_t(std::min<std::int64_t>(coins, INT32_MAX));
        if (money > 0) {
            SBattleDropItemToClient paid;
            paid.dwItemID = kCoins;
            paid.dwItemCnt = money;
            grant(server.tables(), ex, {paid});
        }
        ex.save();
        ex.reply(*DecomposeReply::SNew(ex.account, std::int32_t(0), money, std::vector<std::int32_t>{}));
    });
}

}  // namespace devserver
