// The refining of equipment and treasures and the smelting of equipment (families 24 and
// 25): refining by eating a duplicate and paying coins (24_10), the star-up of a class-9
// piece by its materials (24_10 eating slot 0), smelting up to six pieces for their coins
// (24_15), and refining a treasure by eating up to four others (25_7). Each works on the
// logged-in account's player whatever account the body names; the changes are pushed
// before the reply, and a request the client would not send is refused with its code.
#include <algorithm>
#include <set>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipStarUp.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Upclass = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
using UpclassReply = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
using Decompose = GatewayClientAndGameEquipment_Client2GameEquipmentDecompose;
using DecomposeReply = GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose;
using UpdateEquip = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
using DeleteEquip = GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment;
using UpTreasure = GatewayClientAndGameTreasure_Client2GameUpclassTreasure;
using UpTreasureReply = GatewayClientAndGameTreasure_Game2ClientUpclassTreasure;
using UpdateTreasure = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
using DeleteTreasure = GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure;

// Reaching this class changes the path: a piece at it goes to the star-up instead of eating a
// duplicate, and a treasure at it is refused.
constexpr std::int32_t kTopClass = 9;
// Checked only for what is eaten or smelted; the piece or treasure being refined may itself be
// worn.
constexpr std::int32_t kFirstFreeSlot = 18;  // below: worn by a formation hero
constexpr std::size_t kMaxSmelt = 6;
constexpr std::size_t kMaxTreasureFood = 4;
// A floor, not a gift: a player who already holds 500000 keeps 500000.
constexpr std::int32_t kStartCoins = 400000;
// Lies above kFirstFreeSlot, so whatever addForgeThings puts in the bag can be eaten or smelted.
constexpr std::int32_t kBagFirstSlot = 36;

// The result points into the player's vector, so it holds only until a piece is erased or added.
// Null means the slot is empty.
SEquipmentInfoToClient* pieceAt(LoginSync& p, std::int32_t pos) {
    for (auto& e : p.equipment)
        if (e.dwPos == pos) return &e;
    return nullptr;
}

STreasureInfoToClient* treasureAt(LoginSync& p, std::int32_t pos) {
    for (auto& t : p.treasures)
        if (t.dwPos == pos) return &t;
    return nullptr;
}

// Null when the player has no stack of the item, which the star-up treats like a count that is too
// small.
SItemInfoToClient* stackOf(LoginSync& p, std::int32_t itemID) {
    for (auto& it : p.items)
        if (it.dwItemID == itemID) return &it;
    return nullptr;
}

// The view gets its own copy of the record, so later changes to the piece do not show in it. Costs
// and levels read from it are those of the piece as it was.
EquipmentFightInfo viewOf(const CsvManager& tables, const SEquipmentInfoToClient& e) {
    return EquipmentFightInfo(std::make_shared<SEquipmentInfoToClient>(e), &tables);
}

void pushPiece(DevServer::Exchange& ex, std::int32_t pos, int field, std::int32_t value) {
    ex.reply(*UpdateEquip::SNew(ex.account, pos, std::int32_t(field), value, std::int32_t(0)));
}

// Erasing moves the later elements of the vector down, so pointers from pieceAt must not be used
// after this call. Saving is left to the caller, which may remove several pieces first.
void removePiece(DevServer::Exchange& ex, std::int32_t pos) {
    std::erase_if(ex.player->equipment, [pos](const SEquipmentInfoToClient& e) { return e.dwPos == pos; });
    ex.reply(*DeleteEquip::SNew(ex.account, pos));
}

// Expects a logged-in player and a class-9 piece, both checked by refine. The eaten slot of the
// request plays no part here.
void starUp(const CsvManager& tables, DevServer::Exchange& ex, SEquipmentInfoToClient& piece) {
    auto refuse = [&](std::int32_t code) { ex.reply(*UpclassReply::SNew(ex.account, code)); };
    const EquipmentFightInfo view = viewOf(tables, piece);
    const Equipment* row = view.equipment();
    const std::int32_t quality = view.item() ? view.item()->Qual() : 0;
    // The row's Breach holds the ID of the next-star piece. With no row for the piece, or none for
    // that ID, next stays null and the star-up is refused below.
    const Equipment* next = row ? tables.getAppointData<Equipment, "ID">(CsvValue(row->Breach())) : nullptr;
    const auto need = EquipStarUp::materialsOf(quality);
    if (!next || need.empty()) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_BREAKTHROUG_QUALITY_ERROR);
    // All materials are checked before the first is spent, so a refusal on the second one leaves
    // the first untouched.
    for (const auto& m : need) {
        const SItemInfoToClient* s = stackOf(*ex.player, m.itemID);
        if (!s || s->dwNum < m.count) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
    }
    for (const auto& m : need) spendItem(ex, m.itemID, m.count);
    // The next-star piece from class 0, at the level the coins spent buy at its quality.
    const std::int32_t level = view.getNextQualLevelUp();
    // The slot stays as it is, so a piece worn by a hero is still worn after its star-up.
    piece.dwEquipmentID = next->ID();
    piece.dwClass = 0;
    piece.dwLevel = level;
    pushPiece(ex, piece.dwPos, SEquipmentInfoToClient::ID_dwEquipmentID, piece.dwEquipmentID);
    pushPiece(ex, piece.dwPos, SEquipmentInfoToClient::ID_dwClass, 0);
    pushPiece(ex, piece.dwPos, SEquipmentInfoToClient::ID_dwLevel, level);
    ex.save();
    ex.reply(*UpclassReply::SNew(ex.account, std::int32_t(0)));
}

