/*
 * Holds one player's whole state on the development server: it is turned into the packets a client
 * receives at login, and into JSON and back. The JSON side walks the records' field declarations,
 * so a record's keys are its declared field names, while the player's own keys are spelled out by
 * hand in both directions and have to agree. Reading is lenient: what is missing or of the wrong
 * type keeps its default, and only an overlong list or a non-object player fails the load. Two
 * builders make ready players, a small hand-written one and a large one scaled by a record count.
 */
#include "devserver/LoginSync.h"

#include <limits>
#include <type_traits>

#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"

namespace devserver {

using namespace game;
using nlohmann::json;

namespace {

// Records to and from JSON through their field declarations, so every record kind of the
// sync is written once here.
template <class T>
struct IsVector : std::false_type {};
// Matches vectors with the default allocator; a vector with another allocator would fall through
// to the record branch.
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// Declared ahead because records and values call each other. For a plain integer member,
// argument-dependent lookup could not find a later declaration.
template <class V>
json toJsonValue(const V& v);

template <class R>
json recordToJson(const R& r) {
    // Starts as an object, so a record without fields is written as {} and not as null.
    json o = json::object();
    // The declared name is the JSON key. After a field is renamed, older JSON no longer matches
    // and the field loads with its default.
    wire::forEachField<R>([&](const auto& fd) { o[fd.name] = toJsonValue(r.*(fd.member)); });
    return o;
}

// The branches are chosen at compile time, and whatever is not a 32-bit integer, a string or a
// vector is taken as a record. A new scalar type therefore needs its own branch here and in
// Reader::value.
template <class V>
json toJsonValue(const V& v) {
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::string>)
        return v;
    else if constexpr (IsVector<V>::value) {
        // An empty list must become [] and not null, since the reader skips anything that is not
        // an array.
        json a = json::array();
        for (const auto& e : v) a.push_back(toJsonValue(e));
        return a;
    } else
        return recordToJson(v);
}

// Fills values that already hold their defaults, and touches them only when the JSON fits the
// type.
struct Reader {
    // Empty means no failure. Reading goes on after an error and a later one replaces it, so the
    // caller checks once at the end.
    std::string error;

