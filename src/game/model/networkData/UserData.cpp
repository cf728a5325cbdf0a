/*
 * Holds the player's state as lists of shared server records and answers questions about them.
 * Updates append, erase or change records in place through small list helpers that look for a slot
 * or an id. View queries build new fight views from the present records and tables on every call,
 * then filter or sort them, so a returned list is a snapshot while the records behind it stay
 * shared. Slot numbers decide the place: low slots are the line-up or worn gear, higher ones the
 * bag. Tables, analytics and the message UI are reached through links, and the code here copes
 * with analytics or the UI being absent.
 */
#include "game/model/networkData/UserData.h"

#include <algorithm>
#include <string>

#include "game/ground/Mobile.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/network/api/FieldValue.h"
#include "game/utils/TimeLabel.h"

namespace game {

namespace {

template <class R>
using Records = UserData::Records<R>;

// Every entry is dereferenced without a test, so the lists must hold no null; that is why the
// append helpers drop them. Among duplicates the earliest arrival wins.
template <class R, class P>
std::shared_ptr<R> findFirst(const Records<R>& list, P pred) {
    for (const auto& r : list)
        if (pred(*r)) return r;
    return nullptr;
}

// Removes at most one record and keeps the order of the rest. A view that shares the erased record
// keeps it alive.
template <class R, class P>
bool eraseFirst(Records<R>& list, P pred) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return pred(*r); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Changes the shared record in place, so a view built on it earlier reads the new value from it.
// True tells only that a record was found.
template <class R, class P>
bool setFirst(Records<R>& list, P pred, int fieldId, std::int32_t value) {
    auto r = findFirst(list, pred);
    if (!r) return false;
    r->SetValue(fieldId, value);
    return true;
}

// Whole lists are appended as they come; a null (no record at all) is not one.
template <class R>
void appendAll(Records<R>& to, const Records<R>& from) {
    // The target is extended, not replaced: 3 held records and a list of 3 more make 6, even when
    // both name the same slots. reset() is what empties the lists between logins.
    to.reserve(to.size() + from.size());
    for (const auto& r : from)
        if (r) to.push_back(r);
}

template <class R>
void appendOne(Records<R>& to, std::shared_ptr<R> r) {
    if (r) to.push_back(std::move(r));
}

// The generic parameter lets one test serve every record type with a dwPos. Slots are counted
// separately in each list, so hero slot 2 and equipment slot 2 have nothing to do with each other.
auto atPos(std::int32_t pos) {
    return [pos](const auto& r) { return r.dwPos == pos; };
}

}  // namespace

void UserData::setTables(const CsvManager* csv) {
    // Only the pointer is captured, so the tables must outlive this store and the views it builds
    // from them.
    links_.tables = [csv] { return csv; };
}

// ---- Setters with side effects ----

void UserData::setAccountID(const Uint64& id) {
    if (Mobile::isIOS() || Mobile::isAndroid()) {
        if (auto* analytics = links_.analytics ? links_.analytics() : nullptr) {
            // The account name is the decimal text of the high half followed by that of the low
            // half, not the combined 64-bit number: high 12 and low 345 give "12345". The level
            // stays 0 until setAvatarInfo brings the real one.
            account = analytics->getAccount(std::to_string(id.high) + std::to_string(id.low));
            account->setLevel(0);
        }
    }
    accountID = id;
}

void UserData::setAvatarInfo(std::shared_ptr<SAvatarInfoToClient> avatar) {
    // The analytics account exists only after setAccountID, so that call has to come first for the
    // name and level to be reported. A null avatar reports nothing but still replaces the one
    // held.
    if (account && avatar) {
        account->setAccountName(avatar->szPlayerName);
        account->setLevel(avatar->dwPlayerLevel);
    }
    // Moved last, because the lines above still read the pointer that the move empties.
    AvatarInfo = std::move(avatar);
}

void UserData::setNetMessageCount(std::int32_t n) {
    // A count below zero is stored as 0, so -1 also fires the signal below.
    netMessageCount_ = n < 0 ? 0 : n;
    // Fires on each call that ends at 0, even if the count was 0 before. The count is stored
    // first, so a listener reads the new value.
    if (netMessageCount_ == 0) noNetMessageSignal.dispatch();
}

void UserData::setNowTimeDif(std::int32_t seconds) { TimeLabel::setServerTime(seconds); }

// ---- Owned things ----

void UserData::setHeroInfo(const Records<SHeroInfoToClient>& list) { appendAll(listHeroInfoToClient, list); }
void UserData::addHero(std::shared_ptr<SHeroInfoToClient> hero) { appendOne(listHeroInfoToClient, std::move(hero)); }
bool UserData::delHero(std::int32_t pos) { return eraseFirst(listHeroInfoToClient, atPos(pos)); }
// The slot is the key here; if the changed field is the slot itself, the next call must use the
// new number.
bool UserData::updateHero(std::int32_t pos, int fieldId, std::int32_t value) {
    return setFirst(listHeroInfoToClient, atPos(pos), fieldId, value);
}

void UserData::setEquipmentInfo(const Records<SEquipmentInfoToClient>& list) {
    appendAll(listEquipmentInfoToClient, list);
}
void UserData::addEquipmentInfo(std::shared_ptr<SEquipmentInfoToClient> piece) {
    appendOne(listEquipmentInfoToClient, std::move(piece));
}
bool UserData::delEquipmentInfo(std::int32_t pos) { return eraseFirst(listEquipmentInfoToClient, atPos(pos)); }
bool UserData::updateEquipmentInfo(std::int32_t pos, int fieldId, std::int32_t value) {
    return setFirst(listEquipmentInfoToClient, atPos(pos), fieldId, value);
}

void UserData::setTreasureInfo(const Records<STreasureInfoToClient>& list) { appendAll(listTreasureInfoToClient, list); }
void UserData::addTreasureInfo(std::shared_ptr<STreasureInfoToClient> treasure) {
    appendOne(listTreasureInfoToClient, std::move(treasure));
}
bool UserData::delTreasureInfo(std::int32_t pos) { return eraseFirst(listTreasureInfoToClient, atPos(pos)); }
bool UserData::updateTreasureInfo(std::int32_t pos, int fieldId, std::int32_t value) {
    return setFirst(listTreasureInfoToClient, atPos(pos), fieldId, value);
}

void UserData::setItemInfo(const Records<SItemInfoToClient>& list) { appendAll(listItemInfoToClient, list); }
void UserData::addItemInfo(std::shared_ptr<SItemInfoToClient> stack) { appendOne(listItemInfoToClient, std::move(stack)); }
bool UserData::delItemInfo(std::int32_t pos) { return eraseFirst(listItemInfoToClient, atPos(pos)); }
bool UserData::updateItemInfo(std::int32_t pos, int fieldId, std::int32_t value) {
    return setFirst(listItemInfoToClient, atPos(pos), fieldId, value);
}

namespace {
// These stacks have no slot test and go by id instead, and since lookups stop at the first match,
// a second record with the same id would stay unseen by getBebrisCount.
auto withBebrisID(std::int32_t id) {
    return [id](const SBebrisInfoToClient& r) { return r.dwBebrisID == id; };
}
}  // namespace

void UserData::setBebrisInfo(const Records<SBebrisInfoToClient>& list) { appendAll(listBebrisInfoToClient, list); }
void UserData::addBebrisInfo(std::shared_ptr<SBebrisInfoToClient> stack) {
    appendOne(listBebrisInfoToClient, std::move(stack));
}
bool UserData::delBebrisInfo(std::int32_t bebrisID) { return eraseFirst(listBebrisInfoToClient, withBebrisID(bebrisID)); }
bool UserData::updateBebrisInfo(std::int32_t bebrisID, int fieldId, std::int32_t value) {
    return setFirst(listBebrisInfoToClient, withBebrisID(bebrisID), fieldId, value);
}

void UserData::setDescovery(const Records<SDescoveryInfoToClient>& list) { appendAll(listDescoveryInfoToClient, list); }
void UserData::addDescovery(std::shared_ptr<SDescoveryInfoToClient> event) {
    appendOne(listDescoveryInfoToClient, std::move(event));
}
bool UserData::delDescovery(std::int32_t pos) { return eraseFirst(listDescoveryInfoToClient, atPos(pos)); }
bool UserData::updateDescovery(const SDescoveryInfoToClient& record) {
    // The new contents go into the record already held, so whoever shares it sees them. A slot
    // that is not held is reported with false and not added.
    auto e = findFirst(listDescoveryInfoToClient, atPos(record.dwPos));
    if (!e) return false;
    e->SetAllValue(record);
    return true;
}

// ---- Battle progress ----

void UserData::setPVEAward(const std::vector<std::int32_t>& sections) {
    // Appends plain section ids with no test for duplicates, as addPVEAward does for a single one.
    listPerfectRewardInfo.insert(listPerfectRewardInfo.end(), sections.begin(), sections.end());
}
void UserData::addPVEAward(std::int32_t section) { listPerfectRewardInfo.push_back(section); }

void UserData::setMapcountInfo(const Records<SPVEHitCountInfo>& list) {
    // An empty list means something here, unlike in the other list setters: it wipes the counts,
    // where appending it would leave them as they were.
    if (list.empty())
        listMapCountInfo.clear();
    else
        appendAll(listMapCountInfo, list);
}

void UserData::addMapcountInfo(std::int32_t mapID) {
    // Counts one more fight on the map: a held count of 2 becomes 3, and a map without a record
    // starts at 1.
    if (auto e = findFirst(listMapCountInfo, [mapID](const SPVEHitCountInfo& r) { return r.dwMapID == mapID; })) {
        ++e->dwCount;
        return;
    }
    auto e = std::make_shared<SPVEHitCountInfo>();
    e->dwMapID = mapID;
    e->dwCount = 1;
    listMapCountInfo.push_back(std::move(e));
}

namespace {
auto onMap(std::int32_t mapID) {
    return [mapID](const auto& r) { return r.dwMapID == mapID; };
}
}  // namespace

void UserData::setMapstarInfo(const Records<SMapStarInGameInfo>& list) { appendAll(listMapStarInGameInfo, list); }

// The new star count replaces the old one even when it is lower, whereas pushMapStarInfo keeps the
// best. For a map not yet held, the passed record itself is stored, so the caller goes on sharing
// it.
void UserData::updateMapstarInfo(const std::shared_ptr<SMapStarInGameInfo>& record) {
    if (!record) return;
    if (auto e = findFirst(listMapStarInGameInfo, onMap(record->dwMapID)))
        e->byStar = record->byStar;
    else
        listMapStarInGameInfo.push_back(record);
}

void UserData::setKlotskiInfo(std::shared_ptr<SKlotskiInfoToClient> record) { klotskiInfo = std::move(record); }

// Signals after the field is set, so a listener reads the new value. Replacing the whole record
// with setKlotskiInfo sends no signal.
bool UserData::updateKlotskiInfo(int fieldId, std::int32_t value) {
    if (!klotskiInfo) return false;
    klotskiInfo->SetValue(fieldId, value);
    klotskiInfoUpdateSignal.dispatch();
    return true;
}

bool UserData::updateStorehouse(const SStorehousePVEToClient& record) {
    // The hundreds name the dungeon; the units its difficulty.
    const std::int32_t dungeon = record.dwSectionID / 100;
    bool any = false;
    // Every held record of the dungeon takes the new contents, not just the first. A record for
    // section 203 is dungeon 2, so held sections 201 and 203 are both overwritten and 305 is left
    // alone.
    for (const auto& e : listStorehousePVEToClient) {
        if (e->dwSectionID / 100 != dungeon) continue;
        // Copies into the held object instead of swapping the pointer, so a StorehouseData sharing
        // it shows the new state.
        SStorehousePVEToClient::Copy(*e, record);
        any = true;
    }
    return any;
}

std::shared_ptr<SMapStarInGameInfo> UserData::pushMapStarInfo(std::int32_t mapID, std::int32_t stars) {
    if (auto e = findFirst(mapStarList, onMap(mapID))) {
        // Keeps the best result in mapStarList: 2 stars then 3 gives 3, and a later 1 changes
        // nothing. The returned pointer is the list's own entry, so changing it changes the store.
        if (stars > e->byStar) e->byStar = stars;
        return e;
    }
    auto e = std::make_shared<SMapStarInGameInfo>();
    e->dwMapID = mapID;
    e->byStar = stars;
    mapStarList.push_back(e);
    return e;
}

// ---- Social and commerce ----

void UserData::getMailInfo(std::shared_ptr<SMailInfoToClient> mail) { appendOne(listMailInfoToClient, std::move(mail)); }

// Mail is found by its dwKey, not by a slot. Its counterpart getMailInfo, despite the name, adds a
// mail to the same list.
bool UserData::delMailInfo(std::int32_t key) {
    return eraseFirst(listMailInfoToClient, [key](const SMailInfoToClient& m) { return m.dwKey == key; });
}

void UserData::addChatInfo(const std::string& text, std::int32_t kind, const std::string& name) {
    // An empty name stands for the player: the avatar's name is used, or the empty name when there
    // is no avatar yet.
    const std::string& who = !name.empty() ? name : AvatarInfo ? AvatarInfo->szPlayerName : name;
    // Trims before adding: with 21 lines held the oldest goes and the new one makes 21 again, so
    // the list never grows past that through this call.
    if (ChatInfoList.size() > 20) ChatInfoList.erase(ChatInfoList.begin());
    ChatInfoList.push_back(ChatInfo{kind, who, text});
}

// Lines pushed with isFirst jump the queue, and the latest of them stands foremost: A then B are
// read as B, A. The text is queued before the signal, so a listener finds it there.
void UserData::pushGdtChatInfo(const std::string& text, bool isFirst) {
    if (isFirst)
        gdtChatInfo_.push_front(text);
    else
        gdtChatInfo_.push_back(text);
    pushGdtChatInfoSignal.dispatch();
}

void UserData::getExchangeInfo(const Records<SExchangeInfoToClient>& list) { appendAll(listExchangeInfoToClient, list); }

void UserData::addExchangeInfo(std::shared_ptr<SExchangeInfoToClient> record) {
    appendOne(listExchangeInfoToClient, std::move(record));
    // Sent on every call, even when a null record added nothing. The bulk getExchangeInfo appends
    // without a signal.
    exchangeUpdateSignal.dispatch();
}

bool UserData::updateExchangeInfo(std::int32_t exchangeID, int fieldId, std::int32_t value) {
    if (!setFirst(listExchangeInfoToClient,
                  [exchangeID](const SExchangeInfoToClient& r) { return r.dwExchangeID == exchangeID; }, fieldId, value))
        return false;
    // Reached only when a record was changed; an unknown exchange id stays silent and returns
    // false.
    exchangeUpdateSignal.dispatch();
    return true;
}

void UserData::setMallBuy(const Records<SMallBuyCountInfoToClient>& list) {
    appendAll(listMallBuyCountInfoToClient, list);
}
void UserData::addMallBuy(std::shared_ptr<SMallBuyCountInfoToClient> record) {
    appendOne(listMallBuyCountInfoToClient, std::move(record));
}

// Sets the count on every record of the mall id, where setFirst would stop at the first. The count
// is the new total, not an increment.
bool UserData::changeMallBuy(std::int32_t mallID, std::int32_t count) {
    bool any = false;
    for (const auto& e : listMallBuyCountInfoToClient)
        if (e->dwMallID == mallID) {
            e->dwBuyCount = count;
            any = true;
        }
    return any;
}

// Gives hero ids in the order of the store's list, not by slot, and empties the passed list first.
// No views are built, which lets lineUpItems call it while views are being prepared.
std::vector<std::int32_t>& UserData::getActiveHeroID(std::vector<std::int32_t>& list) const {
    list.clear();
    for (const auto& h : listHeroInfoToClient)
        if (h->dwPos >= 0 && h->dwPos < kLineupSlots) list.push_back(h->dwHeroID);
    return list;
}

std::vector<std::int32_t> UserData::getActiveHeroID() const {
    std::vector<std::int32_t> list;
    getActiveHeroID(list);
    return list;
}

// Empties the lists without sending any signal; accountID and AvatarInfo are left as they are
// until their own setters replace them. Records still shared by a view live on with that view.
void UserData::reset() {
    // In place: a holder of one of these lists sees it empty.
    mapStarList.clear();
    listItemInfoToClient.clear();
    listMapStarInGameInfo.clear();
    listHeroInfoToClient.clear();
    listEquipmentInfoToClient.clear();
    listTreasureInfoToClient.clear();
    listBebrisInfoToClient.clear();
    listDescoveryInfoToClient.clear();
    listPerfectRewardInfo.clear();
    listExchangeInfoToClient.clear();
    listMailInfoToClient.clear();
    listMallBuyCountInfoToClient.clear();
    listStorehousePVEToClient.clear();
    ChatInfoList.clear();
    // A second login must never see the first player's fight counts.
    listMapCountInfo.clear();
    // Drops only the store's share of the record; another holder keeps its old contents.
    klotskiInfo.reset();
    isGetExchangeInfo = false;
}

// ---- Queries ----

namespace {

// Half-open range: slot 0 belongs to the line-up, kLineupSlots is the first slot outside it, and a
// negative slot is outside too.
bool inLineup(std::int32_t pos) { return pos >= 0 && pos < UserData::kLineupSlots; }
bool worn(std::int32_t pos) { return pos >= 0 && pos < UserData::kWornSlots; }

// The normal hero order: line-up first, then higher quality, higher class, lower hero id.
// Ties keep arrival order (the sort is stable).
bool heroBefore(const std::shared_ptr<HeroFightInfo>& a, const std::shared_ptr<HeroFightInfo>& b) {
    // Each key decides only when the ones before it are equal, so a benched hero of quality 5 and
    // class 0 comes before a benched one of quality 4 and class 9. Within the line-up the slot
    // number plays no part.
    const bool la = inLineup(a->sHeroInfoToClient->dwPos), lb = inLineup(b->sHeroInfoToClient->dwPos);
    if (la != lb) return la;
    if (a->hero()->Qual() != b->hero()->Qual()) return a->hero()->Qual() > b->hero()->Qual();
    if (a->sHeroInfoToClient->dwClass != b->sHeroInfoToClient->dwClass)
        return a->sHeroInfoToClient->dwClass > b->sHeroInfoToClient->dwClass;
    return a->hero()->HeroID() < b->hero()->HeroID();
}

// The normal equipment order: worn first, then higher quality, higher item id, higher
// refining level; ties keep arrival order.
bool equipmentBefore(const std::shared_ptr<EquipmentFightInfo>& a, const std::shared_ptr<EquipmentFightInfo>& b) {
    const bool wa = worn(a->sEquipmentInfoToClient->dwPos), wb = worn(b->sEquipmentInfoToClient->dwPos);
    if (wa != wb) return wa;
    if (a->item()->Qual() != b->item()->Qual()) return a->item()->Qual() > b->item()->Qual();
    if (a->item()->ItemID() != b->item()->ItemID()) return a->item()->ItemID() > b->item()->ItemID();
    // Must stay a strict comparison: answering true for equal pieces would break the ordering that
    // stable_sort requires.
    return a->sEquipmentInfoToClient->dwClass > b->sEquipmentInfoToClient->dwClass;
}

// The two view types name their record member differently; these overloads hide that, so
// sortBySlot works for both.
std::int32_t posOf(const HeroFightInfo& v) { return v.sHeroInfoToClient->dwPos; }
std::int32_t posOf(const TreasureFightInfo& v) { return v.sTquipmentInfoToClient->dwPos; }

template <class V>
void sortBySlot(std::vector<std::shared_ptr<V>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return posOf(*a) < posOf(*b); });
}

