/*
 * Turns the server's player-data pushes into changes of UserData and into the signals and pop-ups
 * that follow from them. execute() either installs the listeners and shows the wait, or removes
 * the listeners through the shared registration list, which also ends the command that installed
 * them. A handler typically writes to the store first and raises its signal or badge afterwards,
 * so receivers read the new data. Hero and gear updates add a snapshot before and after that
 * write, kept in State because the two may come from different pushes. Level and record pop-ups
 * run later through the tween manager and rely on values copied before the avatar record changed.
 */
#include "game/command/network/InitPlayerDataCommand.h"

#include <charconv>
#include <utility>

#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/PlayerLoginAllRightSignal.h"
#include "game/command/system/AddChatInfoSignal.h"
#include "game/command/system/BossInfoChangeSignal.h"
#include "game/command/system/BossOverSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StopExploreAutoSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/command/system/loadOverSignal.h"
#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/manager/CsvManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Gamemsg.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/api/FieldValue.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameChatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/Message/StatChangeMessage.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/platform/GameAnalytics.h"
#include "runtime/tween/TweenManager.h"

namespace game {

// One login's working memory, made with the command and dropped in end(). After that state_ is
// null, which is why levelUpStep() tests it first.
struct InitPlayerDataCommand::State {
    // Set when the pop-up is scheduled, not when it opens, and cleared by the screen's close
    // signal. Further level pushes in between schedule no second pop-up.
    bool levelUpPending = false;            // a level-up pop-up is scheduled or open
    std::int32_t oldLevel = 0;
    std::int32_t oldDescovery = 0;
    rt::ConnectionBag connections;  // load-end waits of the level-up step
    // The stat-change snapshots of a slot's hero, kept across pushes until shown or cleared,
    // and the flags of the push being handled.
    std::optional<HeroInfoBuf> before;
    std::optional<HeroInfoBuf> after;
    bool getbefore = false;  // take `before` in this push
    bool getafter = false;   // take `after` in this push
    bool cancle = false;     // this push shows nothing and clears both
    bool reverse = false;    // `after` is taken at the destination slot
};

namespace {

// Maps R on first use and returns the same instance from then on. This is how a reset command
// reaches the registrations that another command object made.
template <class R>
R& shared(rt::Injector& in) {
    if (!in.hasMapping<R>()) in.mapSingleton<R>();
    return in.getInstance<R>();
}

// The publisher SDK's user report of the iOS builds of one channel; the desktop has no SDK.
void corvaneSetUser(int type, const std::string& roleId, const std::string& level, const std::string& name = "") {
    rt::log("start", "CorvaneAPI.setUser " + std::to_string(type) + " " + roleId + " " + level + " " + name +
                         ": the publisher SDK is not part of this build");
}
bool corvaneChannel() { return Mobile::isIOS() && Config::usePlatformName() == "ccorvane"; }

// The idle battle, when this context has one.
AutoFight* autoFight(rt::Injector& in) { return in.hasMapping<AutoFight>() ? &in.getInstance<AutoFight>() : nullptr; }

// Classifies a fragment by the leading digits of its decimal id, so the tests compare text, not
// numeric ranges. An id with none of the three prefixes gives an empty kind, for which
// bebrisBadges() raises just the "Bebris" badge.
std::string badgeKindOf(std::int32_t bebrisID) {
    const std::string id = std::to_string(bebrisID);
    if (id.starts_with(UserData::BEBRIS_TYPE_HERO)) return "hero";
    if (id.starts_with(UserData::BEBRIS_TYPE_EQUIP)) return "equip";
    if (id.starts_with(UserData::BEBRIS_TYPE_TREASURE)) return "treature";
    return {};
}

}  // namespace

InitPlayerDataCommand::InitPlayerDataCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "InitPlayerDataCommand"),
      in_(injector),
      registrations_(shared<Registrations>(injector)),
      net_(injector.getInstance<GNetService>()),
      userData_(injector.getInstance<UserData>()),
      tweens_(injector.getInstance<rt::TweenManager>()),
      state_(std::make_shared<State>()),
      wait_(injector) {}

InitPlayerDataCommand::~InitPlayerDataCommand() = default;

// With true it undoes the sync and returns. With false it starts one, and the command then lives
// on until the removed signal calls end().
void InitPlayerDataCommand::execute(bool isDel) {
    if (isDel) {
        // Every registration of the sync, whichever command made it.
        auto list = std::move(registrations_.list);
        // The list is emptied before the loop and the dispatch, so code that runs during them
        // finds no registrations left and cannot remove one twice.
        registrations_.list.clear();
        for (const auto& [key, listener] : list) net_.RemoveMessageListenerFunc(key, listener);
        // Ends the installing commands once their listeners are off the network service. This
        // reset command has not subscribed to the signal, as that happens further down, so it does
        // not end itself.
        registrations_.removed.dispatch();
        return;
    }
    // Pushes arrive long after execute() has returned, and the listeners capture this, so the
    // command must hold itself. release() in end() is the counterpart.
    keepAlive();
    connections() += registrations_.removed.add([this] { end(); });
    installAll();
    wait_.show();
}

