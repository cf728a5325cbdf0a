// Battle-mode families 28, 29, 34, 36, 39, 41 and 44 and their records.
// Golden bytes are written by hand from the wire format, never produced by our encoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "game/network/api/FieldValue.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "support/Hex.h"
#include "support/MessageRoundTrip.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"

using namespace game;

namespace {

// A 37-byte name field holding an ASCII text.
std::vector<std::uint8_t> name37(const std::string& s) {
    // The rest of the 37 bytes is filled with zeros. A text longer than 37 would be cut by the
    // resize instead of failing, so the names used here stay short.
    std::vector<std::uint8_t> out(s.begin(), s.end());
    out.resize(37, 0);
    return out;
}

using testsupport::decode;
using testsupport::roundTripFamily;
// Gives the encoded body, which in these messages begins with the account id. Pass ok to learn
// whether the writing succeeded; leave it out where the bytes are compared anyway.
inline std::vector<std::uint8_t> body(const GNetPacket& m, bool* ok = nullptr) { return testsupport::bodyOf(m, ok); }

// The halves differ and the high one has four different bytes, so a swap of halves or of byte
// order shows in the golden bytes. The high half goes first, each half with its low byte first: 04
// 03 02 01 05 00 00 00.
const Uint64 kMe(0x01020304, 5);
const Uint64 kOther(0, 9);

// Two records of two 4-byte integers. A message that carries them gains 16 bytes over its size
// with an empty list, which is the second summand in those rows of the table.
std::vector<SBattleDropItemToClient> drops() {
    std::vector<SBattleDropItemToClient> v(2);
    v[0].dwItemID = 90001;
    v[0].dwItemCnt = 100;
    v[1].dwItemID = 61001;
    v[1].dwItemCnt = 2;
    return v;
}

// Six integers and the list count make 28 bytes with no enemies; {10, 20} brings the record to 36.
// The HP list is taken by value and moved in, so callers can pass a braced list.
SDescoveryInfoToClient discovery(int pos, std::vector<std::int32_t> hp) {
    SDescoveryInfoToClient d;
    d.dwDescoveryID = 7;
    d.dwPos = pos;
    d.dwSectionID = 3001;
    d.dwCheckpointsID = 30011;
    d.dwCreateTime = 1700000000;
    d.listNPCHP = std::move(hp);
    d.dwWhenCreateLevel = 33;
    return d;
}

// Laid out like a discovery in size: six integers and a count, 28 bytes, then 4 for each enemy.
// llCreateTime is one of the 4-byte integers.
SStorehousePVEToClient storehouse(int section, std::vector<std::int32_t> hp) {
    SStorehousePVEToClient s;
    s.dwIsOpen = 2;
    s.dwSectionID = section;
    s.dwhard = 0;
    s.dwCheckpointsID = 50011;
    s.llCreateTime = 1700000000;
    s.listNPCHP = std::move(hp);
    s.dwWhenCreateLevel = 40;
    return s;
}

// 61 bytes whatever the name: 8 for the account, 37 for the name and 16 for the four integers.
SGrabPlayerInfoToClient grab(const std::string& name) {
    SGrabPlayerInfoToClient g;
    g.llAccountID = kOther;
    g.szPlayerName = name;
    g.dwFirstHeroID = 10001;
    g.dwPlayerLevel = 30;
    g.dwBebrisID = 62001;
    g.dwMight = 12000;
    return g;
}

// 81 bytes: 8 for the account, 37 for the name, 16 for the two times and 20 for the five integers.
// The rank argument goes into dwPVPScore.
SOfflinePlayerInfoPvpToClient arenaPlayer(int rank) {
    SOfflinePlayerInfoPvpToClient p;
    p.llAccountID = kOther;
    p.szPlayerName = "rival";
    p.dwLevel = 31;
    p.llLevelupTime = Uint64(0, 100);
    p.dwPVPScore = rank;
    p.llPVPScoreTime = Uint64(0, 200);
    p.dwFirstHeroID = 10002;
    p.dwMight = 9000;
    p.dwVIPLevel = 2;
    return p;
}

// Eight integers, 32 bytes, with eight different values, so two fields read in the wrong order
// change the log text. The voyage push test relies on dwLevel being 3 as its starting point.
SKlotskiInfoToClient klotski() {
    SKlotskiInfoToClient k;
    k.dwDoing = 1;
    k.dwSurplus = 2;
    k.dwLevel = 3;
    k.dwAddAttack = 25;
    k.dwAddHP = 10;
    k.dwMorale = 6;
    k.dwHaveCardReward = 7;
    k.dwPreLevel = 8;
    return k;
}

// Each record is 5 bytes on the wire, a 4-byte map id and a 1-byte star count. Both values differ
// between the records, so a swapped or shifted record shows.
std::vector<SMapStarInGameInfo> stars() {
    std::vector<SMapStarInGameInfo> v(2);
    v[0].dwMapID = 10011;
    v[0].byStar = 3;
    v[1].dwMapID = 10012;
    v[1].byStar = 1;
    return v;
}

std::vector<SPVEHitCountInfo> hitCounts() {
    std::vector<SPVEHitCountInfo> v(2);
    v[0].dwMapID = 10011;
    v[0].dwCount = 2;
    v[1].dwMapID = 10015;
    v[1].dwCount = 5;
    return v;
}

// Names of 5 and 6 letters both take the full 37 bytes, and the hurt adds 4, hence the 41 per
// record in the table.
std::vector<SBossRankInfo> ranking() {
    std::vector<SBossRankInfo> v(2);
    v[0].szName = "first";
    v[0].dwHurt = 9000;
    v[1].szName = "second";
    v[1].dwHurt = 4000;
    return v;
}

// The two name lists have different lengths, 3 and 1, so mixing them up would show. With empty
// lists the record takes 61 bytes: three integers, one 37-byte name and three list counts.
SBosswarPriorPeriodToClient report() {
    SBosswarPriorPeriodToClient r;
    r.dwBossDLevel = 12;
    r.dwBossDTime = 3600;
    r.szBossKilllerName = "killer";
    r.szBossHurtName = {"a", "b", "c"};
    r.szBossLuckName = {"lucky"};
    r.dwBossKilllerHP = 5000;
    r.dwBossHurtHP = {900, 800, 700};
    return r;
}

// The second record leaves out the account and the name, yet both records take 65 bytes, since an
// empty name still fills its 37.
std::vector<SGrabReportInfoToClient> grabReports() {
    std::vector<SGrabReportInfoToClient> v(2);
    v[0].llAccountID = kOther;
    v[0].szPlayerName = "robber";
    v[0].dwBebrisID = 62001;
    v[1].dwGrabResult = 1;
    return v;
}

// One message with its expected identity and body size. The class name and key are written out by
// hand and not taken from the message, so a renamed class or a changed packet number is caught.
// bodyBytes includes the 8 bytes of the account id.
struct Golden {
    std::shared_ptr<GNetPacket> msg;
    const char* className;
    const char* key;
    int family;
    int packet;
    std::size_t bodyBytes;
};

// Every message of the seven families with hand-picked values; sizes as the families'
// tables give them (u64 8, i32 4, i8 1, strN N, a list 4 plus its elements).
std::vector<Golden> goldenTable() {
    using B = std::vector<std::int32_t>;
    // Used by packet 36_4, whose size in the table is 8 + 28 + 20 + 20. Each list there is a count
    // of 4 and one record, so a hero takes 24 bytes, and a piece of equipment or a treasure takes
    // 16 even with its default values.
    SHeroInfoToClient hero;
    hero.dwHeroID = 10001;
    SEquipmentInfoToClient equipment;
    STreasureInfoToClient treasure;
    // Five bytes on the wire, which with the account id makes the 13 of packet 29_3.
    SMapStarInGameInfo star;
    star.dwMapID = 10011;
    star.byStar = 2;
    return {
        // Family 28.
        {GatewayClienAndGameBattle_Clien2GameBattlePveAward::SNew(kMe, 10011, 3, 101, 250),
         "GatewayClienAndGameBattle_Clien2GameBattlePveAward", "Gateway_ClienAndGameBattle_28_1", 28, 1, 24},
        {GatewayClienAndGameBattle_Game2ClienBattleResult::SNew(kMe, 0, drops()),
         "GatewayClienAndGameBattle_Game2ClienBattleResult", "Gateway_ClienAndGameBattle_28_2", 28, 2, 16 + 16},
        {GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo::SNew(kMe),
         "GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo", "Gateway_ClienAndGameBattle_28_3", 28, 3, 8},
        {GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo::SNew(kMe, B{101, 102}),
         "GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo", "Gateway_ClienAndGameBattle_28_4", 28, 4, 12 + 8},
        {GatewayClienAndGameBattle_Game2ClienCreatePerfectReward::SNew(kMe, 103),
         "GatewayClienAndGameBattle_Game2ClienCreatePerfectReward", "Gateway_ClienAndGameBattle_28_5", 28, 5, 12},
        {GatewayClienAndGameBattle_Clien2GameBattlePerfectReward::SNew(kMe, 103),
         "GatewayClienAndGameBattle_Clien2GameBattlePerfectReward", "Gateway_ClienAndGameBattle_28_6", 28, 6, 12},
        {GatewayClienAndGameBattle_Game2ClienBattlePerfectReward::SNew(kMe, 0),
         "GatewayClienAndGameBattle_Game2ClienBattlePerfectReward", "Gateway_ClienAndGameBattle_28_7", 28, 7, 12},
        {GatewayClienAndGameBattle_Clien2GameBossInfo::SNew(kMe, 8001), "GatewayClienAndGameBattle_Clien2GameBossInfo",
         "Gateway_ClienAndGameBattle_28_8", 28, 8, 12},
        {GatewayClienAndGameBattle_Game2ClienBossInfo::SNew(kMe, 8001, 10, 500, 1000, 0, 0, 1700000000, 30, 77, 3),
         "GatewayClienAndGameBattle_Game2ClienBossInfo", "Gateway_ClienAndGameBattle_28_9", 28, 9, 48},
        {GatewayClienAndGameBattle_Clien2GameEnhanceMorale::SNew(kMe, 10),
         "GatewayClienAndGameBattle_Clien2GameEnhanceMorale", "Gateway_ClienAndGameBattle_28_10", 28, 10, 12},
        {GatewayClienAndGameBattle_Game2ClienEnhanceMorale::SNew(kMe, 507),
         "GatewayClienAndGameBattle_Game2ClienEnhanceMorale", "Gateway_ClienAndGameBattle_28_11", 28, 11, 12},
        {GatewayClienAndGameBattle_Clien2GameAutomatic::SNew(kMe), "GatewayClienAndGameBattle_Clien2GameAutomatic",
         "Gateway_ClienAndGameBattle_28_12", 28, 12, 8},
        {GatewayClienAndGameBattle_Game2ClienAutomatic::SNew(kMe, 0), "GatewayClienAndGameBattle_Game2ClienAutomatic",
         "Gateway_ClienAndGameBattle_28_13", 28, 13, 12},
        {GatewayClienAndGameBattle_Clien2GamePriorPeriod::SNew(kMe, 8002),
         "GatewayClienAndGameBattle_Clien2GamePriorPeriod", "Gateway_ClienAndGameBattle_28_14", 28, 14, 12},
        // The report: 61 bytes with empty lists, plus 3 + 1 names of 37 and 3 values of 4.
        {GatewayClienAndGameBattle_Game2ClienPriorPeriod::SNew(kMe, report()),
         "GatewayClienAndGameBattle_Game2ClienPriorPeriod", "Gateway_ClienAndGameBattle_28_15", 28, 15,
         8 + 61 + 4 * 37 + 12},
        {GatewayClienAndGameBattle_Clien2GameEnterBosswar::SNew(kMe), "GatewayClienAndGameBattle_Clien2GameEnterBosswar",
         "Gateway_ClienAndGameBattle_28_16", 28, 16, 8},
        {GatewayClienAndGameBattle_Game2ClienEnterBosswar::SNew(kMe, 0, 12, 4000),
         "GatewayClienAndGameBattle_Game2ClienEnterBosswar", "Gateway_ClienAndGameBattle_28_17", 28, 17, 20},
        {GatewayClienAndGameBattle_Clien2GameCutBossHP::SNew(kMe, 0), "GatewayClienAndGameBattle_Clien2GameCutBossHP",
         "Gateway_ClienAndGameBattle_28_18", 28, 18, 12},
        {GatewayClienAndGameBattle_GameNotifyClienBossOver::SNew(kMe),
         "GatewayClienAndGameBattle_GameNotifyClienBossOver", "Gateway_ClienAndGameBattle_28_19", 28, 19, 8},
        {GatewayClienAndGameBattle_Clien2GameClearBossHitCD::SNew(kMe),
         "GatewayClienAndGameBattle_Clien2GameClearBossHitCD", "Gateway_ClienAndGameBattle_28_20", 28, 20, 8},
        {GatewayClienAndGameBattle_Game2ClienClearBossHitCD::SNew(kMe, 0),
         "GatewayClienAndGameBattle_Game2ClienClearBossHitCD", "Gateway_ClienAndGameBattle_28_21", 28, 21, 12},
        {GatewayClienAndGameBattle_Clien2GameHurtRankList::SNew(kMe),
         "GatewayClienAndGameBattle_Clien2GameHurtRankList", "Gateway_ClienAndGameBattle_28_22", 28, 22, 8},
        {GatewayClienAndGameBattle_Game2ClienHurtRankList::SNew(kMe, 0, ranking()),
         "GatewayClienAndGameBattle_Game2ClienHurtRankList", "Gateway_ClienAndGameBattle_28_23", 28, 23, 16 + 2 * 41},
        {GatewayClienAndGameBattle_Game2ClienUpdateBossInfo::SNew(kMe, 1, 2),
         "GatewayClienAndGameBattle_Game2ClienUpdateBossInfo", "Gateway_ClienAndGameBattle_28_24", 28, 24, 16},
        {GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss::SNew(kMe, kOther, "hitter", 100, 8001, 5000, 300, 4),
         "GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss", "Gateway_ClienAndGameBattle_28_25", 28, 25, 73},
        {GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain::SNew(kMe, 8001, 1),
         "GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain", "Gateway_ClienAndGameBattle_28_26", 28, 26, 16},
        {GatewayClienAndGameBattle_Clien2GameCheckBebris::SNew(kMe, 20001),
         "GatewayClienAndGameBattle_Clien2GameCheckBebris", "Gateway_ClienAndGameBattle_28_27", 28, 27, 12},
        {GatewayClienAndGameBattle_Game2ClienCheckBebris::SNew(
             kMe, 0, std::vector<SGrabPlayerInfoToClient>{grab("one"), grab("two")}),
         "GatewayClienAndGameBattle_Game2ClienCheckBebris", "Gateway_ClienAndGameBattle_28_28", 28, 28, 16 + 2 * 61},
        {GatewayClienAndGameBattle_Clien2GameGrabBebris::SNew(kMe, kOther, 62001, 1, 0, 250),
         "GatewayClienAndGameBattle_Clien2GameGrabBebris", "Gateway_ClienAndGameBattle_28_29", 28, 29, 32},
        {GatewayClienAndGameBattle_Game2ClienGrabBebris::SNew(kMe, 0, drops()),
         "GatewayClienAndGameBattle_Game2ClienGrabBebris", "Gateway_ClienAndGameBattle_28_30", 28, 30, 16 + 16},
        {GatewayClienAndGameBattle_Clien2GameGrabAddCount::SNew(kMe), "GatewayClienAndGameBattle_Clien2GameGrabAddCount",
         "Gateway_ClienAndGameBattle_28_31", 28, 31, 8},
        {GatewayClienAndGameBattle_Game2ClienGrabAddCount::SNew(kMe, 0),
         "GatewayClienAndGameBattle_Game2ClienGrabAddCount", "Gateway_ClienAndGameBattle_28_32", 28, 32, 12},
        {GatewayClienAndGameBattle_Clien2GameGrabReport::SNew(kMe), "GatewayClienAndGameBattle_Clien2GameGrabReport",
         "Gateway_ClienAndGameBattle_28_33", 28, 33, 8},
        {GatewayClienAndGameBattle_Game2ClienGrabReport::SNew(kMe, grabReports()),
         "GatewayClienAndGameBattle_Game2ClienGrabReport", "Gateway_ClienAndGameBattle_28_34", 28, 34, 12 + 2 * 65},
        {GatewayClienAndGameBattle_Clien2GamePVECount::SNew(kMe), "GatewayClienAndGameBattle_Clien2GamePVECount",
         "Gateway_ClienAndGameBattle_28_35", 28, 35, 8},
        {GatewayClienAndGameBattle_Game2ClienPVECount::SNew(kMe, hitCounts()),
         "GatewayClienAndGameBattle_Game2ClienPVECount", "Gateway_ClienAndGameBattle_28_36", 28, 36, 12 + 2 * 8},
        {GatewayClienAndGameBattle_Client2GameCheckMight::SNew(kMe, 16, 12345),
         "GatewayClienAndGameBattle_Client2GameCheckMight", "Gateway_ClienAndGameBattle_28_37", 28, 37, 16},
        {GatewayClienAndGameBattle_Game2ClientCheckMight::SNew(kMe, 0), "GatewayClienAndGameBattle_Game2ClientCheckMight",
         "Gateway_ClienAndGameBattle_28_38", 28, 38, 12},
        {GatewayClienAndGameBattle_Game2ClientOfflineReward::SNew(kMe, 40, 2, drops()),
         "GatewayClienAndGameBattle_Game2ClientOfflineReward", "Gateway_ClienAndGameBattle_28_39", 28, 39, 20 + 16},
        {GatewayClienAndGameBattle_Client2GameFastRun::SNew(kMe, 7200), "GatewayClienAndGameBattle_Client2GameFastRun",
         "Gateway_ClienAndGameBattle_28_40", 28, 40, 12},
        {GatewayClienAndGameBattle_Game2ClientFast_Run_Reward::SNew(kMe, 0, 40, 2, drops()),
         "GatewayClienAndGameBattle_Game2ClientFast_Run_Reward", "Gateway_ClienAndGameBattle_28_41", 28, 41, 24 + 16},
        {GatewayClienAndGameBattle_Client2GameSelectSectionID::SNew(kMe, 102),
         "GatewayClienAndGameBattle_Client2GameSelectSectionID", "Gateway_ClienAndGameBattle_28_42", 28, 42, 12},
        {GatewayClienAndGameBattle_Game2ClientSelectSectionID::SNew(kMe, 0),
         "GatewayClienAndGameBattle_Game2ClientSelectSectionID", "Gateway_ClienAndGameBattle_28_43", 28, 43, 12},
        {GatewayClienAndGameBattle_Client2GameBuyBossCount::SNew(kMe, 1),
         "GatewayClienAndGameBattle_Client2GameBuyBossCount", "Gateway_ClienAndGameBattle_28_44", 28, 44, 12},
        {GatewayClienAndGameBattle_Game2ClientBuyBossCount::SNew(kMe, 0),
         "GatewayClienAndGameBattle_Game2ClientBuyBossCount", "Gateway_ClienAndGameBattle_28_45", 28, 45, 12},
        {GatewayClienAndGameBattle_Game2ClientBeginFight::SNew(kMe, 0, 101),
         "GatewayClienAndGameBattle_Game2ClientBeginFight", "Gateway_ClienAndGameBattle_28_46", 28, 46, 16},
        {GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD::SNew(kMe, 30, 0),
         "GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD", "Gateway_ClienAndGameBattle_28_47", 28,
         47, 16},
        // Family 29.
        {GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo::SNew(kMe),
         "GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo", "Gateway_ClienAndGameMapstar_29_1", 29, 1, 8},
        {GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo::SNew(kMe, stars()),
         "GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo", "Gateway_ClienAndGameMapstar_29_2", 29, 2, 12 + 2 * 5},
        {GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo::SNew(kMe, star),
         "GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo", "Gateway_ClienAndGameMapstar_29_3", 29, 3, 13},
        // Family 34: a discovery is 28 bytes plus 4 per enemy HP.
        {GatewayClienAndGameDescovery_Clien2GameDescoveryInfo::SNew(kMe),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryInfo", "Gateway_ClienAndGameDescovery_34_1", 34, 1, 8},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryInfo::SNew(
             kMe, std::vector<SDescoveryInfoToClient>{discovery(1, {10, 20}), discovery(2, {})}),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryInfo", "Gateway_ClienAndGameDescovery_34_2", 34, 2,
         12 + 36 + 28},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryRun::SNew(kMe),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryRun", "Gateway_ClienAndGameDescovery_34_3", 34, 3, 8},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryRun::SNew(kMe, 0, 100, 50, 0, 3),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryRun", "Gateway_ClienAndGameDescovery_34_4", 34, 4, 28},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount::SNew(kMe),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount", "Gateway_ClienAndGameDescovery_34_5", 34, 5, 8},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount::SNew(kMe, 0),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount", "Gateway_ClienAndGameDescovery_34_6", 34, 6, 12},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryCreate::SNew(kMe, discovery(3, {10, 20})),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryCreate", "Gateway_ClienAndGameDescovery_34_7", 34, 7, 8 + 36},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate::SNew(kMe, discovery(3, {10})),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate", "Gateway_ClienAndGameDescovery_34_8", 34, 8, 8 + 32},
        {GatewayClienAndGameDescovery_Game2ClienDescoveryDelete::SNew(kMe, 3),
         "GatewayClienAndGameDescovery_Game2ClienDescoveryDelete", "Gateway_ClienAndGameDescovery_34_9", 34, 9, 12},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE::SNew(kMe, discovery(3, {})),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE", "Gateway_ClienAndGameDescovery_34_10", 34,
         10, 8 + 28},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE::SNew(kMe, 3),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE", "Gateway_ClienAndGameDescovery_34_11", 34,
         11, 12},
        {GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE::SNew(kMe, 0),
         "GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE", "Gateway_ClienAndGameDescovery_34_12", 34,
         12, 12},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE::SNew(kMe, 3),
         "GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE", "Gateway_ClienAndGameDescovery_34_13", 34,
         13, 12},
        {GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE::SNew(kMe, 0),
         "GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE", "Gateway_ClienAndGameDescovery_34_14",
         34, 14, 12},
        // Family 36.
        {GatewayClienAndGamePVP_Clien2GamePVPList::SNew(kMe, 1), "GatewayClienAndGamePVP_Clien2GamePVPList",
         "Gateway_ClienAndGamePVP_36_1", 36, 1, 12},
        {GatewayClienAndGamePVP_Game2ClienPVPList::SNew(
             kMe, 7, 3, std::vector<SOfflinePlayerInfoPvpToClient>{arenaPlayer(2), arenaPlayer(6)}),
         "GatewayClienAndGamePVP_Game2ClienPVPList", "Gateway_ClienAndGamePVP_36_2", 36, 2, 20 + 2 * 81},
        {GatewayClienAndGamePVP_Clien2GamePVPAtkInfo::SNew(kMe, kOther), "GatewayClienAndGamePVP_Clien2GamePVPAtkInfo",
         "Gateway_ClienAndGamePVP_36_3", 36, 3, 16},
        {GatewayClienAndGamePVP_Game2ClienPVPAtkInfo::SNew(kMe, std::vector<SHeroInfoToClient>{hero},
                                                            std::vector<SEquipmentInfoToClient>{equipment},
                                                            std::vector<STreasureInfoToClient>{treasure}),
         "GatewayClienAndGamePVP_Game2ClienPVPAtkInfo", "Gateway_ClienAndGamePVP_36_4", 36, 4, 8 + 28 + 20 + 20},
        {GatewayClienAndGamePVP_Clien2GamePVPAtk::SNew(kMe, kOther, 1, 250), "GatewayClienAndGamePVP_Clien2GamePVPAtk",
         "Gateway_ClienAndGamePVP_36_5", 36, 5, 24},
        {GatewayClienAndGamePVP_Game2ClienPVPAtkRes::SNew(kMe, 0, drops()), "GatewayClienAndGamePVP_Game2ClienPVPAtkRes",
         "Gateway_ClienAndGamePVP_36_6", 36, 6, 16 + 16},
        // Family 39.
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo::SNew(kMe),
         "GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo", "Gateway_ClienAndGameKlotski_39_1", 39, 1, 8},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo::SNew(kMe, klotski()),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo", "Gateway_ClienAndGameKlotski_39_2", 39, 2, 40},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter::SNew(kMe),
         "GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter", "Gateway_ClienAndGameKlotski_39_3", 39, 3, 8},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiEnter::SNew(kMe, 0), "GatewayClienAndGameKlotski_Game2ClienKlotskiEnter",
         "Gateway_ClienAndGameKlotski_39_4", 39, 4, 12},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiHit::SNew(kMe, 3, 2),
         "GatewayClienAndGameKlotski_ClienAndGameKlotskiHit", "Gateway_ClienAndGameKlotski_39_5", 39, 5, 16},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiHit::SNew(kMe, 0, drops()),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiHit", "Gateway_ClienAndGameKlotski_39_6", 39, 6, 16 + 16},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute::SNew(kMe, 4),
         "GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute", "Gateway_ClienAndGameKlotski_39_7", 39, 7, 12},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute::SNew(kMe, 0),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute", "Gateway_ClienAndGameKlotski_39_8", 39, 8, 12},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo::SNew(kMe, 3, 4),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo", "Gateway_ClienAndGameKlotski_39_9", 39, 9, 13},
        {GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward::SNew(kMe, 5),
         "GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward", "Gateway_ClienAndGameKlotski_39_10", 39, 10,
         12},
        {GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward::SNew(kMe, 5),
         "GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward", "Gateway_ClienAndGameKlotski_39_11", 39, 11, 12},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward::SNew(kMe, 0, 5, 2),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward", "Gateway_ClienAndGameKlotski_39_12", 39, 12, 20},
        {GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel::SNew(kMe),
         "GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel", "Gateway_ClienAndGameKlotski_39_13", 39, 13, 8},
        {GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel::SNew(kMe, 0),
         "GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel", "Gateway_ClienAndGameKlotski_39_14", 39, 14, 12},
        // Family 41: a request is the account id alone, a reply adds the result.
        {GatewayClienAndGameBuyCount_Clien2GameBuyPower::SNew(kMe), "GatewayClienAndGameBuyCount_Clien2GameBuyPower",
         "Gateway_ClienAndGameBuyCount_41_1", 41, 1, 8},
        {GatewayClienAndGameBuyCount_Game2ClienBuyPower::SNew(kMe, 0), "GatewayClienAndGameBuyCount_Game2ClienBuyPower",
         "Gateway_ClienAndGameBuyCount_41_2", 41, 2, 12},
        {GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount::SNew(kMe), "GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount",
         "Gateway_ClienAndGameBuyCount_41_3", 41, 3, 8},
        {GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount::SNew(kMe, 0), "GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount",
         "Gateway_ClienAndGameBuyCount_41_4", 41, 4, 12},
        // Family 44: a dungeon is 28 bytes plus 4 per enemy HP.
        {GatewayClienAndGameStorehouse_Clien2GameGetStorehouse::SNew(kMe),
         "GatewayClienAndGameStorehouse_Clien2GameGetStorehouse", "Gateway_ClienAndGameStorehouse_44_1", 44, 1, 8},
        {GatewayClienAndGameStorehouse_Game2ClienGetStorehouse::SNew(
             kMe, std::vector<SStorehousePVEToClient>{storehouse(5001, {1, 2}), storehouse(5101, {})}),
         "GatewayClienAndGameStorehouse_Game2ClienGetStorehouse", "Gateway_ClienAndGameStorehouse_44_2", 44, 2,
         12 + 36 + 28},
        {GatewayClienAndGameStorehouse_Clien2GameSetHard::SNew(kMe, storehouse(5003, {1, 2})),
         "GatewayClienAndGameStorehouse_Clien2GameSetHard", "Gateway_ClienAndGameStorehouse_44_3", 44, 3, 36 + 8},
        {GatewayClienAndGameStorehouse_Game2ClienSetHard::SNew(kMe, 0), "GatewayClienAndGameStorehouse_Game2ClienSetHard",
         "Gateway_ClienAndGameStorehouse_44_4", 44, 4, 12},
        {GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse::SNew(kMe, storehouse(5003, {})),
         "GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse", "Gateway_ClienAndGameStorehouse_44_5", 44, 5, 36},
        {GatewayClienAndGameStorehouse_Client2GameHitStorehouse::SNew(kMe, storehouse(5003, {9})),
         "GatewayClienAndGameStorehouse_Client2GameHitStorehouse", "Gateway_ClienAndGameStorehouse_44_6", 44, 6, 36 + 4},
        {GatewayClienAndGameStorehouse_Client2GameOverStorehouse::SNew(kMe, 5003),
         "GatewayClienAndGameStorehouse_Client2GameOverStorehouse", "Gateway_ClienAndGameStorehouse_44_7", 44, 7, 12},
        {GatewayClienAndGameStorehouse_Game2ClientOverStorehouse::SNew(kMe, 0),
         "GatewayClienAndGameStorehouse_Game2ClientOverStorehouse", "Gateway_ClienAndGameStorehouse_44_8", 44, 8, 12},
        {GatewayClienAndGameStorehouse_Client2GameCedeStorehouse::SNew(kMe, 5003),
         "GatewayClienAndGameStorehouse_Client2GameCedeStorehouse", "Gateway_ClienAndGameStorehouse_44_9", 44, 9, 12},
        {GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse::SNew(kMe, 0),
         "GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse", "Gateway_ClienAndGameStorehouse_44_10", 44, 10, 12},
    };
}