// Counts on the records themselves, which avoids building views just to learn a number.
template <class R, class P>
std::int32_t countIf(const Records<R>& list, P pred) {
    return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), [&](const auto& r) { return pred(*r); }));
}

auto fromSlot(std::int32_t first) {
    return [first](const auto& r) { return r.dwPos >= first; };
}

// Views of the records passing the test, in list order, into the emptied list.
template <class V, class R, class P, class Make>
std::vector<std::shared_ptr<V>>& viewsOf(std::vector<std::shared_ptr<V>>& out, const Records<R>& list, P pred, Make make) {
    // Cleared first, so a caller can reuse one vector between queries. The test sees the plain
    // record, while make gets the shared pointer and can tie the view to the store's own record.
    out.clear();
    for (const auto& r : list)
        if (pred(*r)) out.push_back(make(r));
    return out;
}

// Turns a query that fills a caller's list into one that returns a new list, so both forms share
// one body and cannot drift apart.
template <class L, class F>
L fresh(F fill) {
    L list;
    fill(list);
    return list;
}

auto any = [](const auto&) { return true; };

}  // namespace

// Depends on the whole line-up and not on a single hero, so the list queries compute it once and
// hand the same value to each heroView call.
HeroTeamItems UserData::lineUpItems() const { return HeroFightInfo::teamItems(getActiveHeroID(), tables()); }