// Every check comes before the first change, so a refused request costs neither coins nor the
// duplicate.
void refine(const CsvManager& tables, DevServer::Exchange& ex, const Upclass& m) {
    auto refuse = [&](std::int32_t code) { ex.reply(*UpclassReply::SNew(ex.account, code)); };
    if (!ex.player) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
    LoginSync& p = *ex.player;
    SEquipmentInfoToClient* piece = pieceAt(p, m.dwEquipmentPos);
    if (!piece) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_NONENTITY_POS);
    // Has to come before the checks on the eaten piece: a star-up request names slot 0, which
    // those checks would refuse as empty or as below kFirstFreeSlot.
    if (piece->dwClass >= kTopClass) return starUp(tables, ex, *piece);
    // Without this the piece would pass as its own duplicate, since the IDs match, and would be
    // removed after its class went up.
    if (m.dwEatEquipmentPos == m.dwEquipmentPos) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPCLASS_ONESELF);
    const SEquipmentInfoToClient* eaten = pieceAt(p, m.dwEatEquipmentPos);
    if (!eaten) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPCLASS_EMPTY);
    if (eaten->dwPos < kFirstFreeSlot) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_POS);
    if (eaten->dwEquipmentID != piece->dwEquipmentID) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPCLASS_DIFFERENT);
    const EquipmentFightInfo view = viewOf(tables, *piece);
    // Priced from the class before the raise, as the view is taken ahead of the increment. A piece
    // without an item row costs nothing.
    const std::int32_t cost = view.item() ? view.getAdvancedEquipMoney() : 0;
    if (p.avatar.dwMoney < cost) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPCLASS_MISSIONMONEY);
    p.avatar.dwMoney -= cost;
    // Slot and class are copied out before removePiece. If the piece is at index 3 and the eaten
    // one at index 1, the erase moves the piece to index 2 and the pointer no longer refers to it.
    const std::int32_t pos = piece->dwPos;
    const std::int32_t cls = ++piece->dwClass;
    removePiece(ex, m.dwEatEquipmentPos);
    pushPiece(ex, pos, SEquipmentInfoToClient::ID_dwClass, cls);
    ex.pushAvatar(SAvatarInfoToClient::ID_dwMoney, p.avatar.dwMoney);
    ex.save();
    ex.reply(*UpclassReply::SNew(ex.account, std::int32_t(0)));
}

// Works in two passes: the first checks every slot and adds up the coins, the second removes the
// pieces. One bad slot therefore refuses the whole request with nothing lost.
void smelt(const CsvManager& tables, DevServer::Exchange& ex, const Decompose& m) {
    auto refuse = [&](std::int32_t code) {
        ex.reply(*DecomposeReply::SNew(ex.account, code, std::int32_t(0), std::vector<SBattleDropItemToClient>{}));
    };
    if (!ex.player) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
    LoginSync& p = *ex.player;
    // The set exposes repeated slots: 20, 20, 21 gives a list of three but a set of two, and is
    // refused. Otherwise slot 20 would be paid twice.
    const std::set<std::int32_t> chosen(m.listEquipmentPos.begin(), m.listEquipmentPos.end());
    if (chosen.empty() || m.listEquipmentPos.size() > kMaxSmelt || chosen.size() != m.listEquipmentPos.size())
        return refuse(ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_POS);
    // Summed in 64 bits, so six large rows cannot overflow before the cap is applied.
    std::int64_t coins = 0;
    for (std::int32_t pos : m.listEquipmentPos) {
        const SEquipmentInfoToClient* e = pieceAt(p, pos);
        if (!e) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_NONENTITY_POS);
        if (pos < kFirstFreeSlot) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_NODELETE);
        // A piece without a table row adds no coins but is still smelted, and a negative value
        // counts as zero.
        if (const Equipment* row = tables.getAppointData<Equipment, "ID">(CsvValue(e->dwEquipmentID)))
            coins += std::max(0, row->DecompositionSilver());
    }
    const std::int32_t gain = std::int32_t(std::min<std::int64_t>(coins, 100000000));
    for (std::int32_t pos : m.listEquipmentPos) removePiece(ex, pos);
    std::vector<SBattleDropItemToClient> drops;
    // With no coins to give, the grant is skipped and the reply carries a gain of 0 and an empty
    // drop list.
    if (gain > 0) {
        SBattleDropItemToClient d;
        d.dwItemID = kCoins;
        d.dwItemCnt = gain;
        drops.push_back(d);
        grant(tables, ex, drops);
    }
    ex.save();
    ex.reply(*DecomposeReply::SNew(ex.account, std::int32_t(0), gain, drops));
}