// M is deduced from the handler's parameter, so the key a listener is registered under always
// belongs to the message type its handler takes.
template <class M>
void InitPlayerDataCommand::install(void (InitPlayerDataCommand::*handler)(const M&)) {
    auto listener = makeListener<M>([this, handler](const M& m) { (this->*handler)(m); });
    AddMessageListenerFunc(M::SPacketKey(), listener);
    // Removal needs the same key and listener pair that was added, so the list keeps both. A
    // listener added without this line would survive the reset and run beside the next login's.
    registrations_.list.emplace_back(M::SPacketKey(), listener);
}

// The order here is the order installedKeys() reports. The 52 calls agree with kPushCount, so a
// new push needs a line here, a handler and a raised constant.
void InitPlayerDataCommand::installAll() {
    using C = InitPlayerDataCommand;
    install(&C::GetHeroInfo);
    install(&C::UpdateHeroInfo);
    install(&C::CreateHeroInfo);
    install(&C::DelHeroInfo);
    install(&C::GetTreasureInfo);
    install(&C::UpdateTreasureInfo);
    install(&C::CreateTreasureInfo);
    install(&C::DeleteTreasureInfo);
    install(&C::GetEquipmentInfo);
    install(&C::UpdateEquipmentInfo);
    install(&C::CreateEquipmentInfo);
    install(&C::DeleteEquipmentInfo);
    install(&C::GetBebrisInfo);
    install(&C::UpdateBebrisInfo);
    install(&C::CreateBebrisInfo);
    install(&C::DeleteBebrisInfo);
    install(&C::GetItemInfo);
    install(&C::DelItemInfo);
    install(&C::CreateItemInfo);
    install(&C::UpdateItemInfo);
    install(&C::GetAvatarInfo);
    install(&C::UpdateAvatarInfo);
    install(&C::GetAccountInfo);
    install(&C::UpdateAccountInfo);
    install(&C::GetDescovery);
    install(&C::CreateDescovery);
    install(&C::UpdateDescovery);
    install(&C::DeleteDescovery);
    install(&C::GetPVEAward);
    install(&C::CreatePVEAward);
    install(&C::GetMapstarInfo);
    install(&C::UpdateMapstarInfo);
    install(&C::GetPVECount);
    install(&C::UpdateKlotskiInfo);
    install(&C::CouldKlotskCard);
    install(&C::GetChatInfo);
    install(&C::GetExchangeInfo);
    install(&C::CreateExchangeInfo);
    install(&C::UpdateExchangeInfo);
    install(&C::GetMailInfo);
    install(&C::DelMailInfo);
    install(&C::GetMallBuyInfo);
    install(&C::CreateMallBuyCount);
    install(&C::UpdateMallBuyCount);
    install(&C::onBossHit);
    install(&C::onBossOver);
    install(&C::GetFinished);
    install(&C::GetOfflineReward);
    install(&C::onOpenWin);
    install(&C::UpdateStorehouse);
    install(&C::orderOver);
    install(&C::onCoseWorld);
}

// Works without a command object. Before the first sync and after a reset the list is empty, and
// so is the result.
std::vector<std::string> InitPlayerDataCommand::installedKeys(rt::Injector& injector) {
    std::vector<std::string> keys;
    for (const auto& r : shared<Registrations>(injector).list) keys.push_back(r.first);
    return keys;
}

// The order matters: the wait and the connections are closed while the state still exists, then
// the state goes. release() comes last because it gives up the hold taken by keepAlive(), so no
// member may be touched after it.
void InitPlayerDataCommand::end() {
    wait_.end();
    // A load end that is still awaited would otherwise call levelUpStep() for a login that is
    // over.
    state_->connections.clear();
    // Its listeners and the delayed pop-ups of this login go with it.
    leave();
    state_.reset();
    release();
}

// Returns void so that a handler can write "return missed(...)" and leave before its badge is
// raised.
void InitPlayerDataCommand::missed(const std::string& push, const std::string& what, std::int32_t key) {
    rt::log("network", push + ": no " + what + " " + std::to_string(key) + " in the player state; nothing changed");
}

// The defaults stand for a plain change. Handlers that add an entry pass the store's full state,
// and handlers that delete one pass removed with full left false.
void InitPlayerDataCommand::badge(const std::string& kind, bool full, bool removed) {
    in_.getInstance<ShowCountSignal>().dispatch(kind, full, removed);
}