std::shared_ptr<HeroFightInfo> UserData::heroView(const std::shared_ptr<SHeroInfoToClient>& record,
                                                  const HeroTeamItems& team) const {
    const CsvManager* csv = tables();
    // Line-up hero h owns gear slots h*3 to h*3+2 in both the equipment and the treasure list:
    // hero 2 has slots 6, 7 and 8.
    const std::int32_t h = record->dwPos;
    // A hero outside the line-up is given no gear lists at all, which is distinct from a line-up
    // hero whose lists are empty because nothing is worn.
    if (!inLineup(h)) return std::make_shared<HeroFightInfo>(record, std::nullopt, std::nullopt, team, csv, this);
    // The gear in the hero's three places, in the store's order (not slot order).
    auto mine = [h](const auto& r) { return r.dwPos >= h * 3 && r.dwPos <= h * 3 + 2; };
    EquipmentViews equipments;
    // viewsOf clears the list before filling it, which leaves this capacity in place.
    equipments.reserve(EquipNum);
    viewsOf(equipments, listEquipmentInfoToClient, mine,
            [csv](const auto& r) { return std::make_shared<EquipmentFightInfo>(r, csv); });
    TreasureViews treasures;
    treasures.reserve(TreasureNum);
    viewsOf(treasures, listTreasureInfoToClient, mine,
            [csv](const auto& r) { return std::make_shared<TreasureFightInfo>(r, csv); });
    return std::make_shared<HeroFightInfo>(record, std::move(equipments), std::move(treasures), team, csv, this);
}