// Registers the families in ascending family number, the order in which goldenTable lists them.
// The registrar test compares the two entry by entry, so they must change together. Call this once
// per creator, because registering a class that is already there throws.
void registerAll(GNetPacketCreator& c) {
    GatewayClienAndGameBattleFamily::RegisterCreator(c);
    GatewayClienAndGameMapstarFamily::RegisterCreator(c);
    GatewayClienAndGameDescoveryFamily::RegisterCreator(c);
    GatewayClienAndGamePVPFamily::RegisterCreator(c);
    GatewayClienAndGameKlotskiFamily::RegisterCreator(c);
    GatewayClienAndGameBuyCountFamily::RegisterCreator(c);
    GatewayClienAndGameStorehouseFamily::RegisterCreator(c);
}

}  // namespace

TEST(BattleModeFamilies, EveryMessageHasItsFamilyPacketKeyAndBodySize) {
    const auto table = goldenTable();
    // 98 rows, summed from the packet counts of families 28, 29, 34, 36, 39, 41 and 44. A new
    // message changes its family's number here and needs its own row, since the loop can check
    // nothing but the rows it is given.
    ASSERT_EQ(table.size(), 47u + 3u + 14u + 6u + 14u + 4u + 10u);
    for (const auto& g : table) {
        SCOPED_TRACE(g.className);
        EXPECT_EQ(g.msg->ClassName(), g.className);
        EXPECT_EQ(g.msg->PacketKey(), g.key);
        EXPECT_EQ(g.msg->FamilyID(), g.family);
        EXPECT_EQ(g.msg->PacketID(), g.packet);
        // Starts as false so that a true afterwards has to come from the encoder.
        bool ok = false;
        EXPECT_EQ(body(*g.msg, &ok).size(), g.bodyBytes);
        EXPECT_TRUE(ok);
        // The log text names the class, family and packet, then the account id first.
        const std::string text = g.msg->toString();
        // For the first row this is [GatewayClienAndGameBattle_Clien2GameBattlePveAward_28_1 with
        // the blank after it, so the first field name begins exactly at head.size().
        const std::string head =
            "[" + std::string(g.className) + "_" + std::to_string(g.family) + "_" + std::to_string(g.packet) + " ";
        // rfind with start 0 can match nowhere but at the beginning, so this is a prefix test that
        // does not search the rest of the text.
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        // Cuts out the name between the head and the next equals sign. Where the text goes on with
        // AccountID=[Uint64 and so on, the result is AccountID.
        const std::string first = text.substr(head.size(), text.find('=', head.size()) - head.size());
        // Either spelling of the field passes; 28_1, for one, prints it without the prefix.
        EXPECT_TRUE(first == "AccountID" || first == "llAccountID") << text;
    }
}

