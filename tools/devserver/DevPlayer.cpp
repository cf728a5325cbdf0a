/*
 * Builds a new player's starting state from the loaded tables, and applies rewards, costs and
 * level-ups to a player in play. addToStack and setFragments change a LoginSync silently while
 * newPlayer fills it, whereas giveItem, spendItem and grant work through an Exchange and push what
 * changed to the client. Rewards start in mapDrops, which turns a map row into a drop list, and
 * are credited by grant. loadTables has to run before the rest, since newPlayer leaves out what it
 * finds no rows for. giveItem, spendItem and grant leave saving to their caller; opponentWin saves
 * by itself.
 */
#include "devserver/DevPlayer.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/model/csvData/Equipment.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/csvData/Upgrade.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

using namespace game;

namespace {

SBattleDropItemToClient drop(std::int32_t id, std::int32_t count) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = count;
    return d;
}

// Covers the whole band 90001 to 90009, wider than the four currencies grant credits, so the item
// scans below also pass over an id such as 90004.
bool isCurrency(std::int32_t id) { return id >= kCoins && id <= 90009; }

// Two system mails: a welcome with coins and an item of the tables, and a notice without
// attachments.
std::vector<SMailInfoToClient> developmentMails(const CsvManager& tables, std::int32_t now) {
    SMailInfoToClient gift;
    gift.dwKey = 1;
    gift.szSendName = "系统";
    gift.dwCreateTime = now - 3600;
    gift.szTextFile = "欢迎来到开发服！附上一份见面礼。";
    SMailAccessoriesInfo coins;
    coins.dwAccessoriesID = kCoins;
    coins.dwAccessoriesNum = 5000;
    gift.listAccessories.push_back(coins);
    if (const auto* items = tables.getTargetArr<Item>())
        for (const Item& row : *items)
            if (row.Type() == 6 && !isCurrency(row.ItemID())) {
                SMailAccessoriesInfo item;
                item.dwAccessoriesID = row.ItemID();
                item.dwAccessoriesNum = 2;
                gift.listAccessories.push_back(item);
                break;
            }
    SMailInfoToClient notice;
    notice.dwKey = 2;
    notice.szSendName = "系统";
    notice.dwCreateTime = now - 86400;
    notice.szTextFile = "服务器维护已完成，感谢您的耐心等待。";
    return {gift, notice};
}

}  // namespace

// Each name serves twice, as the file name without its extension and as the table name given to
// analysisCsv. A file that cannot be opened is skipped and the rest still load, which is why the
// readers below test for null.
void loadTables(CsvManager& tables, const std::string& folder) {
    for (const char* name : {"Hero", "Equipment", "Treasure", "Item", "Map", "Pve", "Levelup", "HeroLevelup", "Fate", "Vip", "Descovery", "Mall", "ItemShop", "PrestigeShop", "Exchange", "Airborne", "Signaward", "Salary", "Upgrade", "Dazhuanpan", "CardReward"}) {
        const auto file = std::filesystem::path(folder) / (std::string(name) + ".csv");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            rt::log("devserver", "no table " + file.string() + "; the players it makes lack that part", 5);
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        tables.analysisCsv(name, text.str());
    }
}