    template <class V>
    void value(const json& j, V& v) {
        if constexpr (std::is_same_v<V, std::int32_t>) {
            // Floats, booleans and numeric strings are not integers here: 3.0 leaves the default.
            if (j.is_number_integer()) {
                const auto n = j.get<std::int64_t>();
                // Checked in 64 bits before narrowing: 3000000000 is ignored and does not turn
                // into a negative number.
                if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                    v = static_cast<std::int32_t>(n);
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (j.is_string()) v = j.get<std::string>();
        } else if constexpr (IsVector<V>::value) {
            if (!j.is_array()) return;
            // The limit is checked before the resize, so an overlong list allocates nothing. A
            // list of exactly kMaxList entries passes.
            if (j.size() > LoginSync::kMaxList) {
                error = "a list of " + std::to_string(j.size()) + " entries is too long";
                return;
            }
            v.resize(j.size());
            // An entry of the wrong type keeps its place with a default value: [5, "x", 7] read
            // into an empty integer list gives 5, 0, 7.
            for (std::size_t i = 0; i < j.size(); ++i) value(j[i], v[i]);
        } else {
            if (!j.is_object()) return;
            // Goes by the declared fields, not by the JSON's keys, so unknown keys are ignored.
            wire::forEachField<V>([&](const auto& fd) {
                if (auto it = j.find(fd.name); it != j.end()) value(*it, v.*(fd.member));
            });
        }
    }
    template <class V>
    void field(const json& j, const char* name, V& v) {
        if (auto it = j.find(name); it != j.end()) value(*it, v);
    }
};

}  // namespace

// The order is fixed: the avatar first, the finished message last, and anything new belongs before
// that last one. There are 14 packets at least, plus one for each mail and one for offline
// rewards; sample() has one mail and some drops, so it gives 16.
std::vector<GNetPacketPtr> LoginSync::messages() const {
    std::vector<GNetPacketPtr> out;
    out.push_back(GatewayClienAndGameData_Game2ClienSendAvatarInfo::SNew(account, std::string("2026-01-01 00:00:00"),
                                                                          accountText, nowTime, avatar));
    out.push_back(GatewayClienAndGameData_Game2ClienSendAccountInfo::SNew(account, accountInfo));
    out.push_back(GatewayClientAndGameHero_Game2ClientHeroInfo::SNew(account, heroes));
    out.push_back(GatewayClientAndGameEquipment_Game2ClientEquipmentInfo::SNew(account, equipment));
    out.push_back(GatewayClientAndGameTreasure_Game2ClientTreasureInfo::SNew(account, treasures));
    out.push_back(GatewayClienAndGameItem_Game2ClienSendItemInfo::SNew(account, items));
    out.push_back(GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo::SNew(account, fragments));
    out.push_back(GatewayClienAndGameDescovery_Game2ClienDescoveryInfo::SNew(account, descoveries));
    out.push_back(GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo::SNew(account, perfectRewards));
    out.push_back(GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo::SNew(account, mapStars));
    out.push_back(GatewayClienAndGameBattle_Game2ClienPVECount::SNew(account, mapCounts));
    out.push_back(GatewayClienAndGameExchange_Game2ClienExchangeInfo::SNew(account, exchanges));
    out.push_back(GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo::SNew(account, mallCounts));
    for (const auto& m : mails) out.push_back(GatewayClienAndGameMail_Game2ClientMailInfo::SNew(account, m));
    // The drops alone decide: with none, the packet is left out even when offlineFights is not
    // zero.
    if (!offlineDrops.empty())
        out.push_back(GatewayClienAndGameBattle_Game2ClientOfflineReward::SNew(account, offlineFights, std::int32_t(0),
                                                                                offlineDrops));
    out.push_back(GatewayClienAndGameData_Game2ClienDataFinished::SNew(account));
    return out;
}

// Each key here needs its twin in fromJson, or the value is lost on reload. The account id is not
// written. The last four, from countsDay to chat, are kept only here and go into no login packet.
json LoginSync::toJson() const {
    return json{{"accountText", accountText},         {"nowTime", nowTime},
                {"avatar", toJsonValue(avatar)},      {"accountInfo", toJsonValue(accountInfo)},
                {"heroes", toJsonValue(heroes)},      {"equipment", toJsonValue(equipment)},
                {"treasures", toJsonValue(treasures)}, {"items", toJsonValue(items)},
                {"fragments", toJsonValue(fragments)}, {"descoveries", toJsonValue(descoveries)},
                {"perfectRewards", toJsonValue(perfectRewards)}, {"mapStars", toJsonValue(mapStars)},
                {"mapCounts", toJsonValue(mapCounts)}, {"exchanges", toJsonValue(exchanges)},
                {"mallCounts", toJsonValue(mallCounts)}, {"mails", toJsonValue(mails)},
                {"offlineFights", offlineFights},     {"offlineDrops", toJsonValue(offlineDrops)},
                {"countsDay", countsDay},             {"usedGiftCodes", toJsonValue(usedGiftCodes)},
                {"descoveryRuns", descoveryRuns},     {"chat", toJsonValue(chat)}};
}

// An empty object is a valid player made of defaults. The account id is not read, so the caller
// has to set it before messages() is used. `error` may be null.
std::optional<LoginSync> LoginSync::fromJson(const json& j, std::string* error) {
    if (!j.is_object()) {
        if (error) *error = "the player is not a JSON object";
        return std::nullopt;
    }
    LoginSync s;
    Reader r;
    r.field(j, "accountText", s.accountText);
    r.field(j, "nowTime", s.nowTime);
    r.field(j, "avatar", s.avatar);
    r.field(j, "accountInfo", s.accountInfo);
    r.field(j, "heroes", s.heroes);
    r.field(j, "equipment", s.equipment);
    r.field(j, "treasures", s.treasures);
    r.field(j, "items", s.items);
    r.field(j, "fragments", s.fragments);
    r.field(j, "descoveries", s.descoveries);
    r.field(j, "perfectRewards", s.perfectRewards);
    r.field(j, "mapStars", s.mapStars);
    r.field(j, "mapCounts", s.mapCounts);
    r.field(j, "exchanges", s.exchanges);
    r.field(j, "mallCounts", s.mallCounts);
    r.field(j, "mails", s.mails);
    r.field(j, "offlineFights", s.offlineFights);
    r.field(j, "offlineDrops", s.offlineDrops);
    r.field(j, "countsDay", s.countsDay);
    r.field(j, "usedGiftCodes", s.usedGiftCodes);
    r.field(j, "descoveryRuns", s.descoveryRuns);
    r.field(j, "chat", s.chat);
    // One overlong list anywhere, nested ones included, rejects the player; the partly filled one
    // is dropped.
    if (!r.error.empty()) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return s;
}

LoginSync LoginSync::sample(const Uint64& accountId, const std::string& name) {
    LoginSync s;
    s.account = accountId;
    // Only the low half of the id goes into the text, so two ids that differ in the high half
    // share it.
    s.accountText = std::to_string(accountId.low);
    s.nowTime = 1767225600;  // 2026-01-01
    s.avatar.szPlayerName = name;
    s.avatar.dwHeadPic = 101;
    s.avatar.dwFirstHeroID = 9001;
    s.avatar.dwPlayerLevel = 12;
    s.avatar.dwExp = 340;
    s.avatar.dwPrestige = 1200;
    s.avatar.dwPower = 48;
    s.avatar.dwMoney = 158000;
    s.avatar.dwSectionID = 1001;
    s.avatar.dwMapID = 10013;
    s.avatar.dwPVPScore = 2400;
    s.avatar.dwDescoverySurplus = 12;
    s.avatar.dwPVP_MIN_Record = 2400;
    s.avatar.dwOfflineSectionID = 1001;
    s.avatar.dwBossSurplus = 3;
    s.avatar.dwIsCosePointOut = 1;
    s.accountInfo.dwGold = 520;
    s.accountInfo.dwVIPLevel = 1;
    using H = SHeroInfoToClient;  // hero id, slot, level, class, exp, num
    // Slots 0 to 2 are in the line-up, which ends at slot 5; 12 and 13 are bag slots. The first
    // hero is already at the player's level, 12, the cap for levelling up.
    s.heroes = {record<H>({9001, 0, 12, 1, 40, 1}), record<H>({9007, 1, 11, 0, 10, 1}), record<H>({9003, 2, 10, 0, 0, 1}),
                record<H>({9004, 12, 5, 0, 0, 1}), record<H>({9010, 13, 1, 0, 0, 1})};
    using E = SEquipmentInfoToClient;  // equipment id, slot, level, class
    // A worn slot is hero slot * 3 + part - 1: slot 1 is the second part on hero 0, slot 3 the
    // first part on hero 1. Slots 36 and 37 lie past the worn range, which ends at 17.
    s.equipment = {record<E>({1001, 0, 5, 0}), record<E>({1002, 1, 4, 0}), record<E>({1004, 3, 3, 0}),
                   record<E>({1005, 36, 1, 0}), record<E>({1003, 37, 0, 0})};
    using T = STreasureInfoToClient;  // treasure id, slot, class, exp
    s.treasures = {record<T>({2001, 2, 1, 30}), record<T>({3001, 36, 0, 0})};
    using I = SItemInfoToClient;  // item id, slot, count
    s.items = {record<I>({60001, 1, 5}), record<I>({60993, 2, 2}), record<I>({50001, 3, 1})};
    using B = SBebrisInfoToClient;  // fragment id, count
    s.fragments = {record<B>({40012, 12}), record<B>({41001, 3})};
    s.perfectRewards = {1001};
    using S = SMapStarInGameInfo;
    s.mapStars = {record<S>({10011, 3}), record<S>({10012, 2})};
    using C = SPVEHitCountInfo;
    s.mapCounts = {record<C>({10012, 1})};
    using X = SExchangeInfoToClient;
    s.exchanges = {record<X>({1, 1, 0, 0})};
    using M = SMallBuyCountInfoToClient;
    s.mallCounts = {record<M>({1001, 1})};
    SMailInfoToClient mail;
    mail.dwKey = 1;
    mail.szSendName = "系统";
    // One hour before the player's current time, so the mail is not from the future.
    mail.dwCreateTime = s.nowTime - 3600;
    mail.szTextFile = "欢迎来到开发服。";
    s.mails = {mail};
    s.offlineFights = 6;
    // Not empty, so messages() includes the offline reward packet.
    s.offlineDrops = {record<SBattleDropItemToClient>({90001, 1200}), record<SBattleDropItemToClient>({90005, 300})};
    return s;
}

// Starts from sample() and replaces only the lists cleared below; mails, exchanges, mall counts
// and offline drops stay small.
LoginSync LoginSync::large(const Uint64& accountId, int records) {
    LoginSync s = sample(accountId, "bench");
    s.heroes.clear();
    s.equipment.clear();
    s.treasures.clear();
    s.items.clear();
    s.fragments.clear();
    s.mapStars.clear();
    s.mapCounts.clear();
    // The shares of a long-played account: mostly equipment, items and map progress.
    const int n = records;
    // The seven shares add up to 100 percent, but each is rounded down: 1000 records give exactly
    // 1000, 15 give 13, and fewer than 5 give none. Hero ids repeat after 12, while the slot is
    // the index and stays unique, as lookups by slot need.
    for (int i = 0; i < n * 10 / 100; ++i) s.heroes.push_back(record<SHeroInfoToClient>({9001 + i % 12, i, 20, 2, 5, 1}));
    for (int i = 0; i < n * 20 / 100; ++i) s.equipment.push_back(record<SEquipmentInfoToClient>({1001 + i % 9, i, 10, 1}));
    for (int i = 0; i < n * 10 / 100; ++i) s.treasures.push_back(record<STreasureInfoToClient>({2001 + i % 2, i, 1, 10}));
    for (int i = 0; i < n * 20 / 100; ++i) s.items.push_back(record<SItemInfoToClient>({60001 + i % 8, i, 3}));
    // Fragments have no slot, so the id itself grows with the index to keep the records distinct;
    // the map records below do the same.
    for (int i = 0; i < n * 10 / 100; ++i) s.fragments.push_back(record<SBebrisInfoToClient>({40001 + i, 4}));
    for (int i = 0; i < n * 20 / 100; ++i) s.mapStars.push_back(record<SMapStarInGameInfo>({10001 + i, 3}));
    for (int i = 0; i < n * 10 / 100; ++i) s.mapCounts.push_back(record<SPVEHitCountInfo>({10001 + i, 2}));
    return s;
}

}  // namespace devserver