UserData::HeroViews& UserData::getAllHero(HeroViews& list) const {
    // The capture is evaluated once, before the first view is made, so all views of the call share
    // one reading of the line-up.
    viewsOf(list, listHeroInfoToClient, any, [this, team = lineUpItems()](const auto& r) { return heroView(r, team); });
    std::stable_sort(list.begin(), list.end(), heroBefore);
    return list;
}
UserData::HeroViews UserData::getAllHero() const {
    return fresh<HeroViews>([&](HeroViews& l) { getAllHero(l); });
}

UserData::HeroViews& UserData::getNotActiveHero(HeroViews& list) const {
    viewsOf(list, listHeroInfoToClient, fromSlot(kLineupSlots), [this, team = lineUpItems()](const auto& r) { return heroView(r, team); });
    std::stable_sort(list.begin(), list.end(), heroBefore);
    return list;
}
UserData::HeroViews UserData::getNotActiveHero() const {
    return fresh<HeroViews>([&](HeroViews& l) { getNotActiveHero(l); });
}

UserData::HeroViews& UserData::getActiveHero(HeroViews& list) const {
    viewsOf(list, listHeroInfoToClient, [](const auto& r) { return inLineup(r.dwPos); },
            [this, team = lineUpItems()](const auto& r) { return heroView(r, team); });
    // Ordered by slot, but an index equals the slot only in a line-up without gaps: heroes in
    // slots 0 and 2 stand at indexes 0 and 1.
    sortBySlot(list);
    return list;
}
UserData::HeroViews UserData::getActiveHero() const {
    return fresh<HeroViews>([&](HeroViews& l) { getActiveHero(l); });
}

