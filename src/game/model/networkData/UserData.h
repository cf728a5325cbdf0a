#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/networkData/ClientData.h"
#include "game/network/api/Uint64.h"
#include "game/network/impl/RequestUi.h"
#include "game/network/packets/classes/SAccountInfoToClient.h"
#include "game/network/packets/classes/SAvatarActiveAttribute.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/SBebrisInfoToClient.h"
#include "game/network/packets/classes/SDescoveryInfoToClient.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"
#include "game/network/packets/classes/SExchangeInfoToClient.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"
#include "game/network/packets/classes/SItemInfoToClient.h"
#include "game/network/packets/classes/SKlotskiInfoToClient.h"
#include "game/network/packets/classes/SMailInfoToClient.h"
#include "game/network/packets/classes/SMallBuyCountInfoToClient.h"
#include "game/network/packets/classes/SMapStarInGameInfo.h"
#include "game/network/packets/classes/SPVEHitCountInfo.h"
#include "game/network/packets/classes/SStorehousePVEToClient.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"
#include "game/network/packets/classes/ServerInfo.h"
#include "runtime/platform/GameAnalytics.h"
#include "runtime/signal/Signal.h"


namespace game {

class CsvManager;
class EquipmentFightInfo;
class HeroFightInfo;
class TreasureFightInfo;
struct GatewayClienAndGameBattle_Game2ClientOfflineReward;

// One chat line waiting for the chat screen.
struct ChatInfo {
    std::int32_t Ctype = 0;  // the line's kind, stored as it came
    std::string CszName;
    std::string CszMessage;
};

// The player-state store, one for the whole run: the push handlers of the data sync fill it
// after gateway login and keep it current; screens, the battle and the combat views read it.
//
// Slot model (dwPos): heroes 0-5 are the line-up, 6-11 the assist group, 12 and up the hero
// bag; equipment and treasures of line-up hero h sit in h*3 .. h*3+2 (0-17), 18-35 are
// neither worn nor in the bag, 36 and up are the bag. Slots above 1000 only appear while the
// server moves a record and count as bag slots.
//
// The lists hold the records read from the wire themselves, so a field update reaches every
// holder. Every change by key acts on the first match in list order; whole lists are
// appended as they come, never emptied first nor de-duplicated; only reset() empties them.
// The change operations that address a record by key answer whether one matched.
class UserData : public NetMessageCounter {
public:
    template <class R>
    using Records = std::vector<std::shared_ptr<R>>;
    using HeroViews = std::vector<std::shared_ptr<HeroFightInfo>>;
    using EquipmentViews = std::vector<std::shared_ptr<EquipmentFightInfo>>;
    using TreasureViews = std::vector<std::shared_ptr<TreasureFightInfo>>;
    using OfflineReward = GatewayClienAndGameBattle_Game2ClientOfflineReward;

    // The first heroes offered at character creation (Hero ids).
    static constexpr std::array<std::int32_t, 3> heros{9001, 9007, 9012};
    // By the number of heroes already in the line-up: the player level that opens one more.
    static constexpr std::array<std::int32_t, 7> levelOpen{0, 0, 0, 10, 15, 20, 9999};
    // Hero-draw guarantee steps (draw count, quality).
    static constexpr std::array<std::array<std::int32_t, 2>, 2> GetCHero{{{7, 4}, {15, 5}}};
    static constexpr const char* BEBRIS_TYPE_HERO = "40";
    static constexpr const char* BEBRIS_TYPE_EQUIP = "41";
    static constexpr const char* BEBRIS_TYPE_TREASURE = "42";
    static constexpr std::int32_t MaxDwPos = 6;
    static constexpr std::int32_t EquipNum = 3;
    static constexpr std::int32_t TreasureNum = 3;
    static constexpr std::int32_t MaxPvpScore = 10000;
    static constexpr std::int32_t WNB_HERO_3 = 60993;
    static constexpr std::int32_t WNB_HERO_4 = 60994;
    static constexpr std::int32_t WNB_HERO_5 = 60995;
    static constexpr std::int32_t WNB_EQUIP_3 = 61993;
    static constexpr std::int32_t WNB_EQUIP_4 = 61994;
    static constexpr std::int32_t WNB_EQUIP_5 = 61995;