// Entry and table row are compared at the same index, so a class registered in a different place
// fails here even when the set of classes is complete.
TEST(BattleModeFamilies, RegistrarsRegisterEveryClassInPacketOrder) {
    GNetPacketCreator creator;
    registerAll(creator);
    const auto table = goldenTable();
    // Stops before the loop when the sizes differ, because the loop uses one index for both lists.
    ASSERT_EQ(creator.entries().size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& e = creator.entries()[i];
        EXPECT_EQ(e.className, table[i].className);
        EXPECT_EQ(e.family, table[i].family);
        EXPECT_EQ(e.packet, table[i].packet);
        // The registered factory reads the golden message's own body back.
        const auto bytes = body(*table[i].msg);
        auto r = creator.GetNetPacket(e.family, e.packet, bytes.data(), bytes.size());
        // This is an assert because the next line reads through the packet, and a refused body
        // comes back with a null one.
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok) << e.className;
        // The messages are compared through their log text, so a field that changes on the way
        // through the bytes shows up as a different text.
        EXPECT_EQ(r.packet->toString(), table[i].msg->toString());
    }
}

// Each registrar runs twice on one creator. The second run must throw at its first class, so the
// number of entries stays as the first run left it.
TEST(BattleModeFamilies, SecondRegistrationFailsAtTheFirstClass) {
    struct Case {
        // A plain function pointer is enough, since RegisterCreator is a static member of each
        // family.
        void (*reg)(GNetPacketCreator&);
        const char* first;
    };
    const Case cases[] = {
        {&GatewayClienAndGameBattleFamily::RegisterCreator, "GatewayClienAndGameBattle_Clien2GameBattlePveAward"},
        {&GatewayClienAndGameMapstarFamily::RegisterCreator, "GatewayClienAndGameMapstar_Clien2GameRequestMapstarInfo"},
        {&GatewayClienAndGameDescoveryFamily::RegisterCreator, "GatewayClienAndGameDescovery_Clien2GameDescoveryInfo"},
        {&GatewayClienAndGamePVPFamily::RegisterCreator, "GatewayClienAndGamePVP_Clien2GamePVPList"},
        {&GatewayClienAndGameKlotskiFamily::RegisterCreator,
         "GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo"},
        {&GatewayClienAndGameBuyCountFamily::RegisterCreator, "GatewayClienAndGameBuyCount_Clien2GameBuyPower"},
        {&GatewayClienAndGameStorehouseFamily::RegisterCreator, "GatewayClienAndGameStorehouse_Clien2GameGetStorehouse"},
    };
    for (const auto& c : cases) {
        // A creator for each family alone keeps the count and the exception tied to that family.
        GNetPacketCreator creator;
        c.reg(creator);
        const auto count = creator.entries().size();
        try {
            c.reg(creator);
            // Reached when nothing was thrown. ADD_FAILURE records the failure and goes on, so the
            // count below and the remaining families are still checked.
            ADD_FAILURE() << "second registration accepted: " << c.first;
        } catch (const std::exception& e) {
            // The message has to name the family's first class, for example Class exist :
            // GatewayClienAndGamePVP_Clien2GamePVPList. A later name would mean that the classes
            // before it had been accepted a second time.
            EXPECT_EQ(std::string(e.what()), std::string("Class exist : ") + c.first);
        }
        EXPECT_EQ(creator.entries().size(), count);
    }
}