// A changed fragment can raise two badges: first the one of the hero, equipment or treasure it
// belongs to, with that store's full state, then the general fragment badge. The spelling
// "treature" is a key shared with the treasure handlers, so it has to change everywhere or
// nowhere.
void InitPlayerDataCommand::bebrisBadges(std::int32_t bebrisID) {
    const std::string kind = badgeKindOf(bebrisID);
    if (kind == "hero")
        badge(kind, userData_.ifHeroFull());
    else if (kind == "equip")
        badge(kind, userData_.ifEquipmentFull());
    else if (kind == "treature")
        badge(kind, userData_.ifTreasureFull());
    badge("Bebris");
}

// ---- Stat-change messages ----

void InitPlayerDataCommand::clearStatFlags() {
    // Resets the flags alone. The snapshots have to survive, since a two-step move takes its
    // "before" in one push and its "after" in a later one.
    State& s = *state_;
    s.getbefore = s.getafter = s.cancle = s.reverse = false;
}

void InitPlayerDataCommand::clearSnapshots() {
    state_->before.reset();
    state_->after.reset();
}

// Reads the store as it is at the moment of the call, so the caller's position relative to the
// store update decides what is captured. A new "before" replaces an older one, while an "after" is
// kept only if a "before" is waiting for it.
void InitPlayerDataCommand::takeSnapshot(std::int32_t slot, bool after) {
    // The hero in that slot with its gear for the line-up; zeros when nobody is there.
    const auto view = userData_.getHeroFromPos(slot);
    if (!after) {
        state_->before.emplace(view.get());
    } else if (state_->before) {
        state_->after.emplace(view.get());
    } else {
        state_->after.reset();  // nothing to compare with
    }
}

// Both snapshots must be set, as they are dereferenced without a test; the two callers check that.
// Clearing them afterwards keeps the next push from showing the same difference again.
void InitPlayerDataCommand::showStatChange() {
    StatChangeMessage::show(in_.getInstance<UIManager>(), *state_->before, *state_->after);
    clearSnapshots();
    clearStatFlags();
}

// Does nothing in a context that has no idle battle mapped.
void InitPlayerDataCommand::formationReread() {
    if (auto* fight = autoFight(in_)) fight->getMineInfo();
}

// Equipment and treasure updates take the same steps; gear slot g belongs to the hero of
// slot g / 3. A piece that moves along with its hero only changes the store.
template <class Apply>
void InitPlayerDataCommand::gearUpdate(std::int32_t p, std::int32_t f, std::int32_t v, std::int32_t follow, Apply apply) {
    // The sequence is flags, "before" snapshot, store change, formation reread, "after" snapshot.
    // For example, a piece coming in from parking slot 1004 to worn slot 4 sets getafter, and the
    // "after" is read from hero slot 4 / 3 = 1. It is shown if an earlier push left a "before"
    // pending.
    State& s = *state_;
    constexpr std::int32_t kSlot = SEquipmentInfoToClient::ID_dwPos;
    // One slot constant serves both message types, so the build must stop if their field ids ever
    // differ.
    static_assert(kSlot == STreasureInfoToClient::ID_dwPos);
    // The largest std::int32_t. A slot push with this source changes the store but triggers no
    // formation reread, even when it lands on a worn slot.
    constexpr std::int32_t kNoSlot = 0x7FFFFFFF;
    // A nonzero follow skips the flags and both snapshots, so a pending "before" stays untouched.
    // The reread further down does not depend on follow.
    if (follow == 0) {
        clearStatFlags();
        // A move with both ends below 1000 and one end worn: the source's hero before.
        if (p < 1000 && v < 1000 && f == kSlot && (p < UserData::kBagFirstSlot || v < UserData::kBagFirstSlot)) {
            s.getbefore = true;
            clearSnapshots();
        }
        // In from a parking slot: the destination's hero after.
        if (p > 1000 && v < UserData::kBagFirstSlot && f == kSlot) s.getafter = true;
        // Has to run before apply(), which changes the store the snapshot is read from.
        if (s.getbefore) takeSnapshot(p / 3, false);
    }
    // A miss is logged inside apply() and not reported back, so the steps below run either way.
    apply();
    // For a slot change the destination decides, as p is the slot being left. For another field p
    // is where the piece still sits, so it must be a worn slot itself.
    if ((f == kSlot && v < UserData::kWornSlots && p != kNoSlot) || (f != kSlot && p < UserData::kWornSlots))
        formationReread();
    if (follow == 0) {
        if (s.getafter) takeSnapshot(v / 3, true);
        // Tests the snapshots and not the flags, because the "before" may date from an earlier
        // push whose flags are already gone.
        if (s.before && s.after) showStatChange();
    }
}

// ---- Heroes, treasures, equipment, fragments, items ----

void InitPlayerDataCommand::GetHeroInfo(const GatewayClientAndGameHero_Game2ClientHeroInfo& m) {
    // The full hero list goes to the store in one call; the create, update and delete pushes below
    // each concern a single hero.
    userData_.setHeroInfo(m.listHeroInfoToClient);
}