// The order of steps matters: setFragments overwrites a count while addToStack adds to one,
// bagHero takes its slot from the heroes already present, and the level and leave time set early
// are replaced further down.
LoginSync newPlayer(const CsvManager& tables, const std::string& name, std::int32_t headPic, std::int32_t now) {
    LoginSync s;
    s.nowTime = now;
    auto& a = s.avatar;
    a.szPlayerName = name;
    a.dwHeadPic = headPic;
    a.dwPlayerLevel = 1;
    a.dwPower = 50;
    a.dwMoney = 5000;
    a.dwDescoverySurplus = 10;
    a.dwPVPScore = a.dwPVP_MIN_Record = kNewPlayerRank;
    a.dwGrabSurplus = 15;
    a.dwBossSurplus = 3;
    a.dwLeaveTime = now;
    if (const auto* sections = tables.getTargetArr<Pve>(); sections && !sections->empty()) {
        const Pve& first = sections->front();
        a.dwSectionID = a.dwOfflineSectionID = first.SectionID();
        // The column is text, and atoi takes the number it starts with: "101,102" would give 101,
        // and text with no leading number gives 0.
        a.dwMapID = std::atoi(std::string(first.CheckpointsID()).c_str());
    }
    s.accountInfo.dwGold = 100;
    // The award screens have something to claim: the sign-in from level 2, the first level
    // gift at its level, and a recharge behind the refund wheel's spin.
    a.dwPlayerLevel = 2;
    if (const auto* gifts = tables.getTargetArr<Upgrade>(); gifts && !gifts->empty())
        a.dwPlayerLevel = std::max(a.dwPlayerLevel, gifts->front().Lv());
    s.accountInfo.dwCountConsumption = 600;

    if (const auto* pieces = tables.getTargetArr<Equipment>())
        for (std::size_t i = 0; i < pieces->size() && i < 2; ++i) {
            SEquipmentInfoToClient e;
            e.dwEquipmentID = (*pieces)[i].ID();
            e.dwPos = 36 + std::int32_t(i);
            s.equipment.push_back(e);
            if (i == 0 && (*pieces)[i].PiecesType() > 0) setFragments(s, (*pieces)[i].PiecesType(), 3);
        }
    if (const auto* treasures = tables.getTargetArr<Treasure>(); treasures && !treasures->empty()) {
        STreasureInfoToClient t;
        t.dwTreasureID = treasures->front().ID();
        t.dwPos = 36;
        s.treasures.push_back(t);
        // Fragments of each treasure, one short of composing it: a won plunder completes one.
        for (const Treasure& row : *treasures) {
            // A treasure that needs 4 fragments gets 3. One that needs a single fragment is left
            // out, as one short would be a stack of zero, and so is a row whose text holds no
            // number, since atoi gives 0.
            const std::int32_t id = std::atoi(std::string(row.PiecesType()).c_str());
            const std::int32_t need = std::atoi(std::string(row.PiecesNumber()).c_str());
            if (id > 0 && need > 1) setFragments(s, id, need - 1);
        }
    }
    if (const auto* heroes = tables.getTargetArr<Hero>(); heroes && !heroes->empty() && heroes->front().PiecesType() > 0)
        setFragments(s, heroes->front().PiecesType(), 5);
    std::int32_t firstItem = 0;
    if (const auto* items = tables.getTargetArr<Item>())
        for (const Item& row : *items) {
            // The limit counts stacks in the whole bag, not rows taken, so anything added to the
            // bag before this loop would use up some of the three places.
            if (isCurrency(row.ItemID()) || (row.Type() != 5 && row.Type() != 6) || s.items.size() >= 3) continue;
            addToStack(s, row.ItemID(), 2);
            if (!firstItem) firstItem = row.ItemID();
        }

    s.mails = developmentMails(tables, now);
    a.dwIsCosePointOut = 1;

    addComposeStock(tables, s);
    // Boss tickets, so the chapter screen's ticket is there to use.
    if (tables.getAppointData<Item, "ItemID">(kBossTicket)) addToStack(s, kBossTicket, 2);

    // The bag and equipment screens have something to do: boxes and a usable item, fragment
    // stacks short, complete (41004, of the compose stock) and made up by universal
    // fragments, and the universal ones.
    for (auto [id, n] : {std::pair{50001, 7}, {59001, 2}, {61993, 5}, {61994, 5}, {61995, 5}}) addToStack(s, id, n);
    setFragments(s, 41007, 25);
    // Something to pick on the line-up screen: in the bag a second copy of each first hero
    // and an advanced form of the first, a third piece (one of each part), and a treasure worn
    // in line-up slot 0 (where the first hero stands) of the kind in the bag, beside another kind.
    auto bagHero = [&](std::int32_t heroID) {
        if (!tables.getAppointData<Hero>("HeroID", heroID)) return;
        SHeroInfoToClient h;
        h.dwHeroID = heroID;
        // The slot follows from the count, so with two heroes present the next goes to 14.
        // Removing a hero between calls would hand out a slot twice.
        h.dwPos = 12 + std::int32_t(s.heroes.size());  // the hero bag
        h.dwLevel = 1;
        h.dwNum = 1;
        s.heroes.push_back(h);
    };
    for (std::int32_t id : kFirstHeroes) bagHero(id);
    bagHero(9101);
    if (const auto* pieces = tables.getTargetArr<Equipment>(); pieces && pieces->size() > 2) {
        SEquipmentInfoToClient e;
        e.dwEquipmentID = (*pieces)[2].ID();
        e.dwPos = 38;
        s.equipment.push_back(e);
    }
    if (const auto* treasures = tables.getTargetArr<Treasure>(); treasures && treasures->size() > 1) {
        STreasureInfoToClient worn, other;
        worn.dwTreasureID = treasures->front().ID();  // the kind already in the bag at 36
        worn.dwPos = 0;
        other.dwTreasureID = (*treasures)[1].ID();
        other.dwPos = 37;
        s.treasures.push_back(worn);
        s.treasures.push_back(other);
    }

    s.offlineFights = 6;
    // One call covers all the fights: a map that pays 50 coins a fight gives a single entry of 300
    // here.
    s.offlineDrops = mapDrops(tables, a.dwMapID, s.offlineFights);
    if (firstItem) s.offlineDrops.push_back(drop(firstItem, 1));
    // Replaces the leave time set at the start with one 7530 seconds before `now`.
    a.dwLeaveTime = now - (2 * 3600 + 5 * 60 + 30);
    addGrowthHeroes(tables, s);
    addForgeThings(tables, s);
    addShopStock(tables, s);
    addActivityStock(s, now);
    return s;
}