TEST(BattleModeFamilies, EveryMessageReadsBackWhatItWrote) {
    // The null pointers carry just a type: each picks the family for the helper, and there is no
    // family object behind it. A new family needs its own line here.
    roundTripFamily(static_cast<GatewayClienAndGameBattleFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameMapstarFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameDescoveryFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGamePVPFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameKlotskiFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameBuyCountFamily*>(nullptr));
    roundTripFamily(static_cast<GatewayClienAndGameStorehouseFamily*>(nullptr));
}

namespace {
// kMe as it travels, used as the start of the hand-written bodies: the high half 0x01020304 with
// its low byte first, then 5. It must change together with kMe.
const std::string kMeHex = "04 03 02 01  05 00 00 00";
}  // namespace

TEST(BattleModeFamilies, MapStarIsFiveBytesAndItsStarByteIsSigned) {
    const auto golden = hex(kMeHex + " 1B 27 00 00  FF");  // map 10011, star byte 0xFF
    bool ok = false;
    auto m = decode<GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo>(golden, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->stMapStarInGameInfo->dwMapID, 10011);
    // Read as a signed byte, 0xFF is -1 and not 255. byStar is a 32-bit member, so the sign has to
    // be carried over when the byte is read.
    EXPECT_EQ(m->stMapStarInGameInfo->byStar, -1);
    // The flag marks a record that was read from bytes. It appears neither in the log text nor in
    // the 13 bytes written again below.
    EXPECT_TRUE(m->stMapStarInGameInfo->isFromServer);
    EXPECT_EQ(m->stMapStarInGameInfo->toString(), "[SMapStarInGameInfo dwMapID=10011 byStar=-1]");
    EXPECT_EQ(body(*m), golden);

    // The list form: a count, then five bytes per record with no padding.
    auto list = GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo::SNew(kMe, stars());
    // 22 bytes: 8 for the account, 4 for the count and twice 5. The second map id, 10012 or 1C 27
    // 00 00, begins right behind the star byte 03.
    EXPECT_EQ(body(*list), hex(kMeHex + " 02 00 00 00  1B 27 00 00 03  1C 27 00 00 01"));
}