// Flags are worked out from the old slot p, the field f and the new value v, then the store
// changes between the two snapshots. Take a swap: a push moving slot 2 to 1002 stores hero 2 as
// "before". A later push moving bag slot 15 to 2 sets getafter and reverse, reads slot 2 as
// "after", and shows the difference between the two heroes.
void InitPlayerDataCommand::UpdateHeroInfo(const GatewayClientAndGameHero_GameNotifyClientUpdateHero& m) {
    State& s = *state_;
    const std::int32_t p = m.dwHeroPos, f = m.byType, v = m.dwValue;
    constexpr std::int32_t kSlot = SHeroInfoToClient::ID_dwPos;
    constexpr std::int32_t kBag = UserData::kHeroBagFirstSlot;
    clearStatFlags();
    // A level or class change of a line-up or assist hero shows its own differences.
    if (p < kBag && (f == SHeroInfoToClient::ID_dwLevel || f == SHeroInfoToClient::ID_dwClass)) {
        // Both snapshots fall within this one push, around updateHero(). A half-finished move is
        // dropped first, so its "before" cannot be compared with this hero's new level.
        s.getbefore = s.getafter = true;
        clearSnapshots();
    }
    // Leaving for a parking slot: the hero that comes in next from the bag is compared.
    if (f == kSlot && p < kBag && v > 1000) {
        s.getbefore = true;
        clearSnapshots();
    }
    // After the update the hero stands in v and no longer in p, so reverse makes the "after"
    // snapshot read v. If no "before" is pending, that snapshot stays empty and nothing is shown.
    if (f == kSlot && p >= kBag && v < kBag) s.getafter = s.reverse = true;
    // A move from slot 3 to slot 5, for instance, only rearranges the formation. It takes no
    // snapshots and also discards one left pending by an earlier push.
    if (f == kSlot && p < kBag && v < kBag) s.cancle = true;
    // Must come before updateHero(), otherwise the old values are already gone from the store.
    if (s.getbefore && !s.cancle) takeSnapshot(p, false);
    if (!userData_.updateHero(p, f, v)) missed("23_12", "hero in slot", p);
    // Only a landing inside the line-up asks the idle battle to read the formation again, and it
    // does so after the store has changed.
    if (f == kSlot && v < UserData::kLineupSlots) formationReread();
    if (s.getafter && !s.cancle) takeSnapshot(s.reverse ? v : p, true);
    if (s.cancle) clearSnapshots();
    if (s.before && s.after) showStatChange();
}

void InitPlayerDataCommand::CreateHeroInfo(const GatewayClientAndGameHero_GameNotifyClientCreateHero& m) {
    // The record is dereferenced below for its hero id, so a push without one is dropped whole.
    if (!m.pHeroInfoToClient) return;
    userData_.addHero(m.pHeroInfoToClient);
    // Asked after addHero(), so the full state already counts the new hero.
    badge("hero", userData_.ifHeroFull());
    // The badge does not depend on the tables. Without tables, or without a row for this HeroID,
    // the hero is still in the store but is not added to addHeroList.
    if (const CsvManager* csv = userData_.tables())
        if (const Hero* row = csv->getAppointData<Hero>("HeroID", m.pHeroInfoToClient->dwHeroID))
            userData_.addHeroList.push_back(row);
}

void InitPlayerDataCommand::DelHeroInfo(const GatewayClientAndGameHero_GameNotifyClientDeleteHero& m) {
    if (!userData_.delHero(m.dwHeroPos)) return missed("23_13", "hero in slot", m.dwHeroPos);
    badge("hero", false, true);
}

void InitPlayerDataCommand::GetTreasureInfo(const GatewayClientAndGameTreasure_Game2ClientTreasureInfo& m) {
    userData_.setTreasureInfo(m.listTreasureInfoToClient);
}

void InitPlayerDataCommand::UpdateTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure& m) {
    // The lambda captures m by reference, which holds because gearUpdate() calls it before
    // returning. Passing the store call in this way lets treasures and equipment share the
    // snapshot steps.
    gearUpdate(m.dwTreasurePos, m.byType, m.dwValue, m.dwIsFollowHero, [&] {
        if (!userData_.updateTreasureInfo(m.dwTreasurePos, m.byType, m.dwValue))
            missed("25_10", "treasure in slot", m.dwTreasurePos);
    });
}

void InitPlayerDataCommand::CreateTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure& m) {
    userData_.addTreasureInfo(m.pTreasureInfoToClient);
    badge("treature", userData_.ifTreasureFull());
}

void InitPlayerDataCommand::DeleteTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure& m) {
    // A miss leaves early, so no removal badge is raised for a treasure the store did not hold.
    if (!userData_.delTreasureInfo(m.dwTreasurePos)) return missed("25_11", "treasure in slot", m.dwTreasurePos);
    badge("treature", false, true);
}