    // Currency item ids answered from the player records.
    static constexpr std::int32_t kCoinItem = 90001;
    static constexpr std::int32_t kDiamondItem = 90002;
    static constexpr std::int32_t kPrestigeItem = 90003;
    // Slot bounds of the slot model and the bag limits.
    static constexpr std::int32_t kLineupSlots = 6;
    static constexpr std::int32_t kHeroBagFirstSlot = 12;
    static constexpr std::int32_t kWornSlots = 18;
    static constexpr std::int32_t kBagFirstSlot = 36;
    static constexpr std::size_t kBagLimit = 100;
    // The check before a battle counts worn pieces too and allows 118, not 100.
    static constexpr std::size_t kBattleBagLimit = 118;
    static constexpr const char* kBagFullText = "背包已满，请清理后再执行操作。";
    static constexpr std::int32_t kNoCard = std::numeric_limits<std::int32_t>::min();

    // What the store reads from outside it, looked up at each use so a later mapping wins:
    // the data tables (rows of the views), the toast of the bag check and the analytics SDK
    // (made use of on phones only). Each may answer null; the store then goes without.
    struct Links {
        std::function<const CsvManager*()> tables;
        std::function<RequestUi*()> ui;
        std::function<rt::GameAnalytics*()> analytics;
    };
    void setLinks(Links links) { links_ = std::move(links); }
    // Tests: fixed tables, no UI, no analytics.
    void setTables(const CsvManager* csv);
    const CsvManager* tables() const { return links_.tables ? links_.tables() : nullptr; }

    // ---- Account and login ----
    // The account id of the account-server login; set it through setAccountID, which makes
    // the analytics account on a phone.
    Uint64 accountID;
    void setAccountID(const Uint64& id);
    // The id the gateway knows the account by (from the server choice).
    Uint64 IaccountID;
    // The account id as text, from the avatar push.
    std::string accountIDString;
    std::optional<ServerInfo> accountServer;
    // The analytics account; null off the phones.
    std::shared_ptr<rt::GameAnalytics::Account> account;
    bool islogin = false;
    bool isStartLogin = false;

    // ---- Player records ----
    // The avatar of 21_1, changed in place by 21_2; null until it arrives. Set it through
    // setAvatarInfo, which hands name and level to the analytics account.
    std::shared_ptr<SAvatarInfoToClient> AvatarInfo;
    void setAvatarInfo(std::shared_ptr<SAvatarInfoToClient> avatar);
    // The account record of 21_3, changed in place by 21_4; null until it arrives.
    std::shared_ptr<SAccountInfoToClient> AccountInfo;

    // ---- Owned things, in arrival order ----
    Records<SHeroInfoToClient> listHeroInfoToClient;
    Records<SEquipmentInfoToClient> listEquipmentInfoToClient;
    Records<STreasureInfoToClient> listTreasureInfoToClient;
    Records<SItemInfoToClient> listItemInfoToClient;
    Records<SBebrisInfoToClient> listBebrisInfoToClient;

    // ---- Battle progress ----
    Records<SMapStarInGameInfo> listMapStarInGameInfo;
    // A second star list that only pushMapStarInfo works on.
    Records<SMapStarInGameInfo> mapStarList;
    Records<SPVEHitCountInfo> listMapCountInfo;
    std::vector<std::int32_t> listPerfectRewardInfo;
    std::vector<std::int32_t> listNextPVEPool;
    Records<SDescoveryInfoToClient> listDescoveryInfoToClient;
    Records<SStorehousePVEToClient> listStorehousePVEToClient;
    std::shared_ptr<SKlotskiInfoToClient> klotskiInfo;
    std::int32_t couldKlotskCard = kNoCard;
    std::int32_t bossCurHP = 0;
    bool _haveAttBoss = false;
    std::shared_ptr<const OfflineReward> offlinereward;
    std::int32_t fightID = 0;
    std::int32_t robBebrisID = 0;
    std::int32_t missionID = 0;
    std::int32_t FightBossID = 0;
    bool isLoginAllRight = false;
    SAvatarActiveAttribute AttributeInfo;