// The push names one field by its id and gives its new value; SetValue then applies the pair to
// the state already held. 8 bytes of account, 1 of id and 4 of value make the 13 checked below.
TEST(BattleModeFamilies, VoyagePushCarriesItsFieldIdInOneByte) {
    struct Case {
        const char* bodyHex;
        int byType;
        int dwValue;
        // 3 is the stage that klotski() sets, so an expected 3 means that the push must leave the
        // state alone.
        int expectLevel;
    };
    // Neither 4 nor 99 occurs in klotski(), so a value written to a wrong field would show in the
    // log text.
    const Case cases[] = {
        {"03  04 00 00 00", 3, 4, 4},          // moves the held state to stage 4
        {"FF  04 00 00 00", -1, 4, 3},         // a byte above 127 is a negative id: no field
        {"09  63 00 00 00", 9, 99, 3},         // past the last field id
        {"00  63 00 00 00", 0, 99, 3},         // below the first
    };
    for (const auto& c : cases) {
        // kMeHex ends without a blank, so its last 00 runs together with the id's digits, as in
        // 0003. The size check on the next line confirms that these are still read as two bytes.
        const auto golden = hex(kMeHex + c.bodyHex);
        ASSERT_EQ(golden.size(), 13u);
        bool ok = false;
        auto push = decode<GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo>(golden, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(push->byType, c.byType);
        EXPECT_EQ(push->dwValue, c.dwValue);
        // A new state for each row, so that the move to stage 4 in the first row does not reach
        // the others.
        auto held = klotski();
        const auto before = held.toString();
        held.SetValue(push->byType, push->dwValue);
        EXPECT_EQ(held.dwLevel, c.expectLevel) << c.bodyHex;
        // Comparing the stage alone would miss a write to some other field, so the whole text must
        // equal the one taken before the push.
        if (c.expectLevel == 3) {
            EXPECT_EQ(held.toString(), before);
        }
    }
}

TEST(BattleModeFamilies, PlunderTargetIsSixtyOneBytes) {
    // The 16 bytes ahead of the record are the account, a result of 0 and a count of 1. After the
    // name come 10001, 30, 62001 and 12000, the last two as 31 F2 00 00 and E0 2E 00 00.
    const auto golden = cat({hex(kMeHex + " 00 00 00 00  01 00 00 00  00 00 00 00 09 00 00 00"), name37("one"),
                             hex("11 27 00 00  1E 00 00 00  31 F2 00 00  E0 2E 00 00")});
    // Checks the hand-written bytes themselves first, so that a slip in them is not taken for a
    // failure of the encoder.
    ASSERT_EQ(golden.size(), 16u + 61u);
    auto m = GatewayClienAndGameBattle_Game2ClienCheckBebris::SNew(kMe, 0,
                                                                    std::vector<SGrabPlayerInfoToClient>{grab("one")});
    EXPECT_EQ(body(*m), golden);
    bool ok = false;
    auto back = decode<GatewayClienAndGameBattle_Game2ClienCheckBebris>(golden, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back->listGrabPlayerInfoToClient.size(), 1u);
    // The name comes back as three letters without its 34 zero bytes, and the account prints as
    // two separate halves.
    EXPECT_EQ(back->listGrabPlayerInfoToClient[0].toString(),
              "[SGrabPlayerInfoToClient llAccountID=[Uint64 high=0 low=9] szPlayerName=one dwFirstHeroID=10001 "
              "dwPlayerLevel=30 dwBebrisID=62001 dwMight=12000]");
}

TEST(BattleModeFamilies, ArenaPlayerIsEightyOneBytes) {
    const auto golden =
        cat({hex(kMeHex + " 07 00 00 00  03 00 00 00  01 00 00 00  00 00 00 00 09 00 00 00"), name37("rival"),
             hex("1F 00 00 00  00 00 00 00 64 00 00 00  02 00 00 00  00 00 00 00 C8 00 00 00"
                 "12 27 00 00  28 23 00 00  02 00 00 00")});
    // The 20 bytes in front are the account and three integers: 7, 3 and the count of 1. Inside
    // the record each time has its high half first, so 100 stands as four zero bytes and then 64
    // 00 00 00.
    ASSERT_EQ(golden.size(), 20u + 81u);
    auto m = GatewayClienAndGamePVP_Game2ClienPVPList::SNew(kMe, 7, 3,
                                                            std::vector<SOfflinePlayerInfoPvpToClient>{arenaPlayer(2)});
    EXPECT_EQ(body(*m), golden);
    bool ok = false;
    auto back = decode<GatewayClienAndGamePVP_Game2ClienPVPList>(golden, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back->listOffPlayerInfo.size(), 1u);
    const auto& p = back->listOffPlayerInfo[0];
    // The two times hold different numbers, 100 and 200, because both are 8 bytes wide and a swap
    // would leave the body size unchanged.
    EXPECT_EQ(p.llLevelupTime, Uint64(0, 100));
    EXPECT_EQ(p.llPVPScoreTime, Uint64(0, 200));
    EXPECT_EQ(p.dwPVPScore, 2);
    EXPECT_EQ(p.dwVIPLevel, 2);
}

TEST(BattleModeFamilies, HandWrittenBodies) {
    SStorehousePVEToClient cleared = storehouse(5003, {100, 200});
    cleared.dwIsOpen = 1;
    cleared.dwhard = 3;
    // One below the largest 32-bit integer, which gives FE FF FF 7F on the wire. The neighbouring
    // values 5003 and 3 leave their high bytes at zero, so a shifted field is easy to spot.
    cleared.dwCheckpointsID = 2147483646;
    struct Case {
        std::shared_ptr<GNetPacket> msg;
        std::vector<std::uint8_t> golden;
    };
    // Each row is used in both directions: encoding must give the golden bytes, and the golden
    // bytes must decode to the same log text. For checking by hand, 5003 is 8B 13 00 00 and
    // 1700000000 is 00 F1 53 65.
    const Case cases[] = {
        // The boss cooldown reply: the result comes after the next hit time.
        {GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD::SNew(kMe, 30, 0),
         hex(kMeHex + " 1E 00 00 00  00 00 00 00")},
        // The creation time travels as 4 bytes despite its name.
        {GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse::SNew(kMe, cleared),
         hex(kMeHex + " 01 00 00 00  8B 13 00 00  03 00 00 00  FE FF FF 7F  00 F1 53 65"
                      " 02 00 00 00  64 00 00 00  C8 00 00 00  28 00 00 00")},
        // An empty enemy list is its zero count alone.
        {GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate::SNew(kMe, discovery(3, {})),
         hex(kMeHex + " 07 00 00 00  03 00 00 00  B9 0B 00 00  3B 75 00 00  00 F1 53 65  00 00 00 00  21 00 00 00")},
        // Text lists: a count, then 37-byte names.
        {GatewayClienAndGameBattle_Game2ClienPriorPeriod::SNew(kMe,
                                                               [] {
                                                                   // One hurt name, one hurt value and no luck name.
                                                                   // The empty luck list still sends its count, the 00
                                                                   // 00 00 00 between the padded name a and the 88 13
                                                                   // 00 00 of 5000.
                                                                   SBosswarPriorPeriodToClient r;
                                                                   r.dwBossDLevel = 12;
                                                                   r.dwBossDTime = 3600;
                                                                   r.szBossKilllerName = "k";
                                                                   r.szBossHurtName = {"a"};
                                                                   r.dwBossKilllerHP = 5000;
                                                                   r.dwBossHurtHP = {900};
                                                                   return r;
                                                               }()),
         cat({hex(kMeHex + " 0C 00 00 00  10 0E 00 00"), name37("k"), hex("01 00 00 00"), name37("a"),
              hex("00 00 00 00  88 13 00 00  01 00 00 00  84 03 00 00")})},
        {GatewayClienAndGameBattle_Clien2GameBattlePveAward::SNew(kMe, 10011, 3, 101, -1),
         hex(kMeHex + " 1B 27 00 00  03 00 00 00  65 00 00 00  FF FF FF FF")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(body(*c.msg), c.golden) << c.msg->ClassName();
        // Made anew for each row, because registerAll throws on a creator that already holds these
        // classes.
        GNetPacketCreator creator;
        registerAll(creator);
        // Family and packet are passed beside the body, since the golden bytes do not contain
        // them. The creator has to find the right factory by these two numbers alone.
        auto r = creator.GetNetPacket(c.msg->FamilyID(), c.msg->PacketID(), c.golden.data(), c.golden.size());
        ASSERT_EQ(r.status, GNetPacketCreator::Status::Ok) << c.msg->ClassName();
        EXPECT_EQ(r.packet->toString(), c.msg->toString());
    }
}

// These bodies claim more than they hold. The answer expected for each is the Malformed status
// without a packet, not an exception and not a partly filled message.
TEST(BattleModeFamilies, ImpossibleCountsAreRefusedBeforeAnythingIsAllocated) {
    struct Case {
        int family;
        int packet;
        std::vector<std::uint8_t> bytes;
    };
    // The first row claims 2147483647 dungeons and the last one 16777216 heroes, with no bytes
    // behind the count. The third has a believable count of 2, but that needs 10 bytes and 9 are
    // there. In the 34_7 row the oversized count, 268435455, is the enemy list inside the record.
    const Case cases[] = {
        {44, 2, hex(kMeHex + " FF FF FF 7F")},                                // a huge dungeon count
        {29, 2, hex(kMeHex + " FF FF FF FF")},                                // a negative count
        {29, 2, hex(kMeHex + " 02 00 00 00  1B 27 00 00 03  1C 27 00 00")},   // second record cut short
        {34, 7, hex(kMeHex + " 07 00 00 00 03 00 00 00 B9 0B 00 00 3B 75 00 00 00 F1 53 65 FF FF FF 0F")},
        {28, 15, hex(kMeHex + " 0C 00 00 00  10 0E 00 00")},                  // report without its name
        {36, 4, hex(kMeHex + " 00 00 00 01")},                                // heroes the body cannot hold
    };
    GNetPacketCreator creator;
    // The packets have to be known to the creator, so that the status speaks about the body and
    // not about the family and packet numbers.
    registerAll(creator);
    for (const auto& c : cases) {
        // One creator serves the whole loop: a refused body leaves it usable for the next row.
        auto r = creator.GetNetPacket(c.family, c.packet, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.status, GNetPacketCreator::Status::Malformed) << c.family << "_" << c.packet;
        // The packet is null on a refusal, so callers must look at the status before they use it.
        EXPECT_EQ(r.packet, nullptr);
    }
}

namespace {
// SetValue by field id: each id of an integer field sets that field and nothing else; an
// id the record lacks (a gap or past the end) changes nothing.
template <class R>
void checkIntSetters(const R& base, std::initializer_list<std::pair<int, std::int32_t R::*>> ids,
                     std::initializer_list<int> missing) {
    // Each pair joins a field id with a pointer to the member it should set, so the expected
    // record is built without SetValue. The pointer type admits 32-bit integers alone; text, list
    // and Uint64 fields have their own test below.
    for (const auto& [id, member] : ids) {
        // A new copy for each id, so that changes do not add up from one id to the next.
        R r = base;
        // 4242 occurs in none of the records passed in below, so a write to any integer field
        // changes the text.
        r.SetValue(id, 4242);
        R expect = base;
        expect.*member = 4242;
        // Comparing the whole text catches both a field that was not set and another one that was
        // set by mistake.
        EXPECT_EQ(r.toString(), expect.toString()) << R::SName << " id " << id;
    }
    // An unknown id has to pass without a change. The voyage push depends on this, as its id comes
    // straight from the wire.
    for (int id : missing) {
        R r = base;
        r.SetValue(id, 4242);
        EXPECT_EQ(r.toString(), base.toString()) << R::SName << " id " << id;
    }
}
}  // namespace

TEST(BattleModeFamilies, RecordSettersByFieldId) {
    using K = SKlotskiInfoToClient;
    // All eight ids are integers here, so the missing ones lie just outside, at 0 and 9, and
    // further out, at -1 and 100. A negative id can really arrive, from a push whose id byte is
    // above 127.
    checkIntSetters<K>(klotski(),
                       {{1, &K::dwDoing}, {2, &K::dwSurplus}, {3, &K::dwLevel}, {4, &K::dwAddAttack},
                        {5, &K::dwAddHP}, {6, &K::dwMorale}, {7, &K::dwHaveCardReward}, {8, &K::dwPreLevel}},
                       {0, 9, -1, 100});

    using P = SBosswarPriorPeriodToClient;
    // Ids 4, 6 and 9 are gaps below or between existing ids, so an id cannot be taken for a
    // field's position. The text and list fields appear in neither list, because the helper takes
    // integers.
    checkIntSetters<P>(report(), {{1, &P::dwBossDLevel}, {2, &P::dwBossDTime}, {8, &P::dwBossKilllerHP}},
                       {4, 6, 9, 11, 0});

    using M = SMapStarInGameInfo;
    SMapStarInGameInfo star;
    star.dwMapID = 10011;
    star.byStar = 2;
    // byStar is a 32-bit member although it travels as one byte, so the record keeps 4242 whole.
    // The one-byte limit belongs to the wire form.
    checkIntSetters<M>(star, {{1, &M::dwMapID}, {2, &M::byStar}}, {0, 3});

    using S = SStorehousePVEToClient;
    // Id 6, the enemy HP list, is in neither list and gets its wrong-type check in the next test.
    // llCreateTime is an ordinary 32-bit integer here despite its prefix.
    checkIntSetters<S>(storehouse(5001, {1, 2}),
                       {{1, &S::dwIsOpen}, {2, &S::dwSectionID}, {3, &S::dwhard}, {4, &S::dwCheckpointsID},
                        {5, &S::llCreateTime}, {7, &S::dwWhenCreateLevel}},
                       {0, 8});

    using D = SDescoveryInfoToClient;
    // As in the dungeon record, id 6 is the enemy list and stays out, which is why the integers
    // jump from 5 to 7.
    checkIntSetters<D>(discovery(4, {5}),
                       {{1, &D::dwDescoveryID}, {2, &D::dwPos}, {3, &D::dwSectionID}, {4, &D::dwCheckpointsID},
                        {5, &D::dwCreateTime}, {7, &D::dwWhenCreateLevel}},
                       {0, 8});

    using O = SOfflinePlayerInfoPvpToClient;
    // Ids 1, 2, 4 and 6 are left out, being the account, the name and the two 8-byte times. 10 is
    // one past the last field.
    checkIntSetters<O>(arenaPlayer(3),
                       {{3, &O::dwLevel}, {5, &O::dwPVPScore}, {7, &O::dwFirstHeroID}, {8, &O::dwMight},
                        {9, &O::dwVIPLevel}},
                       {0, 10});

    using G = SGrabPlayerInfoToClient;
    // The integers start at 3, behind the account and the name, and 7 is one past the last field.
    checkIntSetters<G>(grab("x"),
                       {{3, &G::dwFirstHeroID}, {4, &G::dwPlayerLevel}, {5, &G::dwBebrisID}, {6, &G::dwMight}},
                       {0, 7});
}

TEST(BattleModeFamilies, SettersOfTextIdAndListFieldsTakeOnlyTheirOwnType) {
    auto r = report();
    r.SetValue(SBosswarPriorPeriodToClient::ID_szBossKilllerName, "new");
    EXPECT_EQ(r.szBossKilllerName, "new");
    // A value of the wrong type is not ignored the way an unknown id is: the field is set to its
    // empty value, and the three names it held are lost.
    r.SetValue(SBosswarPriorPeriodToClient::ID_szBossHurtName, 7);  // an integer leaves no list
    EXPECT_TRUE(r.szBossHurtName.empty());
    // The other name list keeps its one entry, so the write stays within the named field.
    EXPECT_EQ(r.szBossLuckName.size(), 1u);
    r.SetValue(SBosswarPriorPeriodToClient::ID_dwBossHurtHP, 7);
    EXPECT_TRUE(r.dwBossHurtHP.empty());

    auto g = grab("x");
    // Set to 3 and 4 first, so that the fall to zero in the next step comes from that step.
    g.SetValue(SGrabPlayerInfoToClient::ID_llAccountID, Uint64(3, 4));
    EXPECT_EQ(g.llAccountID, Uint64(3, 4));
    // The integer 5 is not widened into an 8-byte id. The field ends up as a default Uint64, and
    // the 3 and 4 are gone.
    g.SetValue(SGrabPlayerInfoToClient::ID_llAccountID, 5);
    EXPECT_EQ(g.llAccountID, Uint64());
    // In the same way 5 does not become the text 5; the name is emptied.
    g.SetValue(SGrabPlayerInfoToClient::ID_szPlayerName, 5);
    EXPECT_EQ(g.szPlayerName, "");

    auto s = storehouse(5001, {1, 2});
    // The 9 is not added to the list as an element, and the old values 1 and 2 are dropped.
    s.SetValue(SStorehousePVEToClient::ID_listNPCHP, 9);
    EXPECT_TRUE(s.listNPCHP.empty());
}

TEST(BattleModeFamilies, UpdatesCopyEveryFieldIntoTheHeldRecord) {
    // 34_8 and 44_5 overwrite the held record in place, the enemy list included.
    std::vector<SDescoveryInfoToClient> held = {discovery(1, {10, 20}), discovery(2, {30})};
    // Remembers where the held record lives. The update has to write into this object, so that a
    // pointer or reference to it goes on showing the current state.
    const auto* before = &held[1];
    // The list is empty on purpose: the copy must shrink {30} to nothing and not merely overwrite
    // the elements that the source has.
    auto pushed = discovery(2, {});
    pushed.dwCheckpointsID = 2147483647;
    held[1].SetAllValue(pushed);
    EXPECT_EQ(&held[1], before);
    EXPECT_EQ(held[1].toString(), pushed.toString());
    // The neighbour in the same vector keeps its two HP values.
    EXPECT_EQ(held[0].listNPCHP.size(), 2u);

    auto dungeon = storehouse(5001, {1, 2, 3});
    auto update = storehouse(5003, {7});
    update.dwhard = 3;
    // The target comes first and the source second, and the target itself is returned. Three HP
    // values become one here, so the length of the inner list follows the source.
    EXPECT_EQ(&SStorehousePVEToClient::Copy(dungeon, update), &dungeon);
    EXPECT_EQ(dungeon.toString(), update.toString());

    // A list copy updates in place and keeps the target's extra records.
    std::vector<SMapStarInGameInfo> target = stars();
    // The standard allows appending an element of the vector to itself, even when the vector has
    // to grow. The map id is changed right after, so that the third record can be told apart from
    // the first.
    target.push_back(target[0]);
    target[2].dwMapID = 10013;
    std::vector<SMapStarInGameInfo> source(1);
    source[0].dwMapID = 10011;
    source[0].byStar = 1;
    // One source record against three targets: map 10011 drops from 3 stars to 1, and the vector
    // keeps its size of 3. This differs from the HP list inside a record, which takes on the
    // source's length.
    SMapStarInGameInfo::CopyArray(target, source);
    ASSERT_EQ(target.size(), 3u);
    EXPECT_EQ(target[0].byStar, 1);
    EXPECT_EQ(target[2].dwMapID, 10013);
}

TEST(BattleModeFamilies, RecordLogText) {
    // The text is fixed to the letter because many checks in these tests compare records through
    // it. A field left out of toString would slip past all of those comparisons.
    EXPECT_EQ(klotski().toString(),
              "[SKlotskiInfoToClient dwDoing=1 dwSurplus=2 dwLevel=3 dwAddAttack=25 dwAddHP=10 dwMorale=6 "
              "dwHaveCardReward=7 dwPreLevel=8]");
    // List values are joined by commas, and the count is not printed.
    EXPECT_EQ(storehouse(5001, {1, 2}).toString(),
              "[SStorehousePVEToClient dwIsOpen=2 dwSectionID=5001 dwhard=0 dwCheckpointsID=50011 "
              "llCreateTime=1700000000 listNPCHP=1,2 dwWhenCreateLevel=40]");
    // A message puts family and packet behind its class name, which a bare record does not. The
    // halves of the id print in decimal: 0x01020304 is 16909060.
    EXPECT_EQ(GatewayClienAndGameBattle_Clien2GameBattlePveAward::SNew(kMe, 10011, 3, 101, 250)->toString(),
              "[GatewayClienAndGameBattle_Clien2GameBattlePveAward_28_1 AccountID=[Uint64 high=16909060 low=5] "
              "dwPVEMapID=10011 dwStar=3 dwSectionID=101 dwhurt=250]");
}

TEST(BattleModeFamilies, DeclaredWidthsByFieldId) {
    struct Case {
        // GetMessage is a static function that takes the id alone, so it answers from the
        // declaration and not from the contents of a record.
        const char* (*get)(int);
        int id;
        const char* width;  // nullptr: no such field
    };
    // These widths need not match the wire. Field 5 of the dungeon says 8, while HandWrittenBodies
    // sends it as 4 bytes, and the 24 of an enemy list stays the same however many values the list
    // holds. Body sizes must not be computed from them.
    const Case cases[] = {
        {&SBosswarPriorPeriodToClient::GetMessage, 1, "4"},   {&SBosswarPriorPeriodToClient::GetMessage, 3, "37"},
        {&SBosswarPriorPeriodToClient::GetMessage, 4, nullptr}, {&SBosswarPriorPeriodToClient::GetMessage, 5, "37"},
        {&SBosswarPriorPeriodToClient::GetMessage, 6, nullptr}, {&SBosswarPriorPeriodToClient::GetMessage, 9, nullptr},
        {&SBosswarPriorPeriodToClient::GetMessage, 10, "12"}, {&SStorehousePVEToClient::GetMessage, 5, "8"},
        {&SStorehousePVEToClient::GetMessage, 6, "24"},       {&SStorehousePVEToClient::GetMessage, 8, nullptr},
        {&SDescoveryInfoToClient::GetMessage, 6, "24"},       {&SMapStarInGameInfo::GetMessage, 2, "1"},
        {&SGrabPlayerInfoToClient::GetMessage, 2, "37"},      {&SKlotskiInfoToClient::GetMessage, 9, nullptr},
    };
    for (const auto& c : cases) {
        const char* got = c.get(c.id);
        // A missing field is tested as a null pointer. The others are compared by content, because
        // equal string literals need not share an address.
        if (c.width == nullptr)
            EXPECT_EQ(got, nullptr) << c.id;
        else
            EXPECT_STREQ(got, c.width) << c.id;
    }
}