void InitPlayerDataCommand::GetEquipmentInfo(const GatewayClientAndGameEquipment_Game2ClientEquipmentInfo& m) {
    userData_.setEquipmentInfo(m.listEquipmentInfoToClient);
}

void InitPlayerDataCommand::UpdateEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment& m) {
    // Same path as for treasures; only the store call and the text of the miss differ.
    gearUpdate(m.dwEquipmentPos, m.byType, m.dwValue, m.dwIsFollowHero, [&] {
        if (!userData_.updateEquipmentInfo(m.dwEquipmentPos, m.byType, m.dwValue))
            missed("24_13", "equipment in slot", m.dwEquipmentPos);
    });
}

void InitPlayerDataCommand::CreateEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment& m) {
    userData_.addEquipmentInfo(m.pEquipmentInfoToClient);
    badge("equip", userData_.ifEquipmentFull());
}

void InitPlayerDataCommand::DeleteEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment& m) {
    if (!userData_.delEquipmentInfo(m.dwEquipmentPos)) return missed("24_14", "equipment in slot", m.dwEquipmentPos);
    badge("equip", false, true);
}

void InitPlayerDataCommand::GetBebrisInfo(const GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo& m) {
    userData_.setBebrisInfo(m.listBebrisInfoToClient);
}

void InitPlayerDataCommand::UpdateBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris& m) {
    if (!userData_.updateBebrisInfo(m.dwBebrisID, m.byType, m.dwValue)) return missed("26_4", "fragment", m.dwBebrisID);
    // Raised after the update, so the full states it reads include the new value. A fragment id
    // the store does not know has already left through missed().
    bebrisBadges(m.dwBebrisID);
}

void InitPlayerDataCommand::CreateBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris& m) {
    if (!m.pBebrisInfoToClient) return;
    userData_.addBebrisInfo(m.pBebrisInfoToClient);
    bebrisBadges(m.pBebrisInfoToClient->dwBebrisID);
}

void InitPlayerDataCommand::DeleteBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris& m) {
    // Unlike the hero, gear and item deletions, a removed fragment raises no badge.
    if (!userData_.delBebrisInfo(m.dwBebrisID)) missed("26_5", "fragment", m.dwBebrisID);
}

void InitPlayerDataCommand::GetItemInfo(const GatewayClienAndGameItem_Game2ClienSendItemInfo& m) {
    userData_.setItemInfo(m.listItemInfoToClient);
}

void InitPlayerDataCommand::DelItemInfo(const GatewayClienAndGameItem_Game2ClienDeleteItem& m) {
    if (!userData_.delItemInfo(m.dwPos)) return missed("22_3", "item stack in slot", m.dwPos);
    badge("item", false, true);
}

void InitPlayerDataCommand::CreateItemInfo(const GatewayClienAndGameItem_Game2ClienCreateItem& m) {
    userData_.addItemInfo(m.pItemInfoToClient);
    badge("item", userData_.ifItemFull());
}

void InitPlayerDataCommand::UpdateItemInfo(const GatewayClienAndGameItem_Game2ClienUpdateItem& m) {
    // The badge only for a count that rose, read by item id (currencies from the records).
    const std::int32_t id = userData_.findItemIDFromPos(m.dwPos);
    // Read before updateItemInfo() so there is something to compare with. A count going from 5 to
    // 8 raises the badge, while 8 to 5 or an unchanged count does not.
    const std::int32_t before = userData_.findItemCount(id);
    if (!userData_.updateItemInfo(m.dwPos, m.byType, m.dwValue)) return missed("22_5", "item stack in slot", m.dwPos);
    if (userData_.findItemCount(id) > before) badge("item", userData_.ifItemFull());
}

// ---- The player records ----

void InitPlayerDataCommand::GetAvatarInfo(const GatewayClienAndGameData_Game2ClienSendAvatarInfo& m) {
    userData_.setNowTimeDif(m.dwNowTime);
    // A pending card draw belongs to its account: another account's login drops it, the
    // same account's relogin keeps it.
    if (!userData_.accountIDString.empty() && userData_.accountIDString != m.szAccountID)
        userData_.couldKlotskCard = UserData::kNoCard;
    // Has to follow the comparison above; stored earlier, the ids would always match and a former
    // account's card draw would never be dropped. On the first login the stored id is empty and
    // the draw is left as it is.
    userData_.accountIDString = m.szAccountID;
    userData_.setAvatarInfo(m.stAvatarInfoToClient);
}