std::int32_t UserData::getActiveHerolength() const {
    return countIf(listHeroInfoToClient, [](const auto& r) { return inLineup(r.dwPos); });
}

std::shared_ptr<HeroFightInfo> UserData::getHeroFromPos(std::int32_t pos) const {
    auto r = findFirst(listHeroInfoToClient, atPos(pos));
    // An empty slot gives null, so callers must test the result.
    return r ? heroView(r, lineUpItems()) : nullptr;
}

// Several heroes may share an id; they come in arrival order, without the sorting that getAllHero
// applies.
UserData::HeroViews& UserData::getHeroFromId(std::int32_t heroID, HeroViews& list) const {
    return viewsOf(list, listHeroInfoToClient, [heroID](const auto& r) { return r.dwHeroID == heroID; },
                   [this, team = lineUpItems()](const auto& r) { return heroView(r, team); });
}
UserData::HeroViews UserData::getHeroFromId(std::int32_t heroID) const {
    return fresh<HeroViews>([&](HeroViews& l) { getHeroFromId(heroID, l); });
}

std::shared_ptr<HeroFightInfo> UserData::getHeroNameFromEquip(std::int32_t pos) const {
    // Reverses the slot rule of heroView: gear slot 7 gives 7 / 3 = 2, the hero in slot 2. A slot
    // past the worn range leads beyond the line-up and gives null.
    const std::int32_t h = pos / 3;
    return h >= kLineupSlots ? nullptr : getHeroFromPos(h);
}