    // ---- Social and commerce ----
    Records<SMailInfoToClient> listMailInfoToClient;
    // At most 21 lines; the chat screen takes them from the front.
    std::vector<ChatInfo> ChatInfoList;
    // The news ticker's queue of system notices; the main menu takes them from the front.
    std::deque<std::string>& gdtChatInfo() { return gdtChatInfo_; }
    const std::deque<std::string>& gdtChatInfo() const { return gdtChatInfo_; }
    Records<SExchangeInfoToClient> listExchangeInfoToClient;
    bool isGetExchangeInfo = false;
    Records<SMallBuyCountInfoToClient> listMallBuyCountInfoToClient;
    // Hero rows of the heroes created since the last draw or purchase was sent.
    std::vector<const Hero*> addHeroList;

    // ---- Home badges ----
    bool haveItem = false;
    bool haveHero = false;
    bool haveEquipment = false;
    bool haveTreasure = false;

    ClientData clientData;

    // Modal requests still waiting; never below 0. Each time it is 0 after a change,
    // noNetMessageSignal is raised.
    std::int32_t netMessageCount() const { return netMessageCount_; }
    void setNetMessageCount(std::int32_t n);
    void raise() override { setNetMessageCount(netMessageCount_ + 1); }
    void lower() override { setNetMessageCount(netMessageCount_ - 1); }

    // The server's clock in whole seconds (21_1) goes straight to the shared clock; the store
    // keeps no copy, so the getter is always 0.
    void setNowTimeDif(std::int32_t seconds);
    std::int32_t nowTimeDif() const { return 0; }

    rt::Signal<> noNetMessageSignal;
    rt::Signal<> pushGdtChatInfoSignal;
    rt::Signal<> klotskiInfoUpdateSignal;
    rt::Signal<> exchangeUpdateSignal;

    // ---- Changes of the owned things ----
    void setHeroInfo(const Records<SHeroInfoToClient>& list);
    void addHero(std::shared_ptr<SHeroInfoToClient> hero);
    bool delHero(std::int32_t pos);
    bool updateHero(std::int32_t pos, int fieldId, std::int32_t value);

    void setEquipmentInfo(const Records<SEquipmentInfoToClient>& list);
    void addEquipmentInfo(std::shared_ptr<SEquipmentInfoToClient> piece);
    bool delEquipmentInfo(std::int32_t pos);
    bool updateEquipmentInfo(std::int32_t pos, int fieldId, std::int32_t value);

    void setTreasureInfo(const Records<STreasureInfoToClient>& list);
    void addTreasureInfo(std::shared_ptr<STreasureInfoToClient> treasure);
    bool delTreasureInfo(std::int32_t pos);
    bool updateTreasureInfo(std::int32_t pos, int fieldId, std::int32_t value);

    void setItemInfo(const Records<SItemInfoToClient>& list);
    void addItemInfo(std::shared_ptr<SItemInfoToClient> stack);
    bool delItemInfo(std::int32_t pos);
    bool updateItemInfo(std::int32_t pos, int fieldId, std::int32_t value);

    // Fragments are keyed by their fragment id.
    void setBebrisInfo(const Records<SBebrisInfoToClient>& list);
    void addBebrisInfo(std::shared_ptr<SBebrisInfoToClient> stack);
    bool delBebrisInfo(std::int32_t bebrisID);
    bool updateBebrisInfo(std::int32_t bebrisID, int fieldId, std::int32_t value);