void InitPlayerDataCommand::UpdateAvatarInfo(const GatewayClienAndGameData_Game2ClienUpdateAvatarInfo& m) {
    auto avatar = userData_.AvatarInfo;
    // Field updates need a record to write to. Until one is stored, the push raises neither signal
    // nor badge.
    if (!avatar) {
        rt::log("network", "21_2 before the avatar record; ignored");
        return;
    }
    // The branches below run before the general SetValue(), so they still see the record's old
    // values. That order is what gives the pop-ups their "before" numbers.
    const std::int32_t field = m.byType;
    if (field == SAvatarInfoToClient::ID_dwPlayerLevel) {
        if (corvaneChannel()) corvaneSetUser(3, userData_.accountIDString, std::to_string(avatar->dwPlayerLevel));
        // A later level push overwrites what an earlier one remembered.
        state_->oldLevel = avatar->dwPlayerLevel;
        state_->oldDescovery = avatar->dwDescoverySurplus;
        // While loading runs, the step waits for its end. The connection is kept in the state so
        // that end() can cancel the wait.
        if (Config::isLoad())
            state_->connections += in_.getInstance<loadOverSignal>().addOnce([this] { levelUpStep(); });
        else
            levelUpStep();
    } else if (field == SAvatarInfoToClient::ID_dwPVP_MIN_Record) {
        if (avatar->dwPVP_MIN_Record <= UserData::MaxPvpScore) {
            // Both numbers are copied now, because the record is overwritten below before the
            // delayed call runs. Going from 50 to 40, the screen still receives 50 and 40. An old
            // record above MaxPvpScore opens no pop-up.
            const std::int32_t previous = avatar->dwPVP_MIN_Record, now = m.dwValue;
            life().delayedCall(tweens_, kRecordUpDelay, kPopUpDelaySec,
                               [this, previous, now] { showRecordUp(previous, now); });
        }
    } else if (field == SAvatarInfoToClient::ID_dwMapID || field == SAvatarInfoToClient::ID_dwOfflineSectionID) {
        // Written early because getMapList() is called right here and should find the new value.
        // The SetValue() below then writes the same value again, which changes nothing.
        avatar->SetValue(field, m.dwValue);
        if (auto* fight = autoFight(in_)) fight->getMapList();
    }
    avatar->SetValue(field, m.dwValue);
    // Comes after the write, so receivers that read the avatar record get the new value.
    in_.getInstance<UpdateDataSignal>().dispatch();
    badge("avatar");
}

// Runs at once from the level push or later from the load-end signal. The pop-up needs all four
// conditions, but the exploration stop at the end is signalled regardless.
void InitPlayerDataCommand::levelUpStep() {
    if (state_ && !state_->levelUpPending && !Config::isGuide() && Config::isUpdate()) {
        auto& ui = in_.getInstance<UIManager>();
        ui.popUps().removeAllPopUp();
        state_->levelUpPending = true;
        // The delay also covers the order of work: when called straight from UpdateAvatarInfo(),
        // the new level is not yet in the record, and by the time the screen opens it is.
        life().delayedCall(tweens_, kLevelUpDelay, kPopUpDelaySec, [this] { showLevelUp(); });
    }
    in_.getInstance<StopExploreAutoSignal>().dispatch();
}

void InitPlayerDataCommand::showLevelUp() {
    auto& ui = in_.getInstance<UIManager>();
    auto screen = ui.ShowPopScreen<LevelUpScreen>(PopUpInstance::New, PopUpMode::Modal,
                                                  rt::PopUpManager::defaultNoAlphaOverlayFactory);
    // Copied out of the state so that another level push, arriving before the screen is filled,
    // cannot change what this screen shows as the old values.
    const std::int32_t level = state_->oldLevel, descovery = state_->oldDescovery;
    // The screen holds the function that uses this pointer. A strong pointer in it would make the
    // screen keep itself alive.
    std::weak_ptr<LevelUpScreen> weak = screen;
    screen->setInitFunction(life().bind(
        [this, weak, level, descovery] {
            auto s = weak.lock();
            if (s && userData_.AvatarInfo) s->setData(level, descovery, *userData_.AvatarInfo);
        },
        "the level-up pop-up's fill"));
    // The next level-up can be scheduled only after this close. The guide id is read at closing
    // time, so it includes updates that came while the screen was open.
    state_->connections += screen->closeSignal->addOnce([this] {
        state_->levelUpPending = false;
        if (userData_.AvatarInfo) in_.getInstance<StartGuideSignal>().dispatch(userData_.AvatarInfo->dwNewerGuideID);
    });
}

void InitPlayerDataCommand::showRecordUp(std::int32_t previous, std::int32_t now) {
    auto screen = in_.getInstance<UIManager>().ShowPopScreen<RecordUpScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    std::weak_ptr<RecordUpScreen> weak = screen;
    // Captures the two numbers and a weak screen pointer but not this, so it needs no binding to
    // the command's life as the level-up fill does.
    screen->setInitFunction([weak, previous, now] {
        if (auto s = weak.lock()) s->setDate(previous, now);
    });
}

void InitPlayerDataCommand::GetAccountInfo(const GatewayClienAndGameData_Game2ClienSendAccountInfo& m) {
    userData_.AccountInfo = m.stAccountInfoToClient;
}