// Uses the first row with the map's id and lists coins ahead of experience. An award of zero gets
// no entry, so an empty list can mean an unknown map, no fights or a map that pays nothing.
std::vector<SBattleDropItemToClient> mapDrops(const CsvManager& tables, std::int32_t mapID, std::int32_t fights) {
    std::vector<SBattleDropItemToClient> out;
    const auto* rows = tables.getTargetArr<Map>();
    if (!rows || fights <= 0) return out;
    for (const Map& m : *rows)
        if (m.MapID() == mapID) {
            if (m.SilverAward() > 0) out.push_back(drop(kCoins, m.SilverAward() * fights));
            if (m.ExpRewards() > 0) out.push_back(drop(kExperience, m.ExpRewards() * fights));
            break;
        }
    return out;
}

// The sum is formed in 64 bits so that it cannot overflow before the clamp sees it: 2147483600
// plus 100 ends at 2147483647. A negative `n` subtracts and stops at 0.
void addCapped(std::int32_t& field, std::int32_t n) {
    field = std::int32_t(std::clamp<std::int64_t>(std::int64_t(field) + n, 0, INT32_MAX));
}

// One gain can climb several levels, as each pass reads the row of the level just reached. If
// levels 2 and 3 ask 100 and 200, a level 2 player with 350 experience ends at level 4 with 50
// left.
bool raiseLevel(const CsvManager& tables, SAvatarInfoToClient& a) {
    bool raised = false;
    for (;;) {
        const Levelup* row = tables.getAppointData<Levelup, "Lv">(CsvValue(a.dwPlayerLevel));
        // A need of 0 or less must end the loop too; such a row would take nothing off and still
        // raise the level.
        if (!row || row->ExpReq() <= 0 || a.dwExp < row->ExpReq()) return raised;
        a.dwExp -= row->ExpReq();
        ++a.dwPlayerLevel;
        raised = true;
    }
}

void giveItem(DevServer::Exchange& ex, std::int32_t id, std::int32_t count) {
    using CreateItem = GatewayClienAndGameItem_Game2ClienCreateItem;
    using UpdateItem = GatewayClienAndGameItem_Game2ClienUpdateItem;
    if (!ex.player) return;
    auto& items = ex.player->items;
    for (auto& it : items)
        if (it.dwItemID == id) {
            it.dwNum = std::int32_t(std::min<std::int64_t>(std::int64_t(it.dwNum) + count, INT32_MAX));
            ex.reply(*UpdateItem::SNew(ex.account, it.dwPos, std::int32_t(SItemInfoToClient::ID_dwNum), it.dwNum));
            return;
        }
    // Finds the lowest unused position, so gaps are filled: with 1, 2 and 4 taken the new stack
    // gets 3. addToStack goes past the highest position instead.
    std::int32_t pos = 1;
    while (std::any_of(items.begin(), items.end(), [pos](const auto& it) { return it.dwPos == pos; })) ++pos;
    SItemInfoToClient stack;
    stack.dwItemID = id;
    stack.dwPos = pos;
    stack.dwNum = count;
    items.push_back(stack);
    ex.reply(*CreateItem::SNew(ex.account, stack));
}

// All entries are added up before anything is sent, with a flag for each changed field, so a list
// naming coins twice causes one coin push. Ids other than the four currencies are passed over;
// those need giveItem.
void grant(const CsvManager& tables, DevServer::Exchange& ex, const std::vector<SBattleDropItemToClient>& drops) {
    if (!ex.player) return;
    auto& a = ex.player->avatar;
    auto& account = ex.player->accountInfo;
    bool money = false, prestige = false, gold = false, exp = false;
    for (const auto& d : drops) {
        if (d.dwItemID == kCoins) addCapped(a.dwMoney, d.dwItemCnt), money = true;
        if (d.dwItemID == kPrestige) addCapped(a.dwPrestige, d.dwItemCnt), prestige = true;
        if (d.dwItemID == kDiamonds) addCapped(account.dwGold, d.dwItemCnt), gold = true;
        if (d.dwItemID == kExperience) addCapped(a.dwExp, d.dwItemCnt), exp = true;
    }
    // Has to come before the pushes, because a level-up takes experience off and the client must
    // get what remains.
    const bool level = exp && raiseLevel(tables, a);
    if (money) ex.pushAvatar(SAvatarInfoToClient::ID_dwMoney, a.dwMoney);
    if (prestige) ex.pushAvatar(SAvatarInfoToClient::ID_dwPrestige, a.dwPrestige);
    if (gold) ex.pushAccount(SAccountInfoToClient::ID_dwGold, account.dwGold);
    if (exp) ex.pushAvatar(SAvatarInfoToClient::ID_dwExp, a.dwExp);
    // The client shows the level-up pop-up on this push, with the experience already in.
    if (level) ex.pushAvatar(SAvatarInfoToClient::ID_dwPlayerLevel, a.dwPlayerLevel);
}