    // Exploration events are keyed by their own place number dwPos.
    void setDescovery(const Records<SDescoveryInfoToClient>& list);
    void addDescovery(std::shared_ptr<SDescoveryInfoToClient> event);
    bool delDescovery(std::int32_t pos);
    // The first event with the record's dwPos takes every field of it.
    bool updateDescovery(const SDescoveryInfoToClient& record);

    // ---- Battle progress ----
    void setPVEAward(const std::vector<std::int32_t>& sections);
    void addPVEAward(std::int32_t section);
    // An empty list empties the counts; any other is appended.
    void setMapcountInfo(const Records<SPVEHitCountInfo>& list);
    void addMapcountInfo(std::int32_t mapID);
    void setMapstarInfo(const Records<SMapStarInGameInfo>& list);
    // The first entry of the map takes the record's stars; without one the record itself is
    // appended.
    void updateMapstarInfo(const std::shared_ptr<SMapStarInGameInfo>& record);
    void setKlotskiInfo(std::shared_ptr<SKlotskiInfoToClient> record);
    bool updateKlotskiInfo(int fieldId, std::int32_t value);
    // Every entry of the same hundred of section ids takes the record's fields.
    bool updateStorehouse(const SStorehousePVEToClient& record);
    std::shared_ptr<SMapStarInGameInfo> pushMapStarInfo(std::int32_t mapID, std::int32_t stars);

    // ---- Social and commerce ----
    void getMailInfo(std::shared_ptr<SMailInfoToClient> mail);
    bool delMailInfo(std::int32_t key);
    // An empty name is the player's own.
    void addChatInfo(const std::string& text, std::int32_t kind, const std::string& name = "");
    void pushGdtChatInfo(const std::string& text, bool isFirst = false);
    void getExchangeInfo(const Records<SExchangeInfoToClient>& list);
    void addExchangeInfo(std::shared_ptr<SExchangeInfoToClient> record);
    bool updateExchangeInfo(std::int32_t exchangeID, int fieldId, std::int32_t value);
    void setMallBuy(const Records<SMallBuyCountInfoToClient>& list);
    void addMallBuy(std::shared_ptr<SMallBuyCountInfoToClient> record);
    // Every entry of the mall id, not only the first.
    bool changeMallBuy(std::int32_t mallID, std::int32_t count);

    // The hero ids of the line-up, in list order (not slot order).
    std::vector<std::int32_t>& getActiveHeroID(std::vector<std::int32_t>& list) const;
    std::vector<std::int32_t> getActiveHeroID() const;

    // The return to login: empties the player's lists (in place) and the voyage and
    // exchange state; the account members, the player records, the login flags and the
    // run's own members stay.
    void reset();

    // ---- Queries ----
    // The list builders empty the given list, fill and order it and return it; without a
    // list they return a new one. The views are new on every call, the records in them are
    // the store's own.
    HeroViews& getAllHero(HeroViews& list) const;
    HeroViews getAllHero() const;
    HeroViews& getNotActiveHero(HeroViews& list) const;
    HeroViews getNotActiveHero() const;
    HeroViews& getActiveHero(HeroViews& list) const;
    HeroViews getActiveHero() const;
    std::int32_t getActiveHerolength() const;
    std::shared_ptr<HeroFightInfo> getHeroFromPos(std::int32_t pos) const;
    HeroViews& getHeroFromId(std::int32_t heroID, HeroViews& list) const;
    HeroViews getHeroFromId(std::int32_t heroID) const;
    // The line-up hero wearing a piece or treasure in that slot, or null.
    std::shared_ptr<HeroFightInfo> getHeroNameFromEquip(std::int32_t pos) const;
    std::int32_t getAllFight() const;
    std::int32_t getHeroNum() const;
    bool ifHeroFull(std::int32_t extra = 0) const;