// Experience a treasure gives when eaten: what it holds plus its first class need.
std::int32_t foodValue(const CsvManager& tables, const STreasureInfoToClient& t) {
    const Treasure* row = tables.getAppointData<Treasure, "ID">(CsvValue(t.dwTreasureID));
    const Item* item = row ? tables.getAppointData<Item, "ItemID">(CsvValue(row->ItemID())) : nullptr;
    // Always asks for the need at class 0, whatever class the eaten treasure has. One holding 30
    // experience with a first need of 100 is worth 130.
    const std::string_view first = TreasureFightInfo::upExpAt(item ? item->Qual() : 0, 0);
    // The view is copied into a string because atoi needs a terminated text.
    return t.dwExp + (first.empty() ? 0 : std::atoi(std::string(first).c_str()));
}

// Experience needed to leave the treasure's present class. A missing row, an empty text or a value
// not above zero gives 0, which the loop in refineTreasure takes as no further rise.
std::int32_t needAt(const CsvManager& tables, const STreasureInfoToClient& t) {
    const Treasure* row = tables.getAppointData<Treasure, "ID">(CsvValue(t.dwTreasureID));
    const Item* item = row ? tables.getAppointData<Item, "ItemID">(CsvValue(row->ItemID())) : nullptr;
    const std::string_view need = TreasureFightInfo::upExpAt(item ? item->Qual() : 0, t.dwClass);
    const int n = need.empty() ? 0 : std::atoi(std::string(need).c_str());
    return n > 0 ? n : 0;
}

// Follows the same order as smelt: check and add up first, then change the record, then delete
// what was eaten.
void refineTreasure(const CsvManager& tables, DevServer::Exchange& ex, const UpTreasure& m) {
    auto refuse = [&](std::int32_t code) { ex.reply(*UpTreasureReply::SNew(ex.account, code)); };
    if (!ex.player) return refuse(ErrorCode::RESULTCODE_TREASURE_PARAMETER);
    LoginSync& p = *ex.player;
    STreasureInfoToClient* t = treasureAt(p, m.dwTreasurePos);
    if (!t) return refuse(ErrorCode::RESULTCODE_TREASURE_NONENTITY_POS);
    if (t->dwClass >= kTopClass) return refuse(ErrorCode::RESULTCODE_TREASURE_UPCLASS_MAX);
    if (m.listEatTreasurePos.empty()) return refuse(ErrorCode::RESULTCODE_TREASURE_UPCLASS_EMPTY);
    const std::set<std::int32_t> food(m.listEatTreasurePos.begin(), m.listEatTreasurePos.end());
    if (m.listEatTreasurePos.size() > kMaxTreasureFood || food.size() != m.listEatTreasurePos.size())
        return refuse(ErrorCode::RESULTCODE_TREASURE_PARAMETER);
    // Otherwise the treasure would add its own worth to itself and then be deleted with the food.
    if (food.count(m.dwTreasurePos)) return refuse(ErrorCode::RESULTCODE_TREASURE_UPCLASS_ONESELF);
    std::int64_t exp = t->dwExp;
    for (std::int32_t pos : m.listEatTreasurePos) {
        const STreasureInfoToClient* eaten = treasureAt(p, pos);
        if (!eaten) return refuse(ErrorCode::RESULTCODE_TREASURE_NONENTITY_POS);
        if (pos < kFirstFreeSlot) return refuse(ErrorCode::RESULTCODE_TREASURE_ABNORMAL_POS);
        exp += foodValue(tables, *eaten);
    }
    std::int32_t cls = t->dwClass;
    // One feeding can raise several classes. With 250 experience and needs of 100, 120 and 150,
    // the class goes up twice and 30 is left over. The loop ends at the top class, at a need of 0
    // or when the experience falls short.
    for (std::int32_t need = needAt(tables, *t); cls < kTopClass && need > 0 && exp >= need;) {
        exp -= need;
        ++cls;
        // A copy with the raised class serves to look up the next need, while the record itself
        // stays unchanged until the loop is done.
        STreasureInfoToClient at = *t;
        at.dwClass = cls;
        need = needAt(tables, at);
    }
    // Slot and new experience are kept in locals because the erases below can move the treasure
    // within the vector, leaving t on another element.
    const std::int32_t pos = t->dwPos;
    t->dwClass = cls;
    // A treasure at the top class keeps no leftover experience; below it the rest is capped at
    // 1000000, which also makes the narrowing to 32 bits fit.
    t->dwExp = cls >= kTopClass ? 0 : std::int32_t(std::min<std::int64_t>(exp, 1000000));
    const std::int32_t newExp = t->dwExp;
    for (std::int32_t eaten : m.listEatTreasurePos) {
        std::erase_if(p.treasures, [eaten](const STreasureInfoToClient& x) { return x.dwPos == eaten; });
        ex.reply(*DeleteTreasure::SNew(ex.account, eaten));
    }
    // Class and experience are both pushed, even when the feeding was too small to raise the
    // class.
    ex.reply(*UpdateTreasure::SNew(ex.account, pos, std::int32_t(STreasureInfoToClient::ID_dwClass), cls, std::int32_t(0)));
    ex.reply(*UpdateTreasure::SNew(ex.account, pos, std::int32_t(STreasureInfoToClient::ID_dwExp), newExp, std::int32_t(0)));
    ex.save();
    ex.reply(*UpTreasureReply::SNew(ex.account, std::int32_t(0)));
}

}  // namespace