// The exchange must carry a player. From a stack of 5, spending 2 leaves 3 and pushes an update,
// while spending 5 or more removes the stack. An item the bag lacks changes and sends nothing.
void spendItem(DevServer::Exchange& ex, std::int32_t itemID, std::int32_t count) {
    LoginSync& p = *ex.player;
    auto found = std::find_if(p.items.begin(), p.items.end(), [itemID](const auto& it) { return it.dwItemID == itemID; });
    SItemInfoToClient* s = found == p.items.end() ? nullptr : &*found;
    if (!s) return;
    s->dwNum -= count;
    // Copied out because the erase below invalidates `s` while the delete message still needs the
    // position.
    const std::int32_t slot = s->dwPos;
    if (s->dwNum > 0) {
        ex.reply(*GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(ex.account, slot, std::int32_t(SItemInfoToClient::ID_dwNum), s->dwNum));
    } else {
        std::erase_if(p.items, [slot](const SItemInfoToClient& it) { return it.dwPos == slot; });
        ex.reply(*GatewayClienAndGameItem_Game2ClienDeleteItem::SNew(ex.account, slot));
    }
}

// The list returned has already been credited and is meant for showing; passing it to grant again
// would pay twice.
std::vector<SBattleDropItemToClient> opponentWin(const CsvManager& tables, DevServer::Exchange& ex, bool won) {
    if (!won || !ex.player) return {};
    auto drops = mapDrops(tables, ex.player->avatar.dwMapID, 1);
    grant(tables, ex, drops);
    ex.save();
    return drops;
}

void addToStack(LoginSync& p, std::int32_t itemID, std::int32_t count) {
    for (auto& it : p.items)
        if (it.dwItemID == itemID) {
            it.dwNum += count;
            return;
        }
    SItemInfoToClient it;
    it.dwItemID = itemID;
    it.dwNum = count;
    it.dwPos = 1;
    // With stacks at 1 and 4 the new one lands at 5; in an empty bag it stays at 1.
    for (const auto& other : p.items) it.dwPos = std::max(it.dwPos, other.dwPos + 1);
    p.items.push_back(it);
}

// Replaces the count, so calls with 3 and then 5 for one id leave 5.
void setFragments(LoginSync& p, std::int32_t fragmentID, std::int32_t count) {
    for (auto& f : p.fragments)
        if (f.dwBebrisID == fragmentID) {
            f.dwNum = count;
            return;
        }
    SBebrisInfoToClient f;
    f.dwBebrisID = fragmentID;
    f.dwNum = count;
    p.fragments.push_back(f);
}

std::int32_t vipLevel(const LoginSync& p) { return std::max(p.accountInfo.dwVIPLevel, 1); }

const Vip* vipRow(const CsvManager& tables, const LoginSync& p) {
    return tables.getAppointData<Vip, "VipLv">(CsvValue(vipLevel(p)));
}

bool startDay(LoginSync& p, std::int32_t now) {
    // Whole days since the epoch: 1700000000 lies in day 19675, and 1700006400 opens day 19676.
    // The test below is for a different day, not a later one, so a clock set back resets the
    // counts as well.
    const std::int32_t day = now / 86400;
    if (p.countsDay == day) return false;
    p.countsDay = day;
    p.avatar.dwBuyFastFightCount = 0;
    // The day's sign-in, salary, stamina gift and gold fortune uses start again.
    p.avatar.dwLoginSign = p.avatar.dwLoginRewardState = p.avatar.dwAddPowerActive = p.avatar.dwAddMoneyActive = 0;
    return true;
}

// A matching row without a positive Min does not end the search. The result is at least 1, which
// settleOffline relies on when it divides by it.
std::int32_t fightSeconds(const CsvManager& tables, std::int32_t sectionID) {
    if (const auto* rows = tables.getTargetArr<Pve>())
        for (const Pve& p : *rows)
            if (p.SectionID() == sectionID && p.Min() > 0) return p.Min();
    return 30;
}

}  // namespace devserver