std::int32_t UserData::getAllFight() const {
    std::uint32_t sum = 0;  // wraps like the 32-bit sum it stands for
    // Builds every line-up view with its gear anew, so this is costly to call often. The addition
    // is done unsigned because overflow of a signed sum is undefined.
    for (const auto& v : getActiveHero()) sum += static_cast<std::uint32_t>(v->FightValue());
    return static_cast<std::int32_t>(sum);
}

// Counts from kHeroBagFirstSlot, while getNotActiveHero lists from kLineupSlots; the two limits
// are separate constants.
std::int32_t UserData::getHeroNum() const { return countIf(listHeroInfoToClient, fromSlot(kHeroBagFirstSlot)); }

bool UserData::ifHeroFull(std::int32_t extra) const {
    // Widened to 64 bits so that a large extra cannot overflow. Reaching the limit already counts
    // as full: with a limit of 100, 97 heroes and 3 extra give true.
    return std::int64_t(getHeroNum()) + extra >= std::int64_t(kBagLimit);
}

namespace {
// Captures the table pointer once, so all views of one query read the same tables.
auto equipmentMaker(const CsvManager* csv) {
    return [csv](const auto& r) { return std::make_shared<EquipmentFightInfo>(r, csv); };
}
auto treasureMaker(const CsvManager* csv) {
    return [csv](const auto& r) { return std::make_shared<TreasureFightInfo>(r, csv); };
}
}  // namespace

UserData::EquipmentViews& UserData::getAllEquip(EquipmentViews& list) const {
    viewsOf(list, listEquipmentInfoToClient, any, equipmentMaker(tables()));
    std::stable_sort(list.begin(), list.end(), equipmentBefore);
    return list;
}
UserData::EquipmentViews UserData::getAllEquip() const {
    return fresh<EquipmentViews>([&](EquipmentViews& l) { getAllEquip(l); });
}

UserData::EquipmentViews& UserData::getNotActiveEquip(EquipmentViews& list) const {
    viewsOf(list, listEquipmentInfoToClient, fromSlot(kWornSlots), equipmentMaker(tables()));
    std::stable_sort(list.begin(), list.end(), equipmentBefore);
    return list;
}
UserData::EquipmentViews UserData::getNotActiveEquip() const {
    return fresh<EquipmentViews>([&](EquipmentViews& l) { getNotActiveEquip(l); });
}