    EquipmentViews& getAllEquip(EquipmentViews& list) const;
    EquipmentViews getAllEquip() const;
    EquipmentViews& getNotActiveEquip(EquipmentViews& list) const;
    EquipmentViews getNotActiveEquip() const;
    EquipmentViews& getEquipFromPart(EquipmentViews& list, std::int32_t part) const;
    EquipmentViews getEquipFromPart(std::int32_t part) const;
    EquipmentViews& getNotActiveEquipFromPart(EquipmentViews& list, std::int32_t part) const;
    EquipmentViews getNotActiveEquipFromPart(std::int32_t part) const;
    EquipmentViews& getEquipFromId(std::int32_t equipmentID, EquipmentViews& list) const;
    EquipmentViews getEquipFromId(std::int32_t equipmentID) const;
    std::shared_ptr<EquipmentFightInfo> getEquipmentInfoByPos(std::int32_t pos) const;
    std::int32_t getEquipmentNum() const;
    bool ifEquipmentFull() const;

    TreasureViews& getAllTreasure(TreasureViews& list) const;
    TreasureViews getAllTreasure() const;
    TreasureViews& getNotActiveTreasure(TreasureViews& list) const;
    TreasureViews getNotActiveTreasure() const;
    std::shared_ptr<TreasureFightInfo> getTreasureFromPos(std::int32_t pos) const;
    std::vector<std::int32_t>& getTreasuresFromHeropos(std::int32_t heroPos, std::vector<std::int32_t>& list) const;
    std::vector<std::int32_t> getTreasuresFromHeropos(std::int32_t heroPos) const;
    std::int32_t getTreasureNum() const;
    bool ifTreasureFull() const;

    // 90001 coins, 90002 diamonds, 90003 prestige from the player records (0 before they
    // arrived); any other id the count of its first stack.
    std::int32_t findItemCount(std::int32_t itemID) const;
    std::int32_t findItemIDFromPos(std::int32_t pos) const;
    bool ifItemFull() const;
    std::int32_t getItemNum() const;
    // The store's own fragment records whose id begins with the two-character prefix.
    Records<SBebrisInfoToClient>& getBebrisInfo(std::string_view prefix, Records<SBebrisInfoToClient>& list) const;
    Records<SBebrisInfoToClient> getBebrisInfo(std::string_view prefix) const;
    std::int32_t getBebrisCount(std::int32_t bebrisID) const;
    // Universal fragments are bag items.
    std::int32_t getWNBebrisCount(std::int32_t itemID) const;
    // 60990 + quality for a Hero row, 61990 + quality for an Equipment row, item 0 for any
    // other row; 0 below quality 3.
    template <class Row>
    std::int32_t getWNBebrisCountFromItem(const Row&, std::int32_t quality) const {
        if (quality < 3) return 0;
        if constexpr (std::is_same_v<Row, Hero>)
            return getWNBebrisCount(60990 + quality);
        else if constexpr (std::is_same_v<Row, Equipment>)
            return getWNBebrisCount(61990 + quality);
        else
            return getWNBebrisCount(0);
    }

    std::int32_t getMapcountInfo(std::int32_t mapID) const;
    // A map without a star entry counts as won with three stars when it lies before the
    // check map (the player's furthest), else as 0.
    std::int32_t getMapstarInfo(std::int32_t mapID, std::int32_t checkMapID) const;
    std::shared_ptr<SMapStarInGameInfo> findMapStarInfo(std::int32_t mapID) const;
    std::shared_ptr<SMallBuyCountInfoToClient> getMallBuyInfo(std::int32_t mallID) const;
    std::shared_ptr<SExchangeInfoToClient> getSExchangeInfoToClient(std::int32_t exchangeID) const;

    // The check every battle entry makes: 118 or more equipment records (worn ones too) or
    // item stacks toast "装备", "杂物" (both when both) and the common text, and answer true.
    bool ifBagFull() const;

private:
    std::shared_ptr<HeroFightInfo> heroView(const std::shared_ptr<SHeroInfoToClient>& record) const;

    Links links_;
    std::deque<std::string> gdtChatInfo_;
    std::int32_t netMessageCount_ = 0;
};

}  // namespace game