void InitPlayerDataCommand::UpdateAccountInfo(const GatewayClienAndGameData_Game2ClienUpdateAccountInfo& m) {
    // Same rule as for the avatar record: without a stored record there is nothing to update and
    // no signal is raised.
    if (!userData_.AccountInfo) {
        rt::log("network", "21_4 before the account record; ignored");
        return;
    }
    userData_.AccountInfo->SetValue(m.byType, m.dwValue);
    in_.getInstance<UpdateDataSignal>().dispatch();
}

// ---- Battle progress ----

void InitPlayerDataCommand::GetDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryInfo& m) {
    userData_.setDescovery(m.listDescoveryInfoToClient);
}

void InitPlayerDataCommand::CreateDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryCreate& m) {
    userData_.addDescovery(m.pDescoveryInfoToClient);
}

void InitPlayerDataCommand::UpdateDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate& m) {
    if (!userData_.updateDescovery(m.stDescoveryInfoToClient))
        missed("34_8", "exploration event at", m.stDescoveryInfoToClient.dwPos);
}

void InitPlayerDataCommand::DeleteDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryDelete& m) {
    if (!userData_.delDescovery(m.dwDescoveryPos)) missed("34_9", "exploration event at", m.dwDescoveryPos);
}

void InitPlayerDataCommand::GetPVEAward(const GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo& m) {
    userData_.setPVEAward(m.listPerfectRewardInfo);
}

void InitPlayerDataCommand::CreatePVEAward(const GatewayClienAndGameBattle_Game2ClienCreatePerfectReward& m) {
    userData_.addPVEAward(m.dwSectionID);
}

void InitPlayerDataCommand::GetMapstarInfo(const GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo& m) {
    userData_.setMapstarInfo(m.listMapStarInGameInfo);
}

void InitPlayerDataCommand::UpdateMapstarInfo(const GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo& m) {
    userData_.updateMapstarInfo(m.stMapStarInGameInfo);
}

void InitPlayerDataCommand::GetPVECount(const GatewayClienAndGameBattle_Game2ClienPVECount& m) {
    userData_.setMapcountInfo(m.listPVEHitCountInfo);
}

void InitPlayerDataCommand::UpdateKlotskiInfo(const GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo& m) {
    userData_.updateKlotskiInfo(m.byType, m.dwValue);
}

void InitPlayerDataCommand::CouldKlotskCard(const GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward& m) {
    // Kept in UserData and not in this command, so it outlasts a relogin, which creates a new
    // command. GetAvatarInfo() drops it when the account changes.
    userData_.couldKlotskCard = m.dwCardRewardID;
}

// ---- Social and commerce ----

void InitPlayerDataCommand::GetChatInfo(const GatewayClienAndGameChat_Game2ClienChat& m) {
    // Only system notices (kind 2) go to the news ticker.
    if (m.chatInfo.ucType != 2) return;
    const std::string& text = m.chatInfo.szContent;
    const auto dollar = text.find('$');
    if (dollar == std::string::npos) {
        // A notice without "$" names no table row and takes the same queue end as priority 0.
        userData_.pushGdtChatInfo(text, true);
        return;
    }
    // The part before the first "$" names the Gamemsg row, whose priority decides: 0 puts
    // the notice at the front of the queue, anything else at the back.
    const std::string idText = text.substr(0, dollar);
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole prefix must be a number. "1203$text" looks up the number 1203, while "12a", an
    // empty prefix or a value too large for 32 bits is looked up as text.
    const bool number = ec == std::errc() && end == idText.data() + idText.size();
    const CsvManager* csv = userData_.tables();
    const Gamemsg* row = nullptr;
    // Distinguishes a table that is not loaded, which is logged here, from a loaded table without
    // the row.
    if (csv && csv->getTargetArr<Gamemsg>())
        row = number ? csv->getAppointData<Gamemsg>("ID", id) : csv->getAppointData<Gamemsg>("ID", idText);
    else
        rt::log("Csv", "[class Gamemsg]表中查找字段[ID=" + idText + "]没有找到!");
    // A notice without its row is skipped; the table manager logged the miss.
    if (!row) return;
    // The full text is queued, id prefix included; the row serves only to choose the end of the
    // queue.
    userData_.pushGdtChatInfo(text, row->Priority() == 0);
}

void InitPlayerDataCommand::GetExchangeInfo(const GatewayClienAndGameExchange_Game2ClienExchangeInfo& m) {
    // Set whatever the list contains, so an empty exchange list still counts as received.
    userData_.isGetExchangeInfo = true;
    userData_.getExchangeInfo(m.listExchangeInfoToClient);
}

void InitPlayerDataCommand::CreateExchangeInfo(const GatewayClienAndGameExchange_Game2ClienCreateExchange& m) {
    userData_.addExchangeInfo(m.stExchangeInfoToClient);
}