UserData::EquipmentViews& UserData::getEquipFromPart(EquipmentViews& list, std::int32_t part) const {
    // Starts from the sorted full list; erasing keeps the order of what remains, so no second sort
    // is needed.
    getAllEquip(list);
    std::erase_if(list, [part](const auto& v) { return v->equipment()->EquipmentType() != part; });
    return list;
}
UserData::EquipmentViews UserData::getEquipFromPart(std::int32_t part) const {
    return fresh<EquipmentViews>([&](EquipmentViews& l) { getEquipFromPart(l, part); });
}

UserData::EquipmentViews& UserData::getNotActiveEquipFromPart(EquipmentViews& list, std::int32_t part) const {
    getEquipFromPart(list, part);
    // Works on the list that getEquipFromPart has just filled, so the part filter and the order
    // are already in place and only pieces below the bag are dropped.
    std::erase_if(list, [](const auto& v) { return v->sEquipmentInfoToClient->dwPos < kBagFirstSlot; });
    return list;
}
UserData::EquipmentViews UserData::getNotActiveEquipFromPart(std::int32_t part) const {
    return fresh<EquipmentViews>([&](EquipmentViews& l) { getNotActiveEquipFromPart(l, part); });
}

UserData::EquipmentViews& UserData::getEquipFromId(std::int32_t equipmentID, EquipmentViews& list) const {
    return viewsOf(list, listEquipmentInfoToClient,
                   [equipmentID](const auto& r) { return r.dwEquipmentID == equipmentID; }, equipmentMaker(tables()));
}
UserData::EquipmentViews UserData::getEquipFromId(std::int32_t equipmentID) const {
    return fresh<EquipmentViews>([&](EquipmentViews& l) { getEquipFromId(equipmentID, l); });
}

std::shared_ptr<EquipmentFightInfo> UserData::getEquipmentInfoByPos(std::int32_t pos) const {
    auto r = findFirst(listEquipmentInfoToClient, atPos(pos));
    return r ? std::make_shared<EquipmentFightInfo>(r, tables()) : nullptr;
}

// Worn pieces are left out, so putting one on frees a place in the bag and taking it off uses one.
std::int32_t UserData::getEquipmentNum() const { return countIf(listEquipmentInfoToClient, fromSlot(kBagFirstSlot)); }
bool UserData::ifEquipmentFull() const { return std::size_t(getEquipmentNum()) >= kBagLimit; }

UserData::TreasureViews& UserData::getAllTreasure(TreasureViews& list) const {
    viewsOf(list, listTreasureInfoToClient, any, treasureMaker(tables()));
    // Treasures go by ascending slot alone, without the quality order used for equipment, so worn
    // ones stand before those in the bag.
    sortBySlot(list);
    return list;
}
UserData::TreasureViews UserData::getAllTreasure() const {
    return fresh<TreasureViews>([&](TreasureViews& l) { getAllTreasure(l); });
}

UserData::TreasureViews& UserData::getNotActiveTreasure(TreasureViews& list) const {
    viewsOf(list, listTreasureInfoToClient, fromSlot(kBagFirstSlot), treasureMaker(tables()));
    sortBySlot(list);
    return list;
}
UserData::TreasureViews UserData::getNotActiveTreasure() const {
    return fresh<TreasureViews>([&](TreasureViews& l) { getNotActiveTreasure(l); });
}

std::shared_ptr<TreasureFightInfo> UserData::getTreasureFromPos(std::int32_t pos) const {
    auto r = findFirst(listTreasureInfoToClient, atPos(pos));
    return r ? std::make_shared<TreasureFightInfo>(r, tables()) : nullptr;
}

std::vector<std::int32_t>& UserData::getTreasuresFromHeropos(std::int32_t heroPos, std::vector<std::int32_t>& list) const {
    list.clear();
    // Takes the three slots of the hero by integer division: slots 6, 7 and 8 all give hero 2.
    // Only ids are collected, in the order of the list.
    for (const auto& t : listTreasureInfoToClient)
        if (t->dwPos / 3 == heroPos) list.push_back(t->dwTreasureID);
    return list;
}
std::vector<std::int32_t> UserData::getTreasuresFromHeropos(std::int32_t heroPos) const {
    return fresh<std::vector<std::int32_t>>([&](std::vector<std::int32_t>& l) { getTreasuresFromHeropos(heroPos, l); });
}

std::int32_t UserData::getTreasureNum() const { return countIf(listTreasureInfoToClient, fromSlot(kBagFirstSlot)); }
bool UserData::ifTreasureFull() const { return std::size_t(getTreasureNum()) >= kBagLimit; }