// The handlers hold the server by reference and are stored in that same server, so the reference
// lasts as long as they do.
void installForgeArea(DevServer& server) {
    server.on<Upclass>([&server](DevServer::Exchange& ex, const Upclass& m) { refine(server.tables(), ex, m); });
    server.on<Decompose>([&server](DevServer::Exchange& ex, const Decompose& m) { smelt(server.tables(), ex, m); });
    server.on<UpTreasure>([&server](DevServer::Exchange& ex, const UpTreasure& m) { refineTreasure(server.tables(), ex, m); });
}

// Calling this twice on one player adds the bag pieces and treasures again at higher slots; only
// the worn piece and the coins do not repeat.
void addForgeThings(const CsvManager& tables, LoginSync& player) {
    auto known = [&](std::int32_t id) { return tables.getAppointData<Equipment, "ID">(CsvValue(id)) != nullptr; };
    std::int32_t pos = kBagFirstSlot;
    // New pieces go behind the highest slot in use: 36 for a player with nothing there, 41 if the
    // last piece is in slot 40.
    for (const auto& e : player.equipment) pos = std::max(pos, e.dwPos + 1);
    auto add = [&](std::int32_t id, std::int32_t slot, std::int32_t cls) {
        // Skips IDs the loaded tables lack and slots already taken, so a hero's own piece in slot
        // 0 is not replaced.
        if (!known(id) || pieceAt(player, slot)) return;
        SEquipmentInfoToClient e;
        e.dwEquipmentID = id;
        e.dwPos = slot;
        e.dwClass = cls;
        player.equipment.push_back(e);
    };
    // Duplicates of the first piece: one worn by the first hero, two in the bag.
    add(1001, 0, 0);
    // The slot number advances even if add skips the piece, which leaves a gap but never a clash.
    add(1001, pos++, 0);
    add(1001, pos++, 0);
    // A class-9 four-star piece and what its star-up takes; five-star pieces to smelt.
    add(1004, pos++, kTopClass);
    add(1007, pos++, 0);
    add(1008, pos++, 0);
    // On top of what is there already: the hero breakthrough eats some of the same items.
    for (const auto& m : EquipStarUp::materialsOf(4))
        if (tables.getAppointData<Item, "ItemID">(CsvValue(m.itemID))) addToStack(player, m.itemID, m.count);
    // Class-0 treasures to feed.
    std::int32_t tpos = kBagFirstSlot;
    // Treasures have a slot count of their own, so a treasure and a piece of equipment may share a
    // number.
    for (const auto& t : player.treasures) tpos = std::max(tpos, t.dwPos + 1);
    for (std::int32_t id : {2001, 2001, 3001, 3001, 2002})
        if (tables.getAppointData<Treasure, "ID">(CsvValue(id))) {
            STreasureInfoToClient t;
            t.dwTreasureID = id;
            // Advances only for treasures really added, so unknown IDs leave no gap here.
            t.dwPos = tpos++;
            player.treasures.push_back(t);
        }
    player.avatar.dwMoney = std::max(player.avatar.dwMoney, kStartCoins);
}

}  // namespace devserver