void InitPlayerDataCommand::UpdateExchangeInfo(const GatewayClienAndGameExchange_Game2ClienUpdateExchange& m) {
    if (!userData_.updateExchangeInfo(m.dwExchangeID, m.dwType, m.dwValue)) missed("40_4", "exchange", m.dwExchangeID);
}

void InitPlayerDataCommand::GetMailInfo(const GatewayClienAndGameMail_Game2ClientMailInfo& m) {
    userData_.getMailInfo(m.stMailInfoToClient);
    badge("mail");
}

void InitPlayerDataCommand::DelMailInfo(const GatewayClienAndGameMail_GameNotifyClientDeleteMail& m) {
    if (!userData_.delMailInfo(m.dwKey)) return missed("31_2", "mail", m.dwKey);
    badge("mail", false, true);
}

void InitPlayerDataCommand::GetMallBuyInfo(const GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo& m) {
    userData_.setMallBuy(m.listMallBuyCountInfoToClient);
}

void InitPlayerDataCommand::CreateMallBuyCount(const GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo& m) {
    userData_.addMallBuy(m.stMallBuyCountInfoToClient);
}

void InitPlayerDataCommand::UpdateMallBuyCount(const GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo& m) {
    if (!userData_.changeMallBuy(m.dwMallID, m.dwBuyCount)) missed("42_4", "mall count", m.dwMallID);
}

void InitPlayerDataCommand::onBossHit(const GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss& m) {
    // Stored before the signal, so receivers find the same HP in UserData as in the message they
    // are given.
    userData_.bossCurHP = m.dwBossCurHP;
    in_.getInstance<BossInfoChangeSignal>().dispatch(m);
}

void InitPlayerDataCommand::onBossOver(const GatewayClienAndGameBattle_GameNotifyClienBossOver&) {
    // The idle battle's boss fight is stopped before anyone hears BossOverSignal.
    if (auto* fight = autoFight(in_)) fight->stopBoss();
    in_.getInstance<BossOverSignal>().dispatch();
}

void InitPlayerDataCommand::GetFinished(const GatewayClienAndGameData_Game2ClienDataFinished&) {
    // Ends the wait even for a repeated message, since this stands before the once-only test.
    wait_.end();
    // Once per login: a second command would report every later fight twice.
    if (std::exchange(finished_, true)) return rt::log("network", "21_5 again in one login: ignored");
    in_.getInstance<PlayerLoginAllRightSignal>().dispatch();
    if (corvaneChannel() && userData_.AvatarInfo)
        corvaneSetUser(2, userData_.accountIDString, std::to_string(userData_.AvatarInfo->dwPlayerLevel),
                       userData_.AvatarInfo->szPlayerName);
}

void InitPlayerDataCommand::GetOfflineReward(const GatewayClienAndGameBattle_Game2ClientOfflineReward& m) {
    // The message is only borrowed during the handler, so a copy is made for the store to keep. It
    // is const, as its holders share it.
    userData_.offlinereward = std::make_shared<const GatewayClienAndGameBattle_Game2ClientOfflineReward>(m);
}

void InitPlayerDataCommand::onOpenWin(const GatewayClienAndGameItem_Game2Clien_Popup_Window& m) {
    // Dropped, not deferred, while a guide step runs.
    if (Config::isGuide()) return;
    in_.getInstance<UIManager>().ShowDropItem(m.dwItemID, m.dwNum);
}

// Sections the store does not hold are logged and left out.
void InitPlayerDataCommand::UpdateStorehouse(const GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse& m) {
    if (!userData_.updateStorehouse(m.stStorehousePVEToClient))
        missed("44_5", "storehouse dungeon of section", m.stStorehousePVEToClient.dwSectionID);
}

void InitPlayerDataCommand::orderOver(const GatewayClienAndGamePay_Game2Client_to_the_account& m) {
    // Charges are reported on the two mobile platforms only; elsewhere the push has no effect.
    if (!Mobile::isAndroid() && !Mobile::isIOS()) return;
    // The mapping is tested first because the analytics service is optional in a context.
    if (in_.hasMapping<rt::GameAnalytics>()) in_.getInstance<rt::GameAnalytics>().onChargeSuccess(m.szOrderID);
}

void InitPlayerDataCommand::onCoseWorld(const GatewayClienAndGameCose_Game2ClientCoseWorld& m) {
    // Stored before the signal, so a chat view that reads UserData on it finds the new line. This
    // happens even when the badge below is held back.
    userData_.addChatInfo(m.szMessage, 1, m.szName);
    in_.getInstance<AddChatInfoSignal>().dispatch();
    // The chat badge only with the hint switched on and the chat screen closed.
    if (userData_.AvatarInfo && userData_.AvatarInfo->dwIsCosePointOut == 1 && Config::isShow()) badge("chat");
}

}  // namespace game