std::int32_t UserData::findItemCount(std::int32_t itemID) const {
    // Coins and prestige are kept on the avatar and diamonds on the account, not in the item list,
    // so they need their own cases. Before those records arrive the count is 0.
    switch (itemID) {
        case kCoinItem:
            return AvatarInfo ? AvatarInfo->dwMoney : 0;
        case kDiamondItem:
            return AccountInfo ? AccountInfo->dwGold : 0;
        case kPrestigeItem:
            return AvatarInfo ? AvatarInfo->dwPrestige : 0;
        default:
            return getWNBebrisCount(itemID);
    }
}

std::int32_t UserData::findItemIDFromPos(std::int32_t pos) const {
    auto r = findFirst(listItemInfoToClient, atPos(pos));
    // 0 stands for an empty slot.
    return r ? r->dwItemID : 0;
}

// Items cannot be worn, so the whole list counts towards the limit, with no slot test as for gear.
bool UserData::ifItemFull() const { return listItemInfoToClient.size() >= kBagLimit; }
std::int32_t UserData::getItemNum() const { return static_cast<std::int32_t>(listItemInfoToClient.size()); }

Records<SBebrisInfoToClient>& UserData::getBebrisInfo(std::string_view prefix, Records<SBebrisInfoToClient>& list) const {
    list.clear();
    // Compares the decimal text of the id: prefix "60" takes 60005 as well as 601, and an empty
    // prefix takes everything. The result shares the store's records, so changes to them show in
    // both.
    for (const auto& b : listBebrisInfoToClient)
        if (std::to_string(b->dwBebrisID).starts_with(prefix)) list.push_back(b);
    return list;
}
Records<SBebrisInfoToClient> UserData::getBebrisInfo(std::string_view prefix) const {
    return fresh<Records<SBebrisInfoToClient>>([&](Records<SBebrisInfoToClient>& l) { getBebrisInfo(prefix, l); });
}

std::int32_t UserData::getBebrisCount(std::int32_t bebrisID) const {
    auto r = findFirst(listBebrisInfoToClient, withBebrisID(bebrisID));
    return r ? r->dwNum : 0;
}

std::int32_t UserData::getWNBebrisCount(std::int32_t itemID) const {
    // Reads the amount of the first stack with this id and does not add up further ones.
    auto r = findFirst(listItemInfoToClient, [itemID](const SItemInfoToClient& s) { return s.dwItemID == itemID; });
    return r ? r->dwNum : 0;
}

std::int32_t UserData::getMapcountInfo(std::int32_t mapID) const {
    auto r = findFirst(listMapCountInfo, onMap(mapID));
    return r ? r->dwCount : 0;
}

std::int32_t UserData::getMapstarInfo(std::int32_t mapID, std::int32_t checkMapID) const {
    if (auto r = findFirst(listMapStarInGameInfo, onMap(mapID))) return r->byStar;
    // Without a star record, a map below checkMapID counts as passed with 3 stars: for a
    // checkMapID of 12, map 10 gives 3 and map 12 gives 0.
    return mapID < checkMapID ? 3 : 0;
}

std::shared_ptr<SMapStarInGameInfo> UserData::findMapStarInfo(std::int32_t mapID) const {
    // Searches the list that pushMapStarInfo fills, not the one read by getMapstarInfo, so the two
    // can answer differently for the same map.
    return findFirst(mapStarList, onMap(mapID));
}

std::shared_ptr<SMallBuyCountInfoToClient> UserData::getMallBuyInfo(std::int32_t mallID) const {
    // Null means that no purchase record is held for this mall id.
    return findFirst(listMallBuyCountInfoToClient, [mallID](const auto& r) { return r.dwMallID == mallID; });
}

std::shared_ptr<SExchangeInfoToClient> UserData::getSExchangeInfoToClient(std::int32_t exchangeID) const {
    return findFirst(listExchangeInfoToClient, [exchangeID](const auto& r) { return r.dwExchangeID == exchangeID; });
}

bool UserData::ifBagFull() const {
    std::string text;
    // Measures the whole list, worn pieces included, against the battle limit, unlike
    // ifEquipmentFull, which counts the bag alone.
    if (listEquipmentInfoToClient.size() >= kBattleBagLimit) text += "装备";
    if (listItemInfoToClient.size() >= kBattleBagLimit) text += "杂物";
    if (text.empty()) return false;
    // The names of the full lists are run together before the closing text, so both appear in one
    // message. The answer is true even when there is no UI to show it.
    if (RequestUi* ui = links_.ui ? links_.ui() : nullptr) ui->showMessage(text + kBagFullText, "basemessage");
    return true;
}

}  // namespace game
